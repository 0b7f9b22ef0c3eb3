/*
 * Places batches through BatchInstrDirect against a scripted desk, wire and risk library, then
 * reads back what was sent, stored and shown. New and Existing keep each order in the fixture and
 * hand out views of it. Replies, answers and dialog handlers must be queued first, because they
 * are used up while the call runs. The call returns 0 when all instructions succeed, 1 when some
 * do and -1 when none does, and each order's output holds its own outcome. Later tests also call
 * the trial, the message merging and the heartbeat thread directly.
 */
#include "module/instruction/placement/batch_placement.h"

#include "module/instruction/placement/heartbeat.h"
#include "module/instruction/placement/risk_message.h"
#include "module/instruction/placement/risk_trial.h"
#include "module/instruction/trading/organisation.h"
#include "platform/host/host.h"
#include "platform/host/session.h"
#include "support/order.h"
#include "support/risk_script.h"
#include "support/user.h"

#include <QLabel>
#include <QScopeGuard>

#include <deque>

using namespace placement;
using namespace std::chrono_literals;

namespace {

class Batch : public DeskTest
{
protected:
    Batch() { Order::LimitRisk(desk); }

    /// Its l_temp_no counts from 1.
    TInstrDirect New(int rows = 1, double amount = 1000)
    {
        Order& order = orders.emplace_back(rows, amount);
        // Order n therefore sits at orders[n - 1]. Braced lists are evaluated left to right, so
        // instructions made in one call are numbered as written.
        order.header.l_temp_no = int(orders.size());
        return {.header = &order.header, .stocks = order.rows, .output = &order.output};
    }

    TInstrDirect Existing(int number)
    {
        desk.AddInstruction({.number = number});
        const TInstrDirect instruction = New();
        orders.back().Replacing(number);
        return instruction;
    }

    // Writes through the header pointer, so the order kept in the fixture changes too.
    static TInstrDirect InScheme(TInstrDirect instruction)
    {
        instruction.header->c_source = "2";
        instruction.header->vc_source_no = "88";
        return instruction;
    }

    /// The l_temp_no of each request, such as "1,3".
    QStringList Sent(const QString& service) const
    {
        QStringList chunks;
        for (const TvxPackage& request : desk.Requests(service)) {
            QStringList numbers;
            for (int i = 0; i < request.Integer("l_instr_count"); ++i)
                numbers << request.Nested(Text("Instruction{}", i)).String("l_temp_no");
            chunks << numbers.join(u',');
        }
        return chunks;
    }

    QList<int> ErrCodes() const
    {
        QList<int> codes;
        for (const Order& order : orders)
            codes << order.output.ErrCode;
        return codes;
    }

    // Call it before the placement that opens the dialog. The text is captured by value because
    // the handler runs after this function has returned; carriage returns are dropped so that
    // expected texts need only \n.
    void ExpectSummary(const QString& text)
    {
        desk.OnDialog([text](QDialog& dialog) {
            QStringList shown;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                shown << label->text().remove(u'\r');
            EXPECT_THAT(shown, HasLine(text));
        });
    }

