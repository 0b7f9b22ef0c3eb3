/*
 * Turns separated texts into SQL lists, and query results into separated lines. The functions
 * share no state; OpenSQL joins each row into a line of the kind that GetListIndex searches by
 * column. Values are joined as they are, so one that contains the separator looks like two
 * columns.
 */
#include "module/frame/sql/list_routines.h"

#include "platform/base/error.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/log.h"

namespace {

Rows SelectLogged(const QString& sql)
{
    try {
        return SelectRows(sql);
    } catch (const std::exception& error) {
        const QString message = Text("函数OpenSQL执行SQL出错!{}\r\n出错SQL: {}", ErrorText(error), sql);
        vxWriteLog(message + "\r\n");
        // Replaces the original exception, so callers see an Error whatever type was raised.
        throw Error(message);
    }
}

} // namespace

QString MakeInList(int kind, const QString& separator, const QString& text)
{
    if (text.isEmpty())
        return {};
    // Splitting by an empty separator would cut the text into single characters; here it stays one
    // item.
    const QStringList items = separator.isEmpty() ? QStringList{text} : text.split(separator);
    if (kind == inlist::Plain)
        return items.join(u',');
    return kind == inlist::Quoted ? SqlLiteral(items) : QString();
}

QString MakeQuotedList(const QString& text, QChar separator)
{
    QStringList literals;
    for (const QString& item : text.split(separator)) {
        // "a,b,,c" gives 'a','b'. A text that is empty or begins with the separator gives an empty
        // result.
        if (item.isEmpty())
            break;
        literals << QuotedStr(item);
    }
    return literals.join(u',');
}

int GetListIndex(const QString& value, const QStringList& lines, int column, QChar separator)
{
    for (int index = 0; index < lines.size(); ++index) {
        if (vxGetCol(lines[index], column, separator) == value)
            return index;
    }
    // Consulted only after no line matched, so a line that really has the code "0" wins over a
    // blank first line.
    const bool blankFirstLine = !lines.isEmpty() && vxGetCol(lines.first(), 0, separator).isEmpty();
    return column == 0 && value == "0" && blankFirstLine ? 0 : -1;
}

int GetItemCount(const QString& text, QChar separator)
{
    return int(text.count(separator)) + 1;
}

QStringList OpenSQL(const QString& sql, QChar separator, int columnCount)
{
    const Rows rows = SelectLogged(sql);
    // Zero or less means all columns; a larger count than the select has is cut down, which keeps
    // At within the row.
    const int columns = columnCount > 0 ? std::min(columnCount, rows.ColumnCount()) : rows.ColumnCount();
    QStringList lines;
    for (int row = 0; row < rows.Count(); ++row) {
        QStringList values;
        for (int column = 0; column < columns; ++column)
            values << rows.At(row, column).AsString();
        lines << values.join(separator);
    }
    return lines;
}

QStringList OpenSQLList(const QString& sql, QChar separator)
{
    return OpenSQL(sql, separator, 0);
}
