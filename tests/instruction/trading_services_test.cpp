#include "module/instruction/trading/availability.h"
#include "module/instruction/trading/bank_parameters.h"
#include "module/instruction/trading/data_rights.h"
#include "module/instruction/trading/deal_services.h"
#include "module/instruction/trading/entrust_status.h"
#include "module/instruction/trading/instruction_status.h"
#include "module/instruction/trading/lookups.h"
#include "module/instruction/trading/organisation.h"
#include "module/instruction/trading/queries.h"
#include "module/instruction/trading/review_notices.h"
#include "module/instruction/trading/risk_bridge.h"
#include "support/desk.h"
#include "support/risk_script.h"

namespace {

using namespace known;

class TradingServices : public DeskTest
{
protected:
    RiskScript risk;
};

TEST_F(TradingServices, OnlyASpecialBusinessGetsItsPlatformAndRemittanceFlag)
{
    desk.SetParameter(61325, "3,1");
    const auto judged = [&](const char* special, const char* interCode, const char* businClass) {
        IN_RISK record{.l_fund_id = Fund,
                       .vc_inter_code = interCode,
                       .c_busin_class = businClass,
                       .c_mrisk_sepcial_busin = special};
        CallDoSingleRisk(record);
        const IN_RISK seen = risk.calls.last().records.value(0);
        return Join(" ", seen.l_trade_platform_id, seen.c_is_remit);
    };
    EXPECT_EQ(judged("", Share, "E"), "0 ");
    EXPECT_EQ(judged("1", Share, "E"), "2 1");
    EXPECT_EQ(judged("1", Share, "e"), "1 1");
    EXPECT_EQ(judged("1", Bond, "D"), "9 0");
    EXPECT_EQ(TradePlatformId("J", "1"), 14);
    EXPECT_EQ(TradePlatformId("x", "1"), -1);
}

TEST_F(TradingServices, ATrialGivesALineForEachRecord)
{
    desk.Insert("trisklimit", {{"l_max_amount", 100}, {"vc_message", "偏大"}});
    desk.Insert("trisklimit", {{"l_max_amount", 900}, {"c_forbid_flag", "1"}, {"vc_message", "过大"}});
    ASSERT_EQ(CallJudgeRiskStart(), 0);
    for (const double amount : {500, 1000}) {
        IN_RISK record{.l_amount = amount};
        CallDoSingleRisk(record);
    }
    desk.Answer(false);
    const RiskVerdict verdict = CallJudgeRiskEnd(0, 0, 0, 1);
    EXPECT_EQ(verdict.result, 1);
    EXPECT_EQ(verdict.Code(0), "1");
    EXPECT_EQ(verdict.Code(1), "-1");
    EXPECT_THAT(verdict.Finding(1), Contains("过大"));
}

TEST_F(TradingServices, AMissingRiskLibraryIsNeverAPass)
{
    desk.ReplaceLibrary("oskarine.dll", "ardenfell.dll");
    EXPECT_THAT([] { CallJudgeRiskEnd(0, 0, 0, 1); }, Raises("<oskarine> JudgeRiskEnd 错误"));
    desk.RemoveLibrary("oskarine.dll");
    EXPECT_THAT(CallJudgeRiskStart, Raises("<oskarine.dll> LoadLibrary 错误"));
    EXPECT_THAT([] { CallShowRiskServRet({}, "x", 1); }, Raises("<TShowRiskServRet> LoadLibrary 错误"));

    desk.Answer(false);
    EXPECT_EQ(CallShowRiskServRet({}, "  ", 1), 1);
    EXPECT_EQ(desk.LastMessage(), "委托触犯了风控预警，是否继续委托？");
}

TEST_F(TradingServices, ADealWithARiskWarningCountsAsBooked)
{
    const auto outcome = [&](const char* code, int riskCount, bool prompt) {
        TvxPackage reply;
        reply.Add("ErrCode", code).Add("RiskMsg", TvxPackage().Add("RiskCount", riskCount));
        desk.ReplyOnce("svc_deal", {-1, reply.GetText()});
        return CallSvrPublicDeal("svc_deal", prompt, {}, {"V", "1", Fund, Combi}).outcome;
    };
    EXPECT_EQ(outcome("2010", 1, true), DealOutcome::Failed);
    EXPECT_EQ(outcome(" 10107 ", 1, false), DealOutcome::Done);
    EXPECT_EQ(outcome("1010", 0, true), DealOutcome::Done);
    EXPECT_THAT(risk.calls, IsEmpty());

    desk.Answer(true);
    EXPECT_EQ(outcome("1010", 1, true), DealOutcome::WarningAccepted);
    risk.AnswerOnce("ShowRiskServRet", {.result = 1});
    EXPECT_EQ(outcome("1010", 1, true), DealOutcome::WarningRefused);
    EXPECT_EQ(risk.calls.last().records.value(0).l_basecombi_id, Combi);
}

TEST_F(TradingServices, SettingAnInstructionCompleteReportsEveryFailureAsOne)
{
    desk.AddInstruction({.number = 7});
    EXPECT_EQ(DealCompleteInstr(7, 0, "26", "V"), -1);
    EXPECT_THAT(desk.Requests("svc_deal_Ins"), IsEmpty());

    const std::tuple<ServiceReply, int, const char*> cases[] = {
        {ServiceReply::Failure(42, "忙"), 42, "成交置完成失败:(42)忙"},
        {ServiceReply::Failure(0, "忙"), -1, "成交置完成失败:(0)忙"},
        {{-1, "断线"}, -1, "成交置完成失败:断线"},
        {{1, "?"}, 0, "成交置完成未知返回:?"},
    };
    for (const auto& [reply, result, message] : cases) {
        desk.ReplyOnce("svc_deal_Ins", reply);
        EXPECT_EQ(DealCompleteInstr(7, 1, "26", "V"), result);
        EXPECT_EQ(desk.LastMessage(), message);
    }

    EXPECT_EQ(DealCompleteInstr(7, 1, "26", "V"), 0);
    EXPECT_EQ(desk.Fetch("select c_entrust_execute_status || c_deal_execute_status from tinstruction").AsString(),
              "33");
}

TEST_F(TradingServices, AvailableCashAndBondsAreAskedOfTheServer)
{
    desk.Execute("update tasset set en_available_balance = 1234.5");
    QIN_BALANCE_NEW cash{.l_fund_id = Fund, .l_asset_id = Asset};
    EXPECT_EQ(QueryEnableBalance(cash, {.amountType = " 1 "}).en_tn_balance, 1234.5);
    const TvxPackage request = desk.Requests("svc_qry_balance").value(0);
    EXPECT_EQ(request.String("record0"), "1|11||0|0|CNY||0|0");
    EXPECT_EQ(request.String("vc_query_type") + request.String("c_amount_type"), "ENTRUSTENABLE1");

    desk.Insert("tunitstock", {{"l_basecombi_id", Combi}, {"vc_inter_code", Bond}, {"l_current_amount", 900}});
    desk.Insert("tstockdecrease",
                {{"l_basecombi_id", Combi}, {"vc_inter_code", Bond}, {"l_settle_speed", 1}, {"l_amount", 200}});
    const auto ask = [] {
        return QueryEnableAmount({.l_basecombi_id = Combi, .vc_inter_code = Bond, .c_invest_type = "1"},
                                 {.businClass = "0"});
    };
    EXPECT_EQ(ask().l_t0_amount, 900);
    EXPECT_EQ(ask().l_tn_amount, 700);
    EXPECT_EQ(desk.Requests("svc_qry_amount").value(0).GetItem("c_busin_class"), "");

    const std::pair<ServiceReply, const char*> failures[] = {
        {{-1, "断线"}, "取委托端数量可用失败：\r\n断线"},
        {{0, "<ErrCode>3</ErrCode><ErrMsg>忙</ErrMsg>"}, "取委托端数量可用出错：\r\n忙"},
        {{0, "<ErrCode>0</ErrCode>"}, "QOUT_AMOUNT_NEW"},
    };
    for (const auto& [reply, message] : failures) {
        desk.ReplyOnce("svc_qry_amount", reply);
        EXPECT_THAT(ask, Raises(message));
    }
}

TEST_F(TradingServices, AMissingRightIsNamedAtTheInstallationsLevel)
{
    desk.LogIn(JuniorDealer);
    const std::pair<const char*, const char*> levels[] = {
        {"1", "没有基金[青岚双利增强]的操作权限"},
        {"2", "没有资产单元[双利增强主单元]的操作权限"},
        {"3", "没有组合[双利配置组合]的操作权限"},
    };
    for (const auto& [level, message] : levels) {
        desk.SetParameter(40112, level);
        EXPECT_TRUE(CheckCombiRight(Combi, right::Operate));
        EXPECT_EQ(CheckCombiRightEx(SecondCombi, right::Operate, false).message, message);
    }
    desk.SetParameter(40112, "4");
    EXPECT_FALSE(CheckCombiRight(Combi, right::Query));
    EXPECT_THAT(desk.Messages(), ElementsAre("没有的查询权限"));

    EXPECT_TRUE(IsCombiInRightList(SecondCombi, true));
    EXPECT_FALSE(IsCombiInRightList(SecondCombi, false));
}

TEST_F(TradingServices, TheLockFlagIsThatOfThePendingVersionElseOfTheLatest)
{
    const auto add = [&](int modifyNumber, const char* status, const char* lock) {
        desk.AddInstruction(
            {.modifyNumber = modifyNumber, .header = {{"c_instruction_status", status}, {"c_lock_flag", lock}}});
    };
    add(4, "5", "0");
    EXPECT_FALSE(GetLatestInstrLockFlag(today, 1));
    add(3, "3", "1");
    add(2, "2", "0");
    EXPECT_EQ(GetLatestInstrLockFlag(today, 1), "1");
    add(1, "1", "0");
    EXPECT_EQ(GetLatestInstrLockFlag(today, 1), "0");
    EXPECT_EQ(GetInstrLockFlag({today, 1, 1}), "0");
    EXPECT_FALSE(GetInstrLockFlag({today, 1, 3}));
}

TEST_F(TradingServices, ReviewedRowsAreHiddenUntilAllAreAskedFor)
{
    for (const int number : {1, 2, 3})
        desk.AddInstruction({.number = number});
    TVXQuery list;
    list.AddCalculatedField("sCheckStatus");
    OpenTVxQuery(list, "select * from tinstructionstock order by l_daily_instruction_no");
    const auto statuses = [&](bool showAll) {
        FillDealCheckStatus(list, showAll);
        QStringList texts;
        for (const Record& row : list)
            texts << row.String("sCheckStatus");
        return texts;
    };
    EXPECT_THAT(statuses(false), IsEmpty());

    int serial = 0;
    for (const auto& [number, status] : {std::pair{1, "1"}, {1, "4"}, {2, "1"}, {2, "3"}, {3, "2"}}) {
        desk.Insert("tcheckbankrealdeal", {{"l_serial_no", ++serial},
                                           {"l_date", today},
                                           {"l_daily_instruction_no", number},
                                           {"l_index_daily_modify", 1},
                                           {"l_stock_serial_no", 1},
                                           {"c_check_status", status}});
    }
    EXPECT_THAT(statuses(true), ElementsAre("未复核", "部分复核", "已复核"));
    EXPECT_THAT(statuses(false), ElementsAre("未复核", "部分复核"));
}

TEST_F(TradingServices, AWorkingCopyHasCheckFlagsOfItsOwn)
{
    TVXQuery list, copy;
    list.AddCalculatedField("b_check_flag");
    list.Open("select l_fund_id from tfundinfo");
    list.MoveTo(1);
    list.Set("b_check_flag", true);
    SetAllCheckFlags(list, CheckMode::Toggle);
    EXPECT_EQ(list.Position(), 1);
    EXPECT_TRUE(list.At(0).Flag("b_check_flag"));
    EXPECT_FALSE(list.At(1).Flag("b_check_flag"));

    CopyFieldDefs(list, copy);
    CopyFieldDefs(list, copy);
    EXPECT_THAT(copy.Fields(), SizeIs(2));
    EXPECT_FALSE(FieldHasValue(copy, "b_check_flag"));
    EXPECT_THAT([] { InstrdOpenQuery("select nothing"); }, Raises("\r\n出错SQL: select nothing"));
}

TEST_F(TradingServices, ReviewNoticesReachTheOtherOperator)
{
    const ReviewedDeal deal{7, 2, Fund, Combi, 9, "D1", today, "V", Contract, "50054", "a", "b"};
    workbench::Notices reviewersInbox(desk.Workbench().Db());
    SendNewDealCheckMsg(deal);
    SendDealCheckResultMsg(deal, ReviewResult::PassedButNotBooked, Manager);

    desk.LogIn(SecondDealer);
    const auto arrived = reviewersInbox.FetchNew();
    ASSERT_THAT(arrived, SizeIs(1));
    const TvxMsg& notice = arrived[0].message;
    EXPECT_EQ(Join(" ", notice.MsgType, notice.MsgSubType, notice.sender, notice.MsgContent),
              "318 50054 1001 序号为7的指令新增成交待复核");
    EXPECT_EQ(notice.MsgParameter, "7|2|1|101|9|D1|20260311|V|880301YH|b|a");

    const TvxMsg result = desk.SentNotices().value(1);
    EXPECT_EQ(Join(" ", result.MsgType, result.receiver, result.orgId, result.MsgContent),
              "319 1003 0 序号为7的指令复核通过确认失败");
}

TEST_F(TradingServices, AMissingCompanyIdIsEitherFinalOrTriedAgain)
{
    const char* variable = "derivdesk_test_id";
    EnvironmentId final(variable, "出错：", 0), retried(variable, "出错：", EnvironmentId::unread);
    EXPECT_EQ(Join(" ", final.Get(), retried.Get()), "0 -1");
    qputenv(variable, "8");
    EXPECT_EQ(Join(" ", final.Get(), retried.Get()), "0 8");
    qunsetenv(variable);
    EXPECT_EQ(retried.Get(), 8);
    EXPECT_EQ(GetOrgDeptFilter(true, "f").text,
              Text(" and f.l_org_id={} and f.l_dept_id ={}   ", GetOrgId(), GetDeptId()));
}

TEST_F(TradingServices, LookupsReadTheInstallationsData)
{
    desk.Insert("tinterfacepath",
                {{"c_interface_type", "1"}, {"c_interface_subtype", "2"}, {"vc_path", R"(D:\x.y\z.tar.gz)"}});
    const InterfacePath path = GetInterfacePath("1", "2");
    EXPECT_EQ(path.directory + " " + path.stem, R"(D:\x.y \z)");
    EXPECT_EQ(GetInterfacePath("1", "' or ''='").directory, "");

    EXPECT_EQ(GetBondCodeInfo("990011", BondDetail::InterCode), Bond);
    desk.Execute(Sql("delete tstockinfo where vc_inter_code = {}", SecondBond));
    EXPECT_EQ(GetBondCodeInfo("990215", BondDetail::Name), "国开债15");
    EXPECT_EQ(GetIdNameList("1,0,2", IdKind::Fund), "(3):1-青岚稳健债券,2-青岚双利增强");
    EXPECT_EQ(GetIdNameList("1", IdKind::TradeRival), "1-临川银行");

    desk.LogIn(JuniorDealer);
    EXPECT_THAT(desk.Select(GetLocalTraderSQL("1")), SizeIs(1));
    EXPECT_THAT(desk.Select(GetLocalTraderSQL("1,2")), IsEmpty());
}

TEST_F(TradingServices, StatusListsFollowTheirParameters)
{
    EXPECT_EQ(GetEntrustStatusList(TradeKind::PartlyWithdrawnEntrust),
              "1|未报;2|待报;3|正报;4|已报;5|废单;6|部成;7|已成;9|已撤;a|待撤;8|部撤");
    desk.SetParameter(61846, "1");
    desk.SetParameter(62069, "1");
    EXPECT_THAT(GetEntrustStatusList(TradeKind::Entrust), testing::AllOf(Contains("1g|未报"), Contains(";F|")));
    EXPECT_THAT(GetEntrustStatusList(TradeKind::Quote), Not(Contains("F")));
    EXPECT_EQ(GetEntrustStatusName(TradeKind::Quote, "1", "1"), "未处理(已修改)");
    EXPECT_EQ(GetEntrustStatusName(TradeKind::Entrust, "1", "1"), "未报");
}

TEST_F(TradingServices, ReloadingTheBankParametersReleasesTheOldOnes)
{
    std::optional<TFixedHashList> table;
    LoadBankSysParameters(table);
    EXPECT_EQ(table->HashOf("AB"), 326u);
    table->Add("1", "later");
    EXPECT_EQ(table->ChainOf("1").front().value, "later");

    int released = 0;
    table->OnRelease = [&](const TFixedHashItem&) { ++released; };
    const int count = table->Count();
    LoadBankSysParameters(table);
    table->OnRelease = nullptr;
    EXPECT_EQ(released, count);
    EXPECT_EQ(table->ChainOf("1").front().value, "090000");
}

} // namespace
