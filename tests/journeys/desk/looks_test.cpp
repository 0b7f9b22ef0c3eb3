#include "platform/host/library.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/page_control.h"
#include "support/desk.h"
#include "support/user.h"
#include "workbench/app/screens.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>

namespace {

class DemoDesk : public DeskTest
{
protected:
    DemoDesk() : DeskTest(Desk::Contents::Demo) {}

    static void ExpectNothingClipped(const QWidget* screen, QSize room)
    {
        EXPECT_LE(screen->minimumSizeHint().width(), room.width());
        EXPECT_LE(screen->minimumSizeHint().height(), room.height());
        for (const QWidget* control : screen->findChildren<QWidget*>()) {
            const QString text = control->property("text").toString();
            if (!control->isVisible() || text.isEmpty()
                || !(qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)))
                continue;
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << text.toStdString();
            EXPECT_THAT(text, Not(Contains("@")));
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
    for (const auto& [room, zoom] :
         {std::pair(QSize(1366, 660), 100), {{1366, 660}, 125}, {{1920, 970}, 100}, {{1920, 970}, 125}}) {
        desk.frame.zoom = zoom;
        desk.frame.MainWindow()->resize(room);
        for (const auto& entry : workbench::screens) {
            QWidget* screen = desk.OpenScreen(entry.exportName);
            ASSERT_TRUE(screen);
            const auto* pages = screen->findChild<TPageControl*>(QString(), Qt::FindDirectChildrenOnly);
            for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
                const QString name = Join("-", entry.exportName, page, room.width(), zoom);
                SCOPED_TRACE(name.toStdString());
                if (page > 0)
                    ChoosePage(screen, pages->tabText(page));
                EXPECT_GT(ListedRows(screen), 0);
                ExpectNothingClipped(screen, room);
                Screenshot(screen, name);
            }
            screen->close();
        }
    }
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(DemoDesk, TheLibraryExportsItsSixteenFunctionsAndItsEntry)
{
    QProcess symbols;
    symbols.start("nm", {"--dynamic", "--defined-only", "--format=just-symbols", LibraryPath("derivdesk")});
    ASSERT_TRUE(symbols.waitForFinished(-1));
    EXPECT_THAT(QString(symbols.readAll()).split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre("LibraryProc", "DoCDBTrade", "DoViewCDBRealDeal",
                                              "DoViewSwaptionRealDeal", "SwaptionDeal", "ProfitSwapDeal", "InstrDirect",
                                              "InstrModify", "InstrCancel", "InsertTmpDailyStock", "GetTmpStockSQL",
                                              "MsgIsDeal_5_50054", "MsgIsDeal_9_50054", "MsgIsDeal_10_50054",
                                              "MsgIsDeal_11_50054", "MsgIsDeal_318_50054", "MsgIsDeal_319_50054"));
}

} // namespace
