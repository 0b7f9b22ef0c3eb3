/*
 * Plays a dealer's work on the confirmation screen: taking an instruction, booking deals against
 * it, locking it and rolling deals back. Open stores the screen in a shared member that the later
 * steps use, so it comes before them. Answers and dialog scripts are queued before the click that
 * needs them. SQL run on the desk after the list was read plays the part of another user, and the
 * tests then check whether the screen or the server notices. Results are read from the grids, the
 * messages, the recorded service requests and the tables.
 */
#include "module/exports.h"
#include "platform/host/settings.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/timer.h"
#include "support/confirmation_user.h"
#include "support/desk.h"

#include <QCheckBox>
#include <QTreeWidget>

using namespace std::chrono_literals;

namespace {

class Confirmation : public DeskTest, public ConfirmationUser
{
protected:
    using DeskTest::DeskTest;

    // The assignment inside the assertion is what sets the member. ASSERT_TRUE can be used just in
    // a function returning void, and when it fails it leaves Open, not the test that called it.
    void Open() { ASSERT_TRUE(screen = desk.OpenScreen("DoCDBTrade")); }

    /// In the order 5, 9, 10, 11, 318, 319.
    QString Flags()
    {
        // Each digit is the answer of the export MsgIsDeal_<type>_50054, so 110111 means that type
        // 10 alone said no.
        QString flags;
        for (const int type : {5, 9, 10, 11, 318, 319})
            flags += desk.Module().Export<bool()>(Text("MsgIsDeal_{}_50054", type))() ? "1" : "0";
        return flags;
    }

    // Sets both ends of the range to the same date, so the screen lists a single day. The script
    // is registered first because the click on btnQuery opens the dialog.
    void QueryDay(int date)
    {
        desk.OnDialog([date](QDialog& dialog) {
            for (const char* name : {"vxdtpDateFrom", "vxdtpDateTo"}) {
                Find<TVxDateTimePicker>(&dialog, name)->SetChecked(true);
                Find<TVxDateTimePicker>(&dialog, name)->SetAsInteger(date);
            }
            Screenshot(&dialog, "confirmation-query");
            Click(&dialog, "btnOk");
        });
        Click(screen, "btnQuery");
    }

    // Reads the stored flag, not the one in the grid, so a test can tell a lock that was saved
    // from one that is just displayed. The row is found by number alone, without a date; a test
    // should use a number once per table. The table name goes in as raw SQL because it is an
    // identifier, not a value.
    QString LockFlag(int number, const QString& table = "tinstruction")
    {
        return desk.Fetch(Sql("select c_lock_flag from {} where l_daily_instruction_no = {}", RawSql{table}, number))
            .AsString();
    }

