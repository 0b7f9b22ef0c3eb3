#pragma once

// The condition package of a data view: a packet with an item `field|operator index|value` for each control of its
// query dialog, named after the control. Items keep their places, also the empty ones: screens read by position.

#include <QList>
#include <QString>

class TVxDataSet;

struct PackageCondition
{
    QString name;
    QString field;
    QString comparison; ///< an index into OperatorList
    QString value;      ///< as it was entered; may itself hold "|"

    bool operator==(const PackageCondition&) const = default;
};

QList<PackageCondition> ParseConditionPackage(const QString& package);
QString ConditionPackageText(const QList<PackageCondition>& conditions);

/// The clauses joined by " and ". A condition without a value, or on a field that the data set lacks, gives none.
QString ConditionsToWhere(const QString& package, const TVxDataSet& dataSet);
