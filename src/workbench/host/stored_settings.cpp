/*
 * Reads and writes settings straight in their two tables. In topconfigure an operator's entries
 * and the shared ones lie side by side, told apart by l_operator_no alone.
 */
#include "workbench/host/stored_settings.h"

#include "platform/base/sql.h"
#include "platform/host/session.h"
#include "workbench/database/database.h"

namespace workbench {
namespace {

constexpr int allOperators = -1;

std::optional<QString> FirstText(const Rows& rows)
{
    // A null value counts as not set, just like a missing row.
    if (rows.Count() == 0 || rows.At(0, 0).IsNull())
        return std::nullopt;
    return rows.At(0, 0).AsString();
}

RawSql Entry(const QString& section, const QString& key)
{
    // The key is in the first column and the section in the second, the reverse of the argument
    // order; the insert in SetConfig must match.
    return {Sql("vc_key_no1 = {} and vc_key_no2 = {}", key, section)};
}

} // namespace

std::optional<QString> StoredSettings::Parameter(int number)
{
    return FirstText(db.Select(Sql("select vc_value from tsysparameter where l_serial_no = {}", number)));
}

std::optional<QString> StoredSettings::Config(const QString& section, const QString& key)
{
    // The descending order puts an operator's own entry before the shared one: of rows for 7 and
    // -1, operator 7 gets the first.
    return FirstText(db.Select(Sql(R"(select vc_key_value from topconfigure
                                       where {} and l_operator_no in ({}, {})
                                       order by l_operator_no desc)",
                                   Entry(section, key), vxGetOperatorNo(), allOperators)));
}

void StoredSettings::SetConfig(const QString& section, const QString& key, const QString& value, ConfigScope scope)
{
    const int owner = scope == ConfigScope::Operator ? vxGetOperatorNo() : allOperators;
    // Deleting first lets the same block serve new and existing entries without leaving two for
    // one owner.
    db.Execute(SqlBlock({
        Sql("delete topconfigure where {} and l_operator_no = {}", Entry(section, key), owner),
        Sql("insert into topconfigure (l_operator_no, vc_key_no1, vc_key_no2, vc_key_value) values ({}, {}, {}, {})",
            owner, key, section, value),
    }));
}

void StoredSettings::DeleteConfig(const QString& section, const QString& key)
{
    // Names no operator, so the shared entry and those of all operators go together.
    db.Execute(Sql("delete topconfigure where {}", Entry(section, key)));
}

} // namespace workbench