    // The desk's day is 2026-03-11, so this day is displayed as 2026-03-10, as
    // HistoryShowsEveryDaysDeals expects.
    static constexpr int yesterday = today - 1;
};

TEST_F(Confirmation, OpensOnlyWhereItIsSwitchedOn)
{
    desk.AddInstruction({.number = 7});
    desk.SetParameter(62561, "0");
    desk.SetParameter(63037, "0");
    // Calls OpenScreen directly, because null is the expected result here and Open would report it
    // as a failure.
    EXPECT_EQ(desk.OpenScreen("DoCDBTrade"), nullptr);
    EXPECT_EQ(desk.LastMessage(), "标准债券远期模块未开通, 无法执行当前操作！");
    EXPECT_EQ(Flags(), "000000");

    // With 62561 still at 0, this parameter is enough for the screen to open, though the manager
    // gets the label about missing rights.
    desk.SetParameter(63037, "1");
    desk.LogIn(known::Manager);
    Open();
    EXPECT_TRUE(Find(screen, "lblNoneRights")->isVisible());

    desk.SetParameter(62561, "1");
    desk.LogIn(known::Dealer);
    Open();
    EXPECT_THAT(Listed(), ElementsAre("7"));
    // The same six exports that answered no while the module was switched off now answer yes,
    // before any notice has been delivered.
    EXPECT_EQ(Flags(), "111111");
}

TEST_F(Confirmation, BooksAnInstructionInTwoDeals)
{
    // The instruction names a second dealer, and its completion is expected to send two notices,
    // to 1003 and to 1002.
    desk.AddInstruction({.number = 7, .header = {{"l_direct_instead_operator", known::SecondDealer}}});
    Open();
    EnterOnRow(Instructions(), RowOf(7));
    // The same price is entered twice, so that a warning already shown once does not let the
    // second press through. The limit is 100.5000, and no request may leave the screen either
    // time.
    for (const char* price : {"100.6", "100.6"}) {
        Type(screen, "edtNetPrice", price);
        Click(screen, "btnDeal");
    }
    EXPECT_THAT(desk.Messages(), ElementsAre("成交价格高于指令价格(100.5000元)", "成交价格高于指令价格(100.5000元)"));
    EXPECT_THAT(desk.Requests("svc_cdb_deal"), IsEmpty());

    Enter(screen, "edtNetPrice", "100.25");
    Type(screen, "edtAmount", "400");
    Click(screen, "btnDeal");
    EXPECT_EQ(desk.LastMessage(), "标准债券远期确认操作成功！");
    const TvxPackage request = desk.Requests("svc_cdb_deal").value(0);
    // 400 pieces at 100.25 make 40100.0000, while the balance counts them at their face value of
    // 100 and gives 40000.0000.
    EXPECT_EQ(request.String("en_first_net_balance"), "40100.0000");
    EXPECT_EQ(request.String("en_balance"), "40000.0000");
    EXPECT_EQ(request.String("en_fee_jy"), "0.1000");
    // 400 of 1000 pieces are dealt, which leaves 600 and makes 40.00 percent.
    EXPECT_EQ(Cell(7, "l_left_amount"), "600");
    EXPECT_EQ(Cell(7, "en_complete_percent"), "40.00");
    // A booked deal closes the entry fields again, and a part deal sends no notice yet.
    EXPECT_FALSE(Find(screen, "edtNetPrice")->isEnabled());
    EXPECT_THAT(desk.SentNotices(), IsEmpty());

    // The remaining 600 complete the instruction, and that is the moment when the notices go out.
    Confirm(7, 600);
    const QList<TvxMsg> notices = desk.SentNotices();
    ASSERT_THAT(notices, SizeIs(2));
    EXPECT_EQ(notices[0].MsgType, "14");
    EXPECT_EQ(notices[0].MsgParameter, "7|1|1|101");
    EXPECT_EQ(notices[0].receiver, "1003");
    EXPECT_EQ(notices[1].receiver, "1002");
    EXPECT_THAT(Listed(), IsEmpty());
    // A completed instruction leaves the list until this filter is clicked. Its deals then appear
    // with the later one first.
    Click(screen, "ckbExecuted");
    EXPECT_THAT(ColumnTexts(Deals(), "EN_AMOUNT"), ElementsAre("600", "400"));
}

TEST_F(Confirmation, RefusesAWrongEntryAndKeepsThePanel)
{
    // With 600 of 1000 already dealt, 400 are left. Direction W also turns the price check round:
    // here a price below 100.5 is refused, while the default direction refuses one above it.
    desk.AddInstruction({.number = 7, .dealt = 600, .direction = "W"});
    desk.Insert("tbankrealdeal", {{"l_date", today}, {"l_serial_no", 1}, {"vc_deal_no", "USED"}});
    Open();
    // Each case spoils one field. An amount of 500 gives 600 + 500 = 1100, more than 1000. US'ED
    // is expected to collide with the stored USED, so the quote mark does not make it a different
    // number.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"edtNetPrice", "100.4", "成交价格小于指令价格(100.5000元)"},
        {"edtNetPrice", "100.62345", "成交价格必须是最小价差[0.0001]的整数倍"},
        {"edtAmount", "500", "(1100张)不得大于指令限量(1000张)"},
        {"edtDealNo", "US'ED", "成交编号已经存在"},
        {"edtDealNo", "", "成交编号不能为空"},
        {"edtSummary", "</vc_remark><l_deal_amount>9", "备注不能包含"},
    };
    for (const auto& [edit, text, refusal] : cases) {
        // Taking the instruction anew and cancelling at the end keeps one case's wrong text out of
        // the next.
        Take(7);
        Type(screen, edit, text);
        Click(screen, "btnDeal");
        EXPECT_THAT(desk.LastMessage(), Contains(refusal));
        // The field stays open for correction, unlike after a booked deal, which disables it.
        EXPECT_TRUE(Find(screen, edit)->isEnabled());
        Click(screen, "btnCancel");
    }
    EXPECT_THAT(desk.Requests("svc_cdb_deal"), IsEmpty());
}

