/*
 * Works the two screens of executed deals, bonds and options, as a dealer would: it matches deals
 * to instructions, books them, takes both back, and checks the lists, messages, locks and requests
 * that result. Open must come first, since it sets the screen and list that the other helpers use.
 * Dialogs are scripted before the click that opens them, and a simulated clock is moved on between
 * operations because the dealer's refresh is rate limited. Several tests are about what happens
 * while a dialog is open: deals arriving, locks being held, or the screen being deleted.
 */
#include "platform/widgets/combos.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/search_combo.h"
#include "platform/widgets/timer.h"
#include "support/executed_deals.h"
#include "support/grid_user.h"
#include "support/user.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

namespace {

// The names under which the module exports the two screens.
constexpr auto bondScreen = "DoViewCDBRealDeal";
constexpr auto optionScreen = "DoViewSwaptionRealDeal";

class ExecutedDeals : public ExecutedDealsTest
{
protected:
    using ExecutedDealsTest::ExecutedDealsTest;

    // A failed assertion here leaves only this helper, not the test. To be called again after a
    // screen is gone, since the list belongs to it.
    void Open(const QString& name)
    {
        screen = desk.OpenScreen(name);
        ASSERT_TRUE(screen);
        list = Find<TDBGridEh>(screen, "DBGridEh");
    }

    /// After long enough for the list to be refreshed again.
    void Choose(const QString& control)
    {
        desk.clock.Advance(std::chrono::seconds(3));
        Click(screen, control);
    }

    void MatchToFirstCandidate()
    {
        // Accepts whatever the dialog has selected at the start.
        desk.OnDialog([](QDialog& dialog) { Click(&dialog, "btnOk"); });
        Choose("btnMatch");
    }

    // Dates are whole numbers such as 20260311. The range is passed on unchecked, so that tests
    // can also enter one that the screen refuses.
    void QueryDates(int begin, int end)
    {
        desk.OnDialog([=](QDialog& dialog) {
            Find<TVxDateTimePicker>(&dialog, "dtpStart")->SetAsInteger(begin);
            Find<TVxDateTimePicker>(&dialog, "dtpEnd")->SetAsInteger(end);
            Click(&dialog, "btnOk");
        });
        Choose("btnQuery");
    }

    QStringList Listed() { return ColumnTexts(list, "vc_deal_no"); }

    QStringList Offered()
    {
        QStringList offered;
        // Buttons and a menu action share no class with an enabled state, so it is read as a
        // property of the plain object. The names come out in this fixed order, whatever the
        // layout of the screen.
        for (const char* name : {"btnMatch", "btnDeal", "btnBakDeal", "miMatchBack"}) {
            if (Find<QObject>(screen, name)->property("enabled").toBool())
                offered << name;
        }
        return offered;
    }

