#include "platform/base/numbers.h"

#include "platform/base/error.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

/// Every decimal of this many digits survives the trip through a double; further digits may be noise.
constexpr int exactDigits = 15;

/// The value 0.digits × 10^point.
struct Decimal
{
    bool negative = false;
    std::string digits;
    int point = 0;

    char Digit(int index) const { return index >= 0 && index < int(digits.size()) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

Decimal ReadScientific(const char* begin, const char* end)
{
    Decimal decimal{.negative = *begin == '-'};
    const char* e = std::find(begin, end, 'e');
    decimal.digits.reserve(e - begin);
    std::copy_if(begin, e, std::back_inserter(decimal.digits), [](char c) { return c >= '0' && c <= '9'; });
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, decimal.point);
    ++decimal.point;
    return decimal;
}

/// The digits that the value is written with: so many, or as few as read back as the same double.
Decimal Scientific(double value, std::optional<int> digits = std::nullopt)
{
    if (!std::isfinite(value))
        throw Error("数值无效或超出范围");
    char text[32];
    const auto format = std::chars_format::scientific;
    const char* end = digits ? std::to_chars(text, std::end(text), value, format, *digits - 1).ptr
                             : std::to_chars(text, std::end(text), value, format).ptr;
    return ReadScientific(text, end);
}

/// The decimal that the value stands for. Digits beyond the exact ones count only where `decimals` reaches them.
Decimal ToDecimal(double value, int decimals)
{
    const Decimal exact = Scientific(value, exactDigits);
    if (exact.point + decimals < exactDigits)
        return exact;
    return Scientific(value);
}

/// The length of the value's exact decimal expansion, which is finite: m / 2^k with m odd ends after k decimals.
int AllDigits(long double value)
{
    constexpr int significandBits = std::numeric_limits<long double>::digits;
    int binaryPoint = 0;
    const long double significand = std::ldexp(std::frexp(std::abs(value), &binaryPoint), significandBits);
    int places = significandBits - binaryPoint;
    if constexpr (significandBits <= 64)
        places -= std::clamp(std::countr_zero(static_cast<std::uint64_t>(significand)), 0, std::max(places, 0));
    const int wholeDigits = int(std::ceil(binaryPoint * std::log10(2.0))) + 1;
    return std::max(wholeDigits + std::max(places, 0), 1);
}

/// So many significant digits of the value, the last one rounded by the library; all of them when `digits` is 0.
Decimal LongDigits(long double value, int digits)
{
    if (!std::isfinite(value))
        throw Error("数值无效或超出范围");
    if (value == 0)
        digits = 1;
    else if (digits == 0)
        digits = AllDigits(value);
    std::string text(digits + 16, '\0');
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, digits - 1).ptr;
    return ReadScientific(text.data(), end);
}

using Wide = unsigned __int128;

/// Appends the decimal digits of a whole number above zero.
void AppendDigits(Wide whole, std::string& digits)
{
    // Dividing 64 bits is much cheaper than dividing 128, so the number goes in two parts of 19 digits at most.
    constexpr std::uint64_t nineteenDigits = 10'000'000'000'000'000'000u;
    char text[40];
    char* begin = std::end(text);
    const auto write = [&begin](std::uint64_t part, int least) {
        for (int written = 0; part > 0 || written < least; part /= 10, ++written)
            *--begin = char('0' + part % 10);
    };
    if (whole < nineteenDigits) {
        write(std::uint64_t(whole), 0);
    } else {
        write(std::uint64_t(whole % nineteenDigits), 19);
        write(std::uint64_t(whole / nineteenDigits), 0);
    }
    digits.append(begin, std::end(text));
}