TEST_F(Confirmation, ARefusalDoesNotMakeTheDealersPriceTheLimit)
{
    desk.AddInstruction({.number = 7});
    Open();
    // Refused for its quantity, 2000 against 1000. If the refused attempt had left its price of
    // 100.1 behind as the limit, the 100.4 below would count as too high; it lies under the
    // instruction's own 100.5 and must pass.
    Confirm(7, 2000, "100.1");
    Enter(screen, "edtNetPrice", "100.4");
    Type(screen, "edtAmount", "100");
    Click(screen, "btnDeal");
    EXPECT_THAT(desk.Messages(), ElementsAre(Contains("不得大于指令限量"), "标准债券远期确认操作成功！"));
}

// The screen lets a cleared price through; the server is the one to refuse it.
TEST_F(Confirmation, NoDealIsBookedAtNoPrice)
{
    desk.AddInstruction({.number = 7});
    Open();
    Confirm(7, 1000, "");
    EXPECT_THAT(desk.LastMessage(), Contains("标准债券远期确认失败:"));
    EXPECT_THAT(desk.LastMessage(), Contains("成交价格必须大于0"));
    // A refusal may leave nothing half booked: there is no deal row, and the listed remainder is
    // still the full 1,000.
    EXPECT_EQ(desk.Fetch("select count(*) from tbankrealdeal"), 0);
    EXPECT_EQ(Cell(7, "l_left_amount"), "1,000");
}

TEST_F(Confirmation, NoticesWhatChangedSinceTheInstructionWasTaken)
{
    desk.AddInstruction({.number = 7});
    desk.AddInstruction({.number = 8});
    Open();
    Take(7);
    // The entry panel still belongs to 7 while the list now stands on 8, and a deal may not be
    // booked across the two.
    Select(8);
    Click(screen, "btnDeal");
    EXPECT_EQ(desk.LastMessage(), "当前选中指令不是当前待确认的指令！");

    Select(7);
    // Has no where clause, so the stock rows of both 7 and 8 change. The message then carries the
    // failure prefix that NoDealIsBookedAtNoPrice expects for a refusal from the server.
    desk.Execute("update tinstructionstock set l_today_entrust_amount = 500");
    Click(screen, "btnDeal");
    EXPECT_THAT(desk.LastMessage(), Contains("标准债券远期确认失败:"));

    Take(8);
    // A changed status brings a message of its own, without that failure prefix. As before, the
    // change is made after the instruction was taken, so the panel was filled from the old state.
    desk.Execute("update tinstruction set c_instruction_status = '3'");
    Click(screen, "btnDeal");
    EXPECT_EQ(desk.LastMessage(), "当前指令不是一个有效的未成交完成指令，不能做确认操作！");
    EXPECT_EQ(desk.Fetch("select count(*) from tbankrealdeal"), 0);
}

