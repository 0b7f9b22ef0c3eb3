/*
 * Drives the swaption screen, a window with one page each for swaptions, their exercises, and caps
 * and floors. Open sets the container, and GoTo then points the fixture's screen at the page in
 * front, so the inherited helpers for rows, booking and rollback act on that page. The tests
 * follow deals from booking to rollback, check which pages an operator is offered, and look at how
 * the window and its dialogs behave on the desktop. Calls into the deal entry library are recorded
 * and compared argument by argument.
 */
#include "platform/host/messages.h"
#include "support/swap_screen_fixture.h"

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>

namespace {

// The captions serve both to choose a page and to check which tabs are offered, so they must match
// the tab texts exactly.
const char* const swaptions = "利率互换期权确认";
const char* const exercises = "利率互换期权行权确认";
const char* const capsAndFloors = "利率上下限期权确认";

class Options : public SwapScreenTest
{
protected:
    using SwapScreenTest::SwapScreenTest;

    // Sets just the container. The page helpers need a GoTo first, because screen is not touched
    // here.
    void Open() { ASSERT_TRUE(container = desk.OpenScreen("SwaptionDeal")); }
    QTabWidget* Pages() const { return Find<QTabWidget>(container, "pgMain"); }

    /// From then on the dealer works on that page, with its dealt instructions shown.
    void GoTo(const QString& caption)
    {
        // The page has to be chosen before it is read back as the current widget.
        ChoosePage(container, caption);
        screen = Pages()->currentWidget();
        // A click toggles the box, so coming back to a page where it is already checked would hide
        // the dealt instructions again.
        if (!Find<QAbstractButton>(screen, "ckbExecuted")->isChecked())
            Click(screen, "ckbExecuted");
    }

