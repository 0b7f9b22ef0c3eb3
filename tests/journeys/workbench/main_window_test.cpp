/*
 * Shows the workbench's main window, notice pane and prompts in the test process and works them as
 * a user would, with clicks, keys and typed text. DeskTest supplies the desk, which records
 * messages and holds the script for the next dialog. Such a script has to be given before the call
 * that opens the dialog, since that call returns only when the dialog is gone. Widgets that may be
 * deleted meanwhile are held in QPointers, which turn null and so show that a window went.
 */
#include "platform/host/deal_entry_library.h"
#include "platform/host/library.h"
#include "platform/widgets/grid/column_chooser.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/grid/grid_printer.h"
#include "support/confirmation_user.h"
#include "support/desk.h"
#include "support/swap_desk.h"
#include "support/user.h"
#include "workbench/app/dialog_prompts.h"
#include "workbench/app/main_window.h"
#include "workbench/app/notice_pane.h"
#include "workbench/app/screens.h"

#include <QTest>

namespace {

// Asks through the exported function, looked up by name in the executable, and turns the handle
// back into a widget.
QWidget* ActiveForm()
{
    return WindowOf(Library::Executable().Find<WindowHandle()>("GetActiveFormHandle")());
}

class WorkbenchWindow : public DeskTest
{
protected:
    // The window must be shown and active before a test begins: the tests ask which form is in
    // front and click on its menu.
    WorkbenchWindow() : DeskTest(Desk::Contents::Demo)
    {
        window.show();
        Activate(&window);
    }

