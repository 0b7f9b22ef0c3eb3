/*
 * Plays the quoting side of the same screen: sending quotes and drafts, following notices,
 * filtering, and storing options and colours. Open goes to the quotes page and keeps the screen in
 * a member that the helpers work on, while Reopen replaces it to show what outlives a screen.
 * ExpectToPress registers a script for the next entry dialog, so it stands before the click that
 * opens it. Time belongs to the desk: tests advance its clock and tick the timers themselves,
 * because the screen refuses queries that follow too closely. Checks read the grids, messages,
 * requests and tables.
 */
#include "platform/host/messages.h"
#include "platform/host/settings.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/control.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/timer.h"
#include "support/desk.h"
#include "support/grid_user.h"
#include "support/quotes.h"

#include <QCheckBox>

using namespace std::chrono_literals;

namespace {

// A lot has a face value of 1,000,000: an instruction of 100 lots is stored with a balance of
// 100e6 and shown as 1,000,000 pieces.
constexpr double lot = 10'000; // 张

class Quotes : public DeskTest
{
protected:
    using DeskTest::DeskTest;

    void Open()
    {
        ASSERT_TRUE(screen = desk.OpenScreen("DoCDBTrade"));
        ChoosePage(screen, "标准债券远期报价");
    }

    // Deletes the old screen before opening another, so what the new one shows must have been
    // stored outside the widgets.
    void Reopen()
    {
        delete screen;
        Open();
    }

    // Moves the clock first, since a query too soon after the last one is turned down with 查询频率过快
    // instead of reading the list.
    void Refresh()
    {
        desk.clock.Advance(1min);
        Press(screen, Qt::Key_F5);
    }

    // The member hides the free function of the same name, so the call needs the leading colons.
    void AddQuote(const TestQuote& quote) { ::AddQuote(desk, quote); }

    void AddDepth(const char* contract, double offeredLots)
    {
        // The amount is stored as face value: 8 lots become 8,000,000, which the grid shows again
        // as 8.
        desk.Insert("tbankyspquotation",
                    {{"vc_inter_code", contract}, {"en_sale_price1", 100.86}, {"en_sale_amount1", offeredLots * 1e6}});
    }

    /// In the next entry dialog, after whatever else is to be entered.
    void ExpectToPress(
        const QString& button, DialogScripts::Script before = [](QDialog&) {})
    {
        // Captures by value, because the script runs after this method has returned and its
        // arguments are gone.
        desk.OnDialog([=, this](QDialog& dialog) {
            before(dialog);
            Enter(&dialog, "fmLocalTrader", known::Trader);
            // Sending asks for confirmation and saving a draft does not. The yes is queued here,
            // right before the click, so that the steps in before cannot use it up.
            if (button == "btndealSend")
                desk.Answer(true);
            Click(&dialog, button);
        });
    }

    // Returns the last message after the click, whether it reports success or a refusal, so the
    // same helper serves both.
    QString Confirmed(const QString& menuItem)
    {
        desk.Answer(true);
        Click(screen, menuItem);
        return desk.LastMessage();
    }

    void Mark(const QList<int>& numbers)
    {
        // The check column has to be visible before its cells can be clicked.
        Instructions()->SetColumnVisible("b_check_flag", true);
        for (const int number : numbers)
            ClickCell(Instructions(), RowOf(number), "b_check_flag");
    }

    void QueryPastDays(int days)
    {
        desk.OnDialog([days](QDialog& dialog) {
            // The range ends yesterday and so leaves out today. With days = 1 both ends are the
            // same date.
            for (const auto& [name, date] : {std::pair{"vxdtpDateFrom", today - days}, {"vxdtpDateTo", today - 1}}) {
                Find<TVxDateTimePicker>(&dialog, name)->SetChecked(true);
                Find<TVxDateTimePicker>(&dialog, name)->SetAsInteger(date);
            }
            Click(&dialog, "btnOk");
        });
        Click(screen, "btnQuery");
    }

