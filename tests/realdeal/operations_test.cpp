/*
 * Runs the operations on executed deals (booking, rolling back, matching, unmatching and automatic
 * matching) and checks the lock, the messages, the tables and the requests sent. A DealOperation
 * takes the lock on its deals when made, judges them by the state read under that lock, and gives
 * the lock back when destroyed, so tests end its block before they look at the flags. Booking and
 * unmatching answer in message boxes for one deal and in result lines for several. Failures of
 * statements, server replies and the log are switched on at chosen moments between these steps.
 */
#include "module/realdeal/lists/deal_sql.h"
#include "module/realdeal/operations/deal_operations.h"
#include "support/executed_deals.h"

namespace realdeal {
namespace {

class Operations : public ExecutedDealsTest
{
protected:
    // Instruction 7 is for 1000 and a bond deal from AddBond for 500, so two deals fill it and a
    // third exceeds it; many expected results below rest on this.
    Operations() { desk.AddInstruction({.number = 7}); }

    QList<Record> Bonds() { return desk.Select(BondForwardDealsSql({})); }
    QList<Record> Options()
    {
        return desk.Select("select * from (" + RateOptionDealsSql({}) + ") order by l_confirm_no");
    }

    /// The messages of the result lines.
    static QStringList Run(const Product& product, const QList<Record>& deals, int (DealOperation::*run)())
    {
        // The lock ends with this local object, also when the operation throws, so a caller may
        // read the flags straight away. Cutting at the last bar leaves the message, as the parts
        // before it name the deal.
        DealOperation operation(product, deals);
        EXPECT_TRUE(operation.Locked());
        (operation.*run)();
        QStringList messages;
        for (const QString& line : operation.Lines())
            messages << line.section(u'|', -1);
        return messages;
    }

