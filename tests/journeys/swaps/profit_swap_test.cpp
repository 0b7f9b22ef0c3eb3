/*
 * Drives the profit swap screen apart from its lock commands: booking, rollback, early
 * termination, listing, past days, notices, the underlyings page and the timed refresh. Tests put
 * instructions into the database, act on the screen, and then check the grids, the messages, the
 * requests sent to the services and the recorded library calls. Changes made after Open reach the
 * grid only by a reload, and several tests rely on that to tell whether one took place.
 */
#include "platform/data/query.h"
#include "platform/host/messages.h"
#include "platform/host/settings.h"
#include "platform/widgets/timer.h"
#include "support/swap_screen_fixture.h"

#include <QAction>
#include <QPlainTextEdit>

using namespace std::chrono_literals;

namespace {

class ProfitSwaps : public SwapScreenTest
{
protected:
    void Open() { ASSERT_TRUE(screen = desk.OpenScreen("ProfitSwapDeal")); }

    // Delivers either kind of notice to the open screen. The parameter holds instruction number
    // and modify number, as in 1|1.
    void Notify(int windowMessage, const QString& type, const QString& subType, const QString& parameter)
    {
        desk.Deliver(screen, windowMessage, {.MsgType = type, .MsgSubType = subType, .MsgParameter = parameter});
    }