    // Plain pointers that do not turn null when the screen is deleted. Tests that let this happen
    // watch a QPointer instead.
    QWidget* screen = nullptr;
    TDBGridEh* list = nullptr;
};

TEST_F(ExecutedDeals, ADealIsMatchedBookedAndTakenBackAgain)
{
    // 200 are dealt beforehand, so that taking the deal back must return to 200 and not to 0.
    desk.AddInstruction({.number = 7, .dealt = 200});
    AddBond(1, "1");
    Open(bondScreen);
    EXPECT_EQ(TextOf(screen, "pnlUnMatched"), "未匹配 [1]笔");
    EXPECT_FALSE(Find(screen, "pnlInvalid")->isVisible());

    MatchToFirstCandidate();
    EXPECT_EQ(desk.LastMessage(), "匹配成功！");
    desk.Answer(true);
    // Double-clicking does not go through Choose, so the clock has to be moved here.
    desk.clock.Advance(std::chrono::seconds(3));
    DoubleClickRow(list, 0);
    EXPECT_EQ(desk.LastMessage(), "成交处理成功!");
    EXPECT_EQ(TextOf(screen, "pnlDealed"), "已处理 [1]笔");
    // The deal adds 500 to the 200, which makes 700 of 1000.
    EXPECT_EQ(CellText(Find<TDBGridEh>(screen, "dbgdInstrInfo"), 0, "d_deal_percent"), "70.00");
    EXPECT_THAT(OperationLog(), ElementsAre("标准债券远期下行接口匹配成功", "标准债券远期下行接口成交成功"));
    // The lock taken for the operations has been given back.
    EXPECT_THAT(BondFlags(), ElementsAre("0"));
    // A booked deal can only be taken back. Its match can be undone after that and not before.
    EXPECT_THAT(Offered(), ElementsAre("btnBakDeal"));

    Choose("btnBakDeal");
    EXPECT_EQ(desk.LastMessage(), "成交回溯处理成功！");
    Choose("miMatchBack");
    EXPECT_EQ(desk.LastMessage(), "匹配回溯处理成功！");
    EXPECT_EQ(TextOf(screen, "pnlUnMatched"), "未匹配 [1]笔");
    EXPECT_EQ(Dealt(), 200);
}

TEST_F(ExecutedDeals, EnterProcessesADealAsADoubleClickDoes)
{
    desk.AddInstruction({.number = 7});
    AddBond(1, "1");
    Open(bondScreen);
    MatchToFirstCandidate();
    desk.Answer(true);
    desk.clock.Advance(std::chrono::seconds(3));
    // The key must lead to the same booking as the double click, including the question answered
    // above.
    EnterOnRow(list, 0);
    EXPECT_EQ(desk.LastMessage(), "成交处理成功!");
    EXPECT_EQ(TextOf(screen, "pnlDealed"), "已处理 [1]笔");
}

TEST_F(ExecutedDeals, OnlyTheDealersOwnRefreshIsRateLimited)
{
    desk.AddInstruction({.number = 7});
    AddBond(1, "3", MatchedTo(7));
    Open(bondScreen);
    Choose("btnRefresh");
    // From here on the clock stands still. Both operations still reload the list, as the changed
    // buttons show, and only the dealer's own refresh is turned down.
    Click(screen, "btnBakDeal");
    Click(screen, "miMatchBack");
    EXPECT_THAT(Offered(), ElementsAre("btnMatch", "btnDeal"));
    Click(screen, "btnRefresh");
    EXPECT_THAT(desk.Messages(),
                ElementsAre("成交回溯处理成功！", "匹配回溯处理成功！", "查询/刷新频率太高，请稍后再试！"));
}

TEST_F(ExecutedDeals, AutoMatchSumsUpTheWholeListAndKeepsTheCurrentRow)
{
    desk.AddInstruction({.number = 7});
    // Already booked, so automatic matching counts it as the one failure. It is included although
    // only the other row is current.
    AddBond(1, "3", MatchedTo(7));
    AddBond(2, "1");
    Open(bondScreen);
    ClickRow(list, 1);
    desk.OnDialog(
        [](QDialog& dialog) { EXPECT_THAT(TextOf(&dialog, "lblMsg"), Contains("其中成功 1 条记录，失败 1 条记录")); });
    Choose("miAutoMatch");

    // The second deal is still the current row after the reload and shows its new status.
    EXPECT_EQ(list->DisplayText("c_status"), "待处理");
    EXPECT_EQ(list->FooterText("en_balance"), "10");
    EXPECT_EQ(CellText(Find<TDBGridEh>(screen, "dbgdAutoMatchInfo"), 0, "c_match_result"), "匹配成功");
    EXPECT_THAT(OperationLog(), IsEmpty());
}

TEST_F(ExecutedDeals, ASelectionWithADealLockedElsewhereIsLeftAlone)
{
    desk.AddInstruction({.number = 7});
    AddBond(1, "2", MatchedTo(7));
    AddBond(2, "2", MatchedTo(7) + FieldValues{{"c_lock_flag", "1"}});
    Open(bondScreen);
    ClickRow(list, 0);
    ClickRow(list, 1, Qt::ControlModifier);
    // The buttons go by the status of the deals and not by their locks; the foreign lock is
    // noticed only when the operation starts.
    EXPECT_THAT(Offered(), ElementsAre("btnDeal", "btnBakDeal", "miMatchBack"));
    Choose("btnDeal");

    EXPECT_THAT(desk.Messages(), ElementsAre("选中记录中存在正被其他人操作的记录，不能操作！"));
    EXPECT_THAT(desk.wire->requests, IsEmpty());
    // All or nothing: the free deal is not left locked, and the lock of the other user is not
    // cleared.
    EXPECT_THAT(BondFlags(), ElementsAre("0", "1"));
}

// The disk filled, or another held the database, as the deal was unlocked; the dealer tries again once it works.
TEST_F(ExecutedDeals, ALockThatFailedToGoBackIsGivenBackByTheNextOperation)
{
    desk.AddInstruction({.number = 7});
    AddBond(1, "2", MatchedTo(7));
    Open(bondScreen);
    // Lets only the unlocking fail. The deal is locked before the question is asked, so even the
    // dealer's refusal has to give the lock back.
    desk.FailStatements("set c_lock_flag = '0'");
    desk.Answer(false);
    Choose("btnDeal");
    EXPECT_THAT(BondFlags(), ElementsAre("1"));

    // The flag is still 1 from the first attempt. The screen must know this lock as its own, or it
    // would take the deal for one held by another user.
    desk.FailStatements({});
    desk.Answer(true);
    Choose("btnDeal");
    const char* const question = "对编号为[D1]的成交记录进行成交处理吗？";
    // The first question is followed by the failed unlocking, the second by the success; the
    // return of the old lock goes to the log and not to a box.
    EXPECT_THAT(desk.Messages(), ElementsAre(question, "提示：解锁标准债券远期成交失败：\r\n模拟的数据库错误", question,
                                             "成交处理成功!"));
    EXPECT_THAT(BondFlags(), ElementsAre("0"));
    EXPECT_THAT(desk.log.Lines().filter("交还"), ElementsAre("交还了此前未能交还的锁定：标准债券远期成交[D1]"));
}

TEST_F(ExecutedDeals, ABatchSumsUpAlsoTheDealWhoseNumberCannotBeSent)
{
    desk.AddInstruction({.number = 7});
    // Markup in the number keeps this deal from being sent. It counts as a failure without
    // stopping the one after it.
    AddBond(1, "2", MatchedTo(7) + FieldValues{{"vc_deal_no", "<b>1"}});
    AddBond(2, "2", MatchedTo(7));
    Open(bondScreen);
    ClickRow(list, 0);
    ClickRow(list, 1, Qt::ControlModifier);
    desk.OnDialog([](QDialog& dialog) {
        EXPECT_THAT(TextOf(&dialog, "lblMsg"), Contains("其中成功 1 条记录，失败 1 条记录"));
        const auto* lines = Find<QTreeWidget>(&dialog, "lsvDetail");
        ASSERT_EQ(lines->topLevelItemCount(), 2);
        // The number must appear as it is and not be read as formatting.
        EXPECT_EQ(lines->topLevelItem(0)->text(0), "<b>1");
    });
    Choose("btnDeal");

    // A batch reports through its summary alone, with no box for the single deals.
    EXPECT_THAT(desk.Messages(), IsEmpty());
    EXPECT_EQ(TextOf(screen, "pnlDealed"), "已处理 [1]笔");
    EXPECT_THAT(BondFlags(), ElementsAre("0", "0"));
}

// Until the dealer has read what became of his deals no one else may act on them, even when his screen goes meanwhile.
TEST_F(ExecutedDeals, TheDealsStayLockedWhileTheirSummaryIsShown)
{
    desk.AddInstruction({.number = 7});
    AddOptionInstruction(8);
    // Both kinds of deal are added in the state where they are matched but not yet booked: status
    // 2 for bonds, 1 for options.
    const struct
    {
        const char* exportName;
        const char* table;
        std::function<void(int)> add;
    } screens[] = {
        {bondScreen, "tbankrealdeal", [this](int serialNo) { AddBond(serialNo, "2", MatchedTo(7)); }},
        {optionScreen, "tswaptionreceipt", [this](int confirmNo) { AddOption(confirmNo, "1", MatchedTo(8)); }},
    };
    // With two screens and four operations this makes 24 cases.
    enum class Meanwhile { Nothing, Closed, Deleted };
    int serialNo = 0;
    for (const auto& kind : screens) {
        const QString flags = Text("select c_lock_flag from {}", kind.table);
        for (const char* operation : {"btnDeal", "btnBakDeal", "miMatchBack", "miAutoMatch"}) {
            for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::Closed, Meanwhile::Deleted}) {
                const std::string name = Text("{} {} {}", kind.exportName, operation, int(meanwhile)).toStdString();
                // The table then holds just the two deals of this case, while the serial numbers
                // run on and are not used twice.
                desk.Execute(Text("delete {}", kind.table));
                kind.add(++serialNo);
                kind.add(++serialNo);
                Open(kind.exportName);
                ClickRow(list, 0);
                ClickRow(list, 1, Qt::ControlModifier);
                // Turns null when the screen goes, which the plain member does not.
                const QPointer<QWidget> opened = screen;
                QStringList underTheSummary;
                desk.OnDialog([&](QDialog& summary) {
                    EXPECT_THAT(TextOf(&summary, "lblMsg"), Contains("其中成功")) << name;
                    // Read before the screen is touched, while the dealer still has the summary in
                    // front of him.
                    underTheSummary = Values(flags);
                    if (meanwhile == Meanwhile::Closed)
                        opened->close();
                    // Outright, as the host may: the screen does not wait for the summary to return.
                    if (meanwhile == Meanwhile::Deleted)
                        delete opened.data();
                    // Lets a closed screen really be deleted while the summary is still open.
                    Settle();
                });
                Choose(operation);
                Settle();
                EXPECT_THAT(underTheSummary, ElementsAre("1", "1")) << name;
                // The locks must be given back even when the screen that took them no longer
                // exists.
                EXPECT_THAT(Values(flags), ElementsAre("0", "0")) << name;
                // Closing counts as deletion too, so the screen survives only when nothing was
                // done to it.
                EXPECT_EQ(bool(opened), meanwhile == Meanwhile::Nothing) << name;
                // Has an effect only where the screen is still there; deleting null does nothing.
                delete opened.data();
            }
        }
    }
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(ExecutedDeals, ACapIsBookedAtOnceAndOnceRolledBackShownOnlyOnRequest)
{
    // With this setting matching also books the deal, so a single message appears and the amount
    // is dealt at once.
    desk.SetParameter(60350, "1");
    AddOptionInstruction(9);
    AddOption(1, "0");
    Open(optionScreen);
    MatchToFirstCandidate();
    EXPECT_THAT(desk.Messages(), ElementsAre("成交处理成功!"));
    EXPECT_EQ(Dealt(), 100'000);

    Choose("btnBakDeal");
    EXPECT_EQ(Dealt(), 0);
    // A deal that was rolled back drops out of the list until the check box asks for such deals.
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(Offered(), IsEmpty());
    Choose("ChkRev");
    EXPECT_EQ(TextOf(screen, "pnlCancel"), "撤单 [1]笔");

    // The library is unloaded in between, so the choice cannot have survived in its memory alone.
    desk.Unload();
    Open(optionScreen);
    EXPECT_EQ(list->DisplayText("c_deal_status"), "成交回溯") << "the choice is kept";
}

TEST_F(ExecutedDeals, HistoryIsListedButNotOperatedOn)
{
    desk.AddInstruction({.number = 7, .date = today - 1});
    AddBond(1, "1");
    // Goes into the table of past deals, unlike the one of today above it.
    AddBond(2, "3", MatchedTo(7) + FieldValues{{"l_date", today - 1}}, "thisbankrealdeal");
    Open(bondScreen);
    QueryDates(today - 1, today - 1);
    EXPECT_THAT(Listed(), ElementsAre("D2"));
    EXPECT_EQ(CellText(Find<TDBGridEh>(screen, "dbgdInstrInfo"), 0, "l_date"), "2026-03-10");
    EXPECT_THAT(Offered(), IsEmpty());

    // Neither the double click nor the disabled button may send a request.
    QTest::mouseDClick(Find(screen, "Label1"), Qt::LeftButton);
    Choose("btnBakDeal");
    EXPECT_THAT(desk.wire->requests, IsEmpty());

    // Today and earlier days cannot be queried together. The refused range leaves the list as it
    // was, still showing the past deal.
    QueryDates(today - 1, today);
    EXPECT_THAT(Listed(), ElementsAre("D2"));
    QueryDates(today, today - 1);
    EXPECT_THAT(desk.Messages(), ElementsAre("不能同时查询当前数据和历史数据!", "结束日期必须晚于开始日期！"));
}

TEST_F(ExecutedDeals, ARefusedRangeIsToldOnceAndLaterRefreshesRunQuietlyOnTheKeptTables)
{
    desk.AddInstruction({.number = 7});
    AddOptionInstruction(9);
    AddBond(1, "1");
    AddOption(1, "0");
    for (const char* name : {bondScreen, optionScreen}) {
        Open(name);
        // This range is refused with a message. The refresh, the timer and the matching that
        // follow go on with the range before it and must not repeat the message, so there is one
        // for each screen.
        QueryDates(today - 1, today);
        Choose("btnRefresh");
        Choose("chkAutoRefresh");
        desk.clock.Advance(std::chrono::seconds(3));
        Find<TTimer>(screen, "TimerAutoRefresh")->Tick();
        desk.OnDialog([](QDialog& dialog) { EXPECT_THAT(TextOf(&dialog, "lblMsg"), Contains("其中成功 1 条记录")); });
        Choose("miAutoMatch");
        EXPECT_THAT(Listed(), ElementsAre("D1")) << name;
    }
    const QString refused = "不能同时查询当前数据和历史数据!";
    EXPECT_THAT(desk.Messages(), ElementsAre(refused, refused));
}

TEST_F(ExecutedDeals, TheClickedRowOfAnInstructionGetsTheDealWhateverArrivesMeanwhile)
{
    desk.AddInstruction({.number = 7});
    // A second row of the same instruction, with another combination and direction, so that the
    // number 7 alone does not say which row is meant.
    desk.Insert("tinstructionstock", MatchedTo(7, known::Fund, known::SiblingCombi)
                                         + FieldValues{{"l_date", today},
                                                       {"l_stock_serial_no", 2},
                                                       {"vc_inter_code", known::Contract},
                                                       {"c_entrust_direction", "Y"},
                                                       {"l_amount", 800}});
    AddBond(2, "1");
    Open(bondScreen);
    Choose("chkAutoRefresh");
    auto* timer = Find<TTimer>(screen, "TimerAutoRefresh");
    desk.OnDialog([&](QDialog& dialog) {
        // Another deal arrives while the dialog is open. The timer must not reload the list then,
        // or the match could go to a different deal.
        AddBond(1, "1");
        timer->Tick();
        EXPECT_THAT(Listed(), ElementsAre("D2"));
        auto* candidates = Find<TDBGridEh>(&dialog, "grdInstruction");
        ClickRow(candidates, RowWith(candidates, "c_entrust_direction", "Y-买入平仓"));
        Click(&dialog, "btnOk");
    });
    Choose("btnMatch");
    desk.Answer(true);
    Choose("btnDeal");

    // The new deal 1 is untouched, and deal 2 has the combination of the clicked row.
    EXPECT_THAT(Values("select l_basecombi_id from tbankrealdeal order by l_serial_no"), ElementsAre("0", "102"));
    // The 500 are booked to the second row of the instruction and not to the first.
    EXPECT_THAT(Values("select l_today_deal_amount from tinstructionstock order by l_stock_serial_no"),
                ElementsAre("0", "500"));

    AddBond(3, "1");
    desk.clock.Advance(std::chrono::seconds(3));
    // With the dialog gone the timer works again and finds the two deals that came since.
    timer->Tick();
    EXPECT_EQ(TextOf(screen, "pnlUnMatched"), "未匹配 [2]笔");
}

TEST_F(ExecutedDeals, TheOptionDialogStartsAtThePresentMatchAndFollowsTheCounterparty)
{
    for (const int number : {8, 9})
        AddOptionInstruction(number, {}, {{"l_trade_rival_no", known::Rival}});
    // Matched to the second of two instructions, so that starting at 9 cannot be mere chance.
    AddOption(1, "1", MatchedTo(9));
    Open(optionScreen);
    desk.Answer(true);
    desk.OnDialog([&](QDialog& dialog) {
        EXPECT_EQ(Find<TVxComboBox>(&dialog, "cboInstruction")->AsString(), "9");
        // Neither instruction belongs to this counterparty, so nothing is left to match. OK is
        // then refused and the dialog stays open.
        Find<TVxSearchCombox>(&dialog, "fmTradeRival")->SetID(ToText(known::SecondRival));
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
    });
    Choose("btnMatch");
    EXPECT_THAT(desk.Messages(), ElementsAre("当前成交记录已匹配到指令，重新进行匹配吗？", "请匹配对应的【指令】！"));
    // Leaving the dialog without a new match must give back the lock as well.
    EXPECT_EQ(desk.Fetch("select c_lock_flag from tswaptionreceipt"), "0");
}

// The deal's counterparty is read as a number, so a deal without one is a deal of counterparty 0: it is offered the
// instructions without counterparty, until the dealer clears the box.
TEST_F(ExecutedDeals, AnOptionWithoutCounterpartyIsOfferedTheInstructionsWithoutOne)
{
    // The instructions cover the four cases: no counterparty, two different ones, and the number
    // 0. The deals cover null and 0, which must behave alike.
    AddOptionInstruction(1, {}, {{"l_trade_rival_no", Value()}});
    AddOptionInstruction(2, {}, {{"l_trade_rival_no", known::Rival}});
    AddOptionInstruction(3, {}, {{"l_trade_rival_no", known::SecondRival}});
    AddOptionInstruction(4, {}, {{"l_trade_rival_no", 0}});
    AddOption(1, "0", {{"l_trade_rival_no", Value()}});
    AddOption(2, "0", {{"l_trade_rival_no", 0}});
    Open(optionScreen);
    for (const char* deal : {"D1", "D2"}) {
        SCOPED_TRACE(deal);
        ClickRow(list, RowWith(list, "vc_deal_no", deal));
        desk.OnDialog([&](QDialog& dialog) {
            auto* candidates = Find<TDBGridEh>(&dialog, "grdInstruction");
            auto* rivals = Find<TVxSearchCombox>(&dialog, "fmTradeRival");
            EXPECT_THAT(ColumnTexts(candidates, "l_daily_instruction_no"), testing::UnorderedElementsAre("1", "4"));
            // The box stays empty although the candidates are already narrowed.
            EXPECT_EQ(rivals->GetID(), "");
            // A chosen counterparty adds its own instruction 2 to those without one; it does not
            // replace them.
            rivals->SetID(ToText(known::Rival));
            EXPECT_THAT(ColumnTexts(candidates, "l_daily_instruction_no"),
                        testing::UnorderedElementsAre("1", "2", "4"));
            // Clearing the box lifts the limit altogether, which differs from the empty box at the
            // start.
            rivals->SetID({});
            EXPECT_THAT(ColumnTexts(candidates, "l_daily_instruction_no"),
                        testing::UnorderedElementsAre("1", "2", "3", "4"));
        });
        Choose("btnMatch");
    }
}

TEST_F(ExecutedDeals, TheMenuTheCheckBoxAndTheDialogNarrowTheList)
{
    AddBond(1, "1");
    AddBond(2, "2");
    // Differs in its source and is therefore missing from the list at first.
    AddBond(3, "3", {{"c_source", "2"}});
    AddBond(4, "7", {{"c_entrust_direction", "X"}});
    Open(bondScreen);
    EXPECT_THAT(Listed(), ElementsAre("D1", "D2", "D4"));
    EXPECT_EQ(TextOf(screen, "pnlInvalid"), "无效数据 [1]笔");
    // The third row is D4, the invalid deal, whose status is set in bold.
    EXPECT_TRUE(list->OnCellStyle(list->DataSet()->At(2), "C_STATUS").bold);

    Choose("chkSource");
    Choose("mnuShowPreDeal");
    EXPECT_THAT(Listed(), ElementsAre("D1", "D3"));
    // Choosing the item again takes back its effect, so that the query below can find D2.
    Choose("mnuShowPreDeal");
    desk.OnDialog([](QDialog& dialog) {
        // D4 fails on both conditions: its direction is X and its status 7.
        Find<Tvxcheckcombo>(&dialog, "vxchckcmbentrust")->SetValue("V");
        Find<Tvxcheckcombo>(&dialog, "vxchckcmbstatus")->SetValue("2,3");
        // Return is pressed in an ordinary field and must confirm the dialog as its button would.
        Find(&dialog, "fmFund")->setFocus();
        Press(&dialog, Qt::Key_Return);
    });
    Choose("btnQuery");
    EXPECT_THAT(Listed(), ElementsAre("D2", "D3"));
}

// The host deletes the screen outright under a dialog or a box, and nothing of it is touched afterwards.
TEST_F(ExecutedDeals, LeavesTheScreenAloneThatIsDeletedUnderADialog)
{
    desk.AddInstruction({.number = 7});
    AddBond(1, "1", MatchedTo(7));
    QPointer<QWidget> alive;
    // Takes any arguments, so that it can serve as dialog script, printer hook and prompt hook. It
    // looks at the pointer only when called, and a second call finds null and does nothing.
    const auto deleteNow = [&](auto&&...) { delete alive.get(); };
    // The reloaded list has its panes read again, which show their error themselves.
    const auto failPanes = [&] {
        // The failed statement brings up an error box, and the screen is deleted while that box is
        // open.
        desk.FailStatements("from tbankmatchinfo");
        desk.prompts.meanwhile = deleteNow;
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"btnPreview", [&] { desk.OnDialog(deleteNow); }},
        {"btnPrint", [&] { desk.printers.duringSetUp = deleteNow; }},
        {"btnRefresh", failPanes},
        // A saved condition set, chosen from the menu.
        {"mnuFavItem_0",
         [&] {
             // A condition set has to be queried and saved before the menu has an item for it. The
             // failure is arranged last, because these steps reload the list themselves.
             QueryDates(today, today);
             desk.OnDialog([](QDialog& dialog) {
                 Type(&dialog, "cboCaption", "今日");
                 Click(&dialog, "btnOK");
             });
             Choose("mnuSaveFavorite");
             failPanes();
         }},
    };
    for (const auto& [button, arrange] : cases) {
        Open(bondScreen);
        alive = screen;
        // Only now, since opening the screen reads the panes too and must succeed.
        arrange();
        Choose(button);
        // Whatever this case has arranged must be gone before the next one opens its screen.
        desk.printers.duringSetUp = nullptr;
        desk.prompts.meanwhile = nullptr;
        desk.FailStatements({});
        EXPECT_FALSE(alive) << button;
    }
}