    int Match(const Record& deal, const QString& direction = "V", bool bookAtOnce = false, const QString& target = "2")
    {
        // The first group names instruction 7 with modification 1, its fund and its portfolio.
        // Target 2 measures the instruction by the amount 1000, target 1 by the balance 90'000.
        const MatchChoice choice{{7, 1, known::Fund, known::Combi}, target, 1000, 90'000, direction, "1"};
        return DealOperation(BondForward(), {deal}).DoManualMatch([&](auto&&...) { return choice; }, bookAtOnce);
    }

    /// Another dealer acts once, just before the lock is taken.
    void BeforeTheLock(const QString& change)
    {
        desk.wire->beforeStatement = [this, change, done = false](const QString& sql) mutable {
            // exchange sets done before the change runs. The change may itself contain set
            // c_lock_flag, and without that order it could set itself off again.
            if (sql.contains("set c_lock_flag") && !std::exchange(done, true))
                desk.Execute(change);
        };
    }
};

TEST_F(Operations, LosingTheRaceForOneDealLocksNoneAndLeavesTheWinnersLock)
{
    AddBond(1, "2");
    AddBond(2, "2");
    BeforeTheLock("update tbankrealdeal set c_lock_flag = '1' where l_serial_no = 2");

    // Bonds() is read before the lock, when both deals are still free; the other dealer then takes
    // deal 2. Losing one loses the whole set: deal 1 ends at 0, while the 1 on deal 2 is the
    // winner's and must stay.
    EXPECT_FALSE(DealLock(BondForward(), Bonds()).Held());
    EXPECT_THAT(desk.Messages(), ElementsAre("提示：锁定标准债券远期成交失败：其他人正在进行操作这些指令！"));
    EXPECT_THAT(BondFlags(), ElementsAre("0", "1"));
}

TEST_F(Operations, LocksThousandsOfDealsAtOnce)
{
    desk.Execute(Sql(R"(insert into tbankrealdeal (l_date, l_serial_no, vc_inter_code)
                        select {}, rownum, {} from tdictionary a, tdictionary b where rownum <= 3000)",
                     today, known::Contract));
    {
        const DealLock lock(BondForward(), Bonds());
        EXPECT_EQ(BondFlags().count("1"), 3000);
    }
    EXPECT_EQ(BondFlags().count("0"), 3000);
}

TEST_F(Operations, ActsOnTheStateThatHoldsUnderTheLock)
{
    AddBond(1, "2", MatchedTo(7));
    // The record handed in still says 2, matched but not booked. The status turns to 3 after it
    // was read, and the refusal shows that the operation reads the state again once it holds the
    // lock.
    BeforeTheLock("update tbankrealdeal set c_status = '3'");

    Run(BondForward(), Bonds(), &DealOperation::DoMatchBack);
    EXPECT_THAT(desk.Messages(), ElementsAre("该成交记录不是已匹配未处理状态！"));
}

TEST_F(Operations, TheLockIsGivenBackOnceAfterANoAndAfterAnError)
{
    AddBond(1, "2", MatchedTo(7));
    desk.prompts.meanwhile = [&](const Prompt&) { EXPECT_THAT(BondFlags(), ElementsAre("1")); };
    desk.Answer(false);
    Run(BondForward(), Bonds(), &DealOperation::DoDealProcess);
    EXPECT_THAT(BondFlags(), ElementsAre("0"));

    desk.Answer(true);
    // Booking now raises before any request to the server, and the lock must go back on the way
    // out. The two messages counted below are the two questions; unlocking added none.
    desk.FailStatements("c_instruction_status");
    EXPECT_THAT([&] { Run(BondForward(), Bonds(), &DealOperation::DoDealProcess); }, Raises("模拟的数据库错误"));
    EXPECT_THAT(BondFlags(), ElementsAre("0"));
    EXPECT_THAT(desk.Messages(), SizeIs(2));
    EXPECT_THAT(desk.Requests("svc_cdb_deal"), IsEmpty());
}

TEST_F(Operations, TellsOfEachFailureOfTheLockButNotOfADealThatIsGone)
{
    AddOption(1, "1");
    const QList<Record> deals = Options();
    // The three parts hit reading the state, taking the lock and giving it back. After the third
    // the flag is still 1 in the table, so it is reset by hand before the last two cases.
    for (const char* statement : {"a.c_lock_flag", "set c_lock_flag = '1'", "set c_lock_flag = '0'"}) {
        desk.FailStatements(statement);
        const DealLock lock(RateOption(), deals);
    }
    desk.FailStatements({});
    desk.Execute("update tswaptionreceipt set c_lock_flag = '0'");
    {
        const DealLock lock(RateOption(), deals);
        // The row vanishes under a held lock, so unlocking changes nothing and is reported as
        // already unlocked. Locking the vanished deal afterwards fails without a message.
        desk.Execute("delete tswaptionreceipt");
    }
    EXPECT_FALSE(DealLock(RateOption(), deals).Held());
    EXPECT_THAT(desk.Messages(),
                ElementsAre(Contains("提示：查询利率期权成交最新状态失败：\r\n"),
                            Contains("提示：锁定利率期权成交失败：\r\n"), Contains("提示：解锁利率期权成交失败：\r\n"),
                            "提示：解锁利率期权成交失败：本条成交已经被解锁！"));
}

TEST_F(Operations, EachOperationAllowsOnlyItsOwnStates)
{
    desk.AddInstruction({.number = 8, .header = {{"c_instruction_status", "3"}}});
    // Six deals, six obstacles to booking: 1 has status 7, 2 has no instruction, 3 is not
    // imported, 4 belongs to the invalid instruction 8, 5 is already booked, and 6 lies in a fund
    // the junior dealer may not operate.
    AddBond(1, "7", MatchedTo(7));
    AddBond(2, "1");
    AddBond(3, "2", MatchedTo(7) + FieldValues{{"c_source", "2"}});
    AddBond(4, "2", MatchedTo(8));
    AddBond(5, "3");
    AddBond(6, "2", MatchedTo(7, known::SecondFund, known::SecondCombi));
    desk.LogIn(known::JuniorDealer);
    const QString noRight = "失败：该成交记录没有操作权限！";

    EXPECT_THAT(Run(BondForward(), Bonds(), &DealOperation::DoDealProcess),
                ElementsAre("失败：数据已经成交或无效！", "失败：无法进行无指令成交", "失败：数据非接口导入",
                            "失败：成交回报匹配的指令无效", "失败：数据已经成交或无效！", noRight));
    const QString unbooked = "失败：数据未成交处理";
    EXPECT_THAT(Run(BondForward(), Bonds(), &DealOperation::DealBack),
                ElementsAre(unbooked, unbooked, unbooked, unbooked, "失败：尚未匹配指令", noRight));
    const QString notWaiting = "失败：数据不是已匹配未处理状态";
    // Unmatching does not mind the state of the instruction, so deal 4 can be freed although
    // instruction 8 is invalid.
    EXPECT_THAT(Run(BondForward(), Bonds(), &DealOperation::DoMatchBack),
                ElementsAre(notWaiting, notWaiting, "失败：数据为非接口导入", "成功", notWaiting, noRight));
    for (const int row : {0, 2, 5})
        EXPECT_EQ(Match(Bonds()[row]), 0);
    EXPECT_THAT(desk.Messages(), ElementsAre("成交回报已经成交,无法匹配！", "选中记录不是接口导入的数据，不能操作！",
                                             "选中记录没有操作权限，不能操作！"));
    EXPECT_THAT(desk.wire->requests, IsEmpty());
}

TEST_F(Operations, ABatchGoesOnAfterTheServerRefusesADeal)
{
    AddOptionInstruction(9);
    AddOption(1, "1", MatchedTo(9));
    AddOption(2, "1", MatchedTo(9) + FieldValues{{"en_balance", 30'000'000}});
    desk.SetParameter(10501, "3"); // which does not hold for options
    const ServiceReply refusal = ServiceReply::Failure(5, "额度不足");
    // Refuses the first booking; the second request succeeds, which makes the count 1. A result
    // line holds the deal number, the date, the instruction, its modification and the message.
    desk.ReplyOnce("svc_IRO_deal", refusal);

    DealOperation operation(RateOption(), Options());
    EXPECT_EQ(operation.DoDealProcess(), 1);
    EXPECT_THAT(operation.Lines(),
                ElementsAre("D1|20260311|9|1|成交回报处理失败：" + refusal.text, "D2|20260311|9|1|成交处理成功!"));
    EXPECT_THAT(OperationLog(), ElementsAre("利率期权下行接口成交失败", "利率期权下行接口成交成功"));
    EXPECT_THAT(
        desk.Requests("svc_IRO_deal")[1].GetText(),
        Contains("<BankIO>2</BankIO><l_trade_date>20260311</l_trade_date><c_entrust_direction>1f</c_entrust_direction>"
                 "<vc_deal_no>D2</vc_deal_no><l_confirm_no>2</l_confirm_no><c_warningrisk_mode>0<"));
}

TEST_F(Operations, AnImportedDealAtNoPriceIsNotBooked)
{
    AddBond(1, "2", MatchedTo(7) + FieldValues{{"en_first_net_price", 0}});
    AddOptionInstruction(9);
    AddOption(1, "1", MatchedTo(9) + FieldValues{{"en_fee_price", -0.0001}});
    // A price must be above 0: exactly 0 fails for the bond and -0.0001 for the option. Both deals
    // keep the status they had, and nothing counts as dealt.
    for (const auto& [product, deals, refusal] : {
             std::tuple{&BondForward(), Bonds(), "成交价格必须大于0"},
             std::tuple{&RateOption(), Options(), "期权价格必须大于0"},
         }) {
        desk.Answer(true);
        Run(*product, deals, &DealOperation::DoDealProcess);
        EXPECT_THAT(desk.LastMessage(), Contains("成交回报处理失败：")) << refusal;
        EXPECT_THAT(desk.LastMessage(), Contains(refusal));
    }
    EXPECT_EQ(Dealt(), 0);
    EXPECT_THAT(Values("select c_status from tbankrealdeal union all select c_deal_status from tswaptionreceipt"),
                ElementsAre("2", "1"));
}

TEST_F(Operations, ADealThatThePacketRefusesFailsAloneAndIsNeverSent)
{
    // The number looks like a tag, which a packet refuses as field content. The failure stays with
    // this deal; the batch goes on to D2, which accounts for the one request seen.
    AddBond(1, "2", MatchedTo(7) + FieldValues{{"vc_deal_no", "<b>1"}});
    AddBond(2, "2", MatchedTo(7));
    const QString refused =
        "成交回报处理失败：" + ServiceReply::Failure(-1, "[vc_deal_no]的内容不能包含形如<名称>的标记").text;

    {
        DealOperation operation(BondForward(), Bonds());
        EXPECT_EQ(operation.DoDealProcess(), 1);
        EXPECT_THAT(operation.Lines(), ElementsAre("<b>1|20260311|7|1|" + refused, "D2|20260311|7|1|成交处理成功!"));
    }
    EXPECT_THAT(OperationLog(), ElementsAre("标准债券远期下行接口成交失败", "标准债券远期下行接口成交成功"));
    EXPECT_THAT(desk.Requests("svc_cdb_deal"), SizeIs(1));

    desk.Answer(true);
    Run(BondForward(), {Bonds()[0]}, &DealOperation::DoDealProcess);
    EXPECT_EQ(desk.LastMessage(), refused);
    EXPECT_THAT(BondFlags(), ElementsAre("0", "0"));
}

TEST_F(Operations, ExceedingTheInstructionIsDecidedOnceForABatch)
{
    for (const int serialNo : {1, 2, 3, 4})
        AddBond(serialNo, "2", MatchedTo(7));
    // Parameter 10501 decides what happens beyond the instruction: 2 asks, 3 forbids, 1 allows.
    // Two deals of 500 fill the 1000; the no given for the third also covers the fourth, so one
    // question appears for the batch.
    desk.SetParameter(10501, "2");
    desk.Answer(false);
    const QString beyond = "失败：成交处理会做超指令";
    EXPECT_THAT(Run(BondForward(), Bonds(), &DealOperation::DoDealProcess),
                ElementsAre("成交处理成功!", "成交处理成功!", beyond, beyond));

    desk.SetParameter(10501, "3");
    desk.Answer(true);
    Run(BondForward(), {Bonds()[2]}, &DealOperation::DoDealProcess);
    EXPECT_THAT(desk.Messages(), ElementsAre("是否允许成交处理做超指令？", "对编号为[D3]的成交记录进行成交处理吗？",
                                             "当前成交处理会做超指令，系统设置不能做超！"));

    desk.SetParameter(10501, "1");
    // D1 and D2 are already booked and drop out by their status, so allowing the excess books D3
    // and D4 and brings the total from 1000 to 2000.
    Run(BondForward(), Bonds(), &DealOperation::DoDealProcess);
    EXPECT_EQ(Dealt(), 2000);
}

TEST_F(Operations, AMatchCountsTheOtherDealsOfTheInstructionByItsTarget)
{
    AddBond(1, "2", MatchedTo(7));
    AddBond(2, "1");
    AddBond(3, "1");
    desk.SetParameter(10501, "3");

    EXPECT_EQ(Match(Bonds()[1], "V", false, "1"), 0) << "the balance is too small for two";
    EXPECT_EQ(desk.LastMessage(), "当前匹配处理会做超指令，系统设置不能做超！");
    // D1 already holds 500, so D2 makes 1000 and fits exactly, while D3 would make 1500. Matching
    // D2 again replaces its own 500 rather than adding to it.
    EXPECT_EQ(Match(Bonds()[1]), 1);
    EXPECT_EQ(Match(Bonds()[2]), 0);
    desk.Answer(true);
    EXPECT_EQ(Match(Bonds()[1]), 1) << "a deal does not count against itself";
}

TEST_F(Operations, AMatchGivesItsDirectionToTheBookingThatFollowsUnlessTheCloseIsForced)
{
    AddBond(1, "1");
    AddBond(2, "1", {{"c_is_force", "1"}});
    for (const Record& deal : Bonds())
        Match(deal, "Y", true);

    EXPECT_THAT(desk.Messages(), ElementsAre("成交处理成功!", "成交处理成功!"));
    EXPECT_THAT(Values("select c_entrust_direction from tbankrealdeal order by l_serial_no"), ElementsAre("Y", "V"));
}

TEST_F(Operations, AMatchAsksAboutAnotherPartyAndReportsAFailedWrite)
{
    AddBond(1, "1", {{"vc_deal_no", "O'1"}});
    desk.Answer(false);
    EXPECT_EQ(Match(Bonds()[0]), 0);
    EXPECT_EQ(desk.LastMessage(), "指令基金上维护的银行间ID与成交信息的银行间ID不符，是否继续？");

    desk.Insert("tbankaffiliatesorder", {{"vc_deal_no", "O'1"}, {"vc_self_party_id", known::FundBankId}});
    desk.FailStatements("c_status = '2'");
    EXPECT_EQ(Match(Bonds()[0]), 0);
    EXPECT_THAT(desk.LastMessage(), Contains("匹配操作失败："));
    EXPECT_THAT(desk.Fetch("select vc_text from toperatelog").AsString(),
                Contains("编号【O'1】,序号【1】日期【20260311】匹配指令【7】修改序号【1】基金【1】组合【101】原因："));
}

TEST_F(Operations, AutoMatchSendsOnlyWaitingDealsAndKnowsTheServersOddSuccesses)
{
    for (const int serialNo : {1, 2, 3, 4, 5})
        AddBond(serialNo, "1", {{"en_first_net_price", 101}});
    AddBond(6, "3", {{"c_source", "2"}});
    AddBond(7, "1", {{"c_source", "2"}});
    AddBond(8, "7");
    AddBond(9, "1");
    const QList<Record> deals = Bonds();
    // Cancelled after deals was read, so D5 can be filtered out only by its state under the lock.
    desk.Execute("update tbankrealdeal set c_cancel_flag = '1' where l_serial_no = 5");
    int call = 0;
    const QList replies = {ServiceReply::Failure(101, ""), ServiceReply::Failure(-199, ""),
                           ServiceReply{-1, "连接中断"}};
    // D1 to D3 get the prepared replies, and codes 101 and -199 count as matches while -1 does
    // not. D4 and D9 are forwarded: at price 101 D4 finds no instruction, but D9 at the usual
    // price does, which makes three.
    desk.wire->scripts <<
        [&](const Wire::Request& request) { return call < 3 ? replies[call++] : desk.wire->Forward(request); };

    DealOperation operation(BondForward(), deals);
    EXPECT_EQ(operation.AutoMatch(), 3);
    EXPECT_THAT(operation.Lines(),
                ElementsAre("D3|20260311|买入开仓|连接中断", Contains("|没有找到可匹配的指令"),
                            Contains("|前台数据过滤为无效数据"), Contains("|前台数据过滤为已处理数据"),
                            Contains("|前台数据过滤为非导入数据"), "D8|20260311|买入开仓|前台数据过滤"));
}

/// The server has matched a deal, and its state cannot be read again: the match counts, the batch goes on, and the
/// deal's line tells both.
TEST_F(Operations, AutoMatchCountsAndTellsAMatchWhoseStateCannotBeReadAgain)
{
    for (const int serialNo : {1, 2, 3})
        AddBond(serialNo, "1");
    AddOptionInstruction(9);
    AddOption(1, "0");
    AddOption(2, "0");
    const QString unread = "匹配成功；查询{}成交最新状态失败：模拟的数据库错误";
    const struct
    {
        const Product& product;
        QList<Record> deals;
        // Two bonds of 500 fill instruction 7 and the third finds no room; one option fills
        // instruction 9.
        int matched;
        QStringList told; ///< the ends of the lines
        QString state;
        QStringList after; ///< the deals' state
    } cases[] = {
        {BondForward(),
         Bonds(),
         2,
         {Text(unread, "标准债券远期"), Text(unread, "标准债券远期"), "没有找到可匹配的指令"},
         "select c_status from tbankrealdeal order by l_serial_no",
         {"2", "2", "1"}},
        {RateOption(),
         Options(),
         1,
         {Text(unread, "利率期权"), "没有找到可匹配的指令"},
         "select c_deal_status from tswaptionreceipt order by l_confirm_no",
         {"1", "0"}},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.product.name.toStdString());
        QStringList told;
        {
            DealOperation operation(run.product, run.deals);
            ASSERT_TRUE(operation.Locked());
            // The statement that reads the deals' state, once they are locked.
            desk.FailStatements("a.c_source, a.c_entrust_direction");
            int matched = -1;
            EXPECT_NO_THROW(matched = operation.AutoMatch());
            desk.FailStatements({});
            EXPECT_EQ(matched, run.matched);
            for (const QString& line : operation.Lines())
                told << line.section(u'|', 3);
        }
        EXPECT_EQ(told, run.told);
        EXPECT_EQ(Values(run.state), run.after);
    }
    EXPECT_THAT(BondFlags(), testing::Each(QString("0")));
    EXPECT_THAT(desk.log.Lines(),
                testing::Contains(testing::AllOf(Contains("查询利率期权成交最新状态失败：模拟的数据库错误"),
                                                 Contains("自动匹配成功：D1|"))));
}

TEST_F(Operations, AMatchToBeBookedAtOnceWhoseStateCannotBeReadAgainIsToldAndWaits)
{
    AddBond(1, "1");
    desk.AgreeToEverything();
    const MatchChoice choice{{7, 1, known::Fund, known::Combi}, "2", 1000, 90'000, "V", "1"};
    int matched = -1;
    {
        DealOperation operation(BondForward(), Bonds());
        const auto chosen = [&](auto&&...) {
            // The choice is made after the lock has read the state and before the match is
            // written, so from here the next reading fails. The match stands and counts, but
            // without a fresh state no booking follows and the deal stays at 2.
            desk.FailStatements("a.c_source, a.c_entrust_direction");
            return choice;
        };
        EXPECT_NO_THROW(matched = operation.DoManualMatch(chosen, true));
        desk.FailStatements({});
    }
    EXPECT_EQ(matched, 1);
    EXPECT_THAT(desk.Messages(), ElementsAre("匹配成功！", "查询标准债券远期成交最新状态失败：模拟的数据库错误"));
    EXPECT_THAT(Values("select c_status from tbankrealdeal"), ElementsAre("2"));
    EXPECT_THAT(desk.Requests("svc_cdb_deal"), IsEmpty());
    EXPECT_THAT(BondFlags(), ElementsAre("0"));
}

TEST_F(Operations, AutoMatchFillsAnOptionInstructionNoFurtherThanItsNotional)
{
    AddOptionInstruction(9);
    AddOption(1, "0");
    AddOption(2, "0");
    AddOption(3, "3");
    EXPECT_THAT(Run(RateOption(), Options(), &DealOperation::AutoMatch),
                ElementsAre("没有找到可匹配的指令", "前台数据过滤为已终止数据"));
    EXPECT_EQ(Options()[0].Integer("l_daily_instruction_no"), 9);

    Run(RateOption(), {Options()[0]}, &DealOperation::DoMatchBack);
    EXPECT_EQ(Options()[0].Integer("l_basecombi_id"), -1);
    EXPECT_EQ(Options()[0].String("c_deal_status"), "0");
}

/// What the server did to the deals, and what a dealer is told of it, when the operation log cannot be written.
struct Unlogged
{
    const char* name;
    QString status = "2"; ///< of deals D1 and D2, which are matched to instruction 7 unless it is "1"
    int deals = 1;
    std::function<void(Desk&)> arrange; ///< before the log fills
    std::function<int(DealOperation&)> run;
    QStringList told; ///< of one deal, in boxes; of two, in lines. "…" stands for the failure of the log
    int counted = 1;
    QStringList after; ///< the deals' status
};

// GoogleTest calls this to print a parameter, and PrintToStringParamName turns the result into
// part of the test's name. The names must therefore be unique and consist of letters, digits and
// underscores.
void PrintTo(const Unlogged& unlogged, std::ostream* out)
{
    *out << unlogged.name;
}

const QString logFull = "database or disk is full";

// These constants are initialised in the order they stand: refused reads refusal, and the table
// further down reads refused and question, so they must stay above it.
const ServiceReply refusal = ServiceReply::Failure(5, "额度不足");
const QString refused = refusal.text;

// Books the listed deals ahead of the test proper, which rolling back needs. The temporary
// operation ends with the statement and frees the lock, so that the test's own operation can take
// it.
void BookFirst(Desk& desk)
{
    DealOperation(BondForward(), desk.Select(BondForwardDealsSql({}))).DoDealProcess();
}

auto Refuse(const QString& service)
{
    return [service](Desk& desk) { desk.ReplyOnce(service, refusal); };
}

auto BookFirstAndRefuse(const QString& service)
{
    return [service](Desk& desk) {
        BookFirst(desk);
        desk.ReplyOnce(service, refusal);
    };
}

auto FailStatements(const QString& part)
{
    return [part](Desk& desk) { desk.FailStatements(part); };
}

auto MatchToSeven(bool bookAtOnce)
{
    return [bookAtOnce](DealOperation& operation) {
        const MatchChoice choice{{7, 1, known::Fund, known::Combi}, "2", 1000, 90'000, "V", "1"};
        return operation.DoManualMatch([&](auto&&...) { return choice; }, bookAtOnce);
    };
}

const QString question = "对编号为[D1]的成交记录进行成交处理吗？";

// Fields left out keep their defaults: one matched deal, no preparation, a count of 1. In BookTwo
// the server refuses D1 and books D2, so the count stays 1, the statuses become 2 and 3, and each
// line carries its own outcome followed by the log failure. Book counts 1 although the log failed,
// since the deal did reach status 3.
const Unlogged unlogged[] = {
    {.name = "Book", .run = &DealOperation::DoDealProcess, .told = {question, "成交处理成功!", "…"}, .after = {"3"}},
    {.name = "BookRefused",
     .arrange = Refuse("svc_cdb_deal"),
     .run = &DealOperation::DoDealProcess,
     .told = {question, "成交回报处理失败：" + refused, "…"},
     .counted = 0,
     .after = {"2"}},
    {.name = "BookTwo",
     .deals = 2,
     .arrange = Refuse("svc_cdb_deal"),
     .run = &DealOperation::DoDealProcess,
     .told = {"成交回报处理失败：" + refused + "；…", "成交处理成功!；…"},
     .after = {"2", "3"}},
    {.name = "RollBack",
     .arrange = BookFirst,
     .run = &DealOperation::DealBack,
     .told = {"成交回溯处理成功！", "…"},
     .after = {"2"}},
    {.name = "RollBackRefused",
     .arrange = BookFirstAndRefuse("svc_cdb_dealRB"),
     .run = &DealOperation::DealBack,
     .told = {"成交回溯处理失败：" + refused, "…"},
     .counted = 0,
     .after = {"3"}},
    {.name = "RollBackTwo",
     .deals = 2,
     .arrange = BookFirstAndRefuse("svc_cdb_dealRB"),
     .run = &DealOperation::DealBack,
     .told = {"失败：成交回溯处理失败：" + refused + "；…", "成功；…"},
     .after = {"3", "2"}},
    {.name = "Unmatch", .run = &DealOperation::DoMatchBack, .told = {"匹配回溯处理成功！", "…"}, .after = {"1"}},
    {.name = "UnmatchFailed",
     .arrange = FailStatements("c_status = '1'"),
     .run = &DealOperation::DoMatchBack,
     .told = {"匹配回溯处理失败！", "…"},
     .counted = 0,
     .after = {"2"}},
    {.name = "Match", .status = "1", .run = MatchToSeven(false), .told = {"匹配成功！", "…"}, .after = {"2"}},
    {.name = "MatchFailed",
     .status = "1",
     .arrange = FailStatements("c_status = '2'"),
     .run = MatchToSeven(false),
     .told = {"匹配操作失败：模拟的数据库错误", "…"},
     .counted = 0,
     .after = {"1"}},
    {.name = "MatchAndBook",
     .status = "1",
     .run = MatchToSeven(true),
     .told = {"…", "成交处理成功!", "…"},
     .after = {"3"}},
};

class FullLog : public Operations, public testing::WithParamInterface<Unlogged>
{
};

TEST_P(FullLog, TellsAndCountsWhatTheServerDidAndThatItWasNotLogged)
{
    const Unlogged& operation = GetParam();
    desk.AgreeToEverything();
    for (int serialNo = 1; serialNo <= operation.deals; ++serialNo)
        AddBond(serialNo, operation.status, operation.status == "1" ? FieldValues{} : MatchedTo(7));
    if (operation.arrange)
        operation.arrange(desk);
    // Booking beforehand shows boxes of its own; they are cleared, and the log is made to fail
    // only after that, so the preparation does not show in what is compared.
    desk.prompts.shown.clear();
    desk.FailInserts("toperatelog", logFull);

    QStringList told;
    {
        DealOperation deals(BondForward(), Bonds());
        ASSERT_TRUE(deals.Locked());
        EXPECT_EQ(operation.run(deals), operation.counted);
        told = desk.Messages();
        for (const QString& line : deals.Lines())
            told << line.section(u'|', 4);
    }
    // The statement follows the reason.
    const QString failure = "写入操作日志失败：" + logFull;
    // The dot does not match a line break, so the replacement stops at the end of the line.
    // failure serves as a pattern here, so logFull must hold no characters with a special meaning
    // in one.
    told.replaceInStrings(QRegularExpression(failure + ".*"), "…");
    EXPECT_EQ(told.join('\n').toStdString(), operation.told.join('\n').toStdString());
    EXPECT_THAT(Values("select c_status from tbankrealdeal order by l_serial_no"),
                testing::ElementsAreArray(operation.after));
    EXPECT_THAT(BondFlags(), testing::Each(QString("0")));
    // What the table could not take is found in the program's own log, together with the reason.
    EXPECT_THAT(desk.log.Lines(),
                testing::Contains(testing::AllOf(Contains(failure), Contains("\r\n标准债券远期下行接口"))));
}

INSTANTIATE_TEST_SUITE_P(, FullLog, testing::ValuesIn(unlogged), testing::PrintToStringParamName());

} // namespace
} // namespace realdeal
