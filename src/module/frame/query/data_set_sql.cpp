/*
 * Gives the three kinds of data set one way to read, replace and run their select statement. Each
 * function finds the kind by dynamic_cast and works on the query's SQL, the command text or the
 * table name. A table has no statement of its own, so one is made from its name on reading and
 * taken apart again on writing.
 */
#include "module/frame/query/data_set_sql.h"

#include "platform/data/query.h"
#include "platform/host/database.h"

#include <QRegularExpression>

namespace {

// Takes what follows the first whole word "from", in either case: "Select * from torder" gives
// "torder". Without that word the result is empty.
QString AfterFrom(const QString& sql)
{
    static const QRegularExpression from(R"(\bfrom\b)", QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(sql);
    return match.hasMatch() ? sql.mid(match.capturedEnd()).trimmed() : QString();
}

} // namespace

void CheckDataSetKind(const TVxDataSet& dataSet, bool stepMode)
{
    // This kind is accepted with or without step mode, so it is let through before the other
    // checks.
    if (dynamic_cast<const CommandDataSet*>(&dataSet))
        return;
    if (!dynamic_cast<const TVXQuery*>(&dataSet) && !dynamic_cast<const TVXTable*>(&dataSet))
        throw Error("尚不支持当前类型的DataSet！");
    if (stepMode)
        throw Error("分批取数据模式下，执行使用TADODataSet！");
}

QString GetDataSetSQL(const TVxDataSet* dataSet)
{
    QString sql;
    if (const auto* query = dynamic_cast<const TVXQuery*>(dataSet))
        sql = query->SQL();
    else if (const auto* command = dynamic_cast<const CommandDataSet*>(dataSet))
        sql = command->commandText;
    else if (const auto* table = dynamic_cast<const TVXTable*>(dataSet); table && !table->TableName().isEmpty())
        sql = "Select * from " + table->TableName();
    // Just one closing line break is taken off; further ones stay.
    return sql.endsWith("\r\n") ? sql.chopped(2) : sql;
}

bool SetDataSetSQL(TVxDataSet* dataSet, const QString& sql)
{
    if (auto* query = dynamic_cast<TVXQuery*>(dataSet))
        query->SetSQL(sql);
    else if (auto* command = dynamic_cast<CommandDataSet*>(dataSet))
        command->commandText = sql;
    else if (auto* table = dynamic_cast<TVXTable*>(dataSet))
        table->SetTableName(AfterFrom(sql));
    return dataSet != nullptr;
}

void OpenDataSet(TVxDataSet& dataSet, int timeoutSeconds)
{
    if (auto* query = dynamic_cast<TVXQuery*>(&dataSet)) {
        query->setTimeout(timeoutSeconds);
        query->Open();
    } else if (auto* table = dynamic_cast<TVXTable*>(&dataSet)) {
        table->Open();
    } else {
        // Closed before the select runs, so that when SelectRows raises, no old rows are left
        // open.
        dataSet.Close();
        dataSet.Load(SelectRows(GetDataSetSQL(&dataSet)));
    }
}

QString GetSelectFields(const TVxDataSet* dataSet)
{
    QStringList names;
    for (const FieldDef& field : dataSet ? dataSet->Fields() : QList<FieldDef>()) {
        if (!field.calculated)
            names << field.name;
    }
    // A null data set gives an empty list above and so ends here as " * " too.
    return names.isEmpty() ? " * " : names.join(", ");
}
