/*
 * Drives the bond forward confirmation screen through its buttons and tables, against a desk whose
 * service replies, prompts and database the tests steer. The usual path is to open the screen as
 * one operator, confirm an amount, reopen it as another to pass or reject the review record, then
 * read back the status digits, the prompts and the service requests. Reopening replaces the form,
 * so operator and mode change together. Rollbacks whose record update fails run from a table of
 * parameters. The last test repeats a range of operations on one desk while the form is deleted
 * under their prompts, so its cases build on each other.
 */
#include "module/bondforward/confirmation/confirmation_screen.h"
#include "module/bondforward/confirmation/options_dialog.h"
#include "module/bondforward/confirmation/risk_checks.h"
#include "module/exports.h"
#include "support/confirmation_user.h"
#include "support/desk.h"

namespace bondforward {
namespace {

/// The switches that the desk leaves off.
class Switches : public DeskTest, public ConfirmationUser
{
protected:
    Switches() { desk.AddInstruction({.number = 7}); }

    // The old form goes before the login changes, so a screen never lives on under another
    // operator. screen is taken from form only here, so after form has been reset elsewhere it
    // must not be used until the next call.
    void Open(int operatorNo, const ScreenOptions& options)
    {
        form.reset();
        desk.LogIn(operatorNo);
        form = CreateForm<TfrmCDBTrade>(nullptr, options);
        screen = form.get();
        form->resize(1300, 640);
        form->show();
        form->RefreshInstrInfo(bondforward::Refresh::ByDealer);
    }

    // In review mode a confirmation stores a record that waits for another operator. Without
    // FbReviewMode, as in the cash channel test, the deal is booked at once.
    void OpenAsDealer()
    {
        Open(known::Dealer, {.FbReviewMode = true});
        Find<QCheckBox>(screen, "chkDealUnChk")->setChecked(true);
    }

    // The default operator differs from the one in OpenAsDealer, because a reviewer can be turned
    // away from an entry of his own.
    void OpenAsReviewer(int operatorNo = known::SecondDealer)
    {
        Open(operatorNo, {.FsScreenMode = ScreenOptions::Mode::Review});
    }

    void Agree(const QString& button)
    {
        // The answer has to be in place before the click, as the question is asked while the click
        // is being handled.
        desk.Answer(true);
        Click(screen, button);
    }

    // Gives one digit per review record in order of serial number, and an empty string without
    // records. The digits met here are 1 waiting, 2 passed, 3 rejected, 4 rolled back and 5 passed
    // while the deal itself failed. So "35" is a rejected record followed by one whose deal
    // failed.
    QString Statuses()
    {
        QString statuses;
        for (const Record& review : desk.Select("select c_check_status from tcheckbankrealdeal order by l_serial_no"))
            statuses += review.At(0).AsString();
        return statuses;
    }