/// At least the first `needed` digits of the value's exact expansion, none of them rounded, worked out in 128 bits
/// where its whole part and its fraction fit them, which is from about 1e-18 to 1e38.
std::optional<Decimal> ExactDigits(long double value, int needed)
{
    if (value == 0)
        return Decimal{.negative = std::signbit(value), .digits = "0", .point = 1};
    if (!std::isfinite(value))
        return std::nullopt;
    constexpr int significandBits = std::numeric_limits<long double>::digits;
    int binaryPoint = 0;
    const long double fraction = std::frexp(std::abs(value), &binaryPoint);
    const int fractionBits = significandBits - binaryPoint;
    if (significandBits > 64 || fractionBits < -63 || fractionBits > 124)
        return std::nullopt;
    const auto significand = std::uint64_t(std::ldexp(fraction, significandBits));

    Decimal decimal{.negative = std::signbit(value)};
    decimal.digits.reserve(needed + 2);
    if (fractionBits <= 0) {
        AppendDigits(Wide(significand) << -fractionBits, decimal.digits);
        decimal.point = int(decimal.digits.size());
        return decimal;
    }
    const Wide whole = fractionBits < 64 ? significand >> fractionBits : 0;
    const Wide mask = (Wide(1) << fractionBits) - 1;
    Wide rest = significand & mask;
    if (whole > 0)
        AppendDigits(whole, decimal.digits);
    decimal.point = int(decimal.digits.size());
    // Ten times the rest gives up its whole part as the next digit; 124 bits of fraction and 4 of that fit.
    while (rest != 0 && int(decimal.digits.size()) < needed) {
        rest *= 10;
        const char digit = char('0' + int(rest >> fractionBits));
        rest &= mask;
        if (digit == '0' && decimal.digits.empty())
            --decimal.point;
        else
            decimal.digits += digit;
    }
    return decimal;
}

/// Digits of the value that round to `kept` of them as the value itself does, half away from zero.
Decimal DigitsToRound(long double value, int kept)
{
    if (std::optional<Decimal> exact = ExactDigits(value, kept + 1))
        return *std::move(exact);
    // A few digits more than are kept, rounded to the nearest, fall on the same side of every half of the last kept
    // digit as the value itself: each half is one of those finer decimals, and rounding keeps the order. Only when
    // they land on a half itself can the value lie on either side, and then its whole expansion decides.
    Decimal finer = LongDigits(value, kept + 3);
    if (finer.Digit(kept) != '5' || finer.digits.find_first_not_of('0', kept + 1) != std::string::npos)
        return finer;
    return LongDigits(value, 0);
}

enum class Cut { Round, Truncate };

/// Keeps the first `kept` digits.
Decimal CutAfter(Decimal decimal, int kept, Cut cut)
{
    if (kept >= int(decimal.digits.size()))
        return decimal;

    const bool up = cut == Cut::Round && decimal.Digit(kept) >= '5';
    decimal.digits.resize(std::max(kept, 0));
    if (up) {
        while (!decimal.digits.empty() && decimal.digits.back() == '9')
            decimal.digits.pop_back();
        if (decimal.digits.empty()) {
            decimal.digits = "1";
            ++decimal.point;
        } else {
            ++decimal.digits.back();
        }
    }
    return decimal;
}

Decimal Shorten(double value, int decimals, Cut cut)
{
    Decimal decimal = ToDecimal(value, decimals);
    const int kept = decimal.point + decimals;
    return CutAfter(std::move(decimal), kept, cut);
}

double ToDouble(const Decimal& decimal)
{
    if (decimal.IsZero())
        return 0;
    const std::string text = "0." + decimal.digits + "e" + std::to_string(decimal.point);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return decimal.negative ? -value : value;
}

struct Shape
{
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool thousands = false;
};

QString Write(const Decimal& decimal, const Shape& shape)
{
    std::string text = decimal.negative && !decimal.IsZero() ? "-" : "";
    const int whole = std::max(decimal.IsZero() ? 0 : decimal.point, shape.leastWhole);
    text.reserve(whole * 4 / 3 + shape.mostDecimals + 2);
    for (int left = whole; left > 0; --left) {
        text += decimal.Digit(decimal.point - left);
        if (shape.thousands && left > 1 && left % 3 == 1)
            text += ',';
    }

    int decimals = shape.mostDecimals;
    while (decimals > shape.leastDecimals && decimal.Digit(decimal.point + decimals - 1) == '0')
        --decimals;
    if (decimals > 0)
        text += '.';
    for (int i = 0; i < decimals; ++i)
        text += decimal.Digit(decimal.point + i);
    return QString::fromLatin1(text);
}