    QWidget* container = nullptr;
};

TEST_F(Options, AnExercisedSwaptionIsRolledBackOnlyAfterItsExercise)
{
    AddSwaption(desk, {.number = 1});
    Open();
    GoTo(swaptions);
    Book(1);
    EXPECT_TRUE(OffersRollBack());
    // Added once swaption 1 is booked, and refers to it by that number.
    AddExercise(desk, {.number = 2}, 1);
    GoTo(exercises);
    Book(2);
    // The parameter text repeats the second argument, then gives instruction number and modify
    // number: 3|1|1 for the swaption, 3|2|1 for its exercise. The last field tells the two kinds
    // apart, 1 against 3.
    EXPECT_THAT(library.calls, ElementsAre(DealEntryCall{"SwaptiondealInstr", "3", "3|1|1||||||||1", 1},
                                           DealEntryCall{"SwaptiondealInstr", "3", "3|2|1||||||||3", 1}));
    ExpectCells(Instructions(), {{"C_ENTRUST_DIRECTION", "买入期权行权"}, {"L_IRO_TRADE_DATE", "2026-03-11"}});
    // The exercise's deal must carry the number of the rate swap deal stored in
    // trateexchangereceipt.
    ExpectCells(Deals(), {{"vc_deal_no_rate", desk.Fetch("select vc_deal_no from trateexchangereceipt").AsString()}});

    GoTo(swaptions);
    ExpectCells(Deals(), {{"C_EXERCISE_STATUS", "已行权"}, {"L_EXE_DAILY_INSTRUCTION_NO", "2"}});
    // While the exercise stands, the swaption's own deal cannot be taken back. Once the exercise
    // is rolled back below, the same button works.
    EXPECT_FALSE(OffersRollBack());

    GoTo(exercises);
    Click(screen, "BtnRollBack");
    EXPECT_THAT(desk.Messages(), ElementsAre("利率互换期权行权成交回溯成功！"));
    EXPECT_TRUE(Deals()->DataSet()->IsEmpty());
    // A rolled back deal leaves the list but is not deleted; this box brings it back into view.
    Click(screen, "chkShowRollBack");
    EXPECT_THAT(ColumnTexts(Deals(), "C_EXERCISE_STATUS"), ElementsAre("未行权"));
    EXPECT_FALSE(OffersRollBack());

    GoTo(swaptions);
    Click(screen, "BtnRollBack");
    EXPECT_EQ(desk.LastMessage(), "利率互换期权成交回溯成功！");
    EXPECT_TRUE(Deals()->DataSet()->IsEmpty());
    Click(screen, "chkShowRollBack");
    EXPECT_EQ(Deals()->DataSet()->RecordCount(), 1);
}

TEST_F(Options, ARollbackGoesByTheDealAsItIsStoredNow)
{
    AddSwaption(desk, {.number = 1});
    BookSwapDeal(desk, 1);
    AddExercise(desk, {.number = 2}, 1);
    BookSwapDeal(desk, 2);
    Open();

    const struct
    {
        // The value of c_exercise_status with which the page lists its deal: 0 for a swaption not
        // yet exercised, 1 for an exercise.
        const char* page;
        const char* listedAs;
        const char* change;
        const char* refusal;
    } cases[] = {
        {swaptions, "0", "c_source = '1'", "当前成交的数据来源不是手工录入，不允许回溯！"},
        {exercises, "1", "c_exercise_status = '0'", "当前成交未行权，不能做按成交回溯操作！"},
        {swaptions, "0", "c_exercise_status = '1'", "当前成交已行权，不能做按成交回溯操作！"},
        {exercises, "1", "c_deal_status = '3'", "当前成交不是有效成交，不能做按成交回溯操作！"},
    };
    for (const auto& [page, listedAs, change, refusal] : cases) {
        // Undoes the previous case before the page is shown. It does not reset c_deal_status, so
        // the case that changes that column has to stay last.
        desk.Execute(Sql("update tswaptionreceipt set c_source = '2', c_exercise_status = {}", listedAs));
        GoTo(page);
        // Changes the stored deal behind the page's back, so the grid still shows the old values
        // when the button is clicked. The change is a piece of SQL and goes in as RawSql, not as a
        // quoted value.
        desk.Execute(Sql("update tswaptionreceipt set {}", RawSql{change}));
        Click(screen, "BtnRollBack");
        EXPECT_EQ(desk.LastMessage(), refusal);
    }
    // The refusals come before the service is asked, so no request may have been sent.
    EXPECT_THAT(desk.Requests("svc_IRO_dealRB"), IsEmpty());
}

TEST_F(Options, AnExerciseWaitsForItsDayButADealtOneCanBeViewed)
{
    library.opensDialogs = false;
    const FieldValues tomorrow = {{"l_option_date", today + 1}};
    AddSwaption(desk, {.number = 1});
    BookSwapDeal(desk, 1);
    AddExercise(desk, {.number = 2, .terms = tomorrow}, 1);
    // Has the same future date as 2 but is already dealt. Taking it is allowed and passes 4 where
    // an open instruction passes 3.
    AddExercise(desk, {.number = 3, .header = {{"c_deal_execute_status", "3"}}, .terms = tomorrow}, 1);
    Open();
    GoTo(exercises);
    Take(2);
    Take(3);
    EXPECT_THAT(desk.Messages(), ElementsAre("行权日期大于当前业务日期，不能行权！"));
    EXPECT_THAT(library.calls, ElementsAre(DealEntryCall{"SwaptiondealInstr", "4", "4|3|1||||||||3", 1}));
}

TEST_F(Options, EnterHandsARowOverAsADoubleClickDoes)
{
    // Without a dialog nothing gets booked, so the instruction is still open for the second
    // hand-over and both calls can be equal.
    library.opensDialogs = false;
    AddSwaption(desk, {.number = 1});
    Open();
    GoTo(swaptions);
    EnterOnRow(Instructions(), RowOf(1));
    Take(1);
    const DealEntryCall handedOver{"SwaptiondealInstr", "3", "3|1|1||||||||1", 1};
    EXPECT_THAT(library.calls, ElementsAre(handedOver, handedOver));
}

TEST_F(Options, BooksACapAndRollsItBack)
{
    // A swaption that must not turn up on the page for caps and floors.
    AddSwaption(desk, {.number = 1});
    AddCapFloor(desk,
                {.number = 2, .terms = {{"l_first_rate_date", {}}, {"en_fee_ratio", {}}, {"c_settle_type", "9"}}});
    Open();
    GoTo(capsAndFloors);
    EXPECT_THAT(Listed(), ElementsAre("2"));
    Book(2);
    EXPECT_THAT(library.calls, ElementsAre(DealEntryCall{"SwaptionSxdealInstr", "3", "3|2|1|||||||", 1}));
    for (const TDBGridEh* grid : {Instructions(), Deals()})
        ExpectCells(grid, {{"C_OPTION_TYPE", "利率上限期权"},
                           {"EN_BALANCE", "5,000.00"},
                           {"EN_PRICE", "3.1000"},
                           {"EN_FEE_PRICE", "12.00"},
                           {"EN_FEE_RATIO", ""},
                           {"L_FIRST_RATE_DATE", ""},
                           {"C_SETTLE_TYPE", "N/A"},
                           {"C_RATE_TYPE", "LPR1Y"}});

    const ServiceReply refusal = ServiceReply::Failure(7, "已清算");
    // Answers one request only. The first click is refused and leaves the deal as it was, so the
    // second click can succeed on the same row.
    desk.ReplyOnce("svc_IRO_dealRB", refusal);
    Click(screen, "BtnRollBack");
    Click(screen, "BtnRollBack");
    EXPECT_THAT(desk.Messages(), ElementsAre("回溯失败。失败原因：" + refusal.text, "利率上下限期权成交回溯成功！"));
}

TEST_F(Options, OffersThePagesOfTheOperatorsSubRights)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"2", {capsAndFloors}},
        {"31", {swaptions, exercises}},
        {"", {}},
    };
    for (const auto& [subRights, captions] : cases) {
        desk.Execute(Sql("update topmenuright set vc_sub_rights = {} where vc_menu_no = '9629'", subRights));
        // Logs in again after the change, so that the screen opens with the new rights.
        desk.LogIn(known::Dealer);
        Open();
        QStringList offered;
        // A page without rights is hidden, not removed, so count() includes it and visibility has
        // to be asked for each tab.
        for (int index = 0; index < Pages()->count(); ++index)
            if (Pages()->isTabVisible(index))
                offered << Pages()->tabText(index);
        EXPECT_EQ(offered, captions);
        EXPECT_EQ(Find(container, "lblNoneRights")->isVisible(), captions.isEmpty());

        QStringList screens;
        for (const QDialog* made : container->findChildren<QDialog*>())
            screens << made->windowTitle();
        // Just the page in front has been created. mid(0, 1) gives its caption, or an empty list
        // when no page is offered.
        EXPECT_EQ(screens, captions.mid(0, 1));
    }
}

