/*
 * Tests how a sheet is cut into pages, printed, previewed and set up. The Pagination tests call
 * Paginate on small sheets with round measures, so each cut can be worked out by hand. The
 * Printing tests go through a grid window with 90 data rows and change its page settings through a
 * reference into the sheet. Dialog handlers are registered before the call that opens the dialog,
 * and a dialog opened from another needs its own handler registered before the click. The last
 * test closes the window while its dialogs are open.
 */
#include "grid_window.h"
#include "module/reportgrid/print/device_metrics.h"
#include "module/reportgrid/print/preview_box.h"

#include <QComboBox>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>

namespace reportgrid {
namespace {

/// Cells of 100 by 20 with their lines, and room for 3 by 5 of them.
Sheet SmallPages(int columns, int rows)
{
    Sheet sheet(columns + 1, rows + 1);
    // Each line adds 1 for its rule, so 99 and 19 give steps of 100 and 20. The margins leave 330
    // - 20 = 310 by 130 - 20 = 110, room for 3 columns and 5 rows.
    sheet.Lines(Axis::Col).SetDefaultSize(99);
    sheet.Lines(Axis::Row).SetDefaultSize(19);
    sheet.pageInfo.centerHorizontally = false;
    sheet.pageInfo.common = {
        .pageWidth = 330, .pageHeight = 130, .leftMargin = 10, .topMargin = 10, .rightMargin = 10, .bottomMargin = 10};
    return sheet;
}

std::vector<TGridRect> Bodies(const Sheet& sheet)
{
    std::vector<TGridRect> bodies;
    // Only the body band is kept, so frozen lines repeated on a page do not show in these
    // rectangles.
    for (const PageDrawInfo& page : Paginate(sheet))
        bodies.push_back(TGridRect::Of(Axis::Col, page.bands.X[bodyBand].lines, page.bands.Y[bodyBand].lines));
    return bodies;
}

using R = TGridRect;

TEST(Pagination, CutsBandsAndOrdersPages)
{
    Sheet sheet = SmallPages(4, 7);
    // Across first: the fourth column follows on page 2, before rows 6 and 7. With
    // splitAcrossFirst off, the rows are finished first.
    EXPECT_THAT(Bodies(sheet), ElementsAre(R{1, 1, 3, 5}, R{4, 1, 4, 5}, R{1, 6, 3, 7}, R{4, 6, 4, 7}));
    sheet.pageInfo.splitAcrossFirst = false;
    EXPECT_THAT(Bodies(sheet), ElementsAre(R{1, 1, 3, 5}, R{1, 6, 3, 7}, R{4, 1, 4, 5}, R{4, 6, 4, 7}));
    // Half scale doubles the room to 620 by 220, enough for all 4 columns and 7 rows.
    sheet.pageInfo.common.scale = 50;
    EXPECT_THAT(Bodies(sheet), ElementsAre(R{1, 1, 4, 7}));

    sheet = SmallPages(1, 9);
    // The title takes 40 of the first page's 110 and leaves 70, so rows 1 to 3 fit.
    sheet.pageInfo.common.titleHeight = 40;
    // Row 5 is taller than a page and gets one of its own, leaving row 4 alone on the page before.
    // Row 6 is hidden and takes no room, so it stays with row 5.
    sheet.Lines(Axis::Row).SetSize(5, 500);
    sheet.Lines(Axis::Row).SetSize(6, -1);
    EXPECT_THAT(Bodies(sheet), ElementsAre(R{1, 1, 1, 3}, R{1, 4, 1, 4}, R{1, 5, 1, 6}, R{1, 7, 1, 9}));
    // The last page holds rows 7 to 9, which take 60. A tail of 50 just fits into 110; one of 51
    // needs a fifth page with an empty body.
    sheet.pageInfo.common.tailHeight = 50;
    EXPECT_THAT(Bodies(sheet), SizeIs(4));
    sheet.pageInfo.common.tailHeight = 51;
    EXPECT_TRUE(Bodies(sheet).at(4).IsEmpty());
}

TEST(Pagination, RepeatsFrozenRowsCarriesOverAndCentres)
{
    Sheet sheet = SmallPages(1, 8);
    sheet.Lines(Axis::Row).SetFixed(1);
    sheet.pageInfo.printConjunctions = true;
    // The frozen row and each carry-over line take 20. Page 1 has only the lower line and 70 left
    // for 3 rows; page 2 has both lines and 50 left for 2; page 3 has only the upper one.
    EXPECT_THAT(Bodies(sheet), ElementsAre(R{1, 2, 1, 4}, R{1, 5, 1, 6}, R{1, 7, 1, 8}));
    const TPageDrawInfoList pages = Paginate(sheet);
    EXPECT_TRUE(!pages[0].topConjunction && !pages[2].bottomConjunction);
    EXPECT_EQ(pages[1].topConjunction, QRect(0, 20, 100, 20));
    EXPECT_EQ(pages[1].bottomConjunction, QRect(0, 80, 100, 20));

    // Four frozen rows take 80 of the 110, and the 30 left cannot hold a carry-over line together
    // with a row.
    sheet.Lines(Axis::Row).SetFixed(4);
    EXPECT_THAT([&] { Paginate(sheet); }, Raises("标题区过大，请重新调整参数后再次尝试。"));

    sheet = SmallPages(1, 2);
    sheet.pageInfo.centerHorizontally = sheet.pageInfo.centerVertically = sheet.pageInfo.printRowNumbers = true;
    // The row numbers add a column of 100, so the block is 200 by 40. Centred in 310 by 110 it
    // starts at 55 and 35.
    EXPECT_EQ(Paginate(sheet).at(0).Block(), QRect(55, 35, 200, 40));
}

class Printing : public WindowTest
{
protected:
    Printing()
    {
        page = DefaultPageInfo(DeviceMetrics::Measure(), PrinterPageSize(DeviceMetrics::Measure()));
        // The count includes the title row, so 91 gives the 90 data rows filled below.
        grid.SetCount(Axis::Row, 91);
        for (int row = 1; row <= 90; ++row)
            sheet[{1, row}].ForeText = Text("row{};", row);
    }

