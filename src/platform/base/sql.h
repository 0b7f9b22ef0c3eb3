#pragma once

// The only way for a value to enter an SQL text.

#include "platform/base/text.h"

#include <QList>

/// SQL that is put in as it stands: a table name, or a clause that was itself built with Sql().
struct RawSql
{
    QString text;
};

/// 'text', with the quotes inside it doubled.
QString QuotedStr(const QString& text);

/// A number that is held as text (an id from an edit, say). Raises when it is anything else.
RawSql SqlNumber(const QString& text);

/// The same for a comma-separated list of numbers, for `in (...)`. An empty list is `null`, which matches nothing.
RawSql SqlNumberList(const QString& list);

inline QString SqlLiteral(const RawSql& sql)
{
    return sql.text;
}
inline QString SqlLiteral(const QString& text)
{
    return QuotedStr(text);
}
inline QString SqlLiteral(const char* text)
{
    return QuotedStr(QString::fromUtf8(text));
}

/// A sign is led by a blank: directly behind a minus it would begin a comment.
template <class Number>
requires std::is_arithmetic_v<Number> QString SqlLiteral(Number number)
{
    return number < 0 ? " " + ToText(number) : ToText(number);
}

/// The items joined by commas, for `in (...)`. An empty list is `null`, which matches nothing.
template <class Item>
QString SqlLiteral(const QList<Item>& list)
{
    QStringList literals;
    for (const Item& item : list)
        literals << SqlLiteral(item);
    return list.isEmpty() ? "null" : literals.join(u',');
}

/// `Sql("select * from {} where l_date = {} and vc_deal_no = {}", RawSql{table}, date, dealNo)`: each value is
/// written as the literal of its type.
template <class... Values>
QString Sql(const QString& pattern, const Values&... values)
{
    return FillPlaceholders(pattern, {SqlLiteral(values)...});
}

/// An anonymous block that runs all of the statements or none. They are given without their ";".
QString SqlBlock(const QStringList& statements);
