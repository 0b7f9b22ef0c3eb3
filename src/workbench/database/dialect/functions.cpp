/*
 * Holds the table of the dialect's functions and the code that computes them. Callers look a
 * function up by name and pass its arguments as a span of values; optional ones are simply absent
 * from the end, so the code tests the span's size before it reads them. Dates travel as stored
 * text, which Moment parses and StoredDate writes again. Stored functions with several results are
 * found separately, through FindStoredFunction.
 */
#include "workbench/database/dialect/functions.h"

#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "workbench/database/dialect/formats.h"
#include "workbench/database/dialect/numeric.h"

#include <cmath>
#include <string>

namespace workbench::dialect {
namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

/// Positions and lengths count characters.
std::u32string Characters(const Value& text)
{
    return text.AsString().toStdU32String();
}

/// An argument that counts something, without its decimals.
qint64 Count(Arguments arguments, std::size_t index, qint64 fallback = 0)
{
    // The clamp keeps the cast defined for huge numbers and leaves room for the additions that
    // callers make. The cast drops decimals towards zero, so 2.9 counts as 2.
    return index < arguments.size() ? qint64(std::clamp(arguments[index].AsFloat(), -1e9, 1e9)) : fallback;
}

Value Substring(Arguments arguments)
{
    const std::u32string text = Characters(arguments[0]);
    const qint64 size = std::ssize(text);
    const qint64 position = Count(arguments, 1);
    // Positions start at 1, and 0 means the same as 1. A negative one counts from the end: -2 in a
    // text of 6 characters starts at index 4, the last two. One that reaches back past the
    // beginning leaves start negative and gives an empty Value.
    const qint64 start = position < 0 ? size + position : std::max<qint64>(position - 1, 0);
    const qint64 length = Count(arguments, 2, size);
    if (start < 0 || start >= size || length < 1)
        return {};
    return QString::fromStdU32String(text.substr(start, length));
}

Value Position(Arguments arguments)
{
    const std::u32string text = Characters(arguments[0]);
    const std::u32string part = Characters(arguments[1]);
    const qint64 from = Count(arguments, 2, 1);
    qint64 occurrence = Count(arguments, 3, 1);
    if (occurrence < 1)
        throw Error("the occurrence that instr looks for must be positive");
    const qint64 size = std::ssize(text);
    // A negative start also reverses the search. For 'banana', 'a', -1, 2 it begins at index 5,
    // counts that match, finds the second at index 3 and returns 4. Steps are of one character, so
    // overlapping matches count. A start of 0 gives index -1, and the loop never runs.
    for (qint64 at = from < 0 ? size + from : from - 1; at >= 0 && at < size; at += from < 0 ? -1 : 1)
        if (text.compare(at, part.size(), part) == 0 && --occurrence == 0)
            return at + 1;
    return 0;
}

enum class Side { Left, Right, Both };

template <Side side>
Value Pad(Arguments arguments)
{
    constexpr qint64 longest = 4000;
    // The length bounds the result and not the padding, so a text that is already longer is cut to
    // it, on either side's variant.
    const std::size_t length = std::clamp<qint64>(Count(arguments, 1), 0, longest);
    const std::u32string text = Characters(arguments[0]).substr(0, length);
    const std::u32string filler = arguments.size() > 2 ? Characters(arguments[2]) : U" ";
    std::u32string padding;
    while (padding.size() + text.size() < length)
        padding += filler[padding.size() % filler.size()];
    return QString::fromStdU32String(side == Side::Left ? padding + text : text + padding);
}

template <Side side>
Value Trim(Arguments arguments)
{
    std::u32string text = Characters(arguments[0]);
    // This is a set of characters, not a string to be matched whole.
    const std::u32string unwanted = arguments.size() > 1 ? Characters(arguments[1]) : U" ";
    if (side != Side::Left)
        text.erase(text.find_last_not_of(unwanted) + 1);
    if (side != Side::Right)
        text.erase(0, text.find_first_not_of(unwanted));
    return QString::fromStdU32String(text);
}

Value Replace(Arguments arguments)
{
    constexpr qsizetype longest = 1 << 24;
    QString text = arguments[0].AsString();
    const QString before = arguments[1].AsString();
    const QString after = arguments.size() > 2 ? arguments[2].AsString() : QString();
    // QString finds an empty text at every position, so without this return the replacement would
    // be inserted between all characters.
    if (before.isEmpty())
        return text;
    // Checked before the replacement, as many matches with a long substitute could otherwise
    // demand a huge allocation.
    if (text.count(before) * after.size() > longest)
        throw Error("the result of replace is too long");
    return text.replace(before, after);
}

template <double (*cut)(double, int)>
Value Shorten(Arguments arguments)
{
    const int decimals = int(std::clamp<qint64>(Count(arguments, 1), -100, 100));
    // An integer has no decimals to cut and is returned as it is, since a double cannot hold every
    // integer above 2^53. Negative decimals cut to the left of the point and do go through a
    // double.
    return arguments[0].IsInteger() && decimals >= 0 ? arguments[0] : cut(arguments[0].AsFloat(), decimals);
}

Value Modulo(Arguments arguments)
{
    const Value &dividend = arguments[0], &divisor = arguments[1];
    if (divisor.AsFloat() == 0)
        return dividend;
    // A divisor of -1 is handled apart because the smallest qint64 % -1 overflows.
    if (dividend.IsInteger() && divisor.IsInteger())
        return divisor.AsInt64() == -1 ? 0 : dividend.AsInt64() % divisor.AsInt64();
    const Number a{.isReal = true, .real = dividend.AsFloat()}, b{.isReal = true, .real = divisor.AsFloat()};
    // Calculate takes the noise off the quotient before trunc sees it. In plain doubles 0.3 / 0.1
    // is 2.9999999999999996, which would truncate to 2 and leave 0.1; here it is 3 and the
    // remainder is 0. Truncation also gives the remainder the sign of the dividend.
    const Number times{.isReal = true, .real = std::trunc(Calculate(a, '/', b).real)};
    return Calculate(a, '-', Calculate(b, '*', times)).real;
}

QDateTime Moment(const Value& date)
{
    return ReadStoredDate(date.AsString());
}

Value ToChar(Arguments arguments)
{
    if (arguments.size() == 1)
        return arguments[0].AsString();
    // A text that spells a number takes the number mask too, so a date written as digits alone is
    // not read as a date here.
    if (arguments[0].IsNumber() || IsANumber(arguments[0].AsString()))
        return FormatNumber(arguments[0].AsFloat(), arguments[1].AsString());
    return FormatDate(Moment(arguments[0]), arguments[1].AsString());
}

Value ToDate(Arguments arguments)
{
    return StoredDate(arguments.size() == 1 ? Moment(arguments[0])
                                            : ReadDate(arguments[0].AsString(), arguments[1].AsString()));
}

Value DatePlus(Arguments arguments)
{
    // The limit is wider than the span of years 1 to 9999, so a clamped sum still ends outside it
    // and StoredDate raises. Rounding to whole seconds makes 1.0 / 24 exactly one hour.
    const double days = std::clamp(arguments[1].AsFloat(), -1e7, 1e7);
    return StoredDate(Moment(arguments[0]).addSecs(std::llround(days * secondsPerDay)));
}

/// The stand-in's tariff: a settlement service fee and a handling fee, both in proportion to the deal's value.
std::vector<Value> FeeDetail(Arguments arguments)
{
    constexpr std::size_t quantity = 7, price = 8;
    constexpr double serviceRate = 1.5e-6, handlingRate = 2.5e-6;
    const double balance = std::abs(ToNumber(arguments[quantity]).AsFloat() * ToNumber(arguments[price]).AsFloat());
    // The first value is the function's own result and the other ten are its outputs, in order. A
    // quantity of 100000 at a price of 20 has a value of 2000000 and gives fees of 3 and 5.
    return {1, 0, 0, 0, 0, 0, 0, 0, 0, RoundExA(balance * serviceRate, 2), RoundExA(balance * handlingRate, 2)};
}

} // namespace