TEST_F(Options, OnlyThePageInFrontIsRefreshedAndNoNoticeReachesIt)
{
    Open();
    GoTo(swaptions);
    // Taken before the next GoTo, since Instructions() afterwards finds the grid of the other
    // page.
    const TDBGridEh* behind = Instructions();
    GoTo(capsAndFloors);
    AddSwaption(desk, {.number = 1});
    AddCapFloor(desk, {.number = 2});
    // Names instruction 2, which exists by now, so the list staying empty shows that the notice
    // caused no reload.
    desk.Deliver(container, wm::NoticeActivated, {.MsgType = "9", .MsgSubType = "80", .MsgParameter = "2|1"});
    EXPECT_THAT(Listed(), IsEmpty());
    Refresh();
    EXPECT_THAT(Listed(), ElementsAre("2"));
    EXPECT_TRUE(behind->DataSet()->IsEmpty());
}

TEST_F(Options, ItsWindowFitsTheSmallScreenThatTheWorkbenchStandsOn)
{
    QWidget* workbench = desk.frame.MainWindow();
    // Needs a second screen in the test environment. The workbench is placed there before Open, so
    // that the new window has to follow it.
    workbench->setGeometry(QApplication::screens().at(1)->availableGeometry().adjusted(40, 40, -40, -40));
    Open();
    Settle();
    const QRect room = workbench->screen()->availableGeometry();
    EXPECT_EQ(container->screen(), workbench->screen());
    EXPECT_TRUE(room.contains(container->frameGeometry()))
        << container->frameGeometry().width() << " in " << room.width();
}

TEST_F(Options, ItsDialogsStayAboveItAndHandTheWorkBackToIt)
{
    AddSwaption(desk, {.number = 1});
    Open();
    GoTo(swaptions);
    Select(1);
    for (const char* button : {"btnConfirm", "btnQuery", "btnLayOut"}) {
        // Registered before the click, so that it is in place when the dialog appears. The dialog
        // must belong to the outer window, not to the page inside it.
        desk.OnDialog([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowHandle()->transientParent(), container->windowHandle()) << button;
        });
        Click(screen, button);
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), container) << button;
    }
}

class DemoOptions : public Options
{
protected:
    // Starts with the demo contents, through the constructor that Options inherits from the
    // fixture.
    DemoOptions() : Options(Desk::Contents::Demo) {}
};

TEST_F(DemoOptions, EveryPageHasInstructionsAndNoPastDealCanBeRolledBack)
{
    Open();
    for (const char* page : {swaptions, exercises, capsAndFloors}) {
        GoTo(page);
        // Picks the last row, counted from 0; a page without instructions would give -1.
        ClickRow(Instructions(), Instructions()->DataSet()->RecordCount() - 1);
        ExpectCells(Instructions(), {});
        Screenshot(container, Text("options-{}", Pages()->currentIndex()));
    }
    // Still on the last page of the loop. A past deal is listed there, but its rollback must not
    // be offered.
    QueryDays(today - 10, yesterday);
    EXPECT_THAT(ColumnTexts(Deals(), "C_DEAL_STATUS"), ElementsAre("已匹配已处理"));
    EXPECT_FALSE(OffersRollBack());
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

} // namespace