    // This refers into the sheet itself, so whatever a test sets here is what the next print,
    // preview or setup works with.
    TCommonPageInfo& page = sheet.pageInfo.common;
    GridPrinting& printing = window.Printing();
};

TEST_F(Printing, ARangeGivesItsSheetsWithTheirNumbersTitlesAndTails)
{
    page.footer.size = 20;
    // The macros are taken in either case, &P with &c here, and a doubled && prints a single &.
    page.footer.texts[1].content = "第 &P 页, 共 &c 页";
    page.footer.texts[2].content = "&D &T R&&D";
    page.header.texts[0].content = "no room for this";
    page.titles[0].content = "月报";
    page.titles[firstTail].content = "制表";
    page.tailHeight = 40;
    page.printAll = false;
    // The range counts from 0, so 1 to 2 are the second and third sheets. The title belongs to the
    // first sheet and the tail to the last, which is why sheet 2 has neither.
    page.fromPage = 1;
    page.toPage = 2;
    printing.Print();
    page.toPage = page.fromPage = 0;
    // The number printed on the first sheet becomes 5, while the range 0 to 0 still selects that
    // sheet.
    page.startPageNo = 5;
    printing.Print();

    ASSERT_THAT(desk.printers.jobs, SizeIs(2));
    const QStringList sheets = PdfText(desk.printers.jobs[0]).remove(u' ').split(u'\f', Qt::SkipEmptyParts);
    ASSERT_THAT(sheets, ElementsAre(Contains("第2页,共3页"), Contains("第3页,共3页")));
    EXPECT_THAT(sheets[0], testing::AllOf(Contains("2026年03月11日10:00R&D"), Not(Contains("row1;")),
                                          Not(Contains("月报")), Not(Contains("制表")), Not(Contains("room"))));
    EXPECT_THAT(sheets[1], testing::AllOf(Contains("row90;"), Contains("制表")));
    EXPECT_THAT(PdfText(desk.printers.jobs[1]).remove(u' '),
                testing::AllOf(Contains("月报"), Contains("row1;"), Contains("第5页")));
    EXPECT_EQ(desk.printers.Current()->docName(), "Marlox ZTGrid 打印任务");
}

TEST_F(Printing, WithoutAPrinterOrWithoutRoomNothingStarts)
{
    page.titleHeight = 2000;
    EXPECT_THAT([&] { printing.PrintPreview(); }, Raises("标题区过大"));
    EXPECT_THAT([&] { printing.Print(); }, Raises("标题区过大"));

    desk.printers.installed = false;
    // The title is still too high, yet a message appears instead of the error, so the printer is
    // checked before the pages are cut.
    printing.Print();
    printing.PrintPreview();
    printing.PageSetup();
    EXPECT_FALSE(printing.PrinterSetup());
    EXPECT_EQ(desk.Messages(), QStringList(4, "本机没有安装打印机。"));
    EXPECT_THAT(desk.printers.jobs, IsEmpty());
    EXPECT_EQ(PrinterPageSize(DeviceMetrics::Measure()), QSize(794, 1122));
}

TEST_F(Printing, ThePreviewTurnsPagesZoomsAndFollowsThePageSetup)
{
    sheet.pageInfo.printConjunctions = sheet.pageInfo.printColTitles = sheet.pageInfo.printRowNumbers = true;
    page.header = {.size = 28, .gap = 8, .lineWidth = 1, .texts = {THeader{.content = "&D"}}};
    page.titles[0].content = "月报";
    desk.OnDialog([&](QDialog& preview) {
        auto* box = Find<TZTPreviewBox>(&preview, "PreviewBox");
        const auto status = [&] { return TextOf(&preview, "lblPageNo") + TextOf(&preview, "lblPageCount"); };
        Screenshot(&preview, "reportgrid_preview");
        EXPECT_EQ(box->Zoom(), 50);
        EXPECT_FALSE(Find(&preview, "btnPrior")->isEnabled());
        Click(&preview, "btnNext");
        // Two more steps from page 2 would pass the end, so the second one has to stay on page 3.
        Press(&preview, Qt::Key_PageDown);
        Press(&preview, Qt::Key_PageDown);
        EXPECT_EQ(status(), "第 3 页共 3 页");

        // Page widgets are named from 0, so page1 is the second page.
        QWidget* second = Find(&preview, "page1");
        QTest::mouseClick(second, Qt::LeftButton);
        EXPECT_EQ(status(), "第 2 页共 3 页");
        // A click on the page that is already current shows it alone at full size; the extra 4
        // pixels in its width are the frame.
        QTest::mouseClick(second, Qt::LeftButton);
        Screenshot(&preview, "reportgrid_preview_single");
        EXPECT_EQ(second->width(), page.pageWidth + 4);
        EXPECT_FALSE(Find(&preview, "page0")->isVisible());
        Press(&preview, Qt::Key_Return);
        QWheelEvent wheel({}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(second, &wheel);
        EXPECT_EQ(second->width(), qRound(page.pageWidth * 0.4) + 4);

        // Registered inside the first handler because the setup dialog opens while the preview is
        // still running.
        desk.OnDialog([](QDialog& setup) {
            Type(&setup, "SEditScale", "50");
            Click(&setup, "btnOk");
        });
        Click(&preview, "btnPageSetup");
        // At half scale the sheet needs 2 pages instead of 3, and the preview goes back to the
        // first.
        EXPECT_EQ(status(), "第 1 页共 2 页");
        Click(&preview, "btnExit");
    });
    printing.PrintPreview();

    // A new preview takes up the zoom at which the last one was left.
    desk.OnDialog([](QDialog& preview) { EXPECT_EQ(Find<QComboBox>(&preview, "cboZoom")->currentText(), "40%"); });
    printing.PrintPreview();
}

TEST_F(Printing, TheOverviewFillsRowsAndCentresALonePage)
{
    TZTPreviewBox box;
    box.SetSettings({.pageWidth = 800, .pageHeight = 1000});
    // A zoom of 5 is raised to 10, as the page size of 84 by 104 below shows: 80 by 100 and a
    // frame of 4.
    box.SetZoom(5);
    box.resize(400, 500);
    box.show();
    Settle();
    const QPoint offCentre = Find(&box, "page0")->geometry().center() - box.viewport()->rect().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    box.SetPageCount(7);
    // With gaps of 20 a page takes 104 across, so 3 fit into 400. The seventh page therefore
    // starts the third row, two steps of 104 + 20 = 124 down.
    EXPECT_EQ(Find(&box, "page6")->geometry(), QRect(20, 20 + 2 * 124, 84, 104));
}

TEST_F(Printing, PageSetupWritesBackOnlyOnAValidOk)
{
    const TZTGridPageInfo before = sheet.pageInfo;
    desk.OnDialog([&](QDialog& dialog) {
        Screenshot(&dialog, "reportgrid_setup_page");
        // A first page after the last is refused with a message and the dialog stays open, so it
        // can still be cancelled.
        Type(&dialog, "SEditFromPage", "3");
        Type(&dialog, "SEditToPage", "2");
        Click(&dialog, "btnOk");
        EXPECT_EQ(desk.LastMessage(), "起始页不能大于终止页。");
        ChoosePage(&dialog, "页边距");
        Click(&dialog, "btnCancel");
    });
    printing.PageSetup();
    EXPECT_TRUE(sheet.pageInfo == before);

    // These are the answers for the font and colour prompts that the buttons in the handler open.
    desk.prompts.fonts = {QFont("黑体", 14, QFont::Bold)};
    desk.prompts.colors = {Qt::red};
    desk.OnDialog([&](QDialog& dialog) {
        Screenshot(&dialog, "reportgrid_setup_margins");
        EXPECT_EQ(Find<QSpinBox>(&dialog, "SEditTMargin")->value(), 25);
        Type(&dialog, "SEditFooterSize", "6");
        ChoosePage(&dialog, "页面");
        Click(&dialog, "ImageHorzPrint");
        ChoosePage(&dialog, "页眉/页脚");
        Find<QComboBox>(&dialog, "CbxFooterType")->setCurrentIndex(2);
        Type(&dialog, "EditHeaderRight", "on ");
        Click(&dialog, "BtnInsertDate");
        Click(&dialog, "BtnHeaderFont");
        Screenshot(&dialog, "reportgrid_setup_headers");
        ChoosePage(&dialog, "标题/结尾");
        Find<QListWidget>(&dialog, "LbxTailType")->setCurrentRow(2);
        QTest::keyClicks(Find(&dialog, "MemoTailContent"), "ab\rc");
        Type(&dialog, "SEditTailDistance", "3");
        Click(&dialog, "BtnTailColor");
        Screenshot(&dialog, "reportgrid_setup_titles");
        ChoosePage(&dialog, "表格");
        Click(&dialog, "RBtnVertSplit");
        Type(&dialog, "EditTopConjunction", "a承接上一页");
        Screenshot(&dialog, "reportgrid_setup_grid");
        Click(&dialog, "btnOk");
    });
    printing.PageSetup();

    TZTGridPageInfo expected = before;
    expected.splitAcrossFirst = false;
    // The last character typed is over the field's limit and is dropped.
    expected.topConjunction = "a承接上一";
    TCommonPageInfo& common = expected.common;
    std::swap(common.pageWidth, common.pageHeight);
    common.orientation = Orientation::Landscape;
    common.paperSize = 9;
    // The 6 typed for the footer is stored as 24, and the 3 for the tail distance as 12.
    common.footer = {.size = 24, .gap = 20, .lineWidth = 1};
    common.footer.texts[1].content = "第 &P 页, 共 &C 页";
    common.header.texts[2] = {{14, fsBold, clBlack, "黑体"}, "on &D"};
    // The line break typed into the tail is not kept, which leaves "abc". Colours hold red in the
    // lowest byte, so red is 0x0000FF.
    common.titles[9] = {12, {.size = 24, .color = 0x0000FF}, "abc"};
    EXPECT_TRUE(sheet.pageInfo == expected);
}

TEST_F(Printing, APaperOfTheReportsOwnSurvivesThePrintersDialog)
{
    page.orientation = Orientation::Landscape;
    page.pageWidth = 900;
    page.pageHeight = 500;
    desk.OnDialog([](QDialog& dialog) {
        Click(&dialog, "btnPrinter");
        Click(&dialog, "btnOk");
    });
    printing.PageSetup();
    // A paper of its own measures is marked by size 256, and its 900 by 500 must not be replaced
    // by those of the printer's paper.
    EXPECT_EQ(std::tuple(page.paperSize, page.pageWidth, page.pageHeight), std::tuple(256, 900, 500));
}

/// A grid's dialogs, each open when the window of the grid is closed under it; some are opened from a first dialog.
TEST_F(DeskTest, TheGridsDialogsGoWithItsWindow)
{
    const std::tuple<const char*, const char*, std::function<void(TZTGrid&)>> cases[] = {
        {"preview", nullptr, [](TZTGrid& grid) { grid.Printing().PrintPreview(); }},
        {"page setup", nullptr, [](TZTGrid& grid) { grid.Printing().PageSetup(); }},
        {"page setup of the preview", "btnPageSetup", [](TZTGrid& grid) { grid.Printing().PrintPreview(); }},
        {"cell format", nullptr, [](TZTGrid& grid) { grid.ShowCellPropDialog(); }},
        {"row", nullptr, [](TZTGrid& grid) { grid.ShowRowInfoDialog(1); }},
    };
    for (const auto& [name, opener, open] : cases) {
        // The pointer turns null when the window is destroyed, which is what the check at the end
        // relies on.
        const QPointer<TZTGrid> window = new TZTGrid;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Model().Load(Sheet(3, 3));
        window->Model().sheet.pageInfo.common =
            DefaultPageInfo(DeviceMetrics::Measure(), PrinterPageSize(DeviceMetrics::Measure()));
        window->show();
        Activate(window);
        // Where the dialog is opened from a first one, the first handler only clicks the button,
        // and the next dialog is the one under which the window closes.
        if (opener)
            desk.OnDialog([opener](QDialog& first) { Click(&first, opener); });
        desk.OnDialog([&](QDialog&) {
            window->close();
            Settle();
        });
        // Returns only after the window is gone, so the code that opened the dialog must not touch
        // the grid afterwards.
        open(*window);
        EXPECT_FALSE(window) << name;
    }
}

} // namespace
} // namespace reportgrid
