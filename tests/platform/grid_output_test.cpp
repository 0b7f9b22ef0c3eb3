/*
 * Exports and prints the fixture's deals and reads the results back from outside the grid: a
 * Python script opens the workbooks, text files are read raw, and printed jobs are turned into
 * text. Some tests break an export off midway, by a cancelled progress dialog or a vanishing
 * window, through a column's display function that acts at deal 2500. They then expect the earlier
 * file unchanged. The page breaking is tested by itself on plain numbers.
 */
#include "grid_fixture.h"
#include "platform/host/guard.h"
#include "platform/widgets/grid/grid_printer.h"
#include "platform/widgets/grid/page_breaks.h"

namespace {

class GridOutput : public GridTest
{
protected:
    /// A line for each row, as an independent reader sees it: each cell's kind and value.
    static QStringList WorkbookLines(const QString& path)
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {"-X", "utf8", "-c", R"(
import openpyxl, sys
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():
    print(' '.join(f'{c.data_type}:{c.value}' for c in row if c.value is not None)))",
                                          path});
        reader.waitForFinished(-1);
        // A failure in the script shows up as text on its error output, which must therefore be
        // empty.
        EXPECT_EQ(reader.readAllStandardError().toStdString(), "");
        return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    static QString Contents(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    TPrintDBGridEh printer{.grid = grid, .title = "成交查询", .pageFooter = {"打印人:林晓舟", "第&[page]/&[pages]页"}};
};

TEST_F(GridOutput, ExportsCodesAsTextsAndAmountsAsNumbers)
{
    deals.Load(Deals(2));
    // A text that begins like a formula stays a text in the workbook and gets a leading apostrophe
    // in the text file.
    deals.Set("vc_remark", "=1+1");
    deals.Set(deals.At(1), "vc_remark", "甲\t\"乙\"");
    // Nineteen digits are more than a double can hold exactly, so the workbook gets this number as
    // a text.
    deals.Set(deals.At(1), "l_no", qint64(1'234'567'890'123'456'789));
    grid->SetColumnVisible("b_lock", false);
    grid->SetColumnVisible("en_offer", false);

    EXPECT_FALSE(grid->SaveGrid("成交"));
    desk.prompts.files << desk.Path("成交.xlsx");
    ASSERT_TRUE(grid->SaveGrid("成交"));
    EXPECT_THAT(WorkbookLines(grid->GetSaveFileName()),
                ElementsAre("s:成交序号 s:证券代码 s:日期 s:报价 买价 s:金额 s:备注",
                            "n:1 s:001 s:2026-03-11 n:100.5 n:1000.25 s:=1+1",
                            "s:1234567890123456789 s:002 s:2026-03-11 n:100.5 n:2000.25 s:甲\t\"乙\"",
                            "s:2条 n:3000.5"));

    // The text file has the amounts as displayed, 100.5000 and 1,000.25, where the workbook has
    // the bare numbers. Quotes are doubled inside a quoted cell.
    ASSERT_TRUE(grid->SaveGridAs(desk.Path("成交.txt")));
    EXPECT_THAT(Contents(desk.Path("成交.txt")), Contains("\r\n1\t001\t2026-03-11\t100.5000\t1,000.25\t'=1+1\r\n"));
    EXPECT_THAT(Contents(desk.Path("成交.txt")), Contains("\t\"甲\t\"\"乙\"\"\"\r\n"));
}

TEST_F(GridOutput, AFailedOrStoppedExportLeavesTheEarlierFile)
{
    const QString path = desk.Path("deals.xlsx");
    deals.Load(Deals(1));
    ASSERT_TRUE(grid->SaveGridAs(path));
    const QString earlier = Contents(path);

    const QByteArray temporaryFolder = QDir::tempPath().toUtf8();
    // The path names a file, so no temporary file can be made beneath it. The old value is put
    // back before the next export needs the folder.
    qputenv("TMPDIR", path.toUtf8()); // no folder
    EXPECT_FALSE(grid->SaveGridAs(path));
    qputenv("TMPDIR", temporaryFolder);
    EXPECT_THAT(desk.Messages(), ElementsAre(Contains("deals.xlsx]失败")));

    deals.Load(Deals(5000));
    const auto stopHalfWay = [&](const Value& number) {
        if (auto* progress = grid->findChild<QProgressDialog*>(); progress && number == Value(2500))
            progress->cancel();
        return number.AsString();
    };
    grid->SetColumns({{"l_no", "序号", stopHalfWay}});
    EXPECT_FALSE(grid->SaveGridAs(path));
    EXPECT_THAT(desk.Messages(), SizeIs(1));
    EXPECT_TRUE(Contents(path) == earlier);
}

