/*
 * Operates the cell format and row dialogs as a user would, then checks the cells behind them. A
 * test hands over its actions as a callback, which runs once the dialog is up; OK writes the
 * choices to the selected cells. The callback therefore has to be registered before the dialog is
 * opened. Widgets are found by object name, so renaming one breaks these tests.
 */
#include "grid_window.h"
#include "module/reportgrid/model/cell_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace reportgrid {
namespace {

class CellFormat : public WindowTest
{
protected:
    // Selects the cells, leaves the callback with `desk` and then opens the dialog. OK is pressed
    // after `user` returns, so a test supplies just the choices. `user` is copied into the
    // callback.
    void Format(const TGridRect& cells, std::function<void(QDialog&)> user)
    {
        grid.Select(cells);
        desk.OnDialog([user](QDialog& dialog) {
            user(dialog);
            Click(&dialog, "btnOk");
        });
        window.ShowCellPropDialog();
    }

    // Clicks the middle of the row in the list's viewport, so the list reacts as it does to a
    // mouse. For `lstCellType` the callers pass a `TDataStyle` as the row, which ties the order of
    // the list to that enum.
    static void Pick(QDialog& dialog, const QString& name, int row)
    {
        auto* list = Find<QListWidget>(&dialog, name);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(CellFormat, WhereTheCellsDifferNothingIsDecidedOrChanged)
{
    // Cell 1 differs from the merged cells 2 and 3 in nearly everything, so the dialog has no
    // common value to show: the font size is blank and the merge box half checked. The decimals
    // agree and show 2.
    CopyCellProps({.DataStyle = dsNumber,
                   .AlignMode = taRight,
                   .DrawTop = true,
                   .Color = 0xFF,
                   .FontSize = 14,
                   .FontStyle = fsBold | fsUnderline,
                   .FontName = "黑体"},
                  sheet[{1, 1}]);
    MarkMerged(sheet, {2, 1, 3, 1});
    const Sheet before = sheet;

    Format({1, 1, 3, 1}, [](QDialog& dialog) {
        // Moving the focus into the list must not count as choosing a type, or OK would overwrite
        // all three cells.
        Find(&dialog, "lstCellType")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(TextOf(&dialog, "EditFontSize"), "");
        EXPECT_EQ(TextOf(&dialog, "edtDecLength"), "2");
        EXPECT_EQ(Find<QCheckBox>(&dialog, "ChkBoxMerge")->checkState(), Qt::PartiallyChecked);
        EXPECT_TRUE(Find(&dialog, "pnlBackColor")->isHidden());
    });
    EXPECT_TRUE(sheet == before);
}

TEST_F(CellFormat, ANewFormatReachesValuesButKeepsFormulasAndMacros)
{
    SetForeText(grid, {1, 1}, "1234.5");
    SetBackText(grid, {1, 2}, "=2*3");
    CopyCellProps({.ForeText = "AMOUNT", .BackText = "#MCAMOUNT"}, sheet[{1, 3}]);

    Format({1, 1, 1, 3}, [](QDialog& dialog) {
        // The date type is chosen first to see the fields swap; the number type chosen afterwards
        // is what OK applies. In "x1" the letter is refused, which leaves one decimal.
        Pick(dialog, "lstCellType", dsDate);
        EXPECT_TRUE(Find(&dialog, "edtFormatString")->isVisible() && !Find(&dialog, "edtDecLength")->isVisible());
        Pick(dialog, "lstCellType", dsNumber);
        Type(&dialog, "edtDecLength", "x1");
        Click(&dialog, "chkThousandSep");
        Click(&dialog, "chkTrailingZero");
        Screenshot(&dialog, "reportgrid_format_type");
    });
    // The plain value is written anew as "1,234.5", and the formula's result 6 becomes "6.0" with
    // its source kept. The macro's text is no number, yet it stays and raises no message.
    EXPECT_THAT((QList{sheet.GetForeText(1, 1), sheet.GetForeText(1, 2), sheet.GetForeText(1, 3)}),
                ElementsAre("1,234.5", "6.0", "AMOUNT"));
    EXPECT_EQ(sheet.GetBackText(1, 2) + sheet.GetBackText(1, 3), "=2*3#MCAMOUNT");
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(CellFormat, AppliesWhatIsChosenUnlessTheGridsOwnerRefuses)
{
    sheet[{2, 2}].AlignMode = taRight;
    desk.prompts.colors = {QColor(1, 2, 3)};
    Format({2, 2, 3, 3}, [](QDialog& dialog) {
        ChoosePage(&dialog, "对 齐");
        Find<QComboBox>(&dialog, "cboVAlign")->setCurrentText("文本居下");
        // One `AlignMode` holds both directions. Choosing the vertical part for cells that differ
        // therefore settles the horizontal one too, at left, until it is chosen itself.
        EXPECT_EQ(Find<QComboBox>(&dialog, "cboHAlign")->currentText(), "文本居左");
        Find<QComboBox>(&dialog, "cboHAlign")->setCurrentText("文本居中");
        Click(&dialog, "ChkBoxMerge");
        Screenshot(&dialog, "reportgrid_format_align");
        ChoosePage(&dialog, "字 体");
        Pick(dialog, "lstFontStyle", 1);
        // A size of 500 is cut to 409. The list click that follows replaces it with 12, the size
        // expected below.
        Type(&dialog, "EditFontSize", "500");
        EXPECT_EQ(TextOf(&dialog, "EditFontSize"), "409");
        Pick(dialog, "lstFontSize", 5);
        Click(&dialog, "ChkBoxUnderLine");
        Screenshot(&dialog, "reportgrid_format_font");
        ChoosePage(&dialog, "其 他");
        Click(&dialog, "ChkBoxDrawRight");
        Click(&dialog, "btnBackColor");
        Type(&dialog, "edtSplitNumbers", "8");
        Find<QComboBox>(&dialog, "cboSplitFlowTo")->setCurrentText("左下角");
        Screenshot(&dialog, "reportgrid_format_other");
    });
    // The colour keeps red in the lowest byte, so QColor(1, 2, 3) becomes 0x030201. The typed 8 is
    // stored as 5 split numbers. {3, 3} is compared because each cell of a block carries the
    // `MergeRect`, not just its corner.
    const TCellInfo chosen{.AlignMode = taBottom,
                           .MergeRect = {2, 2, 3, 3},
                           .DrawRight = true,
                           .Color = 0x030201,
                           .FontSize = 12,
                           .FontStyle = fsItalic | fsUnderline,
                           .SplitFlowTo = splitBottomLeft,
                           .SplitNumbers = 5};
    // The inner parentheses are needed: the comma in {3, 3} would otherwise split the macro's
    // argument, since the preprocessor does not group by braces.
    EXPECT_TRUE((sheet[{3, 3}] == chosen));

    grid.events.BeforeSetCellProp = [](const TGridRect&, bool& allowed) { allowed = false; };
    Format({2, 2, 3, 3}, [](QDialog& dialog) { Click(&dialog, "ChkBoxReadOnly"); }); // On the tab last used.
    EXPECT_TRUE((sheet[{3, 3}] == chosen));
}

TEST_F(CellFormat, ADesignerSetsARowsKindThroughItsNumber)
{
    // Outside designer mode a double click on the row number opens no dialog, so no callback is
    // registered for it.
    QTest::mouseDClick(window.viewport(), Qt::LeftButton, {}, At({0, 3}));
    grid.Set(&GridPreferences::DesignerMode, true);
    sheet.SetRowInfo(3, {.RowFlag = rfTotal, .RelateRowNo = 5, .Reserved = 9});
    desk.OnDialog([](QDialog& dialog) {
        EXPECT_EQ(Find<QComboBox>(&dialog, "cboRowFlag")->currentText(), "rfTotal");
        Screenshot(&dialog, "reportgrid_row_info");
        Click(&dialog, "btnDefault");
        Find<QComboBox>(&dialog, "cboRowFlagMark")->setCurrentText("rfmTemplate");
        Click(&dialog, "btnOk");
    });
    QTest::mouseDClick(window.viewport(), Qt::LeftButton, {}, At({0, 3}));
    // The default button resets the flag to `rfText` and the related row to 0, and the mark was
    // chosen after that. `Reserved` survives as 9, and the leading 3 is the row's own number.
    EXPECT_TRUE(sheet.GetRowInfo(3) == (TRowInfo{3, rfText, rfmTemplate, 0, 9}));
}

} // namespace
} // namespace reportgrid
