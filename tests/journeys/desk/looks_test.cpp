/*
 * Opens the workbench on its demo contents and checks what a user would see there: rows, room,
 * whole texts and sensible column widths. The page walk resizes and zooms the main window, opens
 * each listed screen and passes each of its pages to the static checks of the fixture. The list
 * walk comes last for a page, because it clicks rows and switches panes, while the row count, the
 * clipping check and the screenshot need the page as it was opened. Two further tests cover the
 * layout dialog and the symbols exported by the built library.
 */
#include "platform/host/library.h"
#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/page_control.h"
#include "support/desk.h"
#include "support/grid_user.h"
#include "workbench/app/screens.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QTreeWidget>

namespace {

class DemoDesk : public DeskTest
{
protected:
    DemoDesk() : DeskTest(Desk::Contents::Demo) {}

    // The room is the size given to the whole main window, and a screen that needs exactly that
    // much still passes.
    static void ExpectNothingClipped(const QWidget* screen, QSize room)
    {
        EXPECT_LE(screen->minimumSizeHint().width(), room.width());
        EXPECT_LE(screen->minimumSizeHint().height(), room.height());
        for (const QWidget* control : screen->findChildren<QWidget*>()) {
            // A widget without a text property yields an invalid variant, hence an empty string,
            // and is skipped. The casts further down leave only labels and buttons, since an input
            // field may rightly hold more text than it shows.
            const QString text = control->property("text").toString();
            if (!control->isVisible() || text.isEmpty()
                || !(qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)))
                continue;
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << text.toStdString();
            EXPECT_THAT(text, Not(Contains("@")));
        }
    }

    /// A text cut in one column while another has half of its width to spare.
    static void ExpectNoCutBesideRoom(const TDBGridEh* grid)
    {
        const QFontMetrics metrics(grid->font());
        struct Shown
        {
            QString field;
            int width;
            int cells; ///< what the widest of them needs
            int title;
        };
        QList<Shown> shown;
        for (const GridColumn& column : grid->GetColumns()) {
            const int index = grid->IndexOf(0, column.field).column();
            if (!grid->IsColumnVisible(column.field) || grid->isColumnHidden(index))
                continue;
            int cells = 0;
            // All records are measured, including those scrolled out of sight, so one long name
            // far down the list is enough to count the column as cut.
            for (int row = 0; row < grid->DataSet()->RecordCount(); ++row) {
                const QString text = grid->DisplayText(column.field, grid->DataSet()->At(row));
                cells = std::max(cells, datagrid::CellWidth(metrics, text));
            }
            // Only the last part of a caption counts: for "A|B" the width of "B" is measured.
            shown << Shown{column.field, grid->columnWidth(index), cells,
                           datagrid::CellWidth(metrics, column.caption.section(u'|', -1))};
        }
        // Example: a column needing 120 has 80, so it is cut. A neighbour 100 wide then fails if
        // its widest text or title needs 50, as 2 * 50 is not above 100, and passes from 51 on. A
        // cut column compared with itself passes, because it needs more than its width.
        for (const Shown& cut : shown)
            for (const Shown& other : shown)
                if (cut.cells > cut.width)
                    EXPECT_GT(2 * std::max(other.cells, other.title), other.width)
                        << grid->objectName().toStdString() << ": " << cut.field.toStdString() << " is cut while "
                        << other.field.toStdString() << " stands half empty";
    }

    /// Walks the rows of each list, and shows each page of the panes below it.
    static void ExpectEveryListToShowItsNames(QWidget* screen)
    {
        // Collected anew on each call, because switching a page changes which grids are visible.
        const auto visibleGrids = [screen] {
            QList<TDBGridEh*> grids;
            for (TDBGridEh* grid : screen->findChildren<TDBGridEh*>())
                if (grid->isVisible())
                    grids << grid;
            return grids;
        };
        const auto checkPanes = [&] {
            for (const TDBGridEh* grid : visibleGrids())
                ExpectNoCutBesideRoom(grid);
            // A page control placed directly on the screen holds the pages that the calling test
            // walks itself; turning it here would leave the page under test. The other panes end
            // on the last page shown.
            for (TPageControl* pane : screen->findChildren<TPageControl*>())
                for (int page = 0; pane->isVisible() && pane->parentWidget() != screen && page < pane->count(); ++page)
                    if (pane->isTabVisible(page) && pane->currentIndex() != page) {
                        pane->setCurrentIndex(page);
                        Settle();
                        for (const TDBGridEh* grid : visibleGrids())
                            ExpectNoCutBesideRoom(grid);
                    }
        };
        // The record count is read again on each pass, since a click may change the list, and the
        // walk stops after twelve rows to bound the time.
        for (TDBGridEh* grid : visibleGrids())
            for (int row = 0; row < std::min(grid->DataSet()->RecordCount(), 12); ++row) {
                try {
                    ClickRow(grid, row);
                } catch (const Error&) {
                    break; // a list of check boxes only, or hidden behind another
                }
                checkPanes();
            }
    }

