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

/// At least the first `needed` digits of the value's exact binary expansion, none of them rounded.
Decimal ExactDigits(long double value, int needed)
{
    if (!std::isfinite(value))
        throw Error("数值无效或超出范围");
    const auto write = [value](int digits) {
        std::string text(digits + 16, '\0');
        const char* end =
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, digits - 1).ptr;
        return ReadScientific(text.data(), end);
    };
    if (value == 0)
        return write(1);

    // A value of m / 2^k with m odd ends after k decimals, so its expansion is finite and this long at most.
    constexpr int significandBits = std::numeric_limits<long double>::digits;
    int binaryPoint = 0;
    const long double significand = std::ldexp(std::frexp(std::abs(value), &binaryPoint), significandBits);
    int places = significandBits - binaryPoint;
    if constexpr (significandBits <= 64)
        places -= std::clamp(std::countr_zero(static_cast<std::uint64_t>(significand)), 0, std::max(places, 0));
    const int wholeDigits = int(std::ceil(binaryPoint * std::log10(2.0))) + 1;
    const int allDigits = std::max(wholeDigits + std::max(places, 0), 1);

    // Printing every digit of a long value is slow, so only a few more are asked for than are needed. The library
    // rounds the last of them, and a carry can climb through nines into the needed ones; then all that follows them
    // reads zero, and only then is the whole expansion written.
    const int someDigits = needed + 3;
    if (allDigits <= someDigits)
        return write(allDigits);
    Decimal decimal = write(someDigits);
    if (decimal.digits.find_first_not_of('0', needed) != std::string::npos)
        return decimal;
    return write(allDigits);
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
    QString text = decimal.negative && !decimal.IsZero() ? "-" : "";
    for (int left = std::max(decimal.IsZero() ? 0 : decimal.point, shape.leastWhole); left > 0; --left) {
        text += QLatin1Char(decimal.Digit(decimal.point - left));
        if (shape.thousands && left > 1 && left % 3 == 1)
            text += u',';
    }

    int decimals = shape.mostDecimals;
    while (decimals > shape.leastDecimals && decimal.Digit(decimal.point + decimals - 1) == '0')
        --decimals;
    if (decimals > 0)
        text += u'.';
    for (int i = 0; i < decimals; ++i)
        text += QLatin1Char(decimal.Digit(decimal.point + i));
    return text;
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
    // The digits are exact, so the first one dropped decides alone, and a half goes away from zero.
    const int once = std::max(digits, exactDigits);
    Decimal decimal = CutAfter(ExactDigits(value, once + 1), once, Cut::Round);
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
