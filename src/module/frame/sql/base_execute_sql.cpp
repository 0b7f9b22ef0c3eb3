#include "module/frame/sql/base_execute_sql.h"

#include "module/frame/sql/select_splitter.h"
#include "platform/base/text.h"
#include "platform/host/services.h"

namespace {

Error PageFailure(const QString& reason)
{
    return Error("读取数据失败：" + reason);
}

Value Typed(const QString& text, const FieldDef& field, int row)
{
    if (field.type == FieldType::String || text.isEmpty())
        return text;
    if (const auto integer = ParseInteger(text))
        return *integer;
    if (const auto number = ParseNumber(text))
        return *number;
    throw PageFailure(Text("第{}行的{}不是数字：{}（数据中可能含有“|”或“&”）", row, field.name, text));
}

/// Rows end with "&", and their values are joined by "|"; neither is escaped. A value that holds one splits its row
/// or shifts the values after it, and so does every part of a split row. A page is therefore taken whole or refused:
/// for a row that has not one value for each of the statement's columns, for a number field that holds something
/// else, and for more rows than were asked for. A split whose parts all look right is still possible on a page that
/// is not full, in a list of one text column or where a value holds both characters; the reply cannot tell it.
///
/// The data set may declare fewer fields than the statement selects, or more: the values after its fields are
/// dropped, and its fields after the values stay empty.
Rows ParseRows(QStringView data, QList<FieldDef> fields, int columns, int from, int to)
{
    fields.removeIf([](const FieldDef& field) { return field.calculated; });
    if (fields.isEmpty())
        throw PageFailure("数据集没有可填的字段");
    QStringList names;
    for (const FieldDef& field : fields)
        names << field.name;

    Rows rows(names);
    QList<QStringView> lines = data.split(u'&');
    if (lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() > to - from)
        throw PageFailure(Text("得到{}行，多于所取的{}行（数据中可能含有“&”）", lines.size(), to - from));
    for (int line = 0; line < lines.size(); ++line) {
        const int row = from + line + 1;
        const QList<QStringView> values = lines[line].split(u'|');
        if (values.size() != columns)
            throw PageFailure(Text("第{}行有{}个值，应有{}个（数据中可能含有“|”或“&”）", row, values.size(), columns));
        for (int column = 0; column < fields.size(); ++column) {
            if (column < columns)
                rows.AddValue(Typed(values[column].toString(), fields[column], row));
            else
                rows.AddNull();
        }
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
    // Without a select list there is no page to ask for, nor a size to hold its rows to.
    if (columnCount < 1)
        throw PageFailure("语句不是查询，无法分批读取");
    const ServiceReply reply = CallService("svc_executesql", BuildPageSQL(from, to));
    if (reply.result != 0)
        throw PageFailure(reply.ErrMsg());

    Rows rows = ParseRows(reply.Packet().String("Data"), dataSet.Fields(), columnCount, from, to);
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
