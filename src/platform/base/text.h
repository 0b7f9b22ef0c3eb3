#pragma once

#include "platform/base/numbers.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <initializer_list>

/// Column `index` (from 0) of a separated text; empty when the text has fewer.
QString vxGetCol(const QString& text, int index, QChar separator = u'|');

/// The text with column `index` replaced, padded with empty columns when it has fewer.
QString vxSetCol(const QString& text, int index, const QString& value, QChar separator = u'|');

/// Whether the value is one whole item of the list. An empty value is in no list.
bool vxposex(const QString& value, const QString& list, QChar separator = u',');

/// How often `part` occurs in the text, without overlaps.
int HowMany(const QString& text, const QString& part);

/// A number's text without its thousands separators.
QString vxCommaTrim(const QString& text);

/// Whether a code is one of several: `IsOneOf(direction, {"V", "Y"})`.
bool IsOneOf(const QString& value, std::initializer_list<const char*> codes);

/// A value as it reads in a message: a text as it is, a number in its shortest plain form.
inline QString ToText(const QString& text)
{
    return text;
}
inline QString ToText(const char* text)
{
    return QString::fromUtf8(text);
}
inline QString ToText(double number)
{
    return FloatToStr(number);
}
template <std::integral Integer>
requires(!std::same_as<Integer, char> && !std::same_as<Integer, bool>) QString ToText(Integer number)
{
    return QString::number(number);
}

/// Puts the values in place of the pattern's "{}", in order. Raises when their numbers differ.
QString FillPlaceholders(QStringView pattern, std::initializer_list<QString> values);

/// `Text("序号为{}的指令", number)`. Unlike QString::arg, what a value holds is never read as a placeholder.
template <class... Values>
QString Text(const QString& pattern, const Values&... values)
{
    return FillPlaceholders(pattern, {ToText(values)...});
}

/// `Join("|", number, modifyNumber, name)`
template <class... Values>
QString Join(const QString& separator, const Values&... values)
{
    return QStringList{ToText(values)...}.join(separator);
}
