#pragma once

// The server computes in decimals. Doubles stand in for them here, with the binary noise taken off after each step.

#include "platform/base/value.h"

#include <optional>

namespace workbench::dialect {

/// The number that a text spells: an integer where it can be.
std::optional<Value> ReadNumber(const QString& text);

/// Raises on a text that is no number.
Value ToNumber(const Value& value);

Value Negated(const Value& number);

/// A number during a calculation. All-zero bytes are the number 0.
struct Number
{
    bool isReal = false;
    qint64 integer = 0;
    double real = 0;

    double AsReal() const { return isReal ? real : double(integer); }
};

/// Applies one of "+-*/". Raises on a zero divisor and on overflow.
Number Calculate(Number left, char operation, Number right);

} // namespace workbench::dialect