Shape ReadMask(QStringView mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QString whole = mask.left(point).toString().remove(u',');
    const QStringView fraction = point < 0 ? QStringView() : mask.mid(point + 1);
    return {.leastWhole = whole.contains(u'0') ? int(whole.size() - whole.indexOf(u'0')) : 0,
            .leastDecimals = int(fraction.lastIndexOf(u'0') + 1),
            .mostDecimals = int(fraction.size()),
            .thousands = mask.contains(u',')};
}

template <class Number>
std::optional<Number> Parse(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* begin = bytes.begin() + (bytes.startsWith('+') && !bytes.startsWith("+-") ? 1 : 0);
    Number number{};
    const auto [end, error] = std::from_chars(begin, bytes.end(), number);
    if (error != std::errc() || end != bytes.end() || !std::isfinite(double(number)))
        return std::nullopt;
    return number;
}

} // namespace

bool FEqual(double a, double b)
{
    const double lastBits = 4 * std::numeric_limits<double>::epsilon() * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(1e-8, lastBits);
}

bool FMoreThan(double a, double b)
{
    return a > b && !FEqual(a, b);
}

bool FLessThan(double a, double b)
{
    return FMoreThan(b, a);
}

bool FLessEqual(double a, double b)
{
    return a < b || FEqual(a, b);
}

bool FMoreEqual(double a, double b)
{
    return FLessEqual(b, a);
}

double RoundToex(double value, int power)
{
    return RoundExA(value, -power);
}

double RoundExA(double value, int decimals)
{
    return ToDouble(Shorten(value, decimals, Cut::Round));
}

double TruncEx(double value, int decimals)
{
    return ToDouble(Shorten(value, decimals, Cut::Truncate));
}

double vxDivDef(double dividend, double divisor, double whenZero)
{
    return divisor == 0 ? whenZero : dividend / divisor;
}

QString FormatFloatEx(const QString& mask, double value)
{
    const auto isDigitPlace = [](QChar c) { return QStringView(u"#0,.").contains(c); };
    const auto begin = std::find_if(mask.begin(), mask.end(), isDigitPlace);
    const auto end = std::find_if_not(begin, mask.end(), isDigitPlace);
    if (begin == end)
        return mask + FloatToStr(value);

    const Shape shape = ReadMask(QStringView(begin, end));
    return QStringView(mask.begin(), begin).toString() + Write(Shorten(value, shape.mostDecimals, Cut::Round), shape)
           + QStringView(end, mask.end()).toString();
}

QString FormatFixed(double value, int decimals)
{
    return Write(Shorten(value, decimals, Cut::Round), {.leastDecimals = decimals, .mostDecimals = decimals});
}

QString FloatToStr(double value)
{
    // Two decimals are asked for so that the cents of a very large amount are kept.
    const Decimal decimal = ToDecimal(value, 2);
    return Write(decimal, {.mostDecimals = std::max(0, int(decimal.digits.size()) - decimal.point)});
}

QString FormatSignificant(long double value, int digits)
{
    digits = std::max(digits, 1);
    const int once = std::max(digits, exactDigits);
    Decimal decimal = DigitsToRound(value, once);
    // A half goes away from zero.
    decimal = CutAfter(std::move(decimal), once, Cut::Round);
    // Fewer digits are cut from the decimal that the value stands for, as the other formats do.
    decimal = CutAfter(std::move(decimal), digits, Cut::Round);
    return Write(decimal, {.mostDecimals = std::max(0, int(decimal.digits.size()) - decimal.point)});
}

std::optional<qint64> ParseInteger(const QString& text)
{
    return Parse<qint64>(text);
}

std::optional<double> ParseNumber(const QString& text)
{
    return Parse<double>(text);
}

bool IsANumber(const QString& text)
{
    return ParseNumber(text).has_value();
}

int StrToInt(const QString& text)
{
    if (const auto number = Parse<int>(text))
        return *number;
    throw Error("'" + text + "'不是有效的整数");
}

double StrToFloat(const QString& text)
{
    if (const auto number = ParseNumber(text))
        return *number;
    throw Error("'" + text + "'不是有效的数字");
}

int StrToIntNE(const QString& text, int fallback)
{
    return Parse<int>(text).value_or(fallback);
}

double StrToFloatNE(const QString& text, double fallback)
{
    return ParseNumber(text).value_or(fallback);
}