// Each row gives the name, the parameter types, how many arguments are required, the result type
// and the code. Parameters beyond the required count are optional. The table is static, so the
// pointers that FindFunction gives out stay valid.
std::span<const Function> Functions()
{
    constexpr Type any = Type::Null, integer = Type::Integer, number = Type::Number, text = Type::Text,
                   date = Type::Date;
    // clang-format off
    static const Function functions[] = {
        {"abs",     {number},         1, number,  [](Arguments a) { return a[0].AsFloat() < 0 ? Negated(a[0]) : a[0]; }},
        {"ceil",    {number},         1, number,  [](Arguments a) { return a[0].IsInteger() ? a[0] : std::ceil(a[0].AsFloat()); }},
        {"floor",   {number},         1, number,  [](Arguments a) { return a[0].IsInteger() ? a[0] : std::floor(a[0].AsFloat()); }},
        {"mod",     {number, number}, 2, number,  Modulo},
        {"round",   {number, number}, 1, number,  Shorten<RoundExA>},
        {"sign",    {number},         1, integer, [](Arguments a) -> Value { return (a[0].AsFloat() > 0) - (a[0].AsFloat() < 0); }},
        {"trunc",   {number, number}, 1, number,  Shorten<TruncEx>},

        {"instr",   {text, text, number, number}, 2, integer, Position},
        {"length",  {text},                 1, integer, [](Arguments a) -> Value { return qint64(Characters(a[0]).size()); }},
        {"lower",   {text},                 1, text, [](Arguments a) -> Value { return a[0].AsString().toLower(); }},
        {"lpad",    {text, number, text},   2, text, Pad<Side::Left>},
        {"ltrim",   {text, text},           1, text, Trim<Side::Left>},
        {"replace", {text, text, text},     2, text, Replace, true},
        {"rpad",    {text, number, text},   2, text, Pad<Side::Right>},
        {"rtrim",   {text, text},           1, text, Trim<Side::Right>},
        {"substr",  {text, number, number}, 2, text, Substring},
        {"trim",    {text},                 1, text, Trim<Side::Both>},
        {"upper",   {text},                 1, text, [](Arguments a) -> Value { return a[0].AsString().toUpper(); }},

        {"to_char",   {any, text},  1, text,   ToChar},
        {"to_date",   {text, text}, 1, date,   ToDate},
        {"to_number", {any},        1, number, [](Arguments a) { return ToNumber(a[0]); }},

        {"sf_add_days",      {number, number}, 2, integer, [](Arguments a) -> Value { return IncIntDate(a[0].AsInteger(), int(std::clamp<qint64>(Count(a, 1), -1e6, 1e6))); }},
        {"sf_is_includestr", {text, text},     2, integer, [](Arguments a) -> Value { return vxposex(a[0].AsString(), a[1].AsString()); }, true},

        // Only translated statements call these: no name of the dialect begins with an underscore.
        {"_date_minus",     {date, date},   2, number, [](Arguments a) -> Value { return double(Moment(a[1]).secsTo(Moment(a[0]))) / secondsPerDay; }},
        {"_date_plus",      {date, number}, 2, date,   DatePlus},
        {"_midnight",       {date},         1, date,   [](Arguments a) -> Value { return StoredDate(Moment(a[0]).date().startOfDay(Qt::UTC)); }},
        {"_number_or_text", {text},         1, number, [](Arguments a) { return ReadNumber(a[0].AsString()).value_or(a[0]); }},
    };
    // clang-format on
    return functions;
}

// The comparison is case-sensitive and the table's names are in lower case, so the name must be
// too.
const Function* FindFunction(const QString& name)
{
    for (const Function& function : Functions())
        if (name == QLatin1String(function.name))
            return &function;
    return nullptr;
}

std::optional<StoredFunction> FindStoredFunction(const QString& name)
{
    // The counts must agree with the code: compute has to return one value more than outputs,
    // because the interpreter indexes the results by them.
    if (name == u"sf_fee_detail")
        return StoredFunction{.inputs = 13, .outputs = 10, .compute = FeeDetail};
    return std::nullopt;
}

} // namespace workbench::dialect
