/*
 * Pins exact results of the base library: rounding, formatting and parsing numbers, dates and
 * times, code page 936 text, tagged packages, SQL literals and ini files. The tests share no
 * state, so they can run in any order. Most compare calls with expected values written out by
 * hand. FormatSignificant is also compared, over a large generated set, with ExactlyRounded, a
 * second implementation in whole-number arithmetic, so an error common to both is unlikely.
 */
#include "platform/base/codepage.h"
#include "platform/base/dates.h"
#include "platform/base/ini_file.h"
#include "platform/base/package.h"
#include "platform/base/sql.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <random>

TEST(Numbers, RoundTheDecimalAndNotItsBinaryNeighbour)
{
    // The double nearest 1.005 lies just below it, so rounding the stored value would give 1.00;
    // the decimal meant must win. The second argument is a power of ten: -2 keeps cents, 2 rounds
    // to hundreds.
    EXPECT_EQ(RoundToex(1.005, -2), 1.01);
    EXPECT_EQ(RoundToex(-2.675, -2), -2.68);
    EXPECT_EQ(RoundToex(1.1 * 1.15, -2), 1.27);
    EXPECT_EQ(RoundToex(1250, 2), 1300);
    EXPECT_EQ(RoundExA(0.5), 1);
    EXPECT_EQ(RoundExA(0.04, 0), 0);
    // 0.29 * 100 is stored slightly below 29, and a bare truncation would give 28. Here a positive
    // second argument counts decimals, the opposite sign to RoundToex, and cutting goes towards
    // zero.
    EXPECT_EQ(TruncEx(0.29 * 100), 29);
    EXPECT_EQ(TruncEx(-99.999, 2), -99.99);
    EXPECT_TRUE(FEqual(0.1 + 0.2, 0.3));
    // The tolerance that makes 0.1 + 0.2 equal 0.3 must not grow so far with the amount that a
    // cent on 1e12 is lost.
    EXPECT_TRUE(FMoreThan(1e12 + 0.01, 1e12));
}

TEST(Numbers, FormatByMask)
{
    // Edge cases of the masks: a negative that rounds to zero loses its sign, "#" shows nothing
    // for zero, and "%" is plain text that does not multiply by 100.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"#,##0.00", 1234567.005, "1,234,567.01"},
        {"#,##0.00", -0.001, "0.00"},
        {"#,##0", 999.5, "1,000"},
        {"#,0.0000", -100.5, "-100.5000"},
        {"#,##0.00", 12345678901234.56, "12,345,678,901,234.56"},
        {"0.000000000000", 100.1, "100.100000000000"},
        {"0.##", 2.5, "2.5"},
        {"#", 0, ""},
        {"000", 7, "007"},
        {"0.00%", 0.05, "0.05%"},
    };
    for (const auto& [mask, value, text] : cases)
        EXPECT_EQ(FormatFloatEx(mask, value).toStdString(), text) << mask;
    // No exponent notation, however small or large the value.
    EXPECT_EQ(FloatToStr(0.0001), "0.0001");
    EXPECT_EQ(FloatToStr(1e20), "100000000000000000000");
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(FloatToStr(0), "0");
}

