/*
 * Converts a condition package to a list of conditions and back, and builds a where clause from
 * it. ConditionsToWhere parses the package and checks each condition against the data set, whose
 * field type decides how the operand is written.
 */
#include "module/frame/conditions/condition_package.h"

#include "module/frame/conditions/operators.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/data/data_set.h"

QList<PackageCondition> ParseConditionPackage(const QString& package)
{
    const TvxPackage packet(package);
    QList<PackageCondition> conditions;
    // The value is everything from the third column on, so `f|3|a|b` gives the value `a|b` and
    // survives a round trip.
    for (const auto& [name, text] : packet.Items())
        conditions << PackageCondition{name, vxGetCol(text, 0), vxGetCol(text, 1), text.section(u'|', 2)};
    return conditions;
}

QString ConditionPackageText(const QList<PackageCondition>& conditions)
{
    TvxPackage packet;
    for (const PackageCondition& condition : conditions)
        packet.Add(condition.name, Join("|", condition.field, condition.comparison, condition.value));
    return packet.GetText();
}

QString ConditionsToWhere(const QString& package, const TVxDataSet& dataSet)
{
    QStringList clauses;
    for (const PackageCondition& condition : ParseConditionPackage(package)) {
        const auto field = dataSet.FindField(condition.field);
        const QString comparison = GetOperatorText(StrToIntNE(condition.comparison, -1)).toUpper();
        if (!field || comparison.isEmpty() || condition.value.isEmpty())
            continue;
        // LIKE finds the value anywhere in the field: `ab` becomes `%ab%`. The comparison was put
        // in upper case for this test.
        const QString value = comparison == "LIKE" ? "%" + condition.value + "%" : condition.value;
        const QString operand = OperandSQL(comparison, value, field->type == FieldType::String);
        clauses << Text(TakesList(comparison) ? "{} {}  ({})" : "{} {} {}", condition.field, comparison, operand);
    }
    return clauses.join(" and ");
}