    WatchedPtr<TfrmCDBTrade> form;
};

// Takes two records of instruction 7 through their states. The 400 is rejected and stays at 3,
// which is why every later string begins with 3; the 300 goes from 5 to 2 to 4.
TEST_F(Switches, AConfirmationIsStoredRejectedPassedAndRolledBack)
{
    OpenAsDealer();
    Confirm(7, 400);
    EXPECT_EQ(desk.LastMessage(), "确认成功（未复核）！");
    EXPECT_EQ(desk.SentNotices().last().MsgType, "318");
    // Refused because the 400 still waits for review. Nothing is stored for the 100, as the single
    // digit read after the rejection shows.
    Confirm(7, 100);
    EXPECT_THAT(desk.LastMessage(), Contains("该指令存在未复核"));

    desk.SetParameter(30301, "1002");
    OpenAsReviewer(known::Dealer);
    Agree("vxbtbtnCheck");
    EXPECT_EQ(desk.LastMessage(), "不能复核自己录入的指令！");

    OpenAsReviewer();
    EXPECT_EQ(Cell(7, "sCheckStatus"), "未复核");
    Screenshot(screen, "review");
    Agree("vxbtbtnCancel");
    EXPECT_EQ(Statuses(), "3");

    OpenAsDealer();
    Confirm(7, 300);
    OpenAsReviewer();
    Click(screen, "chkFail");
    // The failure answers one call only. The first click therefore leaves the record at 5, and the
    // second click on the same button gets the desk's normal reply and brings it to 2.
    desk.ReplyOnce("svc_cdb_deal", ServiceReply::Failure(5, "日终处理中"));
    Agree("vxbtbtnCheck");
    EXPECT_THAT(desk.LastMessage(), Contains("标准债券远期确认复核通过成交确认失败:"));
    EXPECT_EQ(Statuses(), "35");
    Agree("vxbtbtnCheck");
    EXPECT_EQ(Statuses(), "32");
    // 300 at 100 each make 30000. The deal is booked under the dealer who entered it, 1001, and
    // not under the reviewer who passed it.
    EXPECT_EQ(desk.Fetch("select en_balance from tbankrealdeal where l_operator_no = 1001"), 30000);
    const TvxMsg passed = desk.SentNotices().last();
    EXPECT_EQ(passed.MsgType + "→" + passed.receiver, "319→1001");

    OpenAsDealer();
    ChoosePage(screen, "成交信息");
    // Rolling back the deal also moves the review record behind it from 2 to 4, while the rejected
    // record is left alone.
    Agree("vxbtbtnBackByConfirm");
    EXPECT_EQ(Statuses(), "34");
}

// Changes the status in the database behind the open screen, as a second reviewer would. Both
// rollback buttons have to go by the stored status and not by the rows they list.
TEST_F(Switches, ARecordThatWasPassedMeanwhileIsNotRolledBack)
{
    OpenAsDealer();
    Confirm(7, 400);
    ChoosePage(screen, "复核信息");
    desk.Execute("update tcheckbankrealdeal set c_check_status = '2'");
    Agree("vxbtbtnRollBackByCheck");
    EXPECT_THAT(desk.LastMessage(), Contains("的复核记录已经复核通过，请回溯相应的成交记录！"));
    EXPECT_EQ(Statuses(), "2");

    desk.Execute("update tcheckbankrealdeal set c_check_status = '1'");
    // The list is reloaded while the record is at 1, so the change to 2 on the next line is again
    // one the screen has not seen.
    Refresh();
    desk.Execute("update tcheckbankrealdeal set c_check_status = '2'");
    Click(screen, "vxbtbtnRollBack");
    EXPECT_EQ(desk.LastMessage(), "该指令有复核记录已经复核通过，请回溯相应的成交记录！");
    EXPECT_EQ(Statuses(), "2");

    desk.Execute("update tcheckbankrealdeal set c_check_status = '1'");
    Refresh();
    // Nothing has changed since the refresh this time, so the same button goes through and the
    // record ends at 4.
    Click(screen, "vxbtbtnRollBack");
    EXPECT_EQ(desk.LastMessage(), "标准债券远期回溯操作成功！");
    EXPECT_EQ(Statuses(), "4");
}

TEST_F(Switches, APassHeedsTheToleranceAndAnotherReviewer)
{
    OpenAsDealer();
    Confirm(7, 400);
    // Neither the 700 already entrusted nor the 400 under review exceeds the limit of 1000 by
    // itself, but together they make 1100.
    desk.Execute("update tinstructionstock set l_today_entrust_amount = 700");
    desk.SetParameter(10501, "3");
    OpenAsReviewer();
    Agree("vxbtbtnCheck");
    EXPECT_EQ(desk.LastMessage(), "成交数量不能超出指令容忍限量(1000张)!");

    desk.SetParameter(10501, "1");
    // The record is turned to rejected while the reviewer's screen still lists it, so the pass
    // fails on the state of the record.
    desk.Execute("update tcheckbankrealdeal set c_check_status = '3'");
    Agree("vxbtbtnCheck");
    EXPECT_EQ(desk.LastMessage(), "该条复核记录状态不对，不能复核！");
    // Both refusals come before the service is called, so no deal can have been booked by either
    // attempt.
    EXPECT_THAT(desk.Requests("svc_cdb_deal"), IsEmpty());
}

TEST_F(Switches, AReviewNoticeFindsItsInstruction)
{
    desk.AddInstruction({.number = 8});
    OpenAsDealer();
    Confirm(8, 100);
    // Confirmed after 8 so that the last notice sent, the one used below, belongs to 7.
    Confirm(7, 100);
    const TvxMsg notice = desk.SentNotices().last();

    OpenAsReviewer();
    // Arrival alone must not set the flag. Only activating the same notice sets it and makes 7 the
    // current instruction.
    desk.Deliver(screen, wm::NoticeArrived, notice);
    EXPECT_FALSE(MsgIsDeal_318_50054());
    desk.Deliver(screen, wm::NoticeActivated, notice);
    EXPECT_TRUE(MsgIsDeal_318_50054());
    EXPECT_EQ(Instructions()->DisplayText("L_DAILY_INSTRUCTION_NO"), "7");
}

TEST_F(Switches, ABookedDealReachesACashChannelOnceOneIsSet)
{
    // Without review mode the confirmation books the deal directly. The missing channel setting
    // does not hold it up: the success text comes first and the hint about parameter 61272 follows
    // it.
    Open(known::Dealer, {.FbCashTransfer = true});
    Confirm(7, 400);
    EXPECT_THAT(desk.LastMessage(), Contains("标准债券远期确认操作成功！\r\n"));
    EXPECT_THAT(desk.LastMessage(), Contains("请先设置系统参数61272"));
    EXPECT_THAT(ColumnTexts(Deals(), "c_cash_status"), ElementsAre("未生成"));

    desk.SetParameter(60936, "-1");
    ChoosePage(screen, "成交信息");
    Click(screen, "vxbtbtnSend");
    EXPECT_EQ(desk.LastMessage(), "生成划款指令成功！");
    // The button goes off once the deal has been handed over, which keeps it from being sent
    // twice.
    EXPECT_FALSE(Find(screen, "vxbtbtnSend")->isEnabled());

    Confirm(7, 100);
    EXPECT_EQ(desk.LastMessage(), "标准债券远期确认操作成功！");
    // One request came from the button for the 400, the other from the confirmation of the 100,
    // which now hands over its deal by itself.
    EXPECT_THAT(desk.Requests("svc_vesk_hkzl"), SizeIs(2));
    EXPECT_THAT(ColumnTexts(Deals(), "c_cash_status"), ElementsAre("已生成", "已生成"));
    EXPECT_EQ(CellText(Deals(), 0, "l_cash_datetime"), "2026-03-11 10:00:00");
}

TEST_F(Switches, AShortfallOfCashIsQueriedAgainBeforeTheCutOffAndThenAskedAbout)
{
    desk.Insert("tentrustdirection", {{"c_market_no", "5"}, {"c_entrust_direction", "c"}});
    desk.Execute("update tasset set en_available_balance = 1000");
    desk.SetParameter(60030, "1");
    const ConfirmContext purchase{
        .fundId = known::Fund, .combiId = known::Combi, .interCode = known::Bond, .direction = "c"};
    // A balance equal to the amount is enough: 1000 against 1000 passes, and one cent more in the
    // next check does not.
    EXPECT_TRUE(CheckAvailable(purchase, {.balance = 1000}, false));

    // With a shortfall the operator decides, so his refusal becomes the result of the check.
    desk.Answer(false);
    EXPECT_FALSE(CheckAvailable(purchase, {.balance = 1000.01}, false));
    EXPECT_THAT(desk.LastMessage(), Contains("可用金额：1,000.00元  全价金额：1,000.01元"));
    // The check that passed needs one query. The shortfall is queried a second time before the
    // question is asked, which makes three.
    EXPECT_THAT(desk.Requests("svc_qry_balance"), SizeIs(3));
}

TEST_F(Switches, TheRepoOptionsStoreALinkageThatIsOnAsZero)
{
    // Registered before ShowModal, which does not return until the dialog is closed.
    desk.OnDialog([](QDialog& dialog) {
        Screenshot(&dialog, "repo-options");
        Click(&dialog, "cbSecondLinkage");
        Click(&dialog, "chkPrintMode");
        Click(&dialog, "btnYes");
    });
    EXPECT_TRUE(CreateForm<TfrmBankTradeParam>(nullptr, TfrmBankTradeParam::Kind::OutrightRepo)->ShowModal());
    QString stored;
    for (const char* key :
         {"FirstLinkage", "SecondLinkage", "FixPrintMode", "BuyOutRepurchasePrice", "InstrExportMode"})
        stored += vxGetOpConfig("OutMarket", key);
    // The digits follow the order of the keys. FirstLinkage was left on and is stored as 0;
    // SecondLinkage was clicked off and is stored as 1.
    EXPECT_EQ(stored, "01211");
    EXPECT_EQ(vxGetOpConfig("CDBTrade", "edtCompletePercent"), "");
}

// Declared ahead because the two types need each other: Unreviewed holds a function that takes the
// fixture, and the fixture takes Unreviewed as its parameter.
class ReviewsNotRolledBack;

/// A rollback of passed deals whose review records cannot be rolled back after them.
struct Unreviewed
{
    // Ends up in the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool refuseFirst = false; ///< the server refuses to roll back the first deal selected
    // A pointer to a member function of the fixture fits here, as std::function calls it on the
    // object passed in.
    std::function<void(ReviewsNotRolledBack&)> rollBack;
    QStringList told; ///< a warning begins with "!"
    QString statuses; ///< of the review records, after
    QStringList left; ///< the deals listed, after
};

// googletest finds this by argument lookup, so it has to stay in the namespace of Unreviewed. The
// parameter names of the suite are made from what it prints.
void PrintTo(const Unreviewed& unreviewed, std::ostream* out)
{
    *out << unreviewed.name;
}

class ReviewsNotRolledBack : public Switches, public testing::WithParamInterface<Unreviewed>
{
protected:
    // Leaves a booked deal with its record at 2, and the reviewer's screen open. A second call
    // works only because the first record has been passed: one still waiting would block the new
    // confirmation.
    void ConfirmAndPass(int amount)
    {
        OpenAsDealer();
        Confirm(7, amount);
        OpenAsReviewer();
        Agree("vxbtbtnCheck");
    }

public:
    void ByDeals()
    {
        // The plain click selects row 0 alone, and each Ctrl click adds one more row, so the
        // button acts on the whole list.
        ClickRow(Deals(), 0);
        for (int row = 1; row < ColumnTexts(Deals(), "EN_AMOUNT").size(); ++row)
            ClickRow(Deals(), row, Qt::ControlModifier);
        Agree("vxbtbtnBackByConfirm");
    }