// The two quotients of 8146.03 and 11.21 differ in the last digit because the first is already
// rounded to a double before the formatter sees it.
TEST(Numbers, FormatToSignificantDigits)
{
    // The texts of the exact binary values were worked out with Python's fractions.Fraction, rounded half away from
    // zero; those of the long doubles from the nearest 64-bit significands of the decimals and their quotient.
    const std::tuple<long double, int, std::string> cases[] = {
        {1.0 / 3 * 1e14, 15, "33333333333333.3"},
        {2.0 / 3 * 1e13, 15, "6666666666666.67"},
        {-2.0 / 3, 15, "-0.666666666666667"},
        {0.1 + 0.2, 15, "0.3"},
        {9.999999999999998, 15, "10"},
        {9.999999999999996, 15, "10"},
        {9.999999999999995, 15, "9.99999999999999"},
        {0.0009999999999999996, 15, "0.001"},
        {99999999999999.95, 15, "100000000000000"},
        {999999999999999.5, 15, "1000000000000000"},
        {9999999999999996.0, 15, "10000000000000000"},
        // Exact ties, where the digit before the five is even.
        {562949953421312.5, 15, "562949953421313"},
        {-562949953421312.5, 15, "-562949953421313"},
        {1000000000000025.0, 15, "1000000000000030"},
        {0x1p-22, 15, "0.000000238418579101563"},
        {-0x1p-22, 15, "-0.000000238418579101563"},
        // The shortest text that reads back ends in 5, the exact value below it.
        {-36.82851853425445, 15, "-36.8285185342544"},
        {1.0 / 105, 15, "0.00952380952380952"},
        {2.242809576249995e23, 15, "224280957624999000000000"},
        {-1.498989946931625e19, 15, "-14989899469316200000"},
        {123456789012345678.0, 15, "123456789012346000"},
        {1e20, 15, "100000000000000000000"},
        {std::numeric_limits<double>::max(), 15, "179769313486232" + std::string(294, '0')},
        {std::numeric_limits<double>::denorm_min(), 15, "0." + std::string(323, '0') + "494065645841247"},
        {8146.03 / 11.21, 15, "726.675289919714"},
        {8146.03L / 11.21L, 15, "726.675289919715"},
        {1.0 / 3 * 1e-10, 15, "0.0000000000333333333333333"},
        {-1e-7, 15, "-0.0000001"},
        {1100, 15, "1100"},
        {-0.0, 15, "0"},
        {2.0 / 3, 4, "0.6667"},
        {1.005, 3, "1.01"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
        {0.1 + 0.2, 40, "0.3000000000000000444089209850062616169453"},
    };
    for (const auto& [value, digits, text] : cases)
        EXPECT_EQ(FormatSignificant(value, digits).toStdString(), text) << text;
    EXPECT_THROW(FormatSignificant(std::numeric_limits<double>::infinity(), 15), Error);
}

/// A long double written to so many significant digits, rounded half away from zero, worked out with whole numbers
/// alone: m × 2^-k is m × 5^k / 10^k. Slow and plain, so that it can be trusted.
std::string ExactlyRounded(long double value, int digits)
{
    // Nine decimal digits a limb make printing easy, and a limb times a 32-bit factor plus carry
    // stays below 2^64.
    constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> number; // base 10^9, the lowest first
    const auto multiply = [&](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : number) {
            carry += std::uint64_t(limb) * factor;
            limb = std::uint32_t(carry % base);
            carry /= base;
        }
        // A loop and not a single push: the carry left over is below the factor, which can be 5^13
        // = 1,220,703,125, and so may need two limbs.
        for (; carry; carry /= base)
            number.push_back(std::uint32_t(carry % base));
    };

    int exponent = 0;
    constexpr int bits = std::numeric_limits<long double>::digits;
    // frexp gives a fraction in [0.5, 1); scaling it by the width of the significand makes it
    // whole without loss. For 1.0 that is 2^63 with exponent 1 - 64 = -63. The cast needs a
    // significand of at most 64 bits.
    auto significand = std::uint64_t(std::ldexp(std::frexp(std::abs(value), &exponent), bits));
    exponent -= bits;
    // Three limbs hold any 64-bit number. High limbs may be zero; the leading zeros go once the
    // digits are text.
    number = {std::uint32_t(significand % base), std::uint32_t(significand / base % base),
              std::uint32_t(significand / base / base)};
    for (; exponent > 0; exponent -= std::min(exponent, 16))
        multiply(1u << std::min(exponent, 16));
    // Zero if the exponent was positive, since the loop above has used it up; otherwise the number
    // of digits behind the decimal point.
    const int decimals = -exponent;
    // 5^13 is the largest power of five that fits 32 bits, and pow yields it exactly in a double.
    for (int fives = decimals; fives > 0; fives -= std::min(fives, 13))
        multiply(std::uint32_t(std::pow(5, std::min(fives, 13))));

    std::string all;
    for (auto limb = number.rbegin(); limb != number.rend(); ++limb) {
        // to_string drops leading zeros, so each limb after the highest is padded to nine digits:
        // limbs {5, 1} read 1000000005.
        const std::string part = std::to_string(*limb);
        all += (all.empty() ? "" : std::string(9 - part.size(), '0')) + part;
    }
    // For zero nothing but '0' is found, and the min turns npos into the full length, leaving the
    // string empty.
    all.erase(0, std::min(all.find_first_not_of('0'), all.size()));
    if (all.empty())
        return "0";
    int whole = int(all.size()) - decimals; // digits before the point, negative for the zeros after it
    if (int(all.size()) > digits) {
        // The first dropped digit decides alone, as a tie goes away from zero. With digits "9995",
        // three to keep and whole 1, the carry turns "999" into "000", then "1000" with whole 2,
        // which prints as 10.
        bool up = all[digits] >= '5';
        all.resize(digits);
        for (int i = digits - 1; up; --i) {
            if (i < 0) {
                all.insert(0, "1");
                ++whole;
                break;
            }
            up = all[i] == '9';
            all[i] = up ? '0' : char(all[i] + 1);
        }
    }
    // Trailing zeros can go because whole keeps the scale: "1" with whole 3 prints 100, "25" with
    // whole -1 prints 0.025.
    all.erase(all.find_last_not_of('0') + 1);
    std::string text = value < 0 ? "-" : "";
    if (whole <= 0)
        return text + "0." + std::string(-whole, '0') + all;
    if (whole >= int(all.size()))
        return text + all + std::string(whole - all.size(), '0');
    return text + all.substr(0, whole) + "." + all.substr(whole);
}

