/*
 * Handles separated texts as columns or lists, and fills message and SQL patterns.
 */
#include "platform/base/text.h"

#include "platform/base/error.h"

#include <algorithm>

QString vxGetCol(const QString& text, int index, QChar separator)
{
    // QString::section counts a negative index from the right, so it is caught here.
    return index < 0 ? QString() : text.section(separator, index, index);
}

QString vxSetCol(const QString& text, int index, const QString& value, QChar separator)
{
    QStringList columns = text.split(separator);
    // Setting column 3 of "a|b" to "x" gives "a|b||x".
    columns.resize(std::max<qsizetype>(columns.size(), index + 1));
    columns[index] = value;
    return columns.join(separator);
}

bool vxposex(const QString& value, const QString& list, QChar separator)
{
    return !value.isEmpty() && QStringView(list).split(separator).contains(value);
}

int HowMany(const QString& text, const QString& part)
{
    // Two occurrences cut a text into three pieces. An empty part has no meaningful count and
    // gives 0.
    return part.isEmpty() ? 0 : int(QStringView(text).split(part).size()) - 1;
}

QString vxCommaTrim(const QString& text)
{
    return QString(text).remove(u',');
}

bool IsOneOf(const QString& value, std::initializer_list<const char*> codes)
{
    return std::ranges::any_of(codes, [&](const char* code) { return value == code; });
}

QString FillPlaceholders(QStringView pattern, std::initializer_list<QString> values)
{
    // The pattern is split before a value goes in, so a "{}" inside a value stays plain text. Two
    // placeholders give three pieces.
    const QList<QStringView> pieces = pattern.split(u"{}");
    if (pieces.size() != qsizetype(values.size()) + 1)
        throw Error(QString("%1 values for the pattern: ").arg(values.size()) + pattern.toString());

    auto piece = pieces.begin();
    QString text = piece->toString();
    for (const QString& value : values)
        text.append(value).append(*++piece);
    return text;
}
