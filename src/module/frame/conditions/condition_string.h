#pragma once

// The condition string of a query dialog: items joined by "^", each `field|logic|value`. Field and value are SQL, so
// a separator inside a quoted value is part of that value. Read one only through the functions here.

#include <QList>
#include <QString>

struct ConditionItem
{
    QString field; ///< a column expression, such as a.l_date
    QString logic; ///< a comparison, or IN, LIKE, FULLLIKE, LEFTLIKE, RIGHTLIKE, INSTR, INSTRC or INSTRS
    QString value; ///< numbers or quoted literals, joined by ","

    /// Whether it is an IN list of more entries than the server takes.
    bool IsTooLarge() const;

    bool operator==(const ConditionItem&) const = default;
};

/// Stands in a condition string, or in its SQL, for an IN list of more than 1000 entries.
inline constexpr const char* tooLarge = "TooLarge";

/// Blank items are left out; a missing column is empty.
QList<ConditionItem> ParseConditions(const QString& conditions);
QString JoinConditions(const QList<ConditionItem>& items);

/// A clause for each item, each led by " and "; empty for a blank string. An IN list that is too large puts
/// `tooLarge` in the place of all clauses so far.
QString GetConditionSQL(const QString& conditions);