TEST_F(Confirmation, RollsBackByDealAndByInstruction)
{
    desk.AddInstruction({.number = 7});
    Open();
    for (const int amount : {100, 200, 300})
        Confirm(7, amount);

    // Locks the instruction for the refusal below; the second toggle releases it again, or the
    // later rollbacks would be refused as well.
    ToggleLock(7);
    RollBack(7);
    EXPECT_EQ(desk.LastMessage(), "指令被锁定无法回溯");
    ToggleLock(7);

    // Picks the middle deal, so that the remaining 300 and 100 show that the selected one went and
    // not simply the first or the last.
    ClickRow(Deals(), RowWith(Deals(), "EN_AMOUNT", "200"));
    desk.Answer(true);
    Click(screen, "vxbtbtnBackByConfirm");
    EXPECT_EQ(desk.LastMessage(), "按成交记录回溯成功！");
    EXPECT_THAT(ColumnTexts(Deals(), "EN_AMOUNT"), ElementsAre("300", "100"));

    RollBack(7);
    EXPECT_EQ(desk.LastMessage(), "标准债券远期回溯操作成功！");
    // All three deals are undone, so the full quantity is back, and 1000 pieces at 100.50 make
    // 100,500.00.
    EXPECT_EQ(Cell(7, "l_left_amount"), "1,000");
    EXPECT_EQ(Cell(7, "en_left_balance"), "100,500.00");
    // Rolling back must also clear the settlement entries that the deals left, not just the deals
    // themselves.
    EXPECT_EQ(desk.Fetch("select count(*) from tpendsettle where c_status = '1'"), 0);
    EXPECT_FALSE(Find(screen, "btnInstrRollBack")->isEnabled());
}

TEST_F(Confirmation, RollbackNamesTheDealsThatMustStayAndAsksOnce)
{
    desk.AddInstruction({.number = 7});
    desk.SetParameter(60679, "1");
    // The settlement instruction that two of the deals are tied to below: its number 5 and today's
    // date match their vc_instrid and l_instr_date.
    desk.Insert("tsettleinstruction", {{"l_date", today}, {"l_confirm_no", 5}, {"c_source", "2"}});
    Open();
    for (const int amount : {100, 200, 300, 50})
        Confirm(7, amount);
    // Gives the deals numbers that can be foretold. A deal's balance is its quantity times 100, so
    // 300 pieces have 30000 and become D300.
    desk.Execute("update tbankrealdeal set vc_deal_no = 'D' || (en_balance / 100)");
    desk.Execute("update tbankrealdeal set c_source = '1' where vc_deal_no = 'D100'");
    // 20000 is the balance of 200 pieces, so this ties D200 and D300 to the settlement
    // instruction. With D100 marked as imported, D50 is the one deal left that may be rolled back.
    desk.Execute(Sql("update tbankrealdeal set vc_instrid = '5', l_instr_date = {} where en_balance >= 20000", today));

    desk.Answer(true);
    RollBack(7);
    EXPECT_THAT(desk.LastMessage(), Contains("存在数据来源为接口导入的成交记录"));

    // Row 0 is already selected, and Ctrl adds rows 1 to 3 to it, so the four deals are rolled
    // back in one go.
    for (int row = 1; row < 4; ++row)
        ClickRow(Deals(), row, Qt::ControlModifier);
    desk.Answer(true);
    // Waits behind the yes. A second question before D50 is sent would be answered with no, and
    // the request counted below would be missing.
    desk.Answer(false);
    Click(screen, "vxbtbtnBackByConfirm");
    EXPECT_EQ(desk.LastMessage(), "序号为：D300的成交记录结算指令已经生成不能回溯\r"
                                  "序号为：D200的成交记录结算指令已经生成不能回溯\r"
                                  "序号为：D100的成交记录的数据来源不是手工录入，不允许回溯；\r");
    // The one request is for D50; the three deals named in the message are not sent.
    EXPECT_THAT(desk.Requests("svc_cdb_dealRB"), SizeIs(1));
}