    /// Lets so much time pass for the pop-up panel, and lets it finish sliding.
    void Pass(std::chrono::milliseconds time)
    {
        // Nothing waits for real time: the clock jumps, tmrMessage is ticked once to notice it,
        // and the slide timer is ticked until it switches itself off.
        desk.clock.Advance(time);
        Find<TTimer>(screen, "tmrMessage")->Tick();
        for (auto* slide = Find<TTimer>(screen, "tmrSlide"); slide->Enabled();)
            slide->Tick();
    }

    QStringList Tabs() const
    {
        const auto* pages = Find<TPageControl>(screen, "pgc3");
        QStringList captions;
        for (int index = 0; index < pages->count(); ++index) {
            // Hidden tabs still count in count(), so they have to be left out one by one.
            if (pages->isTabVisible(index))
                captions << pages->tabText(index);
        }
        return captions;
    }

    TDBGridEh* Grid(const char* name) const { return Find<TDBGridEh>(screen, name); }
    TDBGridEh* Instructions() const { return Grid("dbgrdhInstr"); }
    TDBGridEh* Sent() const { return Grid("dbgdBankConfirm"); }
    TDBGridEh* Drafts() const { return Grid("dbgddraft"); }
    TDBGridEh* Depth() const { return Grid("dbgrdCDB"); }
    QStringList Listed() const { return ColumnTexts(Instructions(), "L_DAILY_INSTRUCTION_NO"); }
    int RowOf(int number) const { return RowWith(Instructions(), "L_DAILY_INSTRUCTION_NO", ToText(number)); }
    QString Cell(int number, const QString& field) const { return CellText(Instructions(), RowOf(number), field); }
    // Asks the grid's style handler about the current record instead of looking at pixels; the
    // date column stands for the row.
    static QColor ColourIn(TDBGridEh* grid) { return grid->OnCellStyle(grid->DataSet()->Current(), "L_DATE").text; }

