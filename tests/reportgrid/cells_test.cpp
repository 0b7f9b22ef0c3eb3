#include "module/reportgrid/model/cell_formats.h"
#include "module/reportgrid/model/cell_ranges.h"
#include "module/reportgrid/model/cell_transfer.h"
#include "module/reportgrid/model/cell_values.h"
#include "module/reportgrid/model/insertion.h"
#include "sheets.h"

#include <random>

namespace reportgrid {
namespace {

class Cells : public ModelTest
{
};

TEST_F(Cells, TheGridKeepsItsLimits)
{
    // The count includes heading column 0, so 256 columns end at index 255. Its caption follows
    // from 255 = 9 * 26 + 21, the 9th and 21st letters, "IU". Index 256 has no letters.
    grid.SetCount(Axis::Col, 300);
    EXPECT_EQ(sheet.ColCount(), 256);
    EXPECT_EQ(grid.ZTColumnDatas().back().Caption, "IU");
    EXPECT_THAT((QList{ColumnLetters(25), ColumnLetters(26), ColumnLetters(256), ColumnLetters(-1)}),
                ElementsAre("Z", "AA", "", ""));

    // The block reaches row 4, so a count of 4, which would leave rows 0 to 3, is raised to 5 to
    // keep the block whole.
    MergeCells(grid, {2, 3, 3, 4}, false);
    grid.SetCount(Axis::Row, 4);
    EXPECT_EQ(sheet.RowCount(), 5);

    // The block has to go first, since it would keep the count from shrinking later. Fixing 4 rows
    // still leaves row 4 free for the current cell, and a count of 0 still leaves one free row,
    // number 1. That is why {1, 2} and row 2 are out of range in the last checks.
    SplitCells(grid, sheet.AllCells());
    grid.SetFixed(Axis::Row, 3);
    grid.SetFixed(Axis::Row, 4);
    EXPECT_EQ(grid.Current(), (TGridCoord{1, 4}));
    grid.SetCount(Axis::Row, 0);
    EXPECT_EQ(sheet.FreeCells(), (TGridRect{1, 1, 255, 1}));
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_THROW(grid.SetFixed(Axis::Col, -1), EInvalidGridOperation);
    EXPECT_THROW(grid.FocusCell({1, 2}), EInvalidGridOperation);
    EXPECT_THROW(sheet.SetRowInfo(2, {}), EInvalidGridOperation);
}

TEST_F(Cells, DefaultsReachPresentAndLaterCells)
{
    SetCellDefault(grid, CellProp::FontSize, 12);
    SetCellDefault(grid, CellProp::TrailingZero, true);
    grid.SetDefaultSize(Axis::Row, 30);
    // A row sized by hand keeps its 40 when the default changes to 50. Sizes belong to the line
    // number and do not travel with the cells, so after the insertion row 2 still measures 30 and
    // the new default shows at row 5.
    grid.SetSize(Axis::Row, 1, 40);
    grid.SetDefaultSize(Axis::Row, 50);
    InsertRows(grid, 2, 1);

    // Heading cells keep their own font size and colour. The inserted cell takes the default font
    // size but none of the number flags, although `TrailingZero` was made a default too.
    EXPECT_EQ(sheet.GetCellInfo(0, 1).FontSize, 9);
    EXPECT_EQ(sheet.GetCellColor(0, 5), clBtnFace);
    EXPECT_TRUE(sheet.GetCellInfo(1, 1).TrailingZero);
    const TCellInfo& inserted = sheet.GetCellInfo(1, 2);
    EXPECT_EQ(inserted.FontSize, 12);
    EXPECT_FALSE(inserted.TrailingZero || inserted.ZeroNull || inserted.ThousandSep);
    const GridAxis& rows = sheet.Lines(Axis::Row);
    EXPECT_THAT((QList{rows.Size(1), rows.Size(2), rows.Size(5)}), ElementsAre(40, 30, 50));
}

TEST_F(Cells, ColumnsFollowTheirDescriptions)
{
    grid.SetSize(Axis::Col, 2, 120);
    TZTColumnDatas datas = grid.ZTColumnDatas();
    // Element 0 describes column 1, because the heading column has no description. A width of 5 is
    // raised to the minimum of 20 and 500 is cut to the maximum of 90, but -1, which hides a
    // column, passes the minimum untouched. Column 2 keeps the 120 it was given before.
    datas[0].MinWidth = datas[2].MinWidth = 20;
    datas[3].MaxWidth = 90;
    datas[0].SetWidth(5);
    datas[2].SetWidth(-1);
    datas[3].SetWidth(500);
    datas[3].Tag = 7;
    grid.SetZTColumnDatas(datas);

    const GridAxis& columns = sheet.Lines(Axis::Col);
    EXPECT_THAT((QList{columns.Size(1), columns.Size(2), columns.Size(3), columns.Size(4)}),
                ElementsAre(20, 120, -1, 90));
    EXPECT_EQ(grid.ZTColumnDatas()[3].Tag, 0);
}

TEST_F(Cells, ValuesAreStoredInTheirCellsFormat)
{
    const TCellInfo number{.DataStyle = dsNumber};
    // Two decimals are the default. 1.005 must become 1.01 although the nearest double lies
    // slightly below 1.005, so rounding has to work on the decimal digits. A plain "0" empties the
    // cell while "0.00" leaves "0", unless `ZeroNull` is set. In a text cell a doubled "=" stores
    // a literal "=" instead of starting a formula.
    const std::tuple<TCellInfo, const char*, const char*> cases[] = {
        {number, "1234.5", "1234.5"},
        {number, "3.00", "3"},
        {number, "100", "100"},
        {number, "1.005", "1.01"},
        {number, "0", ""},
        {number, "-", ""},
        {number, "0.00", "0"},
        {{.DataStyle = dsNumber, .ZeroNull = true}, "0.00", ""},
        {{.DataStyle = dsNumber, .TrailingZero = true}, " 1,234.5", "1234.50"},
        {{.DataStyle = dsNumber, .ThousandSep = true}, "1234567.891", "1,234,567.89"},
        {{.DataStyle = dsNumber, .DecLength = 0}, "99.5", "100"},
        {{.DataStyle = dsDate}, "2024-1-5", "2024-01-05"},
        {{.DataStyle = dsTime}, "3:07 pm", "15:07:00"},
        {{}, "==1+2", "=1+2"},
    };
    for (const auto& [format, typed, stored] : cases) {
        // `CopyCellProps` brings the texts along with the format, so each case starts from an
        // empty cell. The last case stays in the cell and is what `GetEditText` reads after the
        // loop, with the doubled "=" put back.
        CopyCellProps(format, sheet[{1, 1}]);
        SetForeText(grid, {1, 1}, typed);
        EXPECT_EQ(sheet.GetForeText(1, 1), stored) << typed;
    }
    EXPECT_EQ(GetEditText(grid, {1, 1}), "==1+2");
    EXPECT_THAT(desk.Messages(), IsEmpty());

    EXPECT_EQ(DisplayText({.DataStyle = dsNumber, .ForeText = "5", .PreFixed = "￥"}), "￥5");
    // A single D gives the day without a leading zero, and AM/PM turns H into the 12-hour clock,
    // so 15 shows as 3. Text that is no date is shown as it stands.
    EXPECT_EQ(DisplayText({.DataStyle = dsDate, .ForeText = "2005-12-09", .FormatString = "YYYY'年'MM'月'D'日' dddd"}),
              "2005年12月9日 星期五");
    EXPECT_EQ(DisplayText({.DataStyle = dsTime, .ForeText = "15:07:09", .FormatString = "H:MM:SS AM/PM"}),
              "3:07:09 PM");
    EXPECT_EQ(DisplayText({.DataStyle = dsDate, .ForeText = "soon", .FormatString = "YYYY"}), "soon");
}

TEST_F(Cells, AFormulaKeepsItsSourceAndARefusedValueChangesNothing)
{
    SetForeText(grid, {1, 1}, "=1+2");
    SetBackText(grid, {2, 1}, "=2*3");
    // The cells show the results 3 and 6, while the source stays behind them for editing.
    // `SetForeText` with a formula also locks the cell, but `SetBackText` does not.
    EXPECT_EQ(PictureOf(sheet).left(4), "36..");
    EXPECT_EQ(GetEditText(grid, {1, 1}), "=1+2");
    EXPECT_TRUE(sheet.GetCellInfo(1, 1).ReadOnly);
    EXPECT_FALSE(sheet.GetCellInfo(2, 1).ReadOnly);

    // The cell starts with a text and a macro so that a refused entry has both to lose. "='a'" is
    // a valid formula whose result is no number, 2023 is no leap year, and "=1+" breaks off.
    TCellInfo& cell = sheet[{3, 4}];
    cell.ForeText = "old";
    cell.BackText = "#MCkey";
    const std::tuple<TDataStyle, const char*, const char*> refused[] = {
        {dsNumber, "abc", "单元格[3, 4]内容不合法，请写入正确的数值。"},
        {dsNumber, "='a'", "正确的数值"},
        {dsDate, "2023-2-29", "正确的日期"},
        {dsTime, "24:00", "正确的时间"},
        {dsText, "=1+", "非法公式"},
    };
    for (const auto& [style, typed, message] : refused) {
        cell.DataStyle = style;
        // The copy is taken after the style is set, so the comparison covers just what the refused
        // entry might change. Formulas are tried through `SetBackText` as well, because that is a
        // second way in.
        const TCellInfo before = cell;
        SetForeText(grid, {3, 4}, typed);
        EXPECT_THAT(desk.LastMessage(), Contains(message));
        if (IsFormulaText(typed))
            SetBackText(grid, {3, 4}, typed);
        EXPECT_TRUE(cell == before) << typed;
    }
}

TEST_F(Cells, MergingKeepsTheFirstTextAndAsksBeforeLosingOthers)
{
    grid.Load(SheetOf("..../..a./.b../...."));
    desk.Answer(false);
    // Cells are read row by row: "a" at {3, 2} comes before "b" at {2, 3}, so "a" moves to the
    // block's corner and "b" is lost. A "no" leaves the sheet without a block.
    MergeCells(grid, {2, 2, 3, 3}, true);
    EXPECT_THAT(BlocksOf(sheet), IsEmpty());

    desk.Answer(true);
    MergeCells(grid, {2, 2, 3, 3}, true);
    EXPECT_EQ(PictureOf(sheet), "..../.a../..../....");

    grid.SetFixed(Axis::Col, 1);
    // In turn these take in the heading column, cut through the existing block, join fixed column
    // 1 to free column 2, and run past column 4. Splitting half of a block leaves it whole as
    // well. All of this is silent, so the two merge questions remain the only messages.
    for (const TGridRect& refused : {TGridRect{0, 1, 1, 1}, {3, 3, 4, 4}, {1, 4, 2, 4}, {4, 4, 5, 4}})
        MergeCells(grid, refused, true);
    SplitCells(grid, {2, 2, 2, 3});
    EXPECT_THAT(BlocksOf(sheet), ElementsAre(TGridRect{2, 2, 3, 3}));
    EXPECT_THAT(desk.Messages(), SizeIs(2));
}

TEST_F(Cells, ClearingSparesFormatsAndReadOnlyCells)
{
    grid.Load(SheetOf("abc"));
    // The rectangle takes in the heading row and runs far past the single data row, and just the
    // cells that exist are touched. Clearing removes the macro behind "a" too, but leaves the
    // drawing flag.
    SetCellProp(grid, {2, 0, 2, 9}, CellProp::ReadOnly, true);
    SetAllCellsProp(grid, CellProp::DrawRight, true);
    SetCellProp(grid, {1, 1, 1, 1}, CellProp::BackText, "#MCa");
    ClearCells(grid, sheet.AllCells());
    EXPECT_EQ(PictureOf(sheet), ".b.");
    EXPECT_FALSE(sheet.GetCellInfo(1, 1).HasText());
    EXPECT_TRUE(sheet.GetCellInfo(1, 1).DrawRight);
}

TEST_F(Cells, FillsRepeatTheirSource)
{
    // A positive reach extends to the right or down and a negative one to the left or up, counted
    // in lines beyond the source. The pattern lines up with the source's edge: four columns left
    // of "abc" read "cabc", not "abca". A reach that is no multiple of the source ends in the
    // middle of it.
    const std::tuple<const char*, TGridRect, FillReach, const char*> cases[] = {
        {"ab......", {1, 1, 2, 1}, {Axis::Col, 5}, "abababa."},
        {".....abc", {6, 1, 8, 1}, {Axis::Col, -4}, ".cabcabc"},
        {"a./b./../..", {1, 1, 1, 2}, {Axis::Row, 1}, "a./b./a./.."},
    };
    for (const auto& [before, source, reach, after] : cases) {
        grid.Load(SheetOf(before));
        FillCells(grid, source, reach);
        EXPECT_EQ(PictureOf(sheet), after);
        EXPECT_EQ(grid.Selection(), source.United(reach.Beyond(source)));
    }

    grid.Load(SheetOf("a....../......."));
    MergeCells(grid, {1, 1, 2, 1}, false);
    MergeCells(grid, {6, 1, 6, 2}, false);
    // The source block is two columns wide. Three columns have room for one copy and a half, and
    // four run into the taller block in column 6. Two columns hold exactly one copy. One message
    // is expected from the three calls.
    FillCells(grid, {1, 1, 2, 1}, {Axis::Col, 3});
    FillCells(grid, {1, 1, 2, 1}, {Axis::Col, 4});
    EXPECT_THAT(desk.Messages(), ElementsAre("此操作要求合并单元格都具有相同大小。"));
    FillCells(grid, {1, 1, 2, 1}, {Axis::Col, 2});
    EXPECT_THAT(BlocksOf(sheet), ElementsAre(TGridRect{1, 1, 2, 1}, TGridRect{3, 1, 4, 1}, TGridRect{6, 1, 6, 2}));
}

TEST_F(Cells, DropsAndPastesAreRefusedOnBlocksReadOnlyCellsAndTheEdge)
{
    grid.Load(SheetOf("ab.x/..../...."));
    MergeCells(grid, {2, 2, 3, 2}, false);
    sheet[{1, 3}].ReadOnly = true;
    const Sheet before = sheet;
    const TGridRect source{1, 1, 2, 1};

    desk.Answer(false);
    // The offsets put the source over "x", over half of the block in row 2, and over the read-only
    // cell. The first asks and is answered "no"; the other two are refused outright. The paste
    // corners hit the block, the read-only cell and the right edge, and all three give the same
    // kind of message.
    for (const TGridCoord offset : {TGridCoord{2, 0}, {0, 1}, {0, 2}})
        DropCells(grid, source, offset, DragEffect::Move);
    for (const TGridCoord corner : {TGridCoord{1, 2}, {1, 3}, {4, 1}})
        PasteBlock(grid, CopyCellsToBuffer(sheet, source), corner);
    const auto pasteRefusal = Contains("无法粘贴信息");
    EXPECT_THAT(desk.Messages(),
                ElementsAre("是否替换目标区域的单元格内容？", "不能对合并单元格作部分改动。",
                            "不能覆盖目标区域内的只读单元格。", pasteRefusal, pasteRefusal, pasteRefusal));
    EXPECT_TRUE(sheet == before);

    // The target overlaps the source: moving columns 1 and 2 by one covers the "b" that is itself
    // being moved, so nothing foreign is lost. "x" in column 4 stays.
    DropCells(grid, source, {1, 0}, DragEffect::Move);
    EXPECT_EQ(PictureOf(sheet), ".abx/..../....");
}

TEST_F(Cells, BlocksGrowAndShrinkWithWholeLines)
{
    const std::tuple<decltype(&InsertLines), Span, Span> cases[] = {
        {InsertLines, {5, 6}, {3, 8}}, {InsertLines, {3, 4}, {5, 8}}, {InsertLines, {7, 7}, {3, 6}},
        {DeleteLines, {4, 5}, {3, 4}}, {DeleteLines, {5, 8}, {3, 4}}, {DeleteLines, {2, 4}, {2, 3}},
        {DeleteLines, {1, 1}, {2, 5}},
    };
    for (Axis axis : bothAxes) {
        for (const auto& [edit, band, block] : cases) {
            grid.Load(Sheet(10, 10));
            MergeCells(grid, TGridRect::Of(axis, {3, 6}, {2, 3}), false);
            sheet[CoordOf(axis, 9, 1)].ForeText = "last";
            grid.SetSize(axis, 5, 55);
            edit(grid, axis, TGridRect::Of(axis, band, {1, 1}));

            const int count = 10 + (edit == InsertLines ? band.Count() : -band.Count());
            ASSERT_EQ(sheet.Lines(axis).Count(), count);
            EXPECT_THAT(BlocksOf(sheet), ElementsAre(TGridRect::Of(axis, block, {2, 3})));
            EXPECT_EQ(sheet[CoordOf(axis, count - 1, 1)].ForeText, "last");
            EXPECT_EQ(sheet.Lines(axis).Size(5), 55);
        }
    }
}

TEST_F(Cells, WholeLinesCarryTheirCellsAlong)
{
    // Turns rows into columns, so one list of row pictures also serves the column axis. It takes
    // the first row's length for all, so the rows must be equally long.
    const auto transposed = [](const QString& picture) {
        const QStringList rows = picture.split(u'/');
        QStringList columns(rows[0].size());
        for (const QString& row : rows)
            for (int col = 0; col < row.size(); ++col)
                columns[col] += row[col];
        return columns.join(u'/');
    };
    // Bands shorter and longer than the lines after them, and bands at the end.
    const std::tuple<decltype(&InsertLines), Span, QString> cases[] = {
        {InsertLines, {1, 4}, "../../../../ab/cd/ef/gh/ij/kl"},
        {InsertLines, {5, 8}, "ab/cd/ef/gh/../../../../ij/kl"},
        {InsertLines, {7, 8}, "ab/cd/ef/gh/ij/kl/../.."},
        {DeleteLines, {1, 2}, "ef/gh/ij/kl"},
        {DeleteLines, {2, 5}, "ab/kl"},
        {DeleteLines, {5, 6}, "ab/cd/ef/gh"},
    };
    for (Axis axis : bothAxes) {
        const auto along = [&](const QString& rows) { return axis == Axis::Row ? rows : transposed(rows); };
        for (const auto& [edit, band, after] : cases) {
            grid.Load(SheetOf(along("ab/cd/ef/gh/ij/kl")));
            edit(grid, axis, TGridRect::Of(axis, band, {1, 1}));
            EXPECT_EQ(PictureOf(sheet), along(after)) << int(axis) << band.first;
            EXPECT_THAT(BlocksOf(sheet), IsEmpty());
        }
        // Lines deleted at the end move nowhere, yet a block through them shrinks.
        grid.Load(SheetOf(along("../../../../../..")));
        MergeCells(grid, TGridRect::Of(axis, {4, 6}, {1, 2}), false);
        DeleteLines(grid, axis, TGridRect::Of(axis, {5, 6}, {1, 1}));
        EXPECT_THAT(BlocksOf(sheet), ElementsAre(TGridRect::Of(axis, {4, 4}, {1, 2})));
    }
}

TEST_F(Cells, ShiftsLoseNoTextAndSplitBlocksOnlyWithConsent)
{
    grid.Load(SheetOf("abc./d.../e..."));
    InsertCells(grid, Axis::Col, {2, 1, 2, 1});
    EXPECT_EQ(PictureOf(sheet), "a.bc/d.../e...");
    // Both insertions would push a text off the sheet: "c" already stands in the last column and
    // "e" in the last row. They are refused with a message and move nothing.
    InsertCells(grid, Axis::Col, {1, 1, 1, 2});
    InsertCells(grid, Axis::Row, {1, 1, 1, 1});
    EXPECT_THAT(desk.Messages(), ElementsAre(Contains("最右侧的非空白单元格"), Contains("最底部的非空白单元格")));

    MergeCells(grid, {3, 1, 3, 2}, false);
    desk.Answer(false);
    // The shift affects row 1 alone and would tear the block across rows 1 and 2 of column 3. With
    // consent the block is dissolved before the cells move.
    DeleteCells(grid, Axis::Col, {1, 1, 2, 1});
    EXPECT_EQ(PictureOf(sheet), "a.bc/d.../e...");
    desk.Answer(true);
    DeleteCells(grid, Axis::Col, {1, 1, 2, 1});
    DeleteCells(grid, Axis::Row, {1, 2, 1, 2});
    EXPECT_EQ(PictureOf(sheet), "bc../e.../....");
    EXPECT_THAT(BlocksOf(sheet), IsEmpty());

    grid.SetCount(Axis::Col, 256);
    sheet[{254, 1}].ForeText = "x";
    // At 256 columns the grid cannot grow, so inserting shifts cells toward the edge. The first
    // call moves "x" from 254 to 255; the second would drop it and is refused.
    InsertLines(grid, Axis::Col, {1, 1, 1, 1});
    InsertLines(grid, Axis::Col, {1, 1, 1, 1});
    EXPECT_EQ(sheet.ColCount(), 256);
    EXPECT_EQ(sheet.GetForeText(255, 1), "x");
    EXPECT_THAT(desk.LastMessage(), Contains("最右侧的非空白单元格"));

    // Columns inserted past a full grid fall off it at once.
    sheet[{255, 1}].ForeText.clear();
    const QString before = PictureOf(sheet);
    InsertLines(grid, Axis::Col, {256, 1, 257, 1});
    EXPECT_EQ(PictureOf(sheet), before);
}

TEST_F(Cells, NoRunOfEditsBreaksTheBlocksOrStrandsTheSelection)
{
    // The fixed seed repeats the same run each time. The braces matter as well: a braced list
    // evaluates its calls from left to right, so the random numbers are always drawn in the same
    // order.
    std::mt19937 random(7);
    const auto within = [&](Span span) { return span.first + int(random() % span.Count()); };
    const auto someCells = [&] {
        const TGridCoord corner{within({1, sheet.ColCount() - 1}), within({1, sheet.RowCount() - 1})};
        return TGridRect{corner.X, corner.Y, corner.X + within({0, 2}), corner.Y + within({0, 2})}.Intersected(
            sheet.DataCells());
    };
    // One "yes" is on hand for each step, so an edit that asks goes ahead. Whatever is left over
    // is dropped at the end.
    desk.prompts.answers.fill(true, 3000);
    for (int step = 0; step < 3000; ++step) {
        const Axis axis = bothAxes[random() % 2];
        const TGridRect cells = someCells();
        const std::function<void()> edits[] = {
            [&] { MergeCells(grid, cells, false); },
            [&] {
                (sheet.Lines(axis).Count() < within({2, 12}) ? InsertLines : DeleteLines)(grid, axis, cells);
            },
            [&] { InsertCells(grid, axis, cells); },
            [&] { DeleteCells(grid, axis, cells); },
            [&] { PasteBufferAt(sheet, CopyCellsToBuffer(sheet, someCells()), cells); },
            [&] { grid.Select(cells); },
        };
        edits[random() % std::size(edits)]();
        // The returned list is ignored; the call is made for the checks that `HasFailure` picks
        // up, so the run stops at the first bad step and prints its number.
        BlocksOf(sheet);
        ASSERT_TRUE(sheet.FreeCells().Encloses(grid.Selection()) && sheet.DataCells().Contains(grid.Current())
                    && !HasFailure())
            << step;
    }
    desk.prompts.answers.clear();
}

} // namespace
} // namespace reportgrid