TEST_F(Confirmation, OffersToCompleteANearlyDoneInstructionByTheOperatorsThreshold)
{
    desk.AddInstruction({.number = 7});
    desk.AddInstruction({.number = 8});
    Open();
    // 950 of 1000 is 95 percent, which is not enough for btnSetDone under the threshold in force
    // before the options are changed.
    Confirm(7, 950);
    desk.Answer(true);
    Click(screen, "btnSetDone");
    EXPECT_EQ(desk.LastMessage(), "当前完成比例不能置为完成，请刷新后再操作。");

    desk.OnDialog([&](QDialog& dialog) {
        Screenshot(&dialog, "confirmation-options");
        // The dialog stays open after each refusal, so both wrong values and the valid one can be
        // entered in the same script. 100 is just past the upper end of 99.99, and 12.345 has one
        // decimal too many.
        for (const auto& [text, refusal] : {std::pair("100", "0.00 - 99.99"), {"12.345", "两位小数"}}) {
            Type(&dialog, "edtCompletePercent", text);
            Click(&dialog, "btnYes");
            EXPECT_THAT(desk.LastMessage(), Contains(refusal));
        }
        Type(&dialog, "edtCompletePercent", "80");
        Click(&dialog, "btnYes");
    });
    Click(screen, "btnSetParam");

    // Queued before Confirm, because the question comes up while the deal is being booked.
    desk.Answer(true);
    Confirm(8, 950);
    EXPECT_EQ(desk.LastMessage(), "该指令已完成90%以上，是否置为完成？");
    // The new threshold raises the question for 8 as it is dealt. Instruction 7 stands at the same
    // 95 percent but stays listed until btnSetDone is pressed for it.
    EXPECT_THAT(Listed(), ElementsAre("7"));

    desk.Answer(true);
    Click(screen, "btnSetDone");
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(desk.SentNotices(), SizeIs(2));
}

TEST_F(Confirmation, ANoticeReloadsTheListAndClearsOnlyItsFlag)
{
    desk.AddInstruction({.number = 3, .date = yesterday});
    Open();
    // Added after the screen was opened, so the two can appear in the list just by a reload that
    // the notice causes.
    desk.AddInstruction({.number = 7});
    desk.AddInstruction({.number = 8});
    TvxMsg notice{.MsgType = "10", .MsgSubType = "50054", .MsgParameter = "7|1"};
    desk.Deliver(screen, wm::NoticeArrived, notice);
    desk.Deliver(screen, wm::NoticeArrived, {.MsgType = "318", .MsgSubType = "50054"});
    EXPECT_THAT(Listed(), ElementsAre("8", "7"));
    // The third digit belongs to type 10 and has gone to 0. The notice of type 318 leaves its own
    // digit, the fifth, at 1.
    EXPECT_EQ(Flags(), "110111");
    Refresh();
    EXPECT_EQ(Flags(), "111111");

    QueryDay(yesterday);
    EXPECT_THAT(Listed(), ElementsAre("3"));
    // Activating the notice must find 7 although the screen is showing a past day that does not
    // contain it.
    desk.Deliver(screen, wm::NoticeActivated, notice);
    EXPECT_EQ(TextOf(screen, "ledtDailyNo"), "7");

    // Clears the flag of type 10 once more. This time closing the screen, not a refresh, has to
    // bring it back.
    desk.Deliver(screen, wm::NoticeArrived, notice);
    screen->close();
    Settle();
    EXPECT_EQ(Flags(), "111111");
}

TEST_F(Confirmation, OnlyOneDealerGetsALock)
{
    desk.AddInstruction({.number = 7});
    Open();
    // Slips another dealer's lock in just before the screen's own update runs, after its earlier
    // checks. The statement executed here contains the searched words too, so the hook relies on
    // desk.Execute not passing through it again.
    desk.wire->beforeStatement = [&](const QString& sql) {
        if (sql.contains("set c_lock_flag"))
            desk.Execute("update tinstruction set c_lock_flag = '1'");
    };
    ToggleLock(7);
    EXPECT_EQ(desk.LastMessage(), "数据已被更新，该指令已被锁定，请刷新");
    // The lock was not won, so the grid may not show it as if it were.
    EXPECT_FALSE(Instructions()->DataSet()->Current().Flag("B_LOCK_FLAG"));
}