    QWidget* screen = nullptr;
};

TEST_F(Quotes, SendsAQuoteForAnInstruction)
{
    desk.AddInstruction({.number = 7, .amount = 100 * lot});
    Open();
    ExpectToPress("btndealSend");
    EnterOnRow(Instructions(), 0);

    EXPECT_EQ(desk.LastMessage(), "发送报价成功!");
    EXPECT_THAT(ColumnTexts(Sent(), "C_ENTRUST_STATUS"), ElementsAre("已报(有效)"));
    EXPECT_EQ(Sent()->DisplayText("l_amount"), "1,000,000");
    EXPECT_EQ(Cell(7, "sDialogueOfferStatus"), "已发送");

    // The first quote took the whole quantity, so nothing is left for a second one.
    Click(screen, "mniCopyConfirm");
    EXPECT_EQ(desk.LastMessage(), "所选指令中存在未委托金额小于等于0的记录");
}

TEST_F(Quotes, SavesADraftSendsItAndForcesItsCancellation)
{
    desk.AddInstruction({.number = 7, .amount = 100 * lot});
    Open();
    // Enters 30 lots as the share of this instruction. The cell has to be put into edit mode
    // first, and Return ends the edit before the draft is saved.
    ExpectToPress("btnSave", [](QDialog& dialog) {
        auto* shares = Find<TDBGridEh>(&dialog, "dbgrdhInstrInfo");
        Activate(shares);
        shares->edit(shares->IndexOf(0, "en_calc_balance"));
        Type(shares, "edtCell", "30");
        Press(shares, Qt::Key_Return);
    });
    Click(screen, "vxbtbtnDialogue");
    EXPECT_EQ(desk.LastMessage(), "保存草稿成功!");
    // A draft already takes up its quantity, 1,000,000 less 300,000, although nothing has been
    // sent.
    EXPECT_EQ(Cell(7, "l_unEntrust_Amount"), "700,000");
    EXPECT_TRUE(Sent()->DataSet()->IsEmpty());

    ChoosePage(screen, "报价草稿");
    EXPECT_EQ(Confirmed("btnSend"), "请先选择需报价的草稿记录");
    ClickCell(Drafts(), 0, "b_check_flag");
    // The draft is marked before this refresh, and the sending that follows shows that the mark
    // survives a reload.
    Refresh();
    EXPECT_EQ(Confirmed("btnSend"), "批量发送点击报价成功!");
    EXPECT_TRUE(Drafts()->DataSet()->IsEmpty());

    ChoosePage(screen, "报价信息");
    EXPECT_THAT(ColumnTexts(Sent(), "l_amount"), ElementsAre("300,000"));
    EXPECT_FALSE(Find<QAction>(screen, "mniDel")->isEnabled());
    // Fails the next call alone, so the first attempt shows the server's reason and the second
    // goes through.
    desk.ReplyOnce("svc_expbk_ysp", ServiceReply::Failure(-1, "已闭市"));
    EXPECT_EQ(Confirmed("mniForceDeal"), "强制撤单失败:已闭市");
    EXPECT_EQ(Confirmed("mniForceDeal"), "强制撤单成功!");
    EXPECT_EQ(desk.Requests("svc_expbk_ysp").last().String("c_force_type"), "1");
    Refresh();
    // The cancelled quote gives its 300,000 back to the instruction.
    EXPECT_EQ(Cell(7, "l_unEntrust_Amount"), "1,000,000");
}

TEST_F(Quotes, TakesAnOfferFromTheMarketDepthWithoutInstruction)
{
    AddDepth(known::Contract, 8);
    Open();
    // There is no instruction to take fund and combination from, so the script has to enter both.
    ExpectToPress("btndealSend", [](QDialog& dialog) {
        Enter(&dialog, "FundCombox1", known::FundName);
        Enter(&dialog, "CombiCombox1", known::CombiName);
    });
    DoubleClickRow(Depth(), 0);

    const TvxPackage request = desk.Requests("svc_entr_swap").value(0);
    // Instruction number 0 stands for a quote without instruction, and the list shows it as N/A.
    EXPECT_EQ(request.String("instno_0"), "0");
    EXPECT_EQ(request.String("en_balance"), "8000000.0000");
    EXPECT_THAT(ColumnTexts(Sent(), "l_daily_instruction_no"), ElementsAre("N/A"));
    ChoosePage(screen, "无指令报价");
    EXPECT_THAT(ColumnTexts(Grid("dbgdNoInstr"), "en_first_net_price"), ElementsAre("100.8600"));
}

TEST_F(Quotes, ANoticeFindsItsQuoteAndShowsAPanelThatLeavesByItself)
{
    AddQuote({.serial = 1});
    AddQuote({.serial = 2});
    // Opens the screen without going to the quotes page as Open does, because activating the
    // notice has to bring that page up by itself.
    screen = desk.OpenScreen("DoCDBTrade");
    // The parameter holds quote id, serial number and instruction number. Here the id is missing
    // and serial 1 finds Q1; the later notice gives the id Q2 and no serial.
    desk.Deliver(screen, wm::NoticeActivated, {"424", "72", "|1|7", "报价已报"});
    EXPECT_TRUE(Sent()->isVisible());
    EXPECT_EQ(Sent()->DisplayText("VC_QUOTE_ID"), "Q1");

    QWidget* panel = Find(screen, "pnlMessage");
    // Moves the pointer to the top left, away from the panel, which comes up in the bottom right
    // corner.
    QCursor::setPos(0, 0);
    Pass(1s);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry().bottomRight(), panel->parentWidget()->rect().bottomRight());
    EXPECT_EQ(TextOf(panel, "txtDate"), "20260311-10:00:00");
    EXPECT_EQ(TextOf(panel, "txtCode"), Text("证券代码：{}", known::ContractName));
    EXPECT_EQ(TextOf(panel, "txtBalance"), "券面总额(万元)：3,000");
    Screenshot(screen, "quotes-notice");

    // One that merely arrives starts the time afresh, and leaves the list's row alone.
    Pass(4s);
    desk.Deliver(screen, wm::NoticeArrived, {"424", "71", "Q2||8", "报价成交"});
    // By now 11 seconds have gone since the first notice but 6 since the second, and the panel is
    // still there. One second later, at 7, it has left.
    Pass(6s);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(TextOf(panel, "txtInstr"), "指令序号：8");
    // The activated notice had moved the list to Q1; the one that merely arrived shows Q2 in the
    // panel without moving it.
    EXPECT_EQ(Sent()->DisplayText("VC_QUOTE_ID"), "Q1");
    Pass(1s);
    EXPECT_FALSE(panel->isVisible());

