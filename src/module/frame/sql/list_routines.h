#pragma once

// Separated texts as SQL lists, and selects as separated lines.

#include <QStringList>

/// How MakeInList writes the items.
namespace inlist {
constexpr int Plain = 1;  ///< a,b
constexpr int Quoted = 2; ///< 'a','b'
} // namespace inlist

/// The items joined by ","; empty for an empty text or an unknown kind. The plain kind escapes nothing: ids that go
/// into a statement unquoted belong to SqlNumberList.
QString MakeInList(int kind, const QString& separator, const QString& text);

/// The items up to the first empty one, each as an SQL literal, joined by ",".
QString MakeQuotedList(const QString& text, QChar separator = u',');

/// The first line whose column equals the value; -1 when there is none. A first line without a code also stands for
/// the code "0".
int GetListIndex(const QString& value, const QStringList& lines, int column = 0, QChar separator = u'|');

/// One more than there are separators, so 1 for an empty text.
int GetItemCount(const QString& text, QChar separator = u',');

/// A line for each row of the select: its first `columnCount` values (all for 0), joined by the separator. A failure
/// is logged and raised with the statement in its message.
QStringList OpenSQL(const QString& sql, QChar separator, int columnCount);
QStringList OpenSQLList(const QString& sql, QChar separator = u'|');