    static int ListedRows(const QWidget* screen)
    {
        int rows = 0;
        for (const TDBGridEh* grid : screen->findChildren<TDBGridEh*>())
            rows += grid->isVisible() ? grid->DataSet()->RecordCount() : 0;
        return rows;
    }
};

TEST_F(DemoDesk, EveryPageHasRowsAndFitsSmallAndLargeScreens)
{
    desk.frame.skin = true;
    // At least one element must spell out its type, as the first does; the bare braces after it
    // are converted to that pair.
    for (const auto& [room, zoom] : {std::pair(QSize(1024, 660), 100),
                                     {{1366, 660}, 100},
                                     {{1366, 660}, 125},
                                     {{1920, 970}, 100},
                                     {{1920, 970}, 125}}) {
        desk.frame.zoom = zoom;
        desk.frame.MainWindow()->resize(room);
        for (const auto& entry : workbench::screens) {
            QWidget* screen = desk.OpenScreen(entry.exportName);
            ASSERT_TRUE(screen);
            // Searching direct children only keeps a nested pane from being taken for the screen's
            // pages. A screen without pages gives null, and the loop below then runs once.
            const auto* pages = screen->findChild<TPageControl*>(QString(), Qt::FindDirectChildrenOnly);
            for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
                // The height is left out of the name because width and zoom already tell the five
                // combinations apart.
                const QString name = Join("-", entry.exportName, page, room.width(), zoom);
                SCOPED_TRACE(name.toStdString());
                if (page > 0)
                    ChoosePage(screen, pages->tabText(page));
                EXPECT_GT(ListedRows(screen), 0);
                ExpectNothingClipped(screen, room);
                Screenshot(screen, name);
                ExpectEveryListToShowItsNames(screen);
            }
            screen->close();
        }
    }
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(DemoDesk, TheLayoutDialogNamesItsListAndShowsItsNamesWhole)
{
    QWidget* screen = desk.OpenScreen("DoViewSwaptionRealDeal");
    ASSERT_TRUE(screen);
    // Each entry holds the tab to choose, the grid's object name and the name expected in the
    // dialog title. A null tab means that no page has to be chosen first.
    const std::tuple<const char*, const char*, const char*> grids[] = {
        {nullptr, "DBGridEh", "利率期权成交管理"},
        {"指令信息", "dbgdInstrInfo", "指令信息"},
        {"自动匹配信息", "dbgdAutoMatchInfo", "自动匹配信息"},
    };
    for (const auto& [page, grid, name] : grids) {
        if (page)
            ChoosePage(screen, page);
        // The same button serves all three lists, so the focus has to be on the wanted one before
        // the click.
        Find(screen, grid)->setFocus();
        desk.OnDialog([name = QString(name)](QDialog& chooser) {
            Screenshot(&chooser, "layout-" + name);
            EXPECT_EQ(chooser.windowTitle(), "布局设置 - " + name);
            // Held through the base class because QTreeView makes sizeHintForColumn protected,
            // while QAbstractItemView has it public.
            const QAbstractItemView* names = Find<QTreeWidget>(&chooser, "lstColumns");
            EXPECT_GE(static_cast<const QTreeWidget*>(names)->columnWidth(0), names->sizeHintForColumn(0))
                << name.toStdString();
        });
        Click(screen, "btnLayOut");
    }
}

TEST_F(DemoDesk, TheLibraryExportsItsSixteenFunctionsAndItsEntry)
{
    QProcess symbols;
    symbols.start("nm", {"--dynamic", "--defined-only", "--format=just-symbols", LibraryPath("derivdesk")});
    ASSERT_TRUE(symbols.waitForFinished(-1));
    // The match is exact in both directions: a symbol exported by accident fails the test just as
    // a missing one does. The order in which nm prints them does not matter.
    EXPECT_THAT(QString(symbols.readAll()).split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre("LibraryProc", "DoCDBTrade", "DoViewCDBRealDeal",
                                              "DoViewSwaptionRealDeal", "SwaptionDeal", "ProfitSwapDeal", "InstrDirect",
                                              "InstrModify", "InstrCancel", "InsertTmpDailyStock", "GetTmpStockSQL",
                                              "MsgIsDeal_5_50054", "MsgIsDeal_9_50054", "MsgIsDeal_10_50054",
                                              "MsgIsDeal_11_50054", "MsgIsDeal_318_50054", "MsgIsDeal_319_50054"));
}

} // namespace