    // The first two name no existing quote, and the third names Q1 but has the subtype 76. The
    // panel is hidden at this point, so any of them opening it would be seen.
    for (const TvxMsg& stray :
         {TvxMsg{"424", "72", "|1 or 1=1"}, {"424", "71", "' or '1'='1"}, {"424", "76", "Q1|1"}}) {
        desk.Deliver(screen, wm::NoticeArrived, stray);
        Pass(1s);
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(Quotes, CombinesMarkedInstructionsWhereThatIsAllowed)
{
    desk.AddInstruction({.number = 1, .amount = 100 * lot});
    desk.AddInstruction({.number = 2, .amount = 60 * lot, .fund = known::SecondFund, .combi = known::SecondCombi});
    desk.AddInstruction({.number = 3, .amount = 10 * lot});
    Open();
    Mark({1, 2});
    // With combining switched off the click does nothing: there is no message, and no dialog was
    // scripted for it.
    Click(screen, "vxbtbtnDialogue");
    EXPECT_THAT(desk.Messages(), IsEmpty());

    // Takes effect on the open screen, as the next click shows, without a Reopen.
    vxSetOpConfig("CDBSwapParam", "Multi", "1");
    ExpectToPress("btndealSend");
    Click(screen, "vxbtbtnDialogue");
    // 100 and 60 lots add up to 1,600,000 pieces in one quote; instruction 3 is not marked and
    // stays out.
    EXPECT_THAT(ColumnTexts(Sent(), "l_amount"), ElementsAre("1,600,000"));
    // The combined quote keeps one share row for each instruction, although the two belong to
    // different funds.
    const auto shares = desk.Select("select en_balance from tbankconfirm order by l_daily_instruction_no");
    ASSERT_THAT(shares, SizeIs(2));
    EXPECT_EQ(shares[0].At(0), 100e6);
    EXPECT_EQ(shares[1].At(0), 60e6);
}

TEST_F(Quotes, ChecksInstructionsAsTheyAreNowNotAsTheyWereListed)
{
    const struct
    {
        // The loop adds a where clause for instruction 1, so the text must be a statement that one
        // can follow. The insert therefore selects from tinstruction. In the pairs, 2 keeps its
        // old values, which creates the mismatch.
        const char* change;
        QList<int> marked;
        const char* reason;
    } cases[] = {
        {"update tinstruction set c_instruction_status = '3'", {1}, "请先选择待报价的指令记录"},
        {"update tinstruction set c_instruction_status = '3'", {1, 2}, "请先选择待报价的指令记录"},
        {"update tinstruction set c_deal_execute_status = '3'", {1}, "指令成交状态为已成交"},
        {"update tinstructionstock set en_today_entrust_balance = en_balance", {1}, "未委托金额小于等于0"},
        {"update tinstructionstock set en_price1 = 100.5001", {1, 2}, "所选指令中存在价格不一致的指令"},
        {"update tinstructionstock set c_entrust_direction = 'Y'", {1, 2}, "所选指令中存在委托方向不一致的指令"},
        {"update tinstructionstock set vc_inter_code = '880501YH'", {1, 2}, "所选指令中存在证券内码不一致的指令"},
        {"insert into tbankinstructionapply (l_daily_instruction_no) select 1 from tinstruction",
         {1},
         "存在有申请记录的指令"},
    };
    vxSetOpConfig("CDBSwapParam", "Multi", "1");
    desk.SetParameter(61825, "1");
    Open();
    for (const auto& [change, marked, reason] : cases) {
        // Removes what the last case changed; without this the instructions would be there twice.
        desk.Execute("begin delete tinstruction; delete tinstructionstock; end;");
        desk.AddInstruction({.number = 1});
        desk.AddInstruction({.number = 2});
        // The list is read before the change is made, so a check relying on the listed values
        // would miss it.
        Refresh();
        Mark(marked);
        desk.Execute(Text("{} where l_daily_instruction_no = 1", change));
        Click(screen, "vxbtbtnDialogue");
        // The words 进行合笔 belong in the message just when more than one instruction was marked.
        EXPECT_EQ(desk.LastMessage(),
                  Text("【{}】当前选择记录无法{}发送报价！", reason, marked.size() > 1 ? "进行合笔" : ""));
    }
}

TEST_F(Quotes, AZeroQuantityOrFaceValueSpoilsNoList)
{
    // An instruction with no quantity at all must still be listed, next to the ordinary one.
    desk.AddInstruction({.number = 1,
                         .amount = 0,
                         .header = {{"c_deal_execute_status", "1"}},
                         .stock = {{"c_entrust_execute_status", "1"}}});
    desk.AddInstruction({.number = 2, .interCode = known::SecondContract});
    AddDepth(known::Contract, 8);
    AddDepth(known::SecondContract, 5);
    // Without a face value the offered amount cannot be turned into lots: the depth shows 0 where
    // 5 were offered, and the first contract's 8 is not disturbed.
    desk.Execute(Sql("update tcdbinfo set en_balance = 0 where vc_inter_code = {}", known::SecondContract));
    Open();
    EXPECT_THAT(Listed(), ElementsAre("2", "1"));
    EXPECT_THAT(ColumnTexts(Depth(), "en_sleft_amount"), ElementsAre("8", "0"));
    // Row 0 is instruction 2, the one on the contract whose face value was set to 0, so no entry
    // dialog opens.
    DoubleClickRow(Instructions(), 0);
    EXPECT_THAT(desk.LastMessage(), Contains("标债远期的合约面值小于等于0"));

    // The contract entered here is still the filter after the screen has been replaced.
    Enter(screen, "stockHq", known::SecondContractCode);
    Reopen();
    EXPECT_THAT(ColumnTexts(Depth(), "vc_report_code"), ElementsAre(known::SecondContractCode));
}

TEST_F(Quotes, TheListsFollowTheInstructionByItsWholeNumber)
{
    for (const int number : {1, 12, 13})
        desk.AddInstruction({.number = number});
    // Instruction 1 stands behind 13 here and alone or behind 12 in other quotes. A search for the
    // bare digit 1 would also hit 12 and 13.
    AddQuote({1, "b", {13, 1}});
    AddQuote({2, "b", {12}});
    AddQuote({3, "4", {1}, {{"l_time", 110000}}});
    AddQuote({4, "4", {12, 1}});
    AddQuote({5, "4", {12}, {{"l_time", 120000}}});
    Open();
    ChoosePage(screen, "报价草稿");
    ClickRow(Instructions(), RowOf(1));
    EXPECT_EQ(Drafts()->DisplayText("L_ENTRUST_SERIAL_NO"), "1");
    // Q5 belongs to 12 alone and may not be picked for 1, although its time is the latest. Q3 and
    // Q4 both contain 1, and the list is expected to stand on Q4.
    EXPECT_EQ(Sent()->DisplayText("VC_QUOTE_ID"), "Q4");
}

TEST_F(Quotes, OpensAndDeletesOnlyWhatIsStillADraftAndSendsAtMost200)
{
    for (int serial = 1; serial <= 202; ++serial)
        AddQuote({serial, "b"});
    Open();
    ChoosePage(screen, "报价草稿");
    Click(screen, "NSelectAll");
    // With 202 drafts marked, this deletes just the current one, 202. The 201 that remain are one
    // too many to send.
    EXPECT_EQ(Confirmed("mniDelDraft"), "删除草稿成功！");
    EXPECT_EQ(Confirmed("btnSend"), "选择的需报价的草稿记录大于200条");

    // Sent by another of the dealer's windows since the list was read: no entry dialog may open on it.
    desk.Execute("update tbankentrust set c_entrust_status = '4' where l_entrust_serial_no = 201");
    EXPECT_EQ(Drafts()->DisplayText("L_ENTRUST_SERIAL_NO"), "201");
    // The list still shows 201 as a draft, so both opening and deleting have to look at the stored
    // status first.
    Click(screen, "mniM1");
    EXPECT_EQ(desk.LastMessage(), "选择的记录状态不是草稿，请刷新");
    EXPECT_EQ(Confirmed("mniDelDraft"), "选择的报价已不是草稿指令，请刷新");
    // Takes 201 off the list, which leaves exactly the 200 that may be sent together.
    Refresh();
    // A reply that is neither a success nor a plain failure must be reported as unknown, with its
    // text.
    desk.ReplyOnce("svc_batent_ysp", {1, "?"});
    EXPECT_EQ(Confirmed("btnSend"), "批量发送点击报价未知返回:?");
    EXPECT_EQ(desk.Requests("svc_batent_ysp").value(0).Integer("l_count"), 200);
}

TEST_F(Quotes, FiltersInstructionsNoFasterThanTheHostAllows)
{
    desk.AddInstruction({.number = 1});
    desk.AddInstruction({.number = 2, .direction = "X"});
    desk.AddInstruction({.number = 3, .dealt = 1000});
    desk.AddInstruction({.number = 4, .date = today - 1});
    Open();
    Click(screen, "chkSale");
    // Comes at the same clock time as the click before it. The query is refused, and the box has
    // to fall back so that it does not claim a filter that was not applied.
    Click(screen, "chkDealComplete");
    EXPECT_EQ(desk.LastMessage(), "查询频率过快，请稍等！");
    EXPECT_FALSE(Find<QCheckBox>(screen, "chkDealComplete")->isChecked());
    Reopen();
    // Instruction 2 is hidden by the filter changed above, 3 because it is fully dealt, and 4
    // because it is yesterday's.
    EXPECT_THAT(Listed(), ElementsAre("1"));

    Click(screen, "chkDealComplete");
    // 3 is listed now that completed instructions are shown, but there is nothing left in it to
    // quote.
    ClickRow(Instructions(), RowOf(3));
    EXPECT_FALSE(Find(screen, "vxbtbtnDialogue")->isEnabled());

    QueryPastDays(1);
    EXPECT_EQ(Cell(4, "sDialogueOfferStatus"), "N/A");
    Click(screen, "vxbtbtnDialogue");
    EXPECT_EQ(desk.LastMessage(), "当前选择记录无法发送报价！");

    desk.FailStatements("from tinstruction a");
    Click(screen, "mniQueryCurrent");
    // These are the two messages from above, on the query rate and on quoting from history. The
    // failed query adds no third one and is found in the log.
    EXPECT_THAT(desk.Messages(), SizeIs(2));
    EXPECT_THAT(desk.log.Lines(), HasLine("查询失败:"));
}

TEST_F(Quotes, WithLockingOffALayoutThatShowsTheColumnReleasesEachRowOnItsOwnDate)
{
    desk.SetParameter(10502, "0");
    // The number doubles as the age in days, so the two locked rows lie on different dates.
    for (const int days : {1, 2})
        desk.AddInstruction({.number = days, .date = today - days, .header = {{"c_lock_flag", "1"}}});
    const auto locked = [this] { return desk.Fetch("select count(1) from thisinstruction where c_lock_flag = '1'"); };
    Open();
    QueryPastDays(2);
    // Locking is off, but with the column still hidden the query leaves both locks alone.
    EXPECT_EQ(locked(), 2);

    // A layout may bring back a column that the screen has hidden. Here it makes the lock column
    // visible, and the next refresh then releases both rows and hides it again.
    auto layout = Instructions()->GetArrangement();
    for (auto& place : layout.places)
        place.visible = true;
    Instructions()->Arrange(layout);
    Refresh();
    EXPECT_EQ(locked(), 0);
    EXPECT_FALSE(Instructions()->IsColumnVisible("B_LOCK_FLAG"));
}

// The release fails, and the host deletes the screen under its box.
TEST_F(Quotes, AReleaseThatFailsUnderADeletedScreenLeavesItAlone)
{
    desk.SetParameter(10502, "0");
    desk.AddInstruction({.number = 1, .header = {{"c_lock_flag", "1"}}});
    AddQuote({.serial = 1});
    // The lambdas capture this, so each call uses the screen that is open at that time and not the
    // one of an earlier round.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"refresh", [this] { Refresh(); }},
        {"notice",
         [this] {
             // Gives the reload that the notice causes the same distance from the last query as
             // Refresh does.
             desk.clock.Advance(1min);
             desk.Deliver(screen, wm::NoticeActivated, {"424", "72", "|1|7", "报价已报"});
         }},
    };
    for (const auto& [name, act] : cases) {
        // The previous round ended with its screen deleted, so each round opens a new one.
        Open();
        auto layout = Instructions()->GetArrangement();
        for (auto& place : layout.places)
            place.visible = true;
        Instructions()->Arrange(layout);

        // A QPointer turns null when its widget is deleted, which shows afterwards that the screen
        // really went away during the call.
        const QPointer<QWidget> alive = screen;
        // Runs while a prompt is up. It deletes the screen under the message about releasing the
        // lock, and the check of alive keeps it from doing so twice.
        desk.prompts.meanwhile = [&](const Prompt& prompt) {
            if (alive && prompt.text.contains("解除锁定"))
                delete alive.get();
        };
        // Set after the layout is in place, so it is the release started by act() that fails.
        // act() then has to return without touching the deleted screen.
        desk.FailStatements("set c_lock_flag = '0'");
        act();
        desk.FailStatements({});
        desk.prompts.meanwhile = nullptr;
        EXPECT_FALSE(alive) << name;
    }
    EXPECT_EQ(desk.Fetch("select c_lock_flag from tinstruction"), Value("1"));
}

TEST_F(Quotes, ListsTheDealersOwnQuotesByStatusAndCondition)
{
    AddQuote({1});
    AddQuote({.serial = 2, .more = {{"en_balance", 5'000'000}, {"c_order_status", "I"}}});
    AddQuote({3, "9"});
    AddQuote({.serial = 4, .more = {{"l_operator_no", known::SecondDealer}}});
    AddQuote({.serial = 5, .more = {{"vc_trader_code", "qlzhoumy"}}});
    desk.SetParameter(62069, "1");
    AddQuote({6, "1"});
    Open();
    // 3 is left out for its status, 4 for its operator and 5 for its trader. The rest come with
    // the highest number first.
    EXPECT_THAT(ColumnTexts(Sent(), "VC_QUOTE_ID"), ElementsAre("Q6", "Q2", "Q1"));

    desk.OnDialog([&](QDialog& dialog) {
        // A lone point is not a number and must be refused on entry, before the query is run.
        Enter(&dialog, "edtRate", ".");
        EXPECT_EQ(desk.LastMessage(), "价格必须为有效数值");
        Enter(&dialog, "edtRate", "100.5");
        // The balance is entered in units of 10,000, so 500 finds the 5,000,000 of quote 2, which
        // is the frozen one.
        Enter(&dialog, "edtBalance", "500");
        Enter(&dialog, "fmStockCode", known::ContractCode);
        Screenshot(&dialog, "quotes-query");
        Click(&dialog, "btnOk");
    });
    Click(screen, "btnQueryConfirm");
    EXPECT_THAT(ColumnTexts(Sent(), "C_ENTRUST_STATUS"), ElementsAre("已报(冻结)"));

    Click(screen, "mniClearQry");
    Find<Tvxcheckcombo>(screen, "chkSendStatus")->SetValue("9");
    // The chosen status is stored with the operator's settings, so the new screen starts with it.
    Reopen();
    EXPECT_THAT(ColumnTexts(Sent(), "VC_QUOTE_ID"), ElementsAre("Q3"));
}

TEST_F(Quotes, StoresOptionsForTheOperatorOrForAll)
{
    Open();
    EXPECT_THAT(Tabs(), ElementsAre("报价信息", "报价草稿", "无指令报价"));
    desk.OnDialog([](QDialog& dialog) {
        Screenshot(&dialog, "quotes-options");
        Find<Tvxcheckcombo>(&dialog, "chkShowSet_Cdb")->SetValue("");
        ChoosePage(&dialog, "管理员参数设置");
        // This operator sees the administrator page but not the box chkAll on it.
        EXPECT_FALSE(Find(&dialog, "chkAll")->isVisible());
        Find<TVxComboBox>(&dialog, "cbbXQPrice_Cdb")->SetAsString("3");
        Click(&dialog, "btnBtnYes");
    });
    Click(screen, "btnParamSet");
    Reopen();
    EXPECT_THAT(Tabs(), ElementsAre("报价信息"));

    desk.Execute("update topmenuright set vc_sub_rights = '12' where vc_menu_no = '6939'");
    desk.LogIn(known::SecondDealer);
    // The value from the administrator page also holds for the second dealer, while the first
    // dealer's choice of tabs did not carry over.
    EXPECT_EQ(vxGetOpConfig("CDBSwapParam", "XQPrice_Cdb"), "3");
    Reopen();
    EXPECT_THAT(Tabs(), ElementsAre("报价信息", "无指令报价"));
    // Saving the dialog unchanged as the second dealer must not overwrite the shared value.
    desk.OnDialog([](QDialog& dialog) { Click(&dialog, "btnBtnYes"); });
    Click(screen, "btnParamSet");
    EXPECT_EQ(vxGetOpConfig("CDBSwapParam", "XQPrice_Cdb"), "3");
}

TEST_F(Quotes, ColoursRowsAsTheOperatorChose)
{
    desk.AddInstruction({.number = 1});
    AddQuote({1});
    Open();
    EXPECT_EQ(ColourIn(Sent()), QColor(Qt::red));

    // One colour for each colour prompt, in the order of the clicks: blue for btnInstrBuy, dark
    // yellow for btnClick04.
    desk.prompts.colors = {Qt::blue, Qt::darkYellow};
    desk.OnDialog([](QDialog& dialog) {
        Click(&dialog, "btnInstrBuy");
        Screenshot(&dialog, "quotes-colours");
        ChoosePage(&dialog, "报价颜色");
        Click(&dialog, "rbStatus");
        Click(&dialog, "btnClick04");
        Screenshot(&dialog, "quotes-status-colours");
        Click(&dialog, "btnOk");
    });
    Click(screen, "btnColorSet");
    // Pressing btnDefault without btnOk must leave the stored colours as they are, which the
    // checks below confirm.
    desk.OnDialog([](QDialog& dialog) { Click(&dialog, "btnDefault"); });
    Click(screen, "btnColorSet");

    // The number keeps blue in the highest byte: 255 * 65536 = 16711680.
    EXPECT_EQ(vxGetOpConfig("SECTION_BANKTRADECOLOR_CDB", "InstrBuy"), "16711680");
    EXPECT_EQ(ColourIn(Instructions()), QColor(Qt::blue));
    EXPECT_EQ(TextColor(Find(screen, "chkBuy")), QColor(Qt::blue));
    EXPECT_EQ(ColourIn(Sent()), QColor(Qt::darkYellow));
}

class DemoQuotes : public Quotes
{
protected:
    // Passes the demo contents through the constructor that Quotes inherits from DeskTest.
    DemoQuotes() : Quotes(Desk::Contents::Demo) {}
};

TEST_F(DemoQuotes, EveryListHasRowsThatOpen)
{
    // Set before Open, so that the optional tabs visited below are visible from the start.
    vxSetOpConfig("CDBSwapParam", "ShowSet_Cdb", "1,2,3");
    Open();
    EXPECT_EQ(Depth()->DataSet()->RecordCount(), 20);
    ClickCell(Instructions(), RowOf(121), "B_LOCK_FLAG");
    EXPECT_EQ(desk.Fetch("select c_lock_flag from tinstruction where l_daily_instruction_no = 121"), "1");

    // The button named for each list is one that its dialog must offer enabled, which tells
    // whether the right dialog opened for the row.
    for (const auto& [tab, grid, button] : {std::tuple{"报价信息", "dbgdBankConfirm", "btndealDoBack"},
                                            {"报价草稿", "dbgddraft", "btnSave"},
                                            {"成交信息", "dbgdDeal", "btnclose"}}) {
        ChoosePage(screen, tab);
        Screenshot(screen, Text("quotes-{}", grid));
        // Each row is opened by double click and by Enter, and a script is registered anew for
        // each opening.
        for (const bool byKey : {false, true}) {
            desk.OnDialog([name = button](QDialog& dialog) { EXPECT_TRUE(Find(&dialog, name)->isEnabled()) << name; });
            byKey ? EnterOnRow(Grid(grid), 0) : DoubleClickRow(Grid(grid), 0);
        }
    }
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

} // namespace
