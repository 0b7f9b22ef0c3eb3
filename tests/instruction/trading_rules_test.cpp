#include "module/instruction/trading/availability.h"
#include "module/instruction/trading/fact_price.h"
#include "module/instruction/trading/lookups.h"
#include "module/instruction/trading/rollback_check.h"
#include "module/instruction/trading/tolerance.h"
#include "module/instruction/trading/trade_units.h"
#include "support/desk.h"

namespace {

using namespace known;

class TradingRules : public DeskTest
{
protected:
    void ChangeStock(const char* interCode, const char* assignments)
    {
        desk.Execute(Sql("update tstockinfo set {} where vc_inter_code = {}", RawSql{assignments}, interCode));
    }
};

TEST_F(TradingRules, AnAmountMustBeWholeUnitsOfItsSide)
{
    EXPECT_TRUE(CheckAmountUnit(Share, "1", 300));
    EXPECT_FALSE(CheckAmountUnit(Share, "1", 350));
    EXPECT_TRUE(CheckAmountUnit(Share, "2", 351));
    EXPECT_FALSE(CheckAmountUnit(Contract, "V", 90'000'000'005));
    EXPECT_EQ(GetTradeUnit(Contract, "l"), 100);

    ChangeStock(Contract, "en_buy_unit = 0");
    EXPECT_FALSE(CheckAmountUnit(Contract, "V", 10));
}

TEST_F(TradingRules, AShenzhenBondsOwnParametersApplyOnlyWhenSwitchedOn)
{
    ChangeStock(ExchangeBond, "c_market_no = '2'");
    desk.Execute(Sql("insert into tbondtradingparam values ({}, 1, 1000, 500, 0.05)", ExchangeBond));
    EXPECT_EQ(GetTradeUnit(ExchangeBond, "3"), 10);
    EXPECT_EQ(GetTradeUnit(ExchangeBond, "3", 1, "I"), 1000);

    desk.SetParameter(63231, "1");
    EXPECT_EQ(GetTradeUnit(ExchangeBond, "4"), 500);
    EXPECT_EQ(GetTradeUnit(ExchangeBond, "4", 1, "E"), 10);
    EXPECT_EQ(GetTradeUnit(ExchangeBond, "4", 0), 10) << "there are none for that settlement";
    EXPECT_EQ(GetPriceStep(ExchangeBond, 0, 100), 0.05);
    EXPECT_EQ(GetPriceStep(Future, 0, 100), 0.005);
}

TEST_F(TradingRules, APriceAboveTheCeilingIsRefused)
{
    EXPECT_FALSE(CheckPriceCeiling(Contract, 1e6, "", true));
    desk.Execute("update tstocktype set en_price_ceiling = 150.5");
    EXPECT_FALSE(CheckPriceCeiling(Contract, 150.5, "", true));
    EXPECT_EQ(CheckPriceCeiling(Contract, 150.5001, "", false), "价格不能超过标准债券远期的价格上限150.5");
    CheckPriceCeiling(Contract, 151, "成交价格", true);
    EXPECT_THAT(desk.Messages(), ElementsAre("成交价格不能超过标准债券远期的价格上限150.5"));
}

TEST_F(TradingRules, TheFactPriceFollowsTheDirection)
{
    ChangeStock(Share, "vc_frozen_code = '019911SS'");
    desk.Execute("update tbondproperty set en_change_price = 8.8 where vc_inter_code = '019911SS'");
    desk.Insert("twarrantinfo", {{"vc_execute_code", "609001"}, {"c_market_no", "1"}, {"en_warrant_price", 4.4}});
    const struct
    {
        const char* direction;
        double price;
        bool useLast;
        double expected;
    } cases[] = {
        {"h", 9, true, 1},    {"A", 9, true, 8.8},  {"R", 9, true, 4.4},   {"O", 9, true, 0},  {"0", 9, true, 0},
        {"M", 9, true, 12.5}, {"M", 9, false, 0},   {"C", 0, false, 12.5}, {"$", 9, false, 9}, {"[", 0, true, 12.5},
        {"1", 9, true, 9},    {"1", 0, true, 12.5}, {"1", 0, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFactPrice(Share, c.direction, c.price, "1", c.useLast, Fund), c.expected)
            << c.direction << c.price;

    desk.Execute("update tstocktype set c_fund_frozen_class = '2' where c_stock_type = '3'");
    EXPECT_EQ(GetFactPrice(Bond, "3", 99, "2", true, Fund), 100);
    ChangeStock(SecondBond, "c_stock_type = ']'");
    EXPECT_EQ(GetFactPrice(SecondBond, "3", 99, "2", true, Fund), 0) << "its type is unknown";
    desk.Insert("twhenisusedinfo", {{"vc_inter_code", SecondBond}, {"c_invitebids_fashion", "1"}});
    EXPECT_EQ(GetFactPrice(SecondBond, "3", 99, "2", true, Fund), 100);
}

TEST_F(TradingRules, ARowWithoutAPriceTakesTheLimitPriceOrWhatStandsInForTheLast)
{
    desk.SetParameter(61304, "1");
    desk.SetParameter(62937, "1,3");
    EXPECT_EQ(GetFactPrice(Share, "1", 0, "1", true, Fund), 13.75);
    EXPECT_EQ(GetFactPrice(Share, "2", 0, "1", false, Fund), 11.25);
    EXPECT_EQ(GetFactPrice(Share, "1", 0, "1", true, SecondFund), 12.5);
    EXPECT_FALSE(UseLimitPrice(ExchangeBond, "1", -1));

    ChangeStock(Share, "c_default_price = '1', en_last_price = 0, en_yesterday_close_price = 12.1");
    EXPECT_EQ(GetFactPrice(Share, "1", 0, "1", true, Fund), 12.1);
    ChangeStock(Bond, "en_last_price = 0, en_zzd_price = 98, en_open_price = 97");
    EXPECT_EQ(GetFactPrice(Bond, "3", 0, "2", true, Fund), 98);
    ChangeStock(Bond, "en_zzd_price = 0");
    EXPECT_EQ(GetFactPrice(Bond, "3", 0, "2", true, Fund), 97);
}

TEST_F(TradingRules, TheProtectivePriceIsOnAStepAndWithinTheLimits)
{
    desk.SetParameter(62090, "1.5");
    desk.SetParameter(62107, "20");
    EXPECT_EQ(GetProtectPrice(Share, "1", 10, 12.5), 10);
    EXPECT_EQ(GetProtectPrice(Share, "", 0, 12.5), 12.5);
    EXPECT_EQ(GetProtectPrice(Share, "1", 0, 12.5), 12.69);
    EXPECT_EQ(GetProtectPrice(Share, "2", 0, 12.5), 11.25);

    ChangeStock(Share, "c_bond_price_flag = '1'");
    desk.Execute("update tstocktype set en_price_ceiling = 12.609");
    EXPECT_EQ(GetFactPrice(Share, "1", 0, "1", true, Fund), 12.6);
    desk.SetParameter(63261, "2");
    EXPECT_EQ(GetFactPrice(Share, "1", 0, "1", true, Fund), 12.5);
}

TEST_F(TradingRules, AFundsOwnToleranceComesBeforeTheCommonOnes)
{
    desk.SetParameter(60398, "5");
    desk.SetParameter(60965, "0.15");
    EXPECT_EQ(GetBearableValue(Tolerated::Amount, Fund, "2", 1010, "5"), 1060);
    EXPECT_EQ(GetBearableValue(Tolerated::Amount, Fund, "2", 0, "5"), 1.05);
    EXPECT_DOUBLE_EQ(GetBearableValue(Tolerated::Balance, Fund, "B", 1000, "1"), 1001.5);

    desk.Insert("tmatchconfigset", {{"vc_busin_class", "2"}, {"en_tolerance", 0.1}});
    desk.Insert("tmatchconfigset", {{"l_fund_id", Fund}, {"vc_busin_class", "2"}, {"en_tolerance", 20}});
    EXPECT_EQ(GetBearableValue(Tolerated::Amount, Fund, "2", 1000, "5"), 1200);
    EXPECT_EQ(GetBearableValue(Tolerated::Amount, SecondFund, "2", 1000, "5"), 1001);
    EXPECT_EQ(GetMatchBusinClass("15", "1"), "-1");
    EXPECT_EQ(GetMatchBusinClass("15", "3"), "7");
}

TEST_F(TradingRules, AnAvailabilityCheckIsForcedUnlessSomethingExemptsIt)
{
    AvailabilityCheck check{
        .kind = "3", .side = "1", .combiId = Combi, .businFlag = 40901, .market = "5", .businClass = "2"};
    EXPECT_FALSE(IsAvailJudgeForced(check));
    desk.Execute("update tfundinfo set vc_buy_checks = '13'");
    EXPECT_TRUE(IsAvailJudgeForced(check));

    desk.SetParameter(63552, "1");
    desk.SetParameter(63551, "1");
    EXPECT_TRUE(IsAvailJudgeForced(check));
    check.mode = 1;
    EXPECT_FALSE(IsAvailJudgeForced(check));

    check.mode = 0;
    check.kind = "2";
    EXPECT_FALSE(IsAvailJudgeForced(check));
    desk.Insert("toutbusinessconfig", {{"l_busin_flag", 40901},
                                       {"c_market_no", "5"},
                                       {"c_busin_class", "2"},
                                       {"c_judge_available", "1"},
                                       {"c_execute_type", "1"},
                                       {"l_expand_no", 4}});
    EXPECT_TRUE(IsAvailJudgeForced(check));
    desk.Insert("tfundexpandset", {{"l_expand_no", 4}, {"l_account_id", Fund}});
    EXPECT_FALSE(IsAvailJudgeForced(check));

    check.combiId = SecondCombi;
    EXPECT_TRUE(IsAvailJudgeForced(check));
    desk.Execute("update tasset set vc_unchecked_busin_classes = '2'");
    EXPECT_FALSE(IsAvailJudgeForced(check));
}

TEST_F(TradingRules, TheStockTargetIsTheBalanceOnlyForItsTargetTypes)
{
    EXPECT_EQ(GetStockTargetType("2", "3", "a"), "1");
    EXPECT_EQ(GetStockTargetType("2", "1", "a"), "2");
    EXPECT_EQ(GetStockTargetType("1", "1", "4"), "1");
    EXPECT_EQ(GetStockTargetType("1", "4", "4"), "2");
    EXPECT_EQ(GetStockTargetType("1", "1", ""), "2");
}

TEST_F(TradingRules, TheSettlementSideDecidesWhetherADealMayBeRolledBack)
{
    using enum RollbackVerdict::Kind;
    const struct
    {
        const char* table;
        FieldValues values;
        RollbackVerdict::Kind kind;
        const char* message;
    } cases[] = {
        {"tsettleinstruction", {}, Allowed, ""},
        {"tsettleinstruction", {{"c_status", "2"}}, Refused, "结算指令状态为待复核"},
        {"tsettleinstruction", {{"c_status", "2"}, {"vc_instrsts", "IS07"}}, Allowed, ""},
        {"tsettleinstruction", {{"c_send_status", "4"}}, Refused, "必须先撤销结算指令"},
        {"tsettleinstruction", {{"c_source", "2"}, {"c_match_flag", ""}}, AskMatched, "已经匹配上结算指令"},
        {"tsettleinstruction", {{"c_source", "2"}, {"c_match_flag", "a"}}, Refused, "不允许回滚成交!"},
        {"tsqsjyinst", {{"c_auditstatus", "3"}}, Refused, "待复核或复核中"},
        {"tsqsjyinst", {{"c_send_status", "1"}}, Refused, "必须先撤销交易指令"},
        {"tsqsjyinst", {{"c_sellerstatus", "8"}}, Refused, "买方或卖方状态"},
        {"tsqsjyinst", {{"c_match_flag", "a"}}, AskMatched, "已经匹配上结算指令"},
        {"tsqsjyinst", {{"c_match_flag", "5"}}, Refused, "不允许回滚成交!"},
    };
    desk.SetParameter(60679, "1");
    desk.SetParameter(61104, "1");
    int id = 0;
    for (const auto& c : cases) {
        const char* key = QString(c.table) == "tsqsjyinst" ? "vc_tradeid" : "l_confirm_no";
        desk.Insert(c.table, FieldValues{{"l_date", today}, {key, ToText(++id)}} + c.values);
        const RollbackVerdict verdict = DoRollBackInstrId(ToText(id), today);
        EXPECT_EQ(verdict.kind, c.kind) << id;
        EXPECT_THAT(verdict.message, Contains(c.message)) << id;
    }

    desk.SetParameter(60910, "1");
    EXPECT_EQ(isAllowRBDeal(TvxPackage().Add("vc_instr_id", id)).kind, AskConfirmed);
    for (const char* hostile : {"0 or 1=1", "1</vc_instr_id>"})
        EXPECT_EQ(DoRollBackInstrId(hostile, today).kind, Refused) << hostile;
    desk.SetParameter(60679, "0");
    EXPECT_EQ(DoRollBackInstrId("2", today).kind, Allowed);
    EXPECT_EQ(DoRollBackInstrId("x' or '1'='1", today).kind, Allowed) << "it is a text that no row has";
}

} // namespace
