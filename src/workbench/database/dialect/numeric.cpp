/*
 * Reads numbers from text and calculates with them so that results look decimal. Calculate tries
 * exact 64-bit integers first and falls back to doubles when they do not suffice, passing each
 * double result through WithoutNoise.
 */
#include "workbench/database/dialect/numeric.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <cmath>
#include <limits>

namespace workbench::dialect {
namespace {

/// The decimal of 15 digits, counted at `magnitude`, that lies within one operation's error of the value; the value
/// itself when there is none.
double WithoutNoise(double value, double magnitude)
{
    // The table ends at 1e22, the last power of ten that a double holds exactly.
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr double relativeError = 2 * std::numeric_limits<double>::epsilon();
    constexpr double digitsLimit = 1e15;
    if (magnitude >= digitsLimit)
        return value;
    const double* scale = std::end(powers) - 1;
    // Finds the largest scale that leaves at most 15 digits before the point. For 0.1 + 0.2 it is
    // 1e15: 0.30000000000000004 rounds to 0.3, which is near enough to be taken. For 1.0 / 3 the
    // rounded value lies too far off, and the double stays.
    while (magnitude * *scale >= digitsLimit)
        --scale;
    const double decimal = std::rint(value * *scale) / *scale;
    return std::abs(decimal - value) <= magnitude * relativeError ? decimal : value;
}

bool CalculateIntegers(qint64 left, char operation, qint64 right, qint64& result)
{
    switch (operation) {
    case '+':
        return !__builtin_add_overflow(left, right, &result);
    case '-':
        return !__builtin_sub_overflow(left, right, &result);
    case '*':
        return !__builtin_mul_overflow(left, right, &result);
    default:
        // Only exact quotients by a positive divisor stay integers: 6 / 3 is 2, but 7 / 2 is left
        // to doubles. Zero is left to Calculate, which raises, and negative divisors avoid the
        // overflow of the smallest qint64 / -1.
        if (right <= 0 || left % right != 0)
            return false;
        result = left / right;
        return true;
    }
}

} // namespace

std::optional<Value> ReadNumber(const QString& text)
{
    // Integers are tried first because a double would lose digits above 2^53.
    if (const auto integer = ParseInteger(text))
        return *integer;
    if (const auto number = ParseNumber(text))
        return *number;
    return std::nullopt;
}

Value ToNumber(const Value& value)
{
    if (!value.IsText())
        return value;
    if (const auto number = ReadNumber(value.AsString()))
        return *number;
    throw Error(Text("invalid number '{}'", value.AsString()));
}

Value Negated(const Value& number)
{
    // The smallest qint64 has no positive counterpart and becomes a double.
    if (number.IsInteger() && number.AsInt64() != std::numeric_limits<qint64>::min())
        return -number.AsInt64();
    // Subtracting from 0 gives 0 for a zero, where a plain minus would give -0.0.
    return 0 - number.AsFloat();
}

Number Calculate(Number left, char operation, Number right)
{
    if (Number exact;
        !left.isReal && !right.isReal && CalculateIntegers(left.integer, operation, right.integer, exact.integer))
        return exact;

    const double a = left.AsReal();
    const double b = right.AsReal();
    if (operation == '/' && b == 0)
        throw Error("divisor is equal to zero");
    const double result = operation == '+' ? a + b : operation == '-' ? a - b : operation == '*' ? a * b : a / b;
    if (!std::isfinite(result))
        throw Error("numeric overflow");

    // A difference is no more precise than its larger operand.
    const bool additive = operation == '+' || operation == '-';
    // 100.1 - 100 gives 0.09999999999999432. Counted at 100.1 the scale is 1e12 and the result
    // becomes 0.1; counted at the result itself the noise would pass for digits.
    const double magnitude = additive ? std::max({std::abs(a), std::abs(b), std::abs(result)}) : std::abs(result);
    // Adding 0.0 turns a negative zero into a plain one.
    return {.isReal = true, .real = WithoutNoise(result, magnitude) + 0.0};
}

} // namespace workbench::dialect