class ExecutedDemoDeals : public ExecutedDeals
{
protected:
    // Uses the demo contents, so the deals and instructions are those already there and none are
    // added.
    ExecutedDemoDeals() : ExecutedDeals(Desk::Contents::Demo) {}
};

TEST_F(ExecutedDemoDeals, BothScreensHaveDealsToMatchAndAHistory)
{
    for (const auto& [name, deal] : {std::pair{bondScreen, "SBF0000222"}, {optionScreen, "IRO0000104"}}) {
        Open(name);
        // The dialog opens only at a later click, when the text passed here no longer exists. The
        // script therefore keeps copies of both strings.
        const auto look = [this, name = QString(name)](const QString& what) {
            desk.OnDialog([=](QDialog& dialog) { Screenshot(&dialog, name + what); });
        };
        // Found by its number, so that the test does not depend on the order of the demo deals.
        ClickRow(list, RowWith(list, "vc_deal_no", deal));
        look("-match");
        Choose("btnMatch");
        look("-query");
        Choose("btnQuery");
        desk.OnDialog([](QDialog& dialog) { EXPECT_THAT(TextOf(&dialog, "lblMsg"), Contains("其中成功 2 条记录")); });
        Choose("miAutoMatch");
        Screenshot(screen, name);

        // The demo contents must also offer something for the day before.
        QueryDates(today - 1, today - 1);
        EXPECT_THAT(Listed(), Not(IsEmpty()));
    }
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(ExecutedDemoDeals, BothListsArePreviewedPrintedAndExported)
{
    for (const auto& [name, deal] : {std::pair{bondScreen, "SBF0000222"}, {optionScreen, "IRO0000104"}}) {
        Open(name);
        const QStringList listed = Listed();
        desk.OnDialog([name = QString(name)](QDialog& preview) { Screenshot(&preview, name + "-preview"); });
        Choose("btnPreview");
        // Leaves only the job of the coming print to be counted.
        desk.printers.jobs.clear();
        Choose("btnPrint");
        ASSERT_THAT(desk.printers.jobs, SizeIs(1));
        // Text read back from a PDF may have spaces within a number, so they are removed before
        // the search.
        EXPECT_THAT(PdfText(desk.printers.jobs.first()).remove(u' '), Contains(deal));

        QFile exported(desk.Path(QString(name) + ".txt"));
        // The answer to the file prompt, which must be waiting before the export starts.
        desk.prompts.files << exported.fileName();
        Choose("btnExport");
        ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
        EXPECT_TRUE(exported.readAll().contains(deal));
        // Preview, print and export run over the list and must leave its rows and their order
        // alone.
        EXPECT_EQ(Listed(), listed);
    }
    EXPECT_THAT(desk.Messages(), IsEmpty());
    EXPECT_THAT(OperationLog(), IsEmpty());
}

} // namespace