TEST_F(Confirmation, LocksAndUnlocksAllThatTheDealerMayOperate)
{
    // Makes the junior dealer the operator of 7 and 8. Instruction 9 keeps the default operator
    // and does not appear in his list.
    const FieldValues his = {{"l_operator_no", known::JuniorDealer}};
    desk.AddInstruction({.number = 7, .header = his});
    desk.AddInstruction({.number = 8, .fund = known::SecondFund, .combi = known::SecondCombi, .header = his});
    desk.AddInstruction({.number = 9});
    desk.LogIn(known::JuniorDealer);
    Open();
    EXPECT_THAT(Listed(), ElementsAre("8", "7"));
    // 8 is listed for him, but it belongs to a combination he may not operate, so its lock is
    // refused.
    ToggleLock(8);
    EXPECT_EQ(desk.LastMessage(), "提示：锁定指令失败，没有组合的操作权限。");

    Click(screen, "LockAllInstr");
    // The digits are for 7, 8 and 9: LockAllInstr takes 7, passes over 8 for the missing
    // permission and does not reach 9, which is not listed.
    EXPECT_EQ(LockFlag(7) + LockFlag(8) + LockFlag(9), "100");
    Click(screen, "UnlockAllInstr");
    EXPECT_EQ(LockFlag(7), "0");

    ToggleLock(7);
    // Turns locking off while 7 is locked. The next refresh has to release that lock, since the
    // column where it could be undone is hidden.
    desk.SetParameter(10502, "0");
    Refresh();
    EXPECT_EQ(LockFlag(7), "0");
    EXPECT_FALSE(Instructions()->IsColumnVisible("B_LOCK_FLAG"));
}

TEST_F(Confirmation, LockAllOnEitherPageNamesWhatAnotherDealerTookMeanwhile)
{
    for (const int number : {7, 8, 9})
        desk.AddInstruction({.number = number});
    Open();
    for (const auto& [page, name] : {std::pair{"标准债券远期确认", "dbgdInstr"}, {"标准债券远期报价", "dbgrdhInstr"}}) {
        // The first round leaves the three instructions locked, so each round begins by releasing
        // them.
        desk.Execute("update tinstruction set c_lock_flag = '0'");
        ChoosePage(screen, page);
        auto* grid = Find<TDBGridEh>(screen, name);
        // 9 is locked by this dealer beforehand and must not be reported as failed.
        ClickCell(grid, RowWith(grid, "L_DAILY_INSTRUCTION_NO", "9"), "B_LOCK_FLAG");
        // Changes 8 behind the list, which still shows it as free, so it is the one instruction
        // that LockAllInstr cannot take.
        desk.Execute("update tinstruction set c_lock_flag = '1' where l_daily_instruction_no = 8");

        QStringList failed;
        desk.OnDialog([&failed, shot = Text("lock-all-{}", name)](QDialog& dialog) {
            failed << TextOf(&dialog, "lblMsg");
            const auto* lines = Find<QTreeWidget>(&dialog, "lsvDetail");
            for (int line = 0; line < lines->topLevelItemCount(); ++line)
                failed << lines->topLevelItem(line)->text(0) + "|" + lines->topLevelItem(line)->text(1);
            Screenshot(&dialog, shot);
            Click(&dialog, "btnOk");
        });
        // The action is looked up from the grid under test, not from the screen, and it opens the
        // dialog that fills failed before the comparison.
        Click(grid, "LockAllInstr");
        EXPECT_THAT(failed, ElementsAre("以下指令锁定失败！", "8|")) << page;
        // The flag of 8 is 1 through the other dealer's lock, the flags of 7 and 9 through this
        // one's.
        EXPECT_EQ(LockFlag(7) + LockFlag(8) + LockFlag(9), "111") << page;
        EXPECT_THAT(desk.Messages(), IsEmpty()) << page;
    }
}

TEST_F(Confirmation, AnEarlierDaysDealIsNotRolledBackUnderTodaysDate)
{
    vxSetOpConfig("OutMarket", "ShowHisRealDeal", "1");
    desk.AddInstruction({.number = 7, .header = {{"l_begin_date", today - 5}}});
    // The source is 2, not the 1 that is refused as imported in the rollback test above, so the
    // date is the reason left for refusing this deal.
    desk.Insert("thisbankrealdeal", {{"l_date", yesterday},
                                     {"l_serial_no", 1},
                                     {"vc_deal_no", "OLD"},
                                     {"c_status", "3"},
                                     {"c_source", "2"},
                                     {"l_daily_instruction_no", 7}});
    Open();
    Confirm(7, 100);
    ChoosePage(screen, "成交信息");
    ClickRow(Deals(), RowWith(Deals(), "VC_DEAL_NO", "OLD"));
    ClickRow(Deals(), RowWith(Deals(), "EN_AMOUNT", "100"), Qt::ControlModifier);
    desk.Answer(true);
    Click(screen, "vxbtbtnBackByConfirm");
    EXPECT_EQ(desk.LastMessage(), "序号为：OLD的成交记录不是当日成交，不允许回溯；\r");
    // The refused deal does not hold up the other: the one request is for today's 100 pieces.
    EXPECT_THAT(desk.Requests("svc_cdb_dealRB"), SizeIs(1));
}