    void ByInstruction() { RollBack(7); }
};

// These constants must stay above the table, since objects of one source file are initialised in
// the order they are defined.
const QString question = "确定要回溯所选的成交记录吗?";
const ServiceReply refusal = ServiceReply::Failure(5, "日终处理中");
const QString unwritten = "复核记录回溯失败：模拟的数据库错误";

// When the server refuses D100, that deal stays listed and its record rightly stays at 2. The
// record of D400 stays at 2 for another reason: its deal is gone but the update failed. Only this
// second outcome is told as a warning.
const Unreviewed unreviewed[] = {
    {.name = "ByDeal",
     .rollBack = &ReviewsNotRolledBack::ByDeals,
     .told = {question, "按成交记录回溯成功！", "!序号为：D400的成交记录已回溯，" + unwritten + "\r"},
     .statuses = "2"},
    {.name = "ByDealOneRefused",
     .refuseFirst = true,
     .rollBack = &ReviewsNotRolledBack::ByDeals,
     .told = {question, "序号为：D100的成交记录回溯失败：" + refusal.text + "\r",
              "!序号为：D400的成交记录已回溯，" + unwritten + "\r"},
     .statuses = "22",
     .left = {"100"}},
    {.name = "ByInstruction",
     .rollBack = &ReviewsNotRolledBack::ByInstruction,
     .told = {"标准债券远期回溯操作成功！", "!" + unwritten},
     .statuses = "2"},
};

TEST_P(ReviewsNotRolledBack, TellTheDealsRolledBackAndThatTheirRecordsAreNot)
{
    const Unreviewed& rollback = GetParam();
    ConfirmAndPass(400);
    if (rollback.refuseFirst)
        ConfirmAndPass(100);
    // Makes the numbers predictable: 40000 / 100 gives D400 and 10000 / 100 gives D100. The record
    // table gets the same expression, so that a deal and its record keep matching.
    desk.Execute("update tbankrealdeal set vc_deal_no = 'D' || (en_balance / 100)");
    desk.Execute("update tcheckbankrealdeal set vc_deal_no = 'D' || (en_balance / 100)");
    OpenAsDealer();
    ChoosePage(screen, "成交信息");
    if (rollback.refuseFirst)
        desk.ReplyOnce("svc_cdb_dealRB", refusal);
    // Set only after the preparation, which has to write to this table itself.
    desk.FailStatements("update tcheckbankrealdeal");
    // Drops the prompts of the confirmations and passes, so that just those of the rollback are
    // compared.
    desk.prompts.shown.clear();

    rollback.rollBack(*this);
    desk.FailStatements({});

    QStringList told;
    for (const Prompt& prompt : desk.prompts.shown)
        told << (prompt.kind == Prompt::Kind::Warning ? "!" : "") + prompt.text;
    EXPECT_EQ(told.join('\n').toStdString(), rollback.told.join('\n').toStdString());
    EXPECT_EQ(Statuses(), rollback.statuses);
    EXPECT_EQ(ColumnTexts(Deals(), "EN_AMOUNT"), rollback.left);
    // One and the same log line has to carry the database error and the fact that the record was
    // not rolled back.
    EXPECT_THAT(desk.log.Lines(), testing::Contains(testing::AllOf(Contains(unwritten), Contains("其复核记录未回溯"))));
}

INSTANTIATE_TEST_SUITE_P(, ReviewsNotRolledBack, testing::ValuesIn(unreviewed), testing::PrintToStringParamName());

// The main window deletes its screens outright as it goes, under whatever box is open then. The operation that asked
// is done all the same, and nothing of the screen is touched after the box.
TEST_F(Switches, AnOperationOutlivesTheScreenDeletedUnderItsBox)
{
    const QString exported = desk.Path("instructions.xlsx");
    const struct
    {
        const char* name;
        // Runs before the form is opened, so the screen loads with these settings in place.
        std::function<void()> prepare;
        // Part of the text of the prompt under which the form is deleted.
        const char* box;
        std::function<void()> act;
        // Runs when the form is gone, so it may look only at the desk. It also lifts the failing
        // statements that its case has set, since the next case uses the same desk.
        std::function<void()> outcome;
    } cases[] = {
        {"export", [&] { desk.prompts.files << exported; }, "指令信息", [this] { Click(screen, "btnExport"); },
         [&] { EXPECT_FALSE(QFile::exists(exported)); }},
        {"confirmation", [] {}, "确认操作成功", [this] { Confirm(7, 400); },
         [this] { EXPECT_THAT(desk.Requests("svc_cdb_deal"), SizeIs(1)); }},
        {"cash transfer", [this] { desk.SetParameter(60936, "-1"); }, "生成划款指令成功",
         [this] {
             // The deal sent here is the one the confirmation case booked while no channel was
             // set; the rollback case below needs it as well. Moving these cases would break them.
             Select(7);
             ChoosePage(screen, "成交信息");
             Click(screen, "vxbtbtnSend");
         },
         [this] { EXPECT_THAT(desk.Requests("svc_vesk_hkzl"), SizeIs(1)); }},
        {"setting done",
         [this] {
             // 950 of 1000 dealt is 95 percent, above the 80 set on the next line.
             desk.AddInstruction({.number = 9, .amount = 1000, .dealt = 950});
             vxSetOpConfig("CDBTrade", "edtCompletePercent", "80");
             desk.Answer(true);
         },
         "已完成状态",
         [this] {
             Select(9);
             Click(screen, "btnSetDone");
         },
         [this] { EXPECT_THAT(desk.SentNotices(), SizeIs(1)); }},
        {"rollback by instruction", [] {}, "回溯操作成功", [this] { RollBack(7); },
         [this] { EXPECT_THAT(desk.Requests("svc_cdb_dealRB"), SizeIs(1)); }},
        {"lock taken meanwhile", [this] { desk.SetParameter(10502, "1"); }, "该指令已被锁定",
         [this] {
             // Locked after the screen was loaded, so the toggle meets a lock that the list does
             // not show yet.
             desk.Execute("update tinstruction set c_lock_flag = '1'");
             ToggleLock(7);
         },
         [this] { EXPECT_EQ(desk.Fetch("select c_lock_flag from tinstruction").AsString(), "1"); }},
        {"unlock all failing",
         [this] {
             desk.SetParameter(10502, "1");
             desk.Execute("update tinstruction set c_lock_flag = '1'");
             desk.FailStatements("set c_lock_flag = '0'");
         },
         "解除锁定", [this] { Click(screen, "UnlockAllInstr"); },
         [this] {
             desk.FailStatements({});
             EXPECT_EQ(desk.LastMessage(), "提示：指令号为 7的指令解锁失败");
         }},
        // The deal list is read by the reload's own handler of the new current row, which shows its error itself.
        {"query all with a failing deal list", [] {}, "模拟的数据库错误",
         [this] {
             // Set in the action and not in the preparation, as the screen must still be able to
             // load its deal list when it opens.
             desk.FailStatements("a.c_source, a.vc_instrid");
             Click(screen, "pmbQueryCurrent");
         },
         [this] { desk.FailStatements({}); }},
        {"notice with a failing deal list", [] {}, "模拟的数据库错误",
         [this] {
             desk.FailStatements("a.c_source, a.vc_instrid");
             desk.Deliver(screen, wm::NoticeActivated, {.MsgType = "10", .MsgSubType = "50054", .MsgParameter = "7|1"});
         },
         [this] { desk.FailStatements({}); }},
        {"leftovers released when locking is switched off",
         [this] {
             desk.SetParameter(10502, "1");
             desk.FailStatements("set c_lock_flag = '0'");
         },
         "批量解除锁定",
         [this] {
             // Locking is on when the screen opens and goes off here with a lock still stored. The
             // refresh then tries to release it, and the failing statement brings up the box.
             desk.SetParameter(10502, "0");
             desk.Execute("update tinstruction set c_lock_flag = '1'");
             Refresh();
         },
         [this] { desk.FailStatements({}); }},
    };
    for (const auto& closing : cases) {
        closing.prepare();
        Open(known::Dealer, {.FbCashTransfer = true});
        // Called while a prompt is open. Other prompts pass by, and the test of form keeps a
        // further match from touching a form already deleted.
        desk.prompts.meanwhile = [&](const Prompt& prompt) {
            if (form && prompt.text.contains(closing.box))
                form.reset();
        };
        closing.act();
        // The callback refers to closing, which ends with this turn of the loop, so it must not
        // stay behind.
        desk.prompts.meanwhile = nullptr;
        // An empty form also proves that the expected box appeared, since nothing else in the loop
        // deletes it before this point.
        EXPECT_FALSE(form) << closing.name;
        closing.outcome();
    }
}

} // namespace
} // namespace bondforward
