/*
 * Checks the formula engine at three levels: the text a cell formula displays, the position and
 * reason reported for bad syntax, and the reason kept when an evaluation fails. Formulas read a
 * small shared sheet, or a sheet of full width for column names. CalcFormula raises on malformed
 * input but turns a failed numeric evaluation into 0, so the tests that need the reason ask
 * TFormula directly.
 */
#include "module/reportgrid/formula/formula.h"
#include "module/reportgrid/formula/function_registry.h"
#include "platform/base/dates.h"
#include "sheets.h"

#include <QScopeGuard>

namespace reportgrid {
namespace {

class Formula : public DeskTest
{
protected:
    // With the sheet below, A1 to A3 hold 1, 2, 3, B1 and B2 hold 4, 5, and C1 and C2 hold -5, -3.
    // B3 is blank.
    Formula() { sheet[{3, 1}].ForeText = "-5", sheet[{3, 2}].ForeText = "-3"; }

    Sheet sheet = SheetOf("14./25./3..");
};

TEST_F(Formula, Evaluates)
{
    // Operators of equal rank group from the left: 1-2*3-4 is (1-6)-4 = -9. Results show 15
    // significant digits, and 100.1-100 must give 0.1 where plain doubles would show
    // 0.0999999999999943. Range corners may come in either order, so b2:a1 adds 1+2+4+5 = 12. An
    // unknown function counts as 0, but the blank B3 turns a whole SUM into 0. Text without
    // exactly one leading equals sign gives an empty result.
    const std::pair<const char*, QString> cases[] = {
        {"=1+2*3-4", "3"},
        {"=8/2/2", "2"},
        {"=1-2*3-4", "-9"},
        {"=2*-3", "-6"},
        {"=1--2", "3"},
        {"= (1 + 2) * 3 ", "9"},
        {"=100.1-100", "0.1"},
        {"=1/3", "0.333333333333333"},
        {"=1/3*100000000000000", "33333333333333.3"},
        {"=2/3*10000000000000", "6666666666666.67"},
        // Rounded from the engine's own quotient, not from a double cut from it.
        {"=1/105", "0.00952380952380952"},
        {"=98563.52/5.63", "17506.8419182948"},
        {"=8146.03/11.21", "726.675289919715"},
        {"=SUM(2/3*10000000000000)", "6666666666666.67"},
        {"=-(1+2)", "-3"},
        {"=2*-(1+2)", "-6"},
        {"=-SUM(A1:A3)", "-6"},
        {"=-A1", "0"},
        {"='ab'+('C'+'d')", "abCd"},
        {"='at '+systime()", "at " + TimeToStr({10, 0})},
        {"=SYSDATE()", DateToStr({2026, 3, 11})},
        {"=SYSYEAR()*100+SYSMONTH()", "202603"},
        {"=LOGYEAR()+LOGDAY()", "1929"},
        {"=sum(b2:a1)", "12"},
        {"=SUM([x]A1:A1, 2*3,MAX(1,2),-4)", "5"},
        {"=AVG(A1:A2)", "1.5"},
        {"=MAX(C1:C2)", "-3"},
        {"=MIN(C1:C2)", "-5"},
        {"=SUM()+1", "1"},
        {"=FOO(1)+1", "1"},
        // Stored templates count on these being 0 rather than errors.
        {"=1/0", "0"},
        {"=A1+B1", "0"},
        {"=SYSDATE", "0"},
        {"=SUM(B1:B3)", "0"},
        {"=MAX()+1", "0"},
        {"=SUM('a'+'b')+1", "0"},
        {"=SUM(1)+'a'", "#ERROR!"},
        {"='a'+B", "#ERROR!"},
        {"=", ""},
        {"==1", ""},
        {"1+1", ""},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CalcFormula(sheet, text), value) << text;
}

TEST_F(Formula, TheCheckSaysWhatIsWrongAndWhere)
{
    // Each case holds the text, failure code, position and shown text. Positions count from 0
    // without the equals sign: in 2*(1+(3*)) the second star is at 7. An unclosed bracket is
    // reported at the end of the text, so (1+2 gives 4.
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"1+", 2, 1, "+"},
        {"1+*2", 2, 2, "*"},
        {"(1)+", 2, 3, " "},
        {"1+1.2.3", 1, 2, "1.2.3"},
        {"()", 1, 1, ""},
        {"(1+2", 3, 4, ""},
        {"2*(1+(3*))", 2, 7, "*"},
        {"'ab", 3, 1, "引号('')不匹配"},
        {"'ab'+1", 7, 5, "无法确定表达式的值类型！"},
        {"'x'+FOO(1)", 7, 4, "无法确定表达式的值类型！"},
        {"1+('a')", 7, 2, "无法确定表达式的值类型！"},
        {"(1)%2", 7, 3, "表达式尚不支持操作符：[%]"},
        {"'ab'-'cd'", 7, 4, "字符串表达式不支持操作符：[-]"},
        {"-'a'", 7, 0, "字符串表达式不支持操作符：[-]"},
    };
    for (const auto& [text, code, position, shown] : cases) {
        TFormula formula(sheet);
        EXPECT_FALSE(formula.CheckExpression(text)) << text;
        EXPECT_EQ(std::tuple(int(formula.Failure().code), formula.Failure().position, formula.Failure().text),
                  std::tuple(code, position, QString(shown)))
            << text;
    }
    // Bad syntax raises, unlike a division by zero, which gives 0.
    EXPECT_THAT([&] { CalcFormula(sheet, "=1+"); }, Raises("非法公式：1+\r\n\r\n(位置：1   表达式：+)"));
}