TEST_F(Confirmation, HistoryShowsEveryDaysDeals)
{
    vxSetOpConfig("OutMarket", "ShowHisRealDeal", "1");
    desk.AddInstruction({.number = 3, .date = yesterday, .header = {{"l_begin_date", today - 5}}});
    // The date also serves as the serial number, simply to keep the two rows apart.
    for (const int date : {yesterday - 1, yesterday})
        desk.Insert("thisbankrealdeal",
                    {{"l_date", date}, {"l_serial_no", date}, {"c_status", "3"}, {"l_daily_instruction_no", 3}});
    Open();
    // Asks for one day of instructions, yet the deals of the instruction found are listed for both
    // days.
    QueryDay(yesterday);
    EXPECT_THAT(ColumnTexts(Deals(), "L_DATE"), ElementsAre("2026-03-10", "2026-03-09"));
    EXPECT_FALSE(Find(screen, "vxbtbtnBackByConfirm")->isEnabled());

    // Goes back to the current day, where yesterday's instruction has no place.
    Click(screen, "pmbQueryCurrent");
    EXPECT_THAT(Listed(), IsEmpty());
}

// A past day's instruction may still be pending in the current table, or be there no more; only the current table
// says whether its lock may change, while the release itself goes to the history table that is listed.
TEST_F(Confirmation, InHistoryEachPageChecksAToggledLockAgainstTheCurrentInstructions)
{
    struct Case
    {
        int number;
        QString historyFlag;
        std::optional<QString> currentFlag; // none: no longer in tinstruction
        QString message;                    // empty: none
        QString historyFlagAfter;
    };
    // Instruction 3 is locked in history but has no current row, so the click is refused and the 1
    // stays. 6 is free in both tables, and locking is not allowed from history. 7 is locked in
    // both, so its lock is released without a message, the one case where the history flag
    // changes.
    const Case cases[] = {
        {3, "1", {}, "数据已被更新，请刷新后再解除锁定", "1"},
        {4, "0", {}, "数据已被更新，请刷新后再锁定", "0"},
        {5, "0", "1", "数据已被更新，该指令已被锁定，请刷新", "0"},
        {6, "0", "0", "警告：当前是历史指令查询，不允许做锁定指令的操作！", "0"},
        {7, "1", "1", "", "0"},
        {8, "1", "0", "数据已被更新，该指令已解除锁定，请刷新", "1"},
    };
    for (const Case& each : cases) {
        desk.AddInstruction({.number = each.number, .date = yesterday});
        // AddInstruction with a past date fills the history table. The current row is added by
        // hand, and 3 and 4 go without one.
        if (each.currentFlag)
            desk.Insert("tinstruction", {{"l_date", yesterday},
                                         {"l_daily_instruction_no", each.number},
                                         {"l_index_daily_modify", 1},
                                         {"c_busin_class", "26"},
                                         {"l_operator_no", known::Dealer}});
    }
    Open();
    for (const auto& [page, name] : {std::pair{"标准债券远期确认", "dbgdInstr"}, {"标准债券远期报价", "dbgrdhInstr"}}) {
        // Sets the flags before each page, since releasing 7 on the first page changed its history
        // row.
        for (const Case& each : cases) {
            desk.Execute(Sql("update thisinstruction set c_lock_flag = {} where l_daily_instruction_no = {}",
                             each.historyFlag, each.number));
            // For 3 and 4 this matches no row, so the fallback value is not stored anywhere.
            desk.Execute(Sql("update tinstruction set c_lock_flag = {} where l_daily_instruction_no = {}",
                             each.currentFlag.value_or(""), each.number));
        }
        ChoosePage(screen, page);
        // Queries after the flags were set, so that the grid starts from the prepared state.
        QueryDay(yesterday);
        auto* grid = Find<TDBGridEh>(screen, name);
        for (const Case& each : cases) {
            // Forgets the earlier messages, so that the comparison covers this click alone and an
            // unexpected message in the silent case 7 would be found.
            desk.prompts.shown.clear();
            const int row = RowWith(grid, "L_DAILY_INSTRUCTION_NO", ToText(each.number));
            ClickCell(grid, row, "B_LOCK_FLAG");
            const auto where = Text("{} instruction {}", page, each.number).toStdString();
            EXPECT_EQ(desk.Messages(), each.message.isEmpty() ? QStringList{} : QStringList{each.message}) << where;
            EXPECT_EQ(LockFlag(each.number, "thisinstruction"), each.historyFlagAfter) << where;
            // The grid has to agree with the table after a refusal as well as after a release.
            EXPECT_EQ(grid->DataSet()->At(row).Flag("B_LOCK_FLAG"), each.historyFlagAfter == "1") << where;
        }
    }
}