    // Built on the desk that the base class owns, so it is destroyed before that desk.
    workbench::MainWindow window{desk.Workbench()};
};

TEST_F(WorkbenchWindow, OpensEachScreenOfTheModuleOnceAndClosesThemWithItself)
{
    EXPECT_EQ(TextOf(&window, "lblOperator"), "操作员: 1001 林晓舟");
    EXPECT_EQ(window.windowTitle(), "银行间衍生品交易台 - 1001 林晓舟");
    EXPECT_EQ(TextOf(&window, "lblBusinessDate"), "业务日期: 2026-03-11");

    // Null once a window is deleted, which the last check of this test relies on.
    QList<QPointer<QWidget>> opened;
    for (const workbench::ScreenEntry& entry : workbench::screens) {
        // An entry whose export the module lacks cannot be opened and is passed over.
        if (!desk.Module().Has(entry.exportName))
            continue;
        Click(&window, QString("mnu") + entry.exportName);
        opened << ActiveForm();
        EXPECT_NE(opened.last(), &window) << entry.exportName;
        // Asking for a screen that is already open must give the same window, not a second one.
        EXPECT_EQ(window.OpenScreen(entry.exportName), opened.last()) << entry.exportName;
        // The menu item reads as the window that it opens; that of the bond forward desk adds what is done on it.
        EXPECT_TRUE(
            Find<QAction>(&window, QString("mnu") + entry.exportName)->text().startsWith(opened.last()->windowTitle()))
            << opened.last()->windowTitle().toStdString();
        Screenshot(&window, QString("workbench_") + entry.exportName);
    }
    // A notice to everybody while all the screens are open: it has to appear in the list once, and
    // no screen may answer it with a message.
    SendMsg({.MsgType = "14", .MsgContent = "与这些窗口无关", .receiver = TvxMsg::everybody});
    window.PollNotices();
    Settle();
    EXPECT_EQ(Find<QTreeWidget>(&window, "lstNotices")->topLevelItemCount(), 1);
    EXPECT_THAT(desk.Messages(), IsEmpty());

    EXPECT_TRUE(window.close());
    Settle();
    EXPECT_THAT(opened, testing::Each(nullptr));
}

// The screens show an instruction's price to four decimals, and the confirmation checks against the stored one.
TEST_F(WorkbenchWindow, TheInstructionWindowTakesThePriceToTheDecimalsThatItShows)
{
    // Given before the click on the menu below, which does not return until the instruction window
    // is closed.
    desk.OnDialog([](QDialog& dialog) {
        Enter(&dialog, "cbbCombi", "0101");
        Enter(&dialog, "cbbContract", "CDB3_M1");
        Enter(&dialog, "cbbDirection", "V");
        Enter(&dialog, "edtAmount", "100000");
        // Once the field is left, it shows the price that the instruction will take.
        for (const auto& [typed, shown] : std::initializer_list<std::pair<QString, QString>>{
                 {"", ""}, {"100.5", "100.5000"}, {"99.99995", "100.0000"}, {"100.123456", "100.1235"}}) {
            // An empty price stays empty, and 99.99995 rounds up to 100.0000. The last price typed
            // is the one placed, so 100.123456 has to stay last: the stored price is compared with
            // its rounded form, 100.1235.
            Enter(&dialog, "edtPrice", typed);
            EXPECT_EQ(TextOf(&dialog, "edtPrice"), shown) << typed.toStdString();
        }
        Click(&dialog, "btnPlace");
    });
    Click(&window, "mnuPlaceInstruction");
    EXPECT_THAT(desk.LastMessage(), Contains("下达当日指令成功"));
    EXPECT_EQ(desk.Fetch("select en_price1 from tinstructionstock where l_daily_instruction_no = 1001"), 100.1235);

    // The price is left as Take() filled it in. Had the instruction kept 100.123456, the 100.1235
    // on the screen would differ from it, and the deal could not be relied on to pass the check.
    const ConfirmationUser dealer{window.OpenScreen("DoCDBTrade")};
    dealer.Take(1001);
    EXPECT_EQ(TextOf(dealer.screen, "edtNetPrice"), "100.1235");
    Type(dealer.screen, "edtAmount", "40000");
    Click(dealer.screen, "btnDeal");
    EXPECT_THAT(desk.Messages(), HasLine("确认操作成功"));
}

TEST_F(WorkbenchWindow, ItsWindowMenuBringsBackAScreenWithAWindowOfItsOwn)
{
    const QPointer<QWidget> options = window.OpenScreen("SwaptionDeal");
    ASSERT_TRUE(options && options->isWindow());
    // A second screen and the activated main window put the first one behind, so that the menu has
    // something to bring back.
    window.OpenScreen("DoCDBTrade");
    Activate(&window);
    EXPECT_EQ(Find<QAction>(&window, "mnuWindowSwaptionDeal")->text(), "利率期权确认");

    Click(&window, "mnuWindowSwaptionDeal");
    EXPECT_EQ(QApplication::activeWindow(), options);
    EXPECT_EQ(ActiveForm(), options);

    options->close();
    Settle();
    // The menu item goes with its window.
    EXPECT_FALSE(window.findChild<QAction*>("mnuWindowSwaptionDeal"));
}

TEST_F(WorkbenchWindow, RestoredFromMaximisedFitsItsScreen)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Maximising takes place on the screen where the window lies, so it is moved there first.
        // Each change is left to settle, as the window system carries it out through events.
        window.move(screen->availableGeometry().topLeft());
        Settle();
        window.showMaximized();
        Settle();
        window.showNormal();
        Settle();
        // The frame includes the title bar and borders, which must fit as well.
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(screen->availableGeometry().contains(frame))
            << screen->name().toStdString() << ": " << frame.width() << " x " << frame.height();
    }
}

TEST_F(WorkbenchWindow, KnowsWhichFormIsInFront)
{
    EXPECT_EQ(ActiveForm(), &window);
    // Plain line edits do for screens here: only their place in the window matters.
    const QList<QWidget*> screens = {new QLineEdit, new QLineEdit};
    for (QWidget* screen : screens)
        AddMdiChild(screen);
    EXPECT_EQ(ActiveForm(), screens[1]);

    // A window outside the main one counts as the form in front while it is active.
    QLineEdit separate;
    separate.show();
    Activate(&separate);
    EXPECT_EQ(ActiveForm(), &separate);
    separate.hide();

    // The subwindow has to go with its screen, leaving no empty frame, and the remaining screen
    // comes to the front.
    delete screens[1];
    Settle();
    EXPECT_THAT(window.findChildren<QMdiSubWindow*>(), SizeIs(1));
    EXPECT_EQ(ActiveForm(), screens[0]);
}

