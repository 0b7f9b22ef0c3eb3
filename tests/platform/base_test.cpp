#include "platform/base/codepage.h"
#include "platform/base/dates.h"
#include "platform/base/ini_file.h"
#include "platform/base/package.h"
#include "platform/base/sql.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Numbers, RoundTheDecimalAndNotItsBinaryNeighbour)
{
    EXPECT_EQ(RoundToex(1.005, -2), 1.01);
    EXPECT_EQ(RoundToex(-2.675, -2), -2.68);
    EXPECT_EQ(RoundToex(1.1 * 1.15, -2), 1.27);
    EXPECT_EQ(RoundToex(1250, 2), 1300);
    EXPECT_EQ(RoundExA(0.5), 1);
    EXPECT_EQ(RoundExA(0.04, 0), 0);
    EXPECT_EQ(TruncEx(0.29 * 100), 29);
    EXPECT_EQ(TruncEx(-99.999, 2), -99.99);
    EXPECT_TRUE(FEqual(0.1 + 0.2, 0.3));
    EXPECT_TRUE(FMoreThan(1e12 + 0.01, 1e12));
}

TEST(Numbers, FormatByMask)
{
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
    EXPECT_EQ(FloatToStr(0.0001), "0.0001");
    EXPECT_EQ(FloatToStr(1e20), "100000000000000000000");
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(FloatToStr(0), "0");
}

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

TEST(Numbers, OnlyPlainNumbersParse)
{
    for (const char* text : {"", "1,000", "inf", "nan", "1 or 1", "+-1", "0x10"})
        EXPECT_FALSE(IsANumber(text)) << text;
    EXPECT_EQ(StrToIntNE(" +12 "), 12);
    EXPECT_EQ(StrToIntNE("99999999999"), 0);
    EXPECT_THROW(StrToInt("1.5"), Error);
}

TEST(Dates, InvalidValuesRaise)
{
    EXPECT_EQ(GetFormatedDate(IncIntDate(20240228, 2)), "2024-03-01");
    EXPECT_EQ(GetFormatedTime(93005), "09:30:05");
    EXPECT_THROW(GetFormatedDate(0), Error);
    EXPECT_THROW(GetFormatedTime(96000), Error);
}

TEST(CodePage, CutsBetweenCharacters)
{
    EXPECT_EQ(ToCp936("a中😀"), QByteArray("a\xd6\xd0?"));
    EXPECT_EQ(LeftCp936("a中文", 4), "a中");
    // These two bytes lead nothing: each is a character.
    EXPECT_EQ(ToCp936(LeftCp936(FromCp936("\x80\xff\xd6\xd0"), 4)), QByteArray("\x80\xff\xd6\xd0"));
    EXPECT_EQ(FromCp936(ToCp936("亅|x")), "亅|x");
    // The second byte of this character is that of "|".
    EXPECT_EQ(vxGetCol("亅|x", 1), "x");
}

TEST(Package, KeepsOrderAndLooksOnlyAtTheTopLevel)
{
    const auto row = TvxPackage().Add("ErrCode", 5).Add("row", "inner");
    const auto packet = TvxPackage().Add("row", row).Add("a", "1<2").Add("a", 1.005, 2).Add("ErrCode", 0);
    const TvxPackage read("noise</x><open>" + packet.GetText());
    EXPECT_EQ(read, packet);
    EXPECT_EQ(read.Integer("ErrCode", -1), 0);
    EXPECT_EQ(read.Nested("row").String("row"), "inner");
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
    EXPECT_EQ(packet.Count(), 0);
    EXPECT_TRUE(TvxPackage::IsSafeValue("(1<=price<=2) a<>b"));
}

TEST(SqlLiterals, ValuesNeverBecomeSql)
{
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

    IniFile(file.fileName()).WriteString("common", "Level", "2");
    const IniFile ini(file.fileName());
    EXPECT_EQ(ini.ReadString("COMMON", "path"), "C:\\附件;x=1");
    EXPECT_EQ(ini.ReadInteger("common", "Level"), 2);
    EXPECT_EQ(ini.ReadInteger("b", "Level"), 3);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(ToCp936("; 注释")));
}