TEST_F(Confirmation, RefreshesItselfOnlyWhereAllowedAndThrottlesTheButton)
{
    vxSetOpConfig("CDBTrade", "chkAutoRefresh", "1");
    // The operator asked for automatic refreshing, but this parameter overrules the stored option
    // and the timer stays off.
    desk.SetParameter(61153, "0");
    Open();
    auto* timer = Find<TTimer>(screen, "tmrAutoRefresh");
    EXPECT_FALSE(timer->Enabled());

    desk.SetParameter(61153, "1");
    Click(screen, "btnRefresh");
    desk.AddInstruction({.number = 7});
    // Comes at the same clock time as the click before it and is ignored, so 7 is not listed until
    // the clock has moved on by a second.
    Click(screen, "btnRefresh");
    EXPECT_THAT(Listed(), IsEmpty());
    desk.clock.Advance(1s);
    Click(screen, "btnRefresh");
    EXPECT_THAT(Listed(), SizeIs(1));

    desk.AddInstruction({.number = 8});
    // Fires the timer by hand: instruction 8 has to appear without a click.
    timer->Tick();
    EXPECT_THAT(Listed(), SizeIs(2));
}

class DemoConfirmation : public Confirmation
{
protected:
    // Confirmation inherits the constructors of DeskTest, which lets this class start the same
    // fixture with the demo contents.
    DemoConfirmation() : Confirmation(Desk::Contents::Demo) {}
};

TEST_F(DemoConfirmation, ListsPrintsAndExportsTheDemoDesk)
{
    Open();
    for (const char* filter : {"ckbExecuted", "ckbModify", "ckbCancel"})
        Click(screen, filter);
    Take(101);
    EXPECT_EQ(TextOf(screen, "edtAmount"), "300,000");
    Screenshot(screen, "confirmation-panel");
    Click(screen, "btnCheckRisk");
    EXPECT_EQ(desk.LastMessage(), "风险试算通过，您可以执行该指令");
    ChoosePage(screen, "成交信息");
    EXPECT_THAT(ColumnTexts(Deals(), "VC_REPORT_CODE"), ElementsAre(known::ContractCode, known::ContractCode));
    Screenshot(screen, "confirmation-deals");

    desk.OnDialog([](QDialog& preview) { Screenshot(&preview, "confirmation-print"); });
    Click(screen, "btnPrint");
    // Names the file that the export's save prompt will be given, so it must be queued before the
    // click.
    desk.prompts.files << desk.Path("list.xlsx");
    Click(screen, "btnExport");
    EXPECT_THAT(desk.prompts.proposedFiles, HasLine(Text("标准债券远期指令信息_{}", known::DealerName)));
    EXPECT_EQ(desk.LastMessage(), "导出成功！");
}

} // namespace