TEST(Numbers, SignificantDigitsAreThoseOfTheExactValue)
{
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937_64 random(7);
    std::vector<long double> values;
    // Adds the value and its closest neighbours on both sides, with either sign. The neighbour
    // beyond the largest long double is infinite and left out.
    const auto addAround = [&](long double value) {
        constexpr long double infinity = std::numeric_limits<long double>::infinity();
        for (long double near : {std::nextafter(value, -infinity), value, std::nextafter(value, infinity)})
            if (std::isfinite(near))
                values.insert(values.end(), {near, -near});
    };

    // What the engine makes of two-decimal amounts: sums, products and quotients.
    std::uniform_int_distribution<std::int64_t> cents(1, 100'000'000'000'000);
    const auto amount = [&] { return (long double)(cents(random)) / 100; };
    for (int i = 0; i < 20'000; ++i) {
        long double sum = 0;
        for (int j = 0; j < 50; ++j)
            sum += amount();
        values.insert(values.end(), {sum, amount() * amount(), amount() / amount(), amount() - amount()});
    }
    // Halves of the last kept digit and their neighbours, some of them exact ties, and carries to the next power of
    // ten, from the smallest long double to the largest.
    std::uniform_int_distribution<std::int64_t> fifteen(100'000'000'000'000, 999'999'999'999'999);
    std::uniform_int_distribution<int> power(-4950, 4915);
    for (int i = 0; i < 300; ++i) {
        // The first 30 rounds range over nearly the whole scale, the rest stay between -20 and 19,
        // where amounts lie.
        const int exponent = i < 30 ? power(random) : i % 40 - 20;
        // Sixteen digits ending in 5 are half a unit of the fifteenth; the nines carry through
        // every digit to a new power of ten.
        for (const std::string& digits : {std::to_string(fifteen(random)) + "5", std::string(15, '9') + "5"}) {
            const std::string text = digits + "e" + std::to_string(exponent);
            long double half = 0;
            std::from_chars(text.data(), text.data() + text.size(), half);
            addAround(half);
        }
        // With n of fifteen digits, (2n + 1) / 2 is n + 0.5, an exact tie in binary; the other
        // rounds divide by 4, 8 and 16.
        addAround(std::ldexp((long double)(fifteen(random)) * 2 + 1, -1 - i % 4));
    }
    // Any bits at all, at any scale.
    std::uniform_int_distribution<std::uint64_t> bits(1ull << 63);
    // The low end reaches into the subnormals without becoming zero; the high end stays short of
    // overflow.
    std::uniform_int_distribution<int> binaryPower(-16500, 16310);
    for (int i = 0; i < 60; ++i)
        values.push_back(std::ldexp((long double)(bits(random) | 1ull << 63), binaryPower(random)));
    addAround(std::numeric_limits<long double>::max());
    addAround(std::numeric_limits<long double>::denorm_min());
    addAround(std::numeric_limits<long double>::min());

    int wrong = 0;
    for (const long double value : values)
        for (const int digits : {15, 18}) {
            const std::string text = FormatSignificant(value, digits).toStdString();
            const std::string exact = ExactlyRounded(value, digits);
            // Each mismatch counts, but only the first ten are printed. 21 digits suffice to read
            // the same 64-bit significand back.
            if (text != exact && ++wrong <= 10)
                ADD_FAILURE() << std::setprecision(21) << value << " to " << digits << ": " << text << ", not "
                              << exact;
        }
    EXPECT_EQ(wrong, 0) << "of " << values.size() * 2;
}

TEST(Numbers, OnlyPlainNumbersParse)
{
    for (const char* text : {"", "1,000", "inf", "nan", "1 or 1", "+-1", "0x10"})
        EXPECT_FALSE(IsANumber(text)) << text;
    EXPECT_EQ(StrToIntNE(" +12 "), 12);
    // Too large for an int gives 0 without raising, whereas StrToInt raises on text that it cannot
    // take.
    EXPECT_EQ(StrToIntNE("99999999999"), 0);
    EXPECT_THROW(StrToInt("1.5"), Error);
}

