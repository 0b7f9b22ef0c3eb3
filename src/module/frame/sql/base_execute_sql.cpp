#include "module/frame/sql/base_execute_sql.h"

#include "module/frame/sql/select_splitter.h"
#include "platform/base/text.h"
#include "platform/host/services.h"

namespace {

Value Typed(const QString& text, FieldType type)
{
    if (type == FieldType::String)
        return text;
    if (const auto integer = ParseInteger(text))
        return *integer;
    const auto number = ParseNumber(text);
    return number ? Value(*number) : Value(text);
}

/// Rows end with "&", and their values are joined by "|".
Rows ParseRows(QStringView data, QList<FieldDef> fields)
{
    fields.removeIf([](const FieldDef& field) { return field.calculated; });
    QStringList names;
    for (const FieldDef& field : fields)
        names << field.name;

    Rows rows(names);
    QList<QStringView> lines = data.split(u'&');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (const QStringView line : lines) {
        const QList<QStringView> values = line.split(u'|');
        for (int column = 0; column < fields.size(); ++column)
            rows.AddValue(Typed(values.value(column).toString(), fields[column].type));
    }
    return rows;
}

} // namespace

void TBaseExecuteSQL::SetSQL(const QString& text)
{
    sql = text;
    columnCount = GetSelectColumnCount(text);
    Reset();
}

bool TBaseExecuteSQL::FetchRows(TVxDataSet& dataSet, int from, int to)
{
    if (dataSet.Active() && dataSet.RecordCount() >= to) {
        fetchedRows = to;
        return false;
    }
    const ServiceReply reply = CallService("svc_executesql", BuildPageSQL(from, to));
    if (reply.result != 0)
        throw Error("读取数据失败：" + reply.ErrMsg());

    Rows rows = ParseRows(reply.Packet().String("Data"), dataSet.Fields());
    // The page's own size tells, since a filter may hide rows of the data set.
    const bool endReached = rows.Count() < to - from;
    fetchedRows = to;
    if (dataSet.Active())
        dataSet.AppendRows(rows);
    else
        dataSet.Load(std::move(rows));
    return endReached;
}

QString TBaseExecuteSQL::BuildPageSQL(int from, int to, Window window) const
{
    const SelectParts parts = SplitSelectSQL(sql, ItemMode::Expression).value_or(SelectParts{});
    QStringList values;
    for (const QString& expression : parts.items)
        values << "(" + expression + ") ";

    const QString head = Text(" select {}{}", parts.distinct ? " distinct " : "", values.join("||'|'||"));
    const QString tail = Join(" ", parts.from, parts.where, parts.groupBy, parts.orderBy);
    if (window == Window::Everything)
        return head + " allrow " + tail;
    return Text(" select aaa.allrow from ({} allrow,rownum rowindex {}) aaa "
                "  where aaa.rowindex > {} and aaa.rowindex <= {}",
                head, tail, from, to);
}