TEST_F(GridOutput, AnExportStopsWhenItsWindowGoesUnderIt)
{
    // The window goes while the progress processes events: closed by a message, deleted outright, or held as a
    // screen's is until the guarded call returns. Qt goes on with the progress after those events, so the progress
    // must not go along with the window.
    const struct
    {
        const char* file;
        void (*remove)(QWidget* window);
    } cases[] = {
        {"deals.xlsx", [](QWidget* window) { window->close(); }},
        {"deals.txt", [](QWidget* window) { delete window; }},
        {"held.txt", DeleteAfterGuardedCalls},
    };
    deals.Load(Deals(9000));
    for (const auto& [file, remove] : cases) {
        const QString path = desk.Path(file);
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();

        auto* screen = new QWidget;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<QWidget> alive = screen;
        bool windowGoing = false;
        bool progressWentWithWindow = false;
        // QObject emits destroyed before it deletes its children. The flag is thus true from then
        // until the marker child, added last, goes, and a progress dialog that dies in between was
        // deleted along with the window.
        QObject::connect(screen, &QObject::destroyed, [&] { windowGoing = true; });
        TDBGridEh* exported = nullptr;
        QPointer<QProgressDialog> progress;
        const auto removeUnderWay = [&, remove](const Value& number) {
            if (number == Value(2500)) {
                progress = exported->findChild<QProgressDialog*>();
                QObject::connect(progress, &QObject::destroyed, [&] { progressWentWithWindow = windowGoing; });
                // A zero timer runs the removal when events are next processed, not inside this
                // function, which the grid is still calling.
                QTimer::singleShot(0, screen, [screen, remove] { remove(screen); });
            }
            return number.AsString();
        };
        exported = new TDBGridEh(&deals, {{"l_no", "序号", removeUnderWay}});
        screen->setLayout(new QVBoxLayout);
        screen->layout()->addWidget(exported);
        // The window's last child, so the last to go with it.
        QObject::connect(new QObject(screen), &QObject::destroyed, [&] { windowGoing = false; });
        screen->show();

        bool written = true;
        Guarded([&] { written = exported->SaveGridAs(path); });
        // A deleteLater takes effect in an event loop; none runs here, so the pending deletions
        // are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(written) << file;
        EXPECT_FALSE(alive) << file;
        EXPECT_FALSE(progress) << file;
        EXPECT_FALSE(progressWentWithWindow) << file;
        EXPECT_TRUE(Contents(path) == "earlier") << file;
    }
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(GridOutput, PrintsEveryRowOnceUnderARepeatedHeader)
{
    deals.Load(Deals(120));
    printer.centered = true;
    printer.Print();
    ASSERT_THAT(desk.printers.jobs, SizeIs(1));
    const QString text = PdfText(desk.printers.jobs[0]);
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_THAT(pages, SizeIs(3));
    EXPECT_THAT(pages, testing::Each(testing::AllOf(Contains("证券代码"), Contains("买入开仓"), Contains("林晓舟"))));
    // The total is 1000 * 7260 + 120 * 0.25 = 7,260,030.00, where 7260 is the sum of 1 to 120. It
    // does not end in 000.25, so the count below finds just the rows.
    EXPECT_THAT(QString(pages[2]).remove(u' '), testing::AllOf(Contains("第3/3页"), Contains("7,260,030.00")));
    EXPECT_EQ(text.count("成交查询"), 1);
    EXPECT_EQ(text.count(",000.25"), 120);
    EXPECT_THAT(text, Not(Contains("锁定")));

    desk.printers.installed = false;
    printer.Print();
    EXPECT_THAT(desk.Messages(), ElementsAre(Contains("没有安装打印机")));
}

TEST_F(GridOutput, ThePreviewPrintsWhatItShowed)
{
    deals.Load(Deals(30));
    // Forty wide characters push the table onto a second page until it is fitted to the width.
    deals.Set("vc_remark", QString(40, u'注'));
    desk.OnDialog([&](QDialog& preview) {
        EXPECT_EQ(TextOf(&preview, "lblPage"), "第1页，共2页");
        Click(&preview, "btnNext");
        Click(&preview, "chkFitWidth");
        EXPECT_EQ(TextOf(&preview, "lblPage"), "第1页，共1页");
        Screenshot(&preview, "grid_preview");
        // The data set is closed before printing, so the print has to come from what the preview
        // already holds.
        deals.Close();
        Click(&preview, "btnPrint");
    });
    printer.Preview();
    ASSERT_THAT(desk.printers.jobs, SizeIs(1));
    const QString text = PdfText(desk.printers.jobs[0]);
    EXPECT_EQ(text.count(u'\f'), 1);
    EXPECT_EQ(text.count(u'注'), 41);
    EXPECT_THAT(text, Contains("30,000.25"));
}

TEST(PageBreaks, LoseNothingHoweverSmallThePage)
{
    using namespace datagrid;
    // The number after the widths is the count of lines. In the first three cases a line is 10
    // high and a page 100 wide, with room for 30 on the first page and 40 on later ones, so seven
    // lines break into 3 and 4. A column of 300 gets a page to itself, while 20 and 80 fill one
    // exactly. With no lines there is still one page, and where nothing fits, a page still takes
    // one line.
    const struct
    {
        TableExtent table;
        QList<PagePart> pages;
    } cases[] = {
        {{{50, 50}, 0, 10, 100, 30, 40}, {{{0, 0}, {0, 2}}}},
        {{{50, 50}, 7, 10, 100, 30, 40}, {{{0, 3}, {0, 2}}, {{3, 4}, {0, 2}}}},
        {{{50, 300, 20, 80}, 1, 10, 100, 30, 40}, {{{0, 1}, {0, 1}}, {{0, 1}, {1, 1}}, {{0, 1}, {2, 2}}}},
        {{{50}, 2, 10, 1, -5, 0}, {{{0, 1}, {0, 1}}, {{1, 1}, {0, 1}}}},
    };
    for (const auto& [table, pages] : cases)
        EXPECT_EQ(BreakIntoPages(table), pages) << table.lines;
}

} // namespace