TEST_F(Formula, AFailedEvaluationKeepsItsReason)
{
    TFunInfoManage::Instance().functions = {{"BARE", " "}, {"PROC", "sp_value"}};
    // The function table is shared by the whole process, so it is emptied on every way out of the
    // test.
    const auto forget = qScopeGuard([] { TFunInfoManage::Instance().functions.clear(); });
    const std::pair<const char*, const char*> cases[] = {
        {"1+(1/0)", "#DIV/0!"},
        {"1+'a'", "算术表达式中包含字符串!"},
        {"SUM(A10241:A10242)", "Row is too large!"},
        {"SUM(A1:D1)", "Out of range!"},
        {"SUM(A0:A1)", "Out of range!"},
        {"SUM(1:A1)", "Cell index error!"},
        {"SUM(1/0)", "Calc Error!"},
        {"BARE(1)", "#ERROR!函数对应的存储过程不存在！"},
        {"PROC(A1:Z1)", "#ERROR!参数错误：Out of range!"},
    };
    for (const auto& [text, reason] : cases) {
        TFormula formula(sheet);
        // The result is 0 for every failure, so only the failure text and detail tell the causes
        // apart. Inside SUM, 1/0 is reported as a calculation error and no longer as #DIV/0!.
        EXPECT_EQ(formula.CalcNumber(text), 0) << text;
        EXPECT_EQ(formula.Failure().text + formula.Failure().detail, reason) << text;
    }
}

// Each column holds its own number, so the sum of one cell tells which column its name found.
TEST_F(Formula, NamesACellByItsColumnLetters)
{
    Sheet wide(maxColCount, 2);
    for (int col = 1; col < wide.ColCount(); ++col)
        wide[{col, 1}].ForeText = QString::number(col);
    // Letters count in base 26 from A = 1: IU is 9*26+21 = 255, the last data column, and the full
    // row adds up to 255*256/2 = 32640. IV is still a name but out of range; from IW on, the
    // letters name no column.
    const std::pair<const char*, const char*> cases[] = {
        {"A1:A1", "1"},
        {"Z1:Z1", "26"},
        {"AA1:AA1", "27"},
        {"AZ1:AZ1", "52"},
        {"BA1:BA1", "53"},
        {"IA1:IA1", "235"},
        {"IU1:IU1", "255"},
        {"a1:iu01", "32640"},
        {"[x]Z1: Z1 ", "26"},
        // The last column's name, though no data cell is that far.
        {"IV1:IV1", "Out of range!"},
        {"A0:A1", "Out of range!"},
        {"A10241:A1", "Row is too large!"},
        {"IW1:A1", "Cell index error!"},
        {"A1:IW1", "Cell index error!"},
        {"JA1:A1", "Cell index error!"},
        {"ZZ1:A1", "Cell index error!"},
        {"AAA1:A1", "Cell index error!"},
        {"A1:IVA1", "Cell index error!"},
        {"1:A1", "Cell index error!"},
        {":A1", "Cell index error!"},
        {"$A$1:A1", "Cell index error!"},
        {"A 1:A1", "Cell index error!"},
        // Just outside the letters, on either side of them, and a full-width A.
        {"@1:A1", "Cell index error!"},
        {"[1:A1", "Cell index error!"},
        {"A1:@A1", "Cell index error!"},
        {"A1:A@1", "Cell index error!"},
        {"A1:A[1", "Cell index error!"},
        {"A1:B@1", "Cell index error!"},
        {"A1:I[1", "Cell index error!"},
        {"Ａ1:A1", "Cell index error!"},
        {"A:A1", "''不是有效的整数"},
        {"A1:A1B", "'1B'不是有效的整数"},
    };
    for (const auto& [range, outcome] : cases) {
        TFormula formula(wide);
        const auto sum = formula.CalcNumber(Text("SUM({})", range));
        EXPECT_EQ(formula.Failed() ? formula.Failure().text + formula.Failure().detail : NumberText(sum), outcome)
            << range;
    }
    for (int col = 1; col < wide.ColCount(); ++col) {
        // ColumnLetters counts from 0 and the sheet's data columns from 1, hence the subtraction.
        const QString cell = ColumnLetters(col - 1) + "1";
        TFormula formula(wide);
        EXPECT_EQ(formula.CalcNumber(Text("SUM({}:{})", cell, cell)), col) << cell.toStdString();
    }
}

TEST_F(Formula, DeepNestingIsAnErrorNotACrash)
{
    const auto nested = [](const QString& open, int depth) {
        return "=" + open.repeated(depth) + "1" + QString(depth, u')');
    };
    // Fifty levels must still work, so a depth limit may not be set below that.
    EXPECT_EQ(CalcFormula(sheet, nested("SUM(", 50)), "1");
    EXPECT_THAT([&] { CalcFormula(sheet, nested("(", 100'000)); }, Raises("非法公式"));
    EXPECT_THAT([&] { CalcFormula(sheet, nested("SUM(", 100'000)); }, Raises("非法公式"));
    // Thirty factors of 1e300 overflow, and the overflow ends as 0.
    EXPECT_EQ(CalcFormula(sheet, "=1" + QString("*1" + QString(300, u'0')).repeated(30)), "0");
}

} // namespace
} // namespace reportgrid