    // Reads the dataset's current record, so it tells which row the screen stands on, not merely
    // that the row is listed.
    int CurrentNumber() const { return Instructions()->DataSet()->Integer("l_daily_instruction_no"); }
};

TEST_F(ProfitSwaps, LocksBooksAndRollsBack)
{
    AddProfitSwap(desk, {.number = 12});
    Open();
    ChoosePage(screen, "收益互换业务确认");
    ToggleLock(12);
    EXPECT_THAT(Locked(), ElementsAre("12/1"));

    Book(12);
    // Once dealt, the instruction drops out of the list until the box for executed ones is
    // checked.
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(Find(screen, "btnConfirm")->isEnabled());
    Click(screen, "ckbExecuted");
    EXPECT_FALSE(Find(screen, "btnConfirm")->isEnabled());
    // Taking a dealt instruction must not reach the library again: the single call checked next is
    // the one made by Book.
    Take(12);
    EXPECT_THAT(library.calls, ElementsAre(DealEntryCall{"ProfitSwapdealInstr", "3", "12|1|||||||", 1}));
    ExpectCells(Deals(), {{"C_STATUS", "在途"}, {"EN_BALANCE", "50,000,000.00"}, {"en_fee_income_ratio", "0.05"}});

    const ServiceReply refusal = ServiceReply::Failure(7, "已清算");
    // Holds for one request, so the first click is refused and the second one rolls the deal back.
    desk.ReplyOnce("svc_SwapRB", refusal);
    Click(screen, "BtnRollBack");
    Click(screen, "BtnRollBack");
    EXPECT_THAT(desk.Messages(),
                ElementsAre("收益互换成交回溯失败。失败原因：" + refusal.text, "收益互换成交回溯成功"));
    EXPECT_EQ(desk.Requests("svc_SwapRB").last().Count(), 3);
    EXPECT_THAT(ColumnTexts(Deals(), "C_STATUS"), ElementsAre("作废"));
    EXPECT_FALSE(OffersRollBack());
}

TEST_F(ProfitSwaps, RollsBackOnlyWhatHappenedToday)
{
    AddProfitSwap(desk, {.number = 1, .terms = {{"l_trade_date", yesterday}}});
    BookSwapDeal(desk, 1);
    // Both tables are set back to yesterday after the booking, so the deal looks like one made the
    // day before, while its termination is dealt today.
    for (const char* table : {"tfimprofitswap", "tfimprofitswapstock"})
        desk.Execute(Sql("update {} set l_trade_date = {}", RawSql{table}, yesterday));
    AddEarlyTermination(desk, {.number = 2}, 1);
    Open();
    Click(screen, "ckbExecuted");
    Select(1);
    EXPECT_THAT(ColumnTexts(Deals(), "C_STATUS"), ElementsAre("在途"));
    EXPECT_FALSE(OffersRollBack());
    Select(2);
    // The termination has no deal of its own until it is booked.
    EXPECT_TRUE(Deals()->DataSet()->IsEmpty());

    Book(2);
    EXPECT_THAT(ColumnTexts(Deals(), "C_STATUS"), ElementsAre("合约终止"));
    Click(screen, "BtnRollBack");
    EXPECT_EQ(desk.LastMessage(), "收益互换提前成交回溯成功");
    // value(0) gives an empty package if nothing was sent, so the checks below fail instead of
    // reading past the end of the list.
    const TvxPackage request = desk.Requests("svc_SwapAdDeal").value(0);
    // The request names the original trade date, yesterday, together with today as the end date.
    EXPECT_EQ(request.Integer("l_trade_date"), yesterday);
    EXPECT_EQ(request.String("c_deal_flag"), "2");
    EXPECT_EQ(request.Integer("l_end_date"), today);
}

TEST_F(ProfitSwaps, ListsItsOwnInstructionsWithTheirTerms)
{
    AddProfitSwap(desk, {.number = 1});
    AddProfitSwap(
        desk,
        {.number = 2, .terms = {{"c_lld_rate_type", "1"}, {"en_lld_rate", 0.00255}, {"c_advance_close_enable", {}}}});
    // From here on come instructions that must stay out of the list: two by their status fields,
    // one by its fund and portfolio, and one because it is a rate swap.
    AddProfitSwap(desk, {.number = 3, .header = {{"c_eft_status", "1"}}});
    AddProfitSwap(desk, {.number = 4, .header = {{"c_dispense_status", "1"}}});
    AddProfitSwap(desk, {.number = 5, .fund = known::SecondFund, .combi = known::SecondCombi});
    AddRateSwap(desk, {.number = 6});
    // Before Open, so the list is loaded with this dealer's rights.
    desk.LogIn(known::JuniorDealer);
    Open();

    EXPECT_THAT(Listed(), ElementsAre("2", "1"));
    EXPECT_EQ(Cell(1, "EN_LLD_RATE"), "3.2000%");
    // Rate type 1 is shown in basis points: 0.00255 times 10,000 gives 25.50bps. Instruction 1
    // shows its rate as a percentage instead.
    ExpectCells(Instructions(), {{"EN_LLD_RATE", "25.50bps"},
                                 {"c_advance_close_enable", ""},
                                 {"c_advance_close_flag", "否"},
                                 {"C_EXCHANGE_TYPE", "收取权益收益"},
                                 {"EN_FEE_INCOME_RATIO", "0.05"}});
    Click(screen, "btnExport");
    EXPECT_THAT(desk.prompts.proposedFiles, HasLine("收益互换指令信息_"));
}

TEST_F(ProfitSwaps, PastDaysCanOnlyBeLookedAt)
{
    AddProfitSwap(desk, {.number = 1});
    AddProfitSwap(desk, {.number = 8, .date = yesterday});
    Open();
    QueryDays(today - 5, yesterday);
    EXPECT_EQ(Find<TVXQuery>(screen, "qryDealInfo")->BeginDate(), today - 5);
    EXPECT_EQ(Find<TVXQuery>(screen, "qryDealInfo")->EndDate(), yesterday);
    EXPECT_FALSE(Find<QAction>(screen, "LockAllInstr")->isVisible());

    // Written after the query has run, so the box stays empty while the stored flag is set. A
    // refused tick must change neither.
    desk.Execute("update thisinstruction set c_lock_flag = '1'");
    ToggleLock(8);
    EXPECT_EQ(desk.LastMessage(), "警告：当前是历史指令查询，不允许做锁定指令的操作！");
    EXPECT_EQ(Cell(8, "B_LOCK_FLAG"), "");
    EXPECT_THAT(Locked("thisinstruction"), ElementsAre("8/1"));
    // Releasing still works on past days, and acts on thisinstruction.
    Click(screen, "UnlockAllInstr");
    EXPECT_THAT(Locked("thisinstruction"), IsEmpty());

    Take(8);
    Click(screen, "btnConfirm");
    EXPECT_THAT(library.calls, IsEmpty());
    // Leads back from the past days to today's instructions.
    Click(screen, "pmbQueryCurrent");
    EXPECT_THAT(Listed(), ElementsAre("1"));
}

TEST_F(ProfitSwaps, AnActivatedNoticeLeadsToItsInstruction)
{
    // The notices are to be judged by the calls they cause, so no dialog may open.
    library.opensDialogs = false;
    AddProfitSwap(desk, {.number = 2});
    Open();
    // Added after Open and therefore missing from the grid. It appears once a notice makes the
    // screen reload.
    AddProfitSwap(desk, {.number = 1});
    // These three differ from the one that works in a single part each: message, type or subtype.
    // None of them may reload the list.
    Notify(wm::NoticeArrived, "3209", "3138", "1|1");
    Notify(wm::NoticeActivated, "9", "3138", "1|1");
    Notify(wm::NoticeActivated, "3209", "80", "1|1");
    EXPECT_THAT(Listed(), ElementsAre("2"));

    Notify(wm::NoticeActivated, "3209", "3138", "1|1");
    EXPECT_EQ(CurrentNumber(), 1);
    QueryDays(yesterday, yesterday);
    // Instruction 77 does not exist. The screen still returns from yesterday to today's list, and
    // nothing is handed to the library.
    Notify(wm::NoticeActivated, "32011", "3138", "77|1");
    EXPECT_THAT(Listed(), ElementsAre("2", "1"));
    EXPECT_THAT(library.calls, IsEmpty());

    QueryDays(yesterday, yesterday);
    // This type goes one step further and opens the instruction for dealing, as the recorded call
    // shows.
    Notify(wm::NoticeActivated, "3205", "3138", "1|1");
    EXPECT_THAT(library.calls, ElementsAre(DealEntryCall{"ProfitSwapdealInstr", "3", "1|1|||||||", 1}));
}

TEST_F(ProfitSwaps, TheUnderlyingsPageFollowsTheInstruction)
{
    AddProfitSwap(desk, {.number = 1});
    AddProfitSwap(desk, {.number = 2});
    AddProfitSwap(desk, {.number = 8, .date = yesterday});
    Open();
    ChoosePage(screen, "标的信息");
    Select(1);
    QueryDays(yesterday, yesterday);
    QueryDays(today - 9, today - 9);
    // Date, instruction number, modify number and a flag for past days. The four entries follow
    // from choosing the page with 2 current, selecting 1, going to yesterday with 8, and a day
    // without instructions, which gives zeros throughout.
    EXPECT_THAT(library.pageParameters, ElementsAre("20260311|2|1|0", "20260311|1|1|0", "20260310|8|1|1", "0|0|0|0"));

    const auto grids = Find(screen, "tsSwapStock")->findChildren<TDBGridEh*>();
    ASSERT_THAT(grids, SizeIs(1));
    // The window must be active before the grid can take the focus that the key press depends on.
    Activate(screen);
    grids[0]->setFocus();
    desk.OnDialog([](QDialog& viewer) {
        EXPECT_THAT(viewer.findChild<QPlainTextEdit*>()->toPlainText(), Not(Contains("c_lock_flag")));
    });
    Press(screen, Qt::CTRL | Qt::ALT | Qt::Key_P);
}

TEST_F(ProfitSwaps, SaysWhenItsLibraryIsMissing)
{
    AddProfitSwap(desk, {.number = 1});
    // Gone before the screen opens, yet Open still succeeds. Each of the two uses below reports
    // the failure in its own words.
    desk.RemoveLibrary("quarrimont.dll");
    Open();
    Click(screen, "btnConfirm");
    ChoosePage(screen, "标的信息");
    EXPECT_THAT(desk.Messages(), ElementsAre("<TFiexdTrade> LoadLibrary 错误", "quarrimont.dll 加载错误"));
}

TEST_F(ProfitSwaps, SaysWhenItsLibraryLacksTheFunctions)
{
    AddProfitSwap(desk, {.number = 1});
    // Here a library loads under the expected name, so the errors concern the functions looked up
    // in it.
    desk.ReplaceLibrary("quarrimont.dll", "ostrelmark.dll");
    Open();
    Click(screen, "btnConfirm");
    ChoosePage(screen, "标的信息");
    EXPECT_THAT(desk.Messages(), ElementsAre("<TFiexdTrade> ProfitSwapdealInstr 错误",
                                             "quarrimont.dll 处理出错：加载 GetIncomeSwapStock 函数失败"));
}

TEST_F(ProfitSwaps, TheHiddenItemAsksForTheInstructionsDetail)
{
    AddProfitSwap(desk, {.number = 1});
    Open();
    auto* item = Find<QAction>(screen, "ShowRateExchangeInstrDetail");
    EXPECT_FALSE(item->isVisible());
    item->setVisible(true);
    // The row is still in the grid but no longer stored, so the detail cannot be found and the
    // failure is reported.
    desk.Execute("delete from tinstruction");
    item->trigger();
    EXPECT_THAT(desk.Messages(), ElementsAre("显示指令明细信息失败！"));
}

TEST_F(ProfitSwaps, RefreshesOnlyAsOftenAsAllowedAndRemembersTheOptions)
{
    // The option asks for automatic refreshing, but the parameter at 0 keeps the timer off.
    vxSetOpConfig("ProfitSwapDeal", "chkAutoRefresh", "1");
    desk.SetParameter(61153, "0");
    Open();
    auto* timer = Find<TTimer>(screen, "tmrAutoRefresh");
    EXPECT_FALSE(timer->Enabled());

    desk.SetParameter(61153, "1");
    Click(screen, "btnRefresh");
    AddProfitSwap(desk, {.number = 1});
    // No time has passed since the previous click, so this refresh is not carried out and the new
    // instruction stays unseen.
    Click(screen, "btnRefresh");
    desk.clock.Advance(5s);
    // By now enough time has passed, but a tick is ignored while the frame is inactive. The empty
    // list below covers both this tick and the click before it.
    desk.frame.active = false;
    timer->Tick();
    EXPECT_THAT(Listed(), IsEmpty());
    desk.frame.active = true;
    timer->Tick();
    EXPECT_THAT(Listed(), ElementsAre("1"));

    Click(screen, "ckbExecuted");
    // Entered in seconds; the timer counts milliseconds, so 45 must come back as 45'000 after the
    // screen is unloaded and opened again.
    Enter(screen, "spedtInterval", "45");
    desk.Unload();
    Open();
    EXPECT_TRUE(Find<QAbstractButton>(screen, "ckbExecuted")->isChecked());
    EXPECT_EQ(Find<TTimer>(screen, "tmrAutoRefresh")->Interval(), 45'000);
}

} // namespace