    /// For what another thread does; it only gives up so that a fault cannot hang the run.
    void AwaitLog(const QString& part, int count)
    {
        // Each try sleeps at least 1 ms, so it gives up after a minute at the earliest. ASSERT_LT
        // leaves just this function; the caller goes on.
        for (int tries = 0; desk.log.Lines().filter(part).size() < count; ++tries) {
            ASSERT_LT(tries, 60'000) << part.toStdString();
            std::this_thread::sleep_for(1ms);
        }
    }

    // A deque, because emplace_back leaves references to its elements valid, and the instructions
    // handed out point into them.
    std::deque<Order> orders;
    RiskScript risk;
};

// A chunk holds up to 1200 rows. Orders 2 and 4 fill the first with 700 + 500, order 1 with 400
// rows follows, and order 3 is never sent, since its 1201 rows fit in no chunk. The scripted
// failure meets the first request, so orders 2 and 4 fail while order 1 still gets number 1001.
TEST_F(Batch, SendsTheLargestFirstAndAFailedChunkFailsOnlyItsOwn)
{
    desk.ReplyOnce("bch_dailydirect", ServiceReply::Failure(-1, "超时"));
    EXPECT_EQ(BatchInstrDirect({.batch = {New(400), New(700), New(1201), New(500)}}), 1);
    EXPECT_THAT(Sent("bch_dailydirect"), ElementsAre("2,4", "1"));
    EXPECT_THAT(ErrCodes(), ElementsAre(0, -1, -1, -1));
    EXPECT_EQ(orders[0].output.l_daily_instruction_no, 1001);

    EXPECT_THAT(Chunks({New(0), New(0), New(2), New(0)}), ElementsAre(SizeIs(1), SizeIs(1), SizeIs(2)));
}

// 600 + 601 rows exceed one chunk, so two requests place them, the larger first as 1001. The
// prompt lists the smaller first, so the scripted -1 falls on the 600 rows; that instruction is
// disabled and 1001 is enabled.
TEST_F(Batch, OnlyTheRequestThatSpeaksForTheWholeArrayIsMarkedAsABatch)
{
    risk.AnswerOnce("ShowInsRiskRet", {.codes = {"-1", "0"}});
    EXPECT_EQ(BatchInstrDirect({.batch = {New(600, Order::warned), New(601, Order::warned)}, .warningRiskMode = "2"}),
              1);

    const auto headers = [&](const QString& service) {
        QStringList seen;
        for (const TvxPackage& request : desk.Requests(service)) {
            // The default "-" would show an absent field, so [] means sent but empty.
            seen << Join(" ", request.String("l_instr_count"), "[" + request.String("c_batch_type", "-") + "]",
                         request.String("c_warningrisk_mode"), request.String("c_insriskmsg"),
                         request.String("c_insavailablemsg"));
        }
        return seen;
    };
    EXPECT_THAT(headers("bch_dailydirect"), ElementsAre("1 [] 2 0 0", "1 [] 2 0 0"));
    EXPECT_THAT(headers("svc_insdisable"), ElementsAre("1 [1] 2 0 0"));
    EXPECT_THAT(headers("svc_insenable"), ElementsAre("1 [] 2 0 0"));

    const ComputerInfo computer = vxGetComputerInfo();
    const QString stamps =
        Join(" ", GetOrgId(), GetDeptId(), computer.ipAddress, computer.macAddress, computer.volumeSerialNo);
    for (const TvxPackage& request : desk.Requests("bch_dailydirect")) {
        const TvxPackage instruction = request.Nested("Instruction0");
        EXPECT_EQ(Join(" ", instruction.String("l_org_id"), instruction.String("l_dept_id"),
                       instruction.String("vc_ip_address"), instruction.String("vc_mac"),
                       instruction.String("vc_volserial_no")),
                  stamps);
    }
    // Reads number-version:status. In these tests status 1 is in force, 2 replaced by a later
    // version, 3 cancelled and b placed but not yet enabled. A discarded instruction is not
    // listed.
    EXPECT_THAT(StoredVersions(desk), ElementsAre("1001-1:1"));
}

// One prompt covers the 601 + 600 = 1201 rows of both chunks. Enabling runs in the reverse order
// of placing, so the scripted failure meets order 2, which stays at status b, while order 1 is
// enabled.
TEST_F(Batch, PromptsOnceForAllChunksAndAFailedEnableFailsOnlyItsOwn)
{
    desk.Answer(true);
    desk.ReplyOnce("svc_insenable", ServiceReply::Failure(-1, "超时"));
    EXPECT_EQ(BatchInstrDirect({.batch = {New(601, Order::warned), New(600, Order::warned)}, .riskPromptParam = 7}), 1);

    ASSERT_THAT(risk.calls, SizeIs(1));
    EXPECT_THAT(risk.calls[0].arguments, ElementsAre(7, 2));
    EXPECT_THAT(risk.calls[0].records, SizeIs(1201));
    EXPECT_THAT(risk.calls[0].message, Contains("<instcount>2</instcount>"));
    EXPECT_THAT(Sent("svc_insenable"), ElementsAre("2", "1"));
    EXPECT_THAT(ErrCodes(), ElementsAre(0, -1));
    EXPECT_THAT(StoredVersions(desk), ElementsAre("1001-1:1", "1002-1:b"));
}

// The prompt gives one code for each row, the last instruction first: 2 is a system error for
// order 4, 1 means that the user did not select order 3, -1 refuses order 2 and 0 lets order 1
// pass.
TEST_F(Batch, EachInstructionFollowsItsOwnLinesAndTheSummaryCountsThem)
{
    risk.AnswerOnce("ShowInsRiskRet", {.codes = {"2", "1", "-1", "0"}, .text = "原因"});
    ExpectSummary("指令下达部分成功\n其中成功 1 条指令，失败 3 条指令。");
    EXPECT_EQ(BatchInstrDirect({.batch = {New(1, Order::warned), New(), New(), New()}, .showSummary = true}), 1);

    EXPECT_EQ(orders[3].output.ErrMsg, "系统错误");
    EXPECT_EQ(orders[2].output.ErrMsg, "用户未选中");
    EXPECT_EQ(orders[1].output.ErrMsg, "指令下达触犯风控禁止");
    EXPECT_THAT(StoredVersions(desk), ElementsAre(Text("{}-1:1", orders[0].output.l_daily_instruction_no)));
}

TEST_F(Batch, WhatIsAllDiscardedHasFailedAndIsNotApproved)
{
    desk.SetParameter(60115, "1");
    risk.AnswerOnce("ShowInsRiskRet", {.codes = {"1"}});
    ExpectSummary("指令下达全部失败，共 2 条指令。");
    EXPECT_EQ(BatchInstrDirect({.batch = {New(1, Order::warned), New()}, .showSummary = true}), -1);
    EXPECT_THAT(desk.wire->statements, Not(HasLine("c_risk_approve_status")));
}

// Just one instruction carries the scheme fields, yet both fall. The 1201 rows stop the batch
// before a request is sent, where outside a scheme they would fail alone. A refusal in the prompt
// likewise leaves nothing stored and sends no notice.
TEST_F(Batch, ASchemeStandsOrFallsTogether)
{
    EXPECT_EQ(BatchInstrDirect({.batch = {InScheme(New()), New(1201)}}), -1);
    EXPECT_THAT(desk.wire->requests, IsEmpty());

    risk.AnswerOnce("ShowInsRiskRet", {.codes = {"-1", "0"}});
    EXPECT_EQ(BatchInstrDirect({.batch = {InScheme(New(1, Order::warned)), New()}}), -1);
    EXPECT_THAT(risk.calls.last().arguments, ElementsAre(0, 4));
    EXPECT_THAT(StoredVersions(desk), IsEmpty());
    EXPECT_THAT(desk.SentNotices(), IsEmpty());
}

TEST_F(Batch, ASchemeThatAwaitsApprovalIsAnnounced)
{
    desk.SetParameter(60802, "1");
    desk.Insert("tapprovalrule", {{"l_fund_id", known::Fund}, {"c_need_flow_approve", "1"}});
    EXPECT_EQ(BatchInstrDirect({.batch = {InScheme(New())}}), 0);
    // The flow flag stays set from the insert, so the second notice shows that risk approval takes
    // precedence when both are needed.
    desk.Execute("update tapprovalrule set c_need_risk_approve = '1'");
    EXPECT_EQ(BatchInstrDirect({.modifyBatch = {InScheme(Existing(7))}}), 0);

    QStringList notices;
    for (const TvxMsg& notice : desk.SentNotices())
        notices << Join(" ", notice.MsgType, notice.MsgParameter, notice.MsgContent);
    EXPECT_THAT(notices, ElementsAre("16 88|0|1|101| 交易号为88的新指令需要组合流程审批",
                                     "2 88|0|1|101| 交易号为88的修改指令需要组合风控审批"));
    EXPECT_EQ(desk.Fetch("select count(*) from tapprovalmessage where vc_schema_no = '88'"), 2);
}

TEST_F(Batch, ACallersWindowMayAnswerThePromptAndNoAnswerDiscardsAll)
{
    // The prompt arrives as message 1224 with a pointer to its structure in LParam, and the answer
    // is written back into that structure. Other events go on to QWidget, which still has to
    // handle them.
    struct Window : QWidget
    {
        bool event(QEvent* event) override
        {
            const WindowMessage* message = WindowMessage::From(event);
            if (!message || message->number != 1224)
                return QWidget::event(event);
            auto& prompt = *reinterpret_cast<TCombmgntInstr*>(message->LParam);
            EXPECT_EQ(prompt.isOneBasket, 1);
            prompt.result = 0;
            prompt.lines = lines;
            return true;
        }
        QStringList lines = {"###0"};
    } window;

    EXPECT_EQ(BatchInstrDirect({.batch = {New(2, Order::warned)}, .callerWindow = HandleOf(&window)}), -1);
    EXPECT_EQ(orders[0].output.ErrMsg, "风控交互出错，指令下达失败");
    // The prompt wants one line for each row. A single ###0 for two rows was an error that
    // discarded the instruction; two lines let it pass. The first attempt used up 1001, hence 1002
    // below.
    window.lines << "###0";
    EXPECT_EQ(BatchInstrDirect({.batch = {New(2, Order::warned)}, .callerWindow = HandleOf(&window)}), 0);
    EXPECT_THAT(StoredVersions(desk), ElementsAre("1002-1:1"));
    EXPECT_THAT(risk.calls, IsEmpty());
}

TEST_F(Batch, ThePromptOfAParallelBasketLeavesRowsOut)
{
    desk.SetParameter(60018, "2");
    const TInstrDirect basket = New(3, Order::warned);
    basket.header->c_busin_class = "6";
    basket.stocks[0].c_entrust_direction = "P";
    basket.stocks[0].c_amount_balance_flag = "1";
    basket.stocks[1].c_amount_balance_flag = "3";
    desk.Answer(true);
    EXPECT_EQ(BatchInstrDirect({.batch = {basket}}), 0);
    EXPECT_THAT(risk.calls.last().records, SizeIs(2));
    EXPECT_THAT(risk.calls.last().arguments, ElementsAre(0, 3));
}

TEST_F(Batch, APartlyFailedCancelIsShown)
{
    const TBatchInstrDirect cancels = {Existing(7), Existing(8)};
    // Version 1 of instruction 8 is the one stored, so an order that names 2 cannot cancel it,
    // while 7 is cancelled.
    orders[1].Replacing(8, 2);
    ExpectSummary(
        "撤销指令部分成功\n\n其中成功 1 条指令，\n警告 0 条指令,失败 1 条指令。\n指令下达成功，共 1 条指令。");
    EXPECT_EQ(BatchInstrDirect({.batch = {InScheme(New())}, .cancelBatch = cancels, .showSummary = true}), 1);
    EXPECT_THAT(StoredVersions(desk), ElementsAre("7-1:3", "8-1:1", "1001-1:1"));

    ExpectSummary("撤销指令全部失败，共 2 条指令");
    EXPECT_EQ(BatchInstrDirect({.cancelBatch = cancels, .showSummary = true}), -1);
}

TEST_F(Batch, TwoArraysAreTriedTogetherAndWarnedOfOnce)
{
    desk.Answer(true);
    EXPECT_EQ(BatchInstrDirect({.batch = {InScheme(New(1, Order::warned))}, .modifyBatch = {InScheme(Existing(7))}}),
              0);
    EXPECT_THAT(risk.Calls("JudgeRiskEnd").value(0).arguments, ElementsAre(0, 0, 0, 2));
    EXPECT_THAT(desk.Messages(), SizeIs(1));
    EXPECT_THAT(StoredVersions(desk), ElementsAre("7-1:2", "7-2:1", "1001-1:1"));
}

// The codes meet the three rows of order 1: the second is refused, and the 0 of the third must not
// clear that. The modification itself passes, as candirect shows, but shares the scheme, so
// nothing is sent.
TEST_F(Batch, ARefusalInTheTrialStandsAgainstLaterRows)
{
    risk.AnswerOnce("JudgeRiskEnd", {.codes = {"0", "-1", "0"}, .text = "集中度"});
    EXPECT_EQ(BatchInstrDirect({.batch = {InScheme(New(3))}, .modifyBatch = {InScheme(Existing(7))}}), -1);
    EXPECT_EQ(orders[0].output.ErrMsg, "指令下达触犯风控禁止");
    EXPECT_EQ(orders[0].output.vc_warn_msg, "集中度");
    EXPECT_EQ(orders[1].output.vc_warn_msg, "candirect");
    EXPECT_THAT(desk.wire->requests, IsEmpty());
}

TEST_F(Batch, TheTrialSeesEachRowAfreshWithTheLegsThatItHas)
{
    TInstrDirect repo = New(2);
    repo.header->c_busin_class = "2";
    repo.header->l_first_settle_date = today;
    // today is the number 20260311, so this is 18 March; plain addition holds only within the
    // month.
    repo.header->l_second_settle_date = today + 7;
    repo.stocks[0].c_entrust_direction = "5";
    repo.stocks[1].c_entrust_direction = "3";
    IN_DAILYBOND pledge = {1, 101, known::Bond, "1", 0.9, 300, "1", "3"};
    repo.bonds = {&pledge, 1};

    TInstrDirect deposit = New();
    deposit.header->c_busin_class = "B";
    IN_DAILYDEPOSIT terms = {.l_bank = 4, .l_limit_time = 1, .l_interest_start_date = 2024'01'31};
    deposit.deposits = {&terms, 1};

    TInstrDirect treaty = New(2);
    treaty.header->c_busin_class = "f";
    treaty.header->en_target_value = 10;
    treaty.stocks[1].c_entrust_direction = "3";
    IN_TREATYHGDETAIL detail = {.l_basecombi_id = known::SecondCombi, .c_entrust_direction = "2"};
    treaty.treatyRepo = &detail;

    // The instruction with 1201 rows is refused and adds no record. The repo adds two, the deposit
    // one, and the treaty repo one for its two rows.
    TBatchInstrDirect trial;
    CloneBatch({New(1201), repo, deposit, treaty}, trial);
    EXPECT_TRUE(CheckRiskBatch(trial, {}));
    const QList<IN_RISK> records = risk.Calls("JudgeRiskEnd").value(0).records;
    ASSERT_THAT(records, SizeIs(4));
    EXPECT_EQ(records[0].l_backcurrency_date, today + 7);
    EXPECT_EQ(records[0].l_use_days, 7);
    // 27000 is 300 pieces x ratio 0.9 x face price 100.
    EXPECT_EQ(records[0].vc_mortagage_info,
              "<l_mortgage_count>1</l_mortgage_count><mortgage0>1|101|1|0.9|990011YH|300|27000|1|3|1</mortgage0>");
    // The second repo row starts from a blank record, so no rate is left over from the first.
    EXPECT_EQ(records[1].hg_rate, 0);
    EXPECT_EQ(records[1].first_settle_balance, 100'500);
    EXPECT_EQ(records[2].l_end_date, 2024'02'29);
    EXPECT_EQ(records[2].l_rival_id, 4);
    EXPECT_EQ(records[3].en_balance, 1005);
    EXPECT_EQ(records[3].l_asset_id, known::SecondAsset);
    EXPECT_EQ(trial[0].output->ErrCode, -1);
    EXPECT_EQ(terms.l_expire_date, 0) << "only the clone is completed";
}

// Three busy answers lead to a fourth attempt, which starts. With 1000 of them queued, the trial
// throws instead of trying on.
TEST_F(Batch, TheTrialWaitsForTheLibraryButNotForEver)
{
    for (int i = 0; i < 3; ++i)
        risk.AnswerOnce("JudgeRiskStart", {.result = 1});
    EXPECT_TRUE(CheckRiskBatch({New()}, {}));
    EXPECT_THAT(risk.Calls("JudgeRiskStart"), SizeIs(4));

    for (int i = 0; i < 1000; ++i)
        risk.AnswerOnce("JudgeRiskStart", {.result = 1});
    EXPECT_THAT([&] { CheckRiskBatch({New()}, {}); }, Raises("风控判断无法开始"));
}

TEST_F(Batch, RiskMessagesAreNumberedOnAcrossReplies)
{
    TBatchOutputDirect stored;
    stored.results << OUT_DAILYRECODE{.l_daily_instruction_no = 1};
    QString text;
    // A reply without inst parts describes one instruction: its content becomes inst1, without the
    // ErrCode. The refused second reply leaves no trace in the text. The third brings two
    // instructions, which become inst2 and inst3, so instcount is 1 + 2 = 3; its empty part is
    // filled with zero counts.
    EXPECT_TRUE(MergeInsRiskMsg("<InsRiskMsg><a>1</a><ErrCode>5</ErrCode></InsRiskMsg>", stored, text));
    EXPECT_FALSE(MergeInsRiskMsg("<InsRiskMsg><inst1>x</inst1></InsRiskMsg>", stored, text));
    EXPECT_TRUE(MergeInsRiskMsg(
        "<InsRiskMsg><inst1></inst1><inst2>b</inst2><instcount>2</instcount><RiskTime>9</RiskTime></InsRiskMsg>",
        stored, text));
    EXPECT_EQ(text, "<InsRiskMsg><inst1><a>1</a></inst1><inst2><RiskCount>0</RiskCount><RiskSendMessage>0"
                    "</RiskSendMessage></inst2><inst3>b</inst3><instcount>3</instcount><RiskTime>9</RiskTime>"
                    "<ErrCode></ErrCode><ErrMsg></ErrMsg></InsRiskMsg>");
}

TEST_F(Batch, TheHeartbeatStampsWhatIsPendingWhileTheServerWorks)
{
    // Instruction 7 is pending too but not part of this batch. If it were stamped, the sum below
    // would be 1008.
    desk.AddInstruction({.number = 7, .header = {{"c_instruction_status", "b"}}});
    // Holds the enabling back until the timer thread has logged two beats for 1001, version 1;
    // nullopt then leaves the reply to the desk.
    desk.wire->scripts << [&](const Wire::Request& request) {
        if (request.service == "svc_insenable")
            AwaitLog("Time--->TimerProc:(1001,1)", 2);
        return std::nullopt;
    };
    desk.Answer(true);
    EXPECT_EQ(BatchInstrDirect({.batch = {New(1, Order::warned)}, .heartbeatInterval = 5ms}), 0);
    EXPECT_EQ(desk.Fetch("select sum(l_daily_instruction_no) from tinstruction where d_heart_beat is not null"), 1001);
    EXPECT_THAT(desk.log.Lines(), HasLine("MyThread更新心跳包结束"));
}

TEST_F(Batch, TheHeartbeatStopsAtOnceAndOutlivesAnError)
{
    const QList<IN_INSTR_INTERACTION> presets = {{.l_instruction_no = 3, .l_index_modify_instruction = 1}};
    // With an interval of an hour, this would hang if Stop waited for the next beat.
    TMyThread(presets, true, 1h).Stop();
    EXPECT_THAT(desk.log.Lines(), Not(HasLine("TimerProc")));

    struct Unreachable : Wire
    {
        std::unique_ptr<::Connection> Open() override { throw DatabaseError("连接失败"); }
    };
    Host& host = CurrentHost();
    // Keep the order of these locals: they are destroyed in reverse, so the heartbeat goes before
    // its wire and the host is put back last.
    const auto restore = qScopeGuard([&host, saved = host] { host = saved; });
    Unreachable wire;
    const TMyThread heartbeat(presets, true, 1ms);
    AwaitLog("] 异常信息:连接失败", 2);
}

} // namespace