class NoticePane : public DeskTest
{
protected:
    /// As another workbench on the same file does.
    qint64 SendTo(const QString& receiver, const QString& content)
    {
        // A second connection to the same file, closed on return, with the desk's clock so that
        // the time of the notice is known. The handle returned is the one that the pane later
        // delivers.
        workbench::Database other(desk.DatabasePath(), [this] { return desk.clock.Now(); });
        return workbench::Notices(other).Store({.MsgContent = content, .sender = "1002", .receiver = receiver});
    }

    using Delivery = std::pair<int, qint64>;
    // Declared before the pane, so that it exists whenever the pane calls back and outlives it.
    QList<Delivery> delivered;
    workbench::NoticePane pane{desk.Workbench().GetNotices(),
                               [this](int message, qint64 handle) { delivered << Delivery(message, handle); }};
};

TEST_F(NoticePane, DeliversOurNoticesOnArrivalAndOnADoubleClick)
{
    const qint64 first = SendTo("1001", "指令7\r\n已完成");
    SendTo("1003", "给别人的");
    const qint64 second = SendTo(TvxMsg::everybody, "给所有人的");
    pane.Poll();
    // The second poll must not deliver again what the first one did.
    pane.Poll();
    ASSERT_EQ(pane.topLevelItemCount(), 2);
    // The newest notice is on top, so the first one sent is at index 1. Its line break is shown as
    // a space.
    const QTreeWidgetItem* older = pane.topLevelItem(1);
    EXPECT_EQ(Join("|", older->text(0), older->text(1), older->text(2)), "10:00:00|周明远|指令7 已完成");

    pane.show();
    Settle();
    // The single click delivers nothing. Only the double click adds the 3125, after the two 3124
    // that came on arrival.
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, pane.visualItemRect(older).center());
    QTest::mouseDClick(pane.viewport(), Qt::LeftButton, {}, pane.visualItemRect(older).center());
    EXPECT_THAT(delivered, ElementsAre(Delivery(3124, first), Delivery(3124, second), Delivery(3125, first)));
}

TEST_F(NoticePane, HoldsNoticesBackUnderAnOpenQuestion)
{
    SendTo("1001", "指令已修改");
    // Runs while the message box is open. The poll must then deliver nothing but keep the notice,
    // which the next poll hands over.
    desk.prompts.meanwhile = [this](const Prompt&) { pane.Poll(); };
    AppMsgBox("请稍候");
    EXPECT_THAT(delivered, IsEmpty());

    pane.Poll();
    EXPECT_THAT(delivered, SizeIs(1));
}

class DialogPrompts : public DeskTest
{
protected:
    workbench::DialogPrompts prompts;
};

TEST_F(DialogPrompts, EnterGivesTheDefaultAnswerAndEscapeNeverAgrees)
{
    // With button 2 as the default, Return declines. Escape declines even where the default button
    // is the one that agrees.
    const std::tuple<Prompt::Kind, int, Qt::Key, bool> cases[] = {
        {Prompt::Kind::YesNo, 1, Qt::Key_Return, true},     {Prompt::Kind::YesNo, 2, Qt::Key_Return, false},
        {Prompt::Kind::YesNo, 1, Qt::Key_Escape, false},    {Prompt::Kind::OkCancel, 1, Qt::Key_Return, true},
        {Prompt::Kind::OkCancel, 1, Qt::Key_Escape, false},
    };
    for (const auto& [kind, defaultButton, key, agreed] : cases) {
        desk.OnDialog([pressed = key](QDialog& box) {
            QTest::keyClick(&box, pressed);
            // A box presses its button with an animation.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, 60'000));
        });
        EXPECT_EQ(prompts.Show({.kind = kind, .text = "是否继续?", .defaultButton = defaultButton}), agreed) << key;
    }
}

TEST_F(DialogPrompts, GivesAFileTheExtensionOfTheChosenKind)
{
    desk.OnDialog([](QDialog& dialog) {
        // Moves from the first kind, xlsx, to the second, txt. The names of these two widgets are
        // those in Qt's own file dialog, so the prompt has to use that one and not the platform's.
        QTest::keyClick(Find(&dialog, "fileTypeCombo"), Qt::Key_Down);
        Find<QLineEdit>(&dialog, "fileNameEdit")->setText("成交");
        dialog.accept();
    });
    EXPECT_EQ(prompts.AskSaveFile(desk.Path("指令"), "工作簿 (*.xlsx);;文本 (*.txt)").value_or(""),
              desk.Path("成交.txt"));
}

