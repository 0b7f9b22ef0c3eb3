/*
 * Sends keys, clicks and input method events to a grid window and follows the editor that opens
 * inside a cell. Typing opens it on the current cell, each key is checked against the cell's
 * format or mask, and the text is stored when the editor closes, unless Escape drops it.
 * `EditorText` gives the text being typed, or "(closed)", while `sheet` shows what was stored. The
 * order of the keys matters, because most of them act on the cell that the key before left
 * current.
 */
#include "grid_window.h"
#include "module/reportgrid/view/number_input.h"
#include "platform/base/dates.h"

#include <QClipboard>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace reportgrid {
namespace {

class Editor : public WindowTest
{
};

TEST_F(Editor, TypingDownAColumnSumsIt)
{
    // Moving down is what stores each entry, so both numbers are in place when the formula in A3
    // is worked out as 3.
    for (const char* typed : {"1", "2", "=SUM(A1:A2)"}) {
        Keys(typed);
        Key(Qt::Key_Down);
    }
    EXPECT_EQ(sheet.GetForeText(1, 3), "3");
    EXPECT_EQ(grid.Current(), (TGridCoord{1, 4}));

    Key(Qt::Key_Up);
    Keys("9");
    EXPECT_EQ(EditorText(), "(closed)") << "a formula's cell is read-only";
}

/// The exact integer that a large value stands for.
QString Digits(long double value)
{
    // Values near the largest double have 309 digits, so 400 characters leave room for them. A
    // much larger long double would be cut off.
    char text[400];
    std::snprintf(text, sizeof text, "%.0Lf", value);
    return text;
}

/// The value rounded once to 15 significant digits and written out in full, when a double read from those digits is
/// finite; otherwise the 0 of a refused result.
QString ShownAs(long double value)
{
    char rounded[40];
    // One digit before the point and 14 after it make 15. DBL_MAX rounds up to
    // 1.79769313486232e308, which lies beyond the range of a double, so strtod returns infinity
    // and the result counts as refused.
    std::snprintf(rounded, sizeof rounded, "%.14Le", value);
    if (!std::isfinite(std::strtod(rounded, nullptr)))
        return "0";
    const QString text = rounded;
    const qsizetype e = text.indexOf(u'e');
    // The 15 digits without their point are already the value times 10^14, so an exponent of 308
    // needs 294 more zeros. This holds for exponents of 14 and above; a smaller one would add no
    // zeros and leave too many digits.
    return text.left(e).remove(u'.') + QString(text.mid(e + 1).toInt() - 14, u'0');
}

TEST_F(Editor, AFormulasNumberReadsBackAsItIsShown)
{
    // A double holds neither the engine's product of these two, nor 15 digits of its own largest value.
    const QString tiny = "0." + QString(299, u'0') + "1", largest = "179769313486231570" + QString(291, u'0');
    // The engine's numbers are long doubles. The largest of them that shows is found from the largest double down.
    long double lastShown = DBL_MAX;
    // Values from about 1.797693134862315e308 up to DBL_MAX round up and are refused. With the
    // 64-bit mantissa of x86 that takes some thousands of steps.
    while (ShownAs(lastShown) == "0")
        lastShown = std::nextafter(lastShown, 0.0L);
    const long double firstRefused = std::nextafter(lastShown, HUGE_VALL);
    // Each operand is read as the nearest long double, and their product is rounded to one.
    const long double product = std::strtold("1e308", nullptr) * std::strtold("1.797693134862315", nullptr);
    const std::pair<QString, QString> cases[] = {
        {"=" + tiny + "*" + tiny, "0"},
        {"=SUM(A1:A1)+1", "1"},
        {"=" + largest, "0"},
        {"=SUM(A3:A3)+1", "1"},
        {"=1" + QString(308, u'0') + "*1.797693134862315", ShownAs(product)},
        {"=" + Digits(lastShown), ShownAs(lastShown)},
        {"=-" + Digits(lastShown), "-" + ShownAs(lastShown)},
        {"=" + Digits(firstRefused), "0"},
        {"=-" + Digits(firstRefused), "0"},
    };
    // Makes sure that the two neighbouring values really lie on either side of the limit;
    // otherwise the cases above would prove nothing about it.
    ASSERT_EQ(ShownAs(firstRefused), "0");
    // One more than the cases, for the heading row. The last Down has no row to go to but still
    // stores the entry.
    grid.SetCount(Axis::Row, int(std::size(cases)) + 1);
    QStringList shown, expected;
    for (const auto& [typed, text] : cases) {
        Keys(typed);
        Key(Qt::Key_Down);
        expected << text;
    }
    for (int row = 1; row <= int(std::size(cases)); ++row)
        shown << sheet.GetForeText(1, row);
    EXPECT_EQ(shown, expected);
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(Editor, OpensClosesAndHandsOnTheKeysThatLeaveIt)
{
    sheet[{1, 1}].ForeText = "ab";
    QStringList hidden;
    grid.events.OnHideEdit = [&](int, int, const QString& text) { hidden << text; };
    grid.events.OnBeforeSetEditText = [](int, int, QString& text) { text.replace(u'!', u'?'); };

    // Backspace opens the editor and already deletes the last letter, so "x" gives "ax". Escape
    // brings back "ab", and that is also the text reported to `OnHideEdit`.
    Key(Qt::Key_Backspace);
    Keys("x");
    EXPECT_EQ(EditorText(), "ax");
    Key(Qt::Key_Escape);
    EXPECT_EQ(sheet.GetForeText(1, 1), "ab");

    Key(Qt::Key_Return);
    Key(Qt::Key_Left);
    Keys("!");
    Screenshot(&window, "reportgrid_editing");
    Key(Qt::Key_Right);
    EXPECT_EQ(EditorText(), "a!b");
    // Right has just put the caret behind the "b". End can move it no further there, so the key
    // leaves the editor, which stores the text and moves on to {2, 1}.
    Key(Qt::Key_End);
    EXPECT_EQ(sheet.GetForeText(1, 1), "a?b");
    EXPECT_EQ(grid.Current(), (TGridCoord{2, 1}));

    // Composed text arrives as an event of its own and not as a key press, but it must open the
    // editor as well.
    QInputMethodEvent composed;
    composed.setCommitString("国债");
    QApplication::sendEvent(QApplication::focusWidget(), &composed);
    Key(Qt::Key_Tab);
    QTest::mouseDClick(window.viewport(), Qt::LeftButton, {}, At({3, 1}));
    Keys("c");
    Key(Qt::Key_Return);
    // `OnHideEdit` receives "a!b" as it was typed, although the cell holds "a?b", changed by
    // `OnBeforeSetEditText`.
    EXPECT_THAT(hidden, ElementsAre("ab", "a!b", "国债", "c"));
    EXPECT_TRUE(window.hasFocus());
}

TEST_F(Editor, StoresItsTextWhenTheFocusLeavesOrItsRowIsAboutToGo)
{
    Keys("a");
    QLineEdit other;
    other.show();
    Activate(&other);
    EXPECT_EQ(sheet.GetForeText(1, 1), "a");

    Activate(&window);
    ClickOn({6, 8});
    Keys("b");
    // The editor stands in row 8, which this removes. It has to close with the row, or it would be
    // left on a cell that no longer exists.
    grid.SetCount(Axis::Row, 3);
    EXPECT_EQ(EditorText(), "(closed)");
    EXPECT_EQ(PictureOf(sheet), "a...../......");
}

TEST_F(Editor, NeverOpensOnACellThatIsNotShown)
{
    // A size of -1 hides a line. The wheel therefore goes from row 2 past hidden row 3 to row 4,
    // where "a" is expected.
    grid.SetSize(Axis::Row, 3, -1);
    grid.SetSize(Axis::Col, 2, -1);
    grid.FocusCell({1, 2});
    QWheelEvent down(At({1, 2}), {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.viewport(), &down);
    Keys("a");
    Key(Qt::Key_Return);

    for (TGridCoord hidden : {TGridCoord{1, 3}, TGridCoord{2, 1}}) {
        grid.FocusCell(hidden);
        Keys("b");
        Key(Qt::Key_F2);
        Key(Qt::Key_Return);
        EXPECT_EQ(EditorText(), "(closed)") << hidden.X << "," << hidden.Y;
    }

    // Hidden under an open editor, a row takes what was typed and closes it.
    grid.FocusCell({1, 5});
    Keys("c");
    grid.SetSize(Axis::Row, 5, -1);
    EXPECT_EQ(EditorText(), "(closed)");
    EXPECT_EQ(PictureOf(sheet), "....../....../....../a...../c...../....../....../......");
    EXPECT_TRUE(window.hasFocus());
}

TEST_F(Editor, ChecksANumberKeyByKey)
{
    sheet[{1, 1}].DataStyle = sheet[{1, 2}].DataStyle = dsNumber;
    // The point after the sign gets a 0 in front, "x" is refused, and so is the 7, a third
    // decimal: "-0.56".
    Keys("-.x567");
    EXPECT_EQ(EditorText(), "-0.56");

    CopyCellProps({.DataStyle = dsNumber, .ThousandSep = true, .IntLength = 8, .ForeText = "1,234"}, sheet[{1, 2}]);
    Key(Qt::Key_Down);
    Key(Qt::Key_F2);
    // Ctrl+A puts the caret at the start instead of selecting everything. "9" and the pasted "00"
    // thus land before 1234 and give 9001234; the pasted "x" is refused.
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys("9");
    for (const char* pasted : {"x", "00"}) {
        QApplication::clipboard()->setText(pasted);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    Key(Qt::Key_Return);
    EXPECT_EQ(sheet.GetForeText(1, 2), "9,001,234");

    // These are texts on the way to a number, so a lone "-" passes. Without other limits four
    // digits may stand before the point: "1234.56" passes and "12345" does not.
    const std::tuple<const char*, TCellInfo, bool> cases[] = {
        {"1234.56", {}, true},
        {"12345", {}, false},
        {"-", {}, true},
        {"-1", {.AllowNegative = false}, false},
        {"00", {}, false},
        {"0.5", {}, true},
        {"1-", {}, false},
        {"1.2.", {}, false},
        {"1.", {.DecLength = 0}, false},
        {"123", {.MaxLength = 2}, false},
    };
    for (const auto& [text, limits, passes] : cases)
        EXPECT_EQ(CheckNumberInput({text}, limits).has_value(), passes) << text;
}

TEST_F(Editor, KeepsToTheCellsMask)
{
    const QString separator = ProcessFormats().dateSeparator;
    sheet[{1, 1}].DataStyle = dsDate;
    sheet[{1, 2}].DataStyle = dsTime;
    // Offers the mask for every cell, but the date and time cells keep to their own; it takes
    // effect in row 3.
    grid.events.OnGetEditMask = [](int, int, QString& mask) { mask = ">LL-000;0;_"; };

    // "x" is dropped, and the separator jumps to the next part although the month has one digit.
    // The missing zeros are filled in on storing.
    Keys("2024x1" + separator + "5");
    Key(Qt::Key_Down);
    EXPECT_EQ(sheet.GetForeText(1, 1), "2024-01-05");

    Keys("09305");
    Key(Qt::Key_Backspace);
    // The seconds are incomplete, so the value is refused with a message and the cell stays empty.
    // The current cell still moves on, to row 3.
    EXPECT_EQ(EditorText(), "09:30:  ");
    Key(Qt::Key_Down);
    EXPECT_THAT(desk.Messages(), ElementsAre("请输入正确格式的数据。"));
    EXPECT_EQ(sheet.GetForeText(1, 2), "");

    // The mask wants two letters, made upper case, and three digits, so the first 1 and the last 4
    // are refused. Its middle field 0 keeps the dash out of the stored text.
    Keys("1ab1234");
    EXPECT_EQ(EditorText(), "AB-123");
    Key(Qt::Key_Return);
    EXPECT_EQ(sheet.GetForeText(1, 3), "AB123");
}

TEST_F(Editor, WhenAlwaysShownItGoesAlongWithTheCurrentCell)
{
    sheet[{2, 2}].ForeText = "next";
    int doubleClicks = 0;
    grid.events.OnDblClick = [&] { ++doubleClicks; };
    AddOptions(goAlwaysShowEditor);
    Keys("a");
    ClickOn({2, 2});
    EXPECT_EQ(sheet.GetForeText(1, 1), "a");
    ASSERT_EQ(EditorText(), "next");
    EXPECT_EQ(window.Editor().Showing()->geometry(), RectOf({2, 2}).adjusted(2, 2, -2, -2));

    // A single click on the editor that the click on {2, 2} brought up is reported as a double
    // click.
    QTest::mouseClick(window.Editor().Showing()->viewport(), Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
    Key(Qt::Key_Return);
    Keys("b");
    // Selecting whole rows rules the editor out, so it closes, but only after storing the "b".
    AddOptions(goRowSelect);
    EXPECT_EQ(EditorText(), "(closed)");
    EXPECT_EQ(sheet.GetForeText(2, 2), "b");
}

TEST_F(Editor, ADescendantMayLimitIt)
{
    struct Strict : TZTGrid
    {
        int GetEditMaxLength(TGridCoord cell) const override { return cell.Y == 1 ? 2 : -1; }
        bool EditorAcceptsKey(QChar typed) const override { return typed != u'x'; }
    } strict;
    strict.Model().Load(SheetOf("./k"));
    strict.Model().Set(&GridSettings::Options, defaultOptions | goEditing);
    strict.show();
    Activate(&strict);
    strict.setFocus();
    ASSERT_TRUE(strict.hasFocus());

    // In row 1 the "x" is refused by `EditorAcceptsKey` and the "c" by the length of 2. Row 2,
    // whose length is given as -1, keeps its "k" through a letter, two backspaces and Return.
    Keys("axbc");
    QTest::keyClick(strict.windowHandle(), Qt::Key_Down);
    Keys("d\b\b\r");
    EXPECT_EQ(PictureOf(strict.Model().sheet), "ab/k");
}

} // namespace
} // namespace reportgrid