TEST(Dates, InvalidValuesRaise)
{
    EXPECT_EQ(GetFormatedDate(IncIntDate(20240228, 2)), "2024-03-01");
    // Times are whole numbers written HHMMSS without the leading zero, so 96000 below would be
    // minute 60.
    EXPECT_EQ(GetFormatedTime(93005), "09:30:05");
    EXPECT_THROW(GetFormatedDate(0), Error);
    EXPECT_THROW(GetFormatedTime(96000), Error);
}

TEST(CodePage, CutsBetweenCharacters)
{
    EXPECT_EQ(ToCp936("a中😀"), QByteArray("a\xd6\xd0?"));
    // The text takes five bytes; a cut at four would split the last character, so it is dropped
    // whole and three bytes remain.
    EXPECT_EQ(LeftCp936("a中文", 4), "a中");
    // These two bytes lead nothing: each is a character.
    EXPECT_EQ(ToCp936(LeftCp936(FromCp936("\x80\xff\xd6\xd0"), 4)), QByteArray("\x80\xff\xd6\xd0"));
    EXPECT_EQ(FromCp936(ToCp936("亅|x")), "亅|x");
    // The second byte of this character is that of "|".
    EXPECT_EQ(vxGetCol("亅|x", 1), "x");
}

TEST(Package, KeepsOrderAndLooksOnlyAtTheTopLevel)
{
    // The inner package has an ErrCode of its own, 5, that a lookup on the outer one must not find
    // in place of 0.
    const auto row = TvxPackage().Add("ErrCode", 5).Add("row", "inner");
    const auto packet = TvxPackage().Add("row", row).Add("a", "1<2").Add("a", 1.005, 2).Add("ErrCode", 0);
    // Text before the items, with a stray closing tag and a tag never closed, must not disturb
    // reading.
    const TvxPackage read("noise</x><open>" + packet.GetText());
    EXPECT_EQ(read, packet);
    EXPECT_EQ(read.Integer("ErrCode", -1), 0);
    EXPECT_EQ(read.Nested("row").String("row"), "inner");
    // Items count from zero and a repeated name keeps both: this is the second "a", rounded to two
    // decimals.
    EXPECT_EQ(read.GetItemValue(2), "1.01");
    EXPECT_FALSE(read.Has("errcode"));
}

TEST(Package, RefusesAValueThatCouldInjectAnItem)
{
    TvxPackage packet;
    for (const char* value : {"x</vc_remark><l_amount>9", "<l_amount>", "</a>"}) {
        EXPECT_THROW(packet.Add("vc_remark", value), PackageError) << value;
        EXPECT_TRUE(TvxPackage::IsSafeValue(TvxPackage::Defused(value)));
    }
    // A refused value leaves nothing behind in the package.
    EXPECT_EQ(packet.Count(), 0);
    EXPECT_TRUE(TvxPackage::IsSafeValue("(1<=price<=2) a<>b"));
}

TEST(SqlLiterals, ValuesNeverBecomeSql)
{
    // The space before -2 matters: "1--2" would start an SQL comment. The braces inside the first
    // value are not taken for a further placeholder.
    EXPECT_EQ(Sql("a = {} and b = 1-{} and c in ({})", "x' or '{}", -2, QStringList{"p", "q'"}),
              "a = 'x'' or ''{}' and b = 1- -2 and c in ('p','q''')");
    EXPECT_EQ(SqlNumberList("1, 2.50").text, "1,2.5");
    EXPECT_THROW(SqlNumberList("1) or (1=1"), Error);
}

TEST(Ini, WritingKeepsOtherLinesAndTheEncoding)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("a.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToCp936("; 注释\r\n[Common]\r\nPath = C:\\附件;x=1\r\n[b]\r\nLevel=3"));
    file.close();

    // Section names match without regard to case, so Level joins [Common], while the Level in [b]
    // keeps its 3.
    IniFile(file.fileName()).WriteString("common", "Level", "2");
    const IniFile ini(file.fileName());
    EXPECT_EQ(ini.ReadString("COMMON", "path"), "C:\\附件;x=1");
    EXPECT_EQ(ini.ReadInteger("common", "Level"), 2);
    EXPECT_EQ(ini.ReadInteger("b", "Level"), 3);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(ToCp936("; 注释")));
}
