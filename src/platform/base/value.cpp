/*
 * Converts a cell between its kinds, and compares and orders cells. AsInteger and AsBoolean build
 * on AsInt64 and AsFloat, which turn texts into numbers.
 */
#include "platform/base/value.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

Value::Value(QString text)
{
    if (!text.isEmpty())
        held = std::move(text);
}

QString Value::AsString() const
{
    if (const auto* text = std::get_if<QString>(&held))
        return *text;
    if (const auto* integer = std::get_if<qint64>(&held))
        return QString::number(*integer);
    return IsNull() ? QString() : FloatToStr(std::get<double>(held));
}

int Value::AsInteger() const
{
    return int(std::clamp<qint64>(AsInt64(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

qint64 Value::AsInt64() const
{
    if (const auto* integer = std::get_if<qint64>(&held))
        return *integer;
    // A text is tried as an integer first, so that long ids keep all their digits. "12.5" goes
    // through AsFloat and rounds to 13.
    if (const auto integer = IsText() ? ParseInteger(AsString()) : std::nullopt)
        return *integer;
    return std::llround(AsFloat());
}

double Value::AsFloat() const
{
    if (const auto* number = std::get_if<double>(&held))
        return *number;
    if (const auto* integer = std::get_if<qint64>(&held))
        return double(*integer);
    return IsNull() ? 0 : StrToFloatNE(std::get<QString>(held));
}

bool Value::AsBoolean() const
{
    return AsFloat() != 0 || (IsText() && AsString().compare("true", Qt::CaseInsensitive) == 0);
}

bool Value::operator==(const Value& other) const
{
    // Within one kind the comparison is exact: the texts "1" and "1.0" differ, although both equal
    // the number 1.
    if (held.index() == other.held.index())
        return held == other.held;
    const auto readsAsNumber = [](const Value& value) { return value.IsNumber() || IsANumber(value.AsString()); };
    return readsAsNumber(*this) && readsAsNumber(other) && AsFloat() == other.AsFloat();
}

std::weak_ordering Value::Compare(const Value& other) const
{
    const auto rank = [](const Value& value) { return value.IsNumber() ? 0 : value.IsText() ? 1 : 2; };
    if (rank(*this) != rank(other) || IsNull())
        return rank(*this) <=> rank(other);
    // Texts are ordered by character, even when they read as numbers: "10" comes before "9".
    if (IsText())
        return std::get<QString>(held).compare(std::get<QString>(other.held)) <=> 0;
    if (IsInteger() && other.IsInteger())
        return AsInt64() <=> other.AsInt64();
    // std::weak_order also gives NaN a place, which a sort needs and a plain comparison of doubles
    // does not offer.
    return std::weak_order(AsFloat() + 0.0, other.AsFloat() + 0.0);
}