TEST_F(DialogPrompts, StayAboveAWindowOfItsOwnAndGiveItBackTheWorkOrGoWithIt)
{
    // The transient parent is what tells the window system to keep the dialog above that window.
    const auto isAbove = [](const QDialog& dialog, const QWidget* window) {
        EXPECT_EQ(dialog.windowHandle()->transientParent(), window->windowHandle())
            << dialog.windowTitle().toStdString();
    };
    for (const bool closeTheWindow : {false, true}) {
        // A top-level window without a parent, deleted when it is closed, so that `screen` tells
        // whether it still exists.
        const QPointer<QDialog> screen = new QDialog(nullptr, Qt::Window);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        Activate(screen);
        desk.OnDialog([&](QDialog& box) {
            isAbove(box, screen);
            if (closeTheWindow) {
                screen->close();
                Settle();
            }
        });
        // No script answers the question, and in the second round its window is closed under it.
        // Both must count as a refusal.
        EXPECT_FALSE(prompts.Show({.kind = Prompt::Kind::YesNo, .text = "是否继续?"}));
        // With the window gone there is nothing to give the work back to.
        if (!screen)
            continue;
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), screen.get());

        desk.OnDialog([&](QDialog& dialog) { isAbove(dialog, screen); });
        EXPECT_EQ(prompts.AskSaveFile(desk.Path("指令"), "工作簿 (*.xlsx)"), std::nullopt);
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), screen.get());
        // Nothing closed the window in this round, so its WA_DeleteOnClose never took effect.
        delete screen;
    }
}

TEST_F(DialogPrompts, GoWithTheWindowThatIsClosedUnderThemAndAreCancelled)
{
    // The swap whose number the deal entry case passes.
    AddProfitSwap(desk, {.number = 12});
    workbench::InstalledPrinters printers;
    // Each case opens one dialog and reduces its result to whether the user agreed, so that a
    // cancelled one gives false whatever it returns.
    const std::pair<const char*, std::function<bool(TDBGridEh&)>> cases[] = {
        {"box", [&](TDBGridEh&) { return prompts.Show({.kind = Prompt::Kind::YesNo, .text = "是否继续?"}); }},
        {"text", [&](TDBGridEh&) { return prompts.AskText("模板", "名称:", "月报").has_value(); }},
        {"file", [&](TDBGridEh&) { return prompts.AskSaveFile(desk.Path("指令"), "工作簿 (*.xlsx)").has_value(); }},
        {"colour", [&](TDBGridEh&) { return prompts.AskColor(Qt::red).has_value(); }},
        {"font", [&](TDBGridEh&) { return prompts.AskFont(QFont()).has_value(); }},
        {"printer", [&](TDBGridEh&) { return printers.SetUp(); }},
        {"deal entry",
         [](TDBGridEh&) {
             return Library::Load(dealentry::profitSwapLibraryName)
                        ->Find<dealentry::DealInstr>("ProfitSwapdealInstr")("3", "12|1|||||||", 1)
                    != 0;
         }},
        {"layout", [](TDBGridEh& grid) { return datagrid::ChooseColumns(grid); }},
        {"preview",
         [](TDBGridEh& grid) {
             // The preview has no answer to give, so for this case only the closing of the window
             // is really checked.
             TPrintDBGridEh{.grid = &grid}.Preview();
             return false;
         }},
    };
    for (const auto& [name, open] : cases) {
        const QPointer<QDialog> window = new QDialog(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto* grid = new TDBGridEh(nullptr, {{"L_FUND_ID", "基金名称"}});
        // From here on the window owns the grid and takes it along when it closes.
        grid->setParent(window);
        window->show();
        Activate(window);
        desk.OnDialog([&](QDialog&) {
            window->close();
            Settle();
        });
        // The window and its grid are gone when the dialog ends, so the code behind it must not
        // touch the grid afterwards.
        EXPECT_FALSE(open(*grid)) << name;
        EXPECT_FALSE(window) << name;
    }
}

} // namespace
