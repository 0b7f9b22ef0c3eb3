/*
 * Calls one by one the rules that an instruction meets before it is placed: dates, settlement
 * days, limits on triggered orders and sales, control types, prices and the records for the risk
 * trial. The fixture holds one order; Instruction gives a view of it, and checks and completions
 * write their refusals or values back into it, where the tests read them. Parameters and table
 * rows switch rules on or feed them, so they have to be set before the call that they are meant
 * for.
 */
#include "module/instruction/placement/checks.h"
#include "module/instruction/placement/header_completion.h"
#include "module/instruction/placement/row_completion.h"
#include "module/instruction/placement/stock_sql.h"
#include "module/instruction/placement/trial_records.h"
#include "module/instruction/trading/fact_price.h"
#include "support/order.h"

using namespace placement;

namespace {

class PlacementRules : public DeskTest
{
protected:
    // Take a new view after replacing order or its rows, since an old one may point at rows that
    // are gone.
    TInstrDirect Instruction() { return {.header = &order.header, .stocks = order.rows, .output = &order.output}; }

    Order order{2};
};

TEST_F(PlacementRules, DatesTimesAndRowsMustBeSound)
{
    const std::pair<void (*)(Order&), QString> cases[] = {
        {[](Order&) {}, ""},
        {[](Order& o) { o.header.l_begin_date = 0; }, "开始日期应为日期"},
        {[](Order& o) { o.header.l_begin_time = 9'60'00; }, "开始时间应为时间"},
        {[](Order& o) { o.header.l_end_time = 24'00'00; }, "结束时间应为时间"},
        {[](Order& o) { o.header.l_begin_date = today + 1; }, "开始日期不能大于该基金[1]的业务日期"},
        {[](Order& o) { o.rows[1].c_invest_type = " "; }, "投资类型不能为空"},
        {[](Order& o) { o.rows[0].vc_inter_code = known::Future, o.rows[1].vc_inter_code = "T2"; },
         "指令结束日期不能大于T_OLD的最后交易日(2026-03-10)"},
    };
    // The refusal names the report code T_OLD, not the key T2. The future in the first row passes,
    // so the check has to go on to the second.
    desk.Insert("tstockinfo", {{"vc_inter_code", "T2"},
                               {"l_date", today},
                               {"vc_report_code", "T_OLD"},
                               {"c_market_no", "7"},
                               {"c_stock_type", "R"}});
    desk.Insert("tfuturesinfo", {{"vc_inter_code", "T2"}, {"l_last_trade_date", today - 1}});
    for (const auto& [spoil, refusal] : cases) {
        // The assignment yields order itself, so each case spoils a fresh order and leaves nothing
        // to the next.
        spoil(order = Order(2));
        EXPECT_EQ(DateChecks(false).CheckInstrDateTime(Instruction()), refusal.isEmpty());
        EXPECT_EQ(order.output.ErrMsg, refusal);
    }
}

TEST_F(PlacementRules, AsksAboutEachSettlementDayThatIsNoTradeDay)
{
    // today is 20260311, so this is 14 March 2026.
    constexpr int saturday = today + 3;
    desk.SetParameter(60510, "1");
    // Neither of these calls may ask anything: the first argument 1 lets even two Saturdays pass,
    // and a second date of 0 is not looked at. The two messages counted at the end belong to the
    // third call.
    EXPECT_TRUE(CheckSettleTradeDays("1", saturday, saturday));
    EXPECT_TRUE(CheckSettleTradeDays("5", today, 0));
    // A yes for the first day does not settle the second; the no there refuses both.
    desk.Answer(true);
    desk.Answer(false);
    EXPECT_FALSE(CheckSettleTradeDays("5", saturday, saturday));
    EXPECT_THAT(desk.Messages(), ElementsAre(Contains("首次交割日"), Contains("到期交割日")));
}

TEST_F(PlacementRules, ATriggeredInstructionMayLastOvernightButNoLonger)
{
    desk.AddInstruction({.number = 7, .header = {{"l_instruction_no", 3}, {"l_index_modify_instruction", 1}}});
    desk.Insert("tpreinstructionstock", {{"l_instruction_no", 3}, {"l_daily_maxamount", 10}});
    IN_DIRECT& header = order.Replacing(7).header;
    header.l_end_date = today + 1;
    EXPECT_FALSE(CheckTriggeredMultiDay(header, true, false));
    // The same end date, one day on, passes once the instruction begins at 21:00. Two days on is
    // refused even then.
    header.l_begin_time = 21'00'00;
    EXPECT_TRUE(CheckTriggeredMultiDay(header, true, false));
    header.l_end_date = today + 2;
    EXPECT_FALSE(CheckTriggeredMultiDay(header, true, false));
}

TEST_F(PlacementRules, OnlyAHeldLongPositionOfHigherPriorityStopsASale)
{
    desk.SetParameter(60586, "1");
    order = Order(1200);
    for (IN_DAILYSTOCK& row : order.rows) {
        row.c_entrust_direction = "W";
        row.c_invest_type = "2";
        row.c_stock_control_type = "0";
    }
    // The last of 1200 rows is the one that names the bond with a position, so the check has to
    // reach the end of a long list.
    order.rows.back().vc_inter_code = known::Bond;
    desk.Insert("tunitstock",
                {{"l_fund_id", known::Fund}, {"l_basecombi_id", known::Combi}, {"vc_inter_code", known::Bond}});
    EXPECT_FALSE(CheckHigherPriorityPosition(order.rows, "26", true));

    // Until now the position existed without an amount and did not count. With 10 held, class 26
    // is stopped, while class O still passes.
    desk.Execute("update tunitstock set l_current_amount = 10");
    EXPECT_FALSE(CheckHigherPriorityPosition(order.rows, "O", true));
    EXPECT_TRUE(CheckHigherPriorityPosition(order.rows, "26", true));
    EXPECT_THAT(desk.Messages(),
                ElementsAre(Contains("基金[青岚稳健债券]组合[稳健利率组合]对证券[附息国债11(990011)]有")));
}

TEST_F(PlacementRules, SomeBusinessesAreNotJudged)
{
    // The entry CQ exempts class C with 5 but not with 1, and the entry D exempts class D with 5.
    // Setting 62754 to 2 brings class D back under judgement, although the list still names it.
    desk.SetParameter(60660, "CQ,D");
    EXPECT_FALSE(RiskJudgeApplies("C", "5"));
    EXPECT_TRUE(RiskJudgeApplies("C", "1"));
    EXPECT_FALSE(RiskJudgeApplies("D", "5"));
    desk.SetParameter(62754, "2");
    EXPECT_TRUE(RiskJudgeApplies("D", "5"));
}

TEST_F(PlacementRules, DepositsEndAfterTheirTerm)
{
    // From 31 January 2024 the units add a day, a week, a month, three months and a year. Where
    // the target month is shorter, its last day counts: 29 February and 30 April.
    const std::pair<const char*, int> cases[] = {
        {"1", 2024'02'01}, {"2", 2024'02'07}, {"3", 2024'02'29}, {"4", 2024'04'30}, {"5", 2025'01'31}};
    for (const auto& [unit, end] : cases) {
        const IN_DAILYDEPOSIT deposit = {.l_limit_time = 1, .c_limit_unit = unit};
        EXPECT_EQ(DepositEndDate(2024'01'31, {&deposit, 1}, known::Bond, "1"), end);
    }
    // Without a deposit the start date comes back unchanged.
    EXPECT_EQ(DepositEndDate(today, {}, known::Bond, "i"), today);
}

TEST_F(PlacementRules, ControlTypesFollowTheBusinessAndTheSpeed)
{
    struct Case
    {
        const char* businClass;
        int speed;
        const char* givenCash;
        const char* single; ///< cash, then stock
        const char* batch;
    };
    // In class 26 a given cash type of 9 is kept at speed 1 but replaced by 1 at speed 5. Class F
    // ignores it. G and r are the two classes where the single and the batch completion differ.
    const Case cases[] = {
        {"26", 0, "", "0N", "0N"}, {"26", 1, "9", "9N", "9N"}, {"26", 5, "9", "1N", "1N"}, {"N", 5, "9", "0N", "0N"},
        {"2", 1, "", "NN", "NN"},  {"F", 1, "9", "00", "00"},  {"G", 1, "", "1N", "00"},   {"r", 5, "9", "9N", "1N"},
    };
    desk.SetParameter(61720, "-1");
    for (const Case& each : cases) {
        for (const bool single : {true, false}) {
            // Completion writes into the row. Without a new order, the batch pass would start from
            // the types that the single pass had filled in.
            order = Order();
            order.header.c_busin_class = each.businClass;
            order.header.l_settle_speed = each.speed;
            IN_DAILYSTOCK& row = order.rows[0];
            row.c_entrust_direction = "3";
            row.c_cash_control_type = each.givenCash;
            FactPrices prices(false);
            single ? CompleteSingleRows(Instruction()) : CompleteBatchRows(Instruction(), prices);
            EXPECT_EQ(row.c_cash_control_type + row.c_stock_control_type, single ? each.single : each.batch)
                << each.businClass << each.speed;
        }
    }
}

TEST_F(PlacementRules, ABasketIsValuedByOneQuery)
{
    desk.SetParameter(61304, "1");
    desk.Execute("update tstocktype set c_fund_frozen_class = '2' where c_stock_type = 'D'");
    order.header.c_busin_class = "1";
    // The first two rows differ in direction and get 13.75 and 11.25 from the query; the third
    // takes its own price of 12. The fact price of 10 given in the fourth is not kept, and with no
    // price to go by it ends at 0. The bond counts as 100 despite its 3.5.
    order.rows = {
        {.vc_inter_code = known::Share, .c_entrust_direction = "1", .c_market_no = "1"},
        {.vc_inter_code = known::Share, .c_entrust_direction = "2", .c_market_no = "1"},
        {.vc_inter_code = known::Share, .en_price1 = 12},
        {.vc_inter_code = known::Share, .en_fact_price = 10},
        {.vc_inter_code = known::SecondBond, .en_price1 = 3.5},
    };
    FactPrices prices(false);
    CompleteBatchRows(Instruction(), prices);
    QList<double> found;
    for (const IN_DAILYSTOCK& row : order.rows)
        found << row.en_fact_price;
    EXPECT_THAT(found, ElementsAre(13.75, 11.25, 12, 0, 100));
    EXPECT_THAT(desk.wire->statements.filter("factprice"), SizeIs(1));
}

TEST_F(PlacementRules, AKnownFactPriceServesOnlyTheSameQuestion)
{
    desk.SetParameter(61304, "1");
    FactPrices prices(true);
    IN_DAILYSTOCK row = {.vc_inter_code = known::Share, .c_entrust_direction = "1"};
    EXPECT_EQ(prices.Of(row, "1", known::Fund), 13.75);
    row.c_entrust_direction = "2";
    // A price remembered by the instrument alone would still give 13.75 here. The direction is
    // part of the question, so the answer must match a direct lookup.
    EXPECT_EQ(prices.Of(row, "1", known::Fund), GetFactPrice(known::Share, "2", 0, "1", true, known::Fund));
    row.en_fact_price = 9;
    EXPECT_EQ(prices.Of(row, "1", known::Fund), 9);
}

TEST_F(PlacementRules, BidsAndPledgesAreValuedAtTheCurrentFacePrice)
{
    desk.Execute("update tbondproperty set en_curr_face_price = 80");
    desk.Insert("tstockissueinfo", {{"vc_inter_code", known::Bond}});
    // Bid target 3 has no bid face price. The issue inserted above without a target counts as
    // target 1 and gets the current face price.
    desk.Insert("tstockissueinfo", {{"vc_inter_code", known::SecondBond}, {"c_bid_target", "3"}});
    EXPECT_EQ(GetBidFacePrice(known::Bond), 80);
    EXPECT_FALSE(GetBidFacePrice(known::SecondBond));
    EXPECT_EQ(GetBidTarget(known::Bond), "1");

    const IN_DAILYBOND pledge = {1, 101, known::Bond, "1", 0.5, 10, "1", "3", "", 0, "7"};
    // 400 is 10 pieces x ratio 0.5 x the current face price of 80.
    EXPECT_THAT(BuildMortgageInfoByFacePrice({&pledge, 1}), Contains("|10|400|1|3|1|||7</mortgage0>"));
    EXPECT_EQ(GetCurrentFacePrice(known::Share), 100);
}

TEST_F(PlacementRules, FundsAndCreditWarrantsHaveTheirOwnPriceSources)
{
    // The two funds differ in market alone: on market 1 the average price of 1.5 counts, on market
    // 2 the face value of 1. The close of 0.9 equals neither, so using it would show.
    for (const char* market : {"1", "2"}) {
        desk.Insert("tstocktype", {{"c_market_no", market}, {"c_stock_type", "fund"}, {"c_stock_kind", "4"}});
        desk.Insert("tstockinfo", {{"vc_inter_code", Text("F{}", market)},
                                   {"l_date", today},
                                   {"c_market_no", market},
                                   {"c_stock_type", "fund"},
                                   {"en_avgweighted_price", 1.5},
                                   {"en_yesterday_close_price", 0.9},
                                   {"en_face_values", 1}});
    }
    desk.Insert("tstockinfo", {{"vc_inter_code", "W1"}, {"l_date", today}, {"c_stock_type", "47"}});
    desk.Insert("tcrmwissueinfo", {{"vc_inter_code", "W1"}});
    EXPECT_EQ(GetCurrentFacePrice("F1"), 1.5);
    EXPECT_EQ(GetCurrentFacePrice("F2"), 1);
    EXPECT_EQ(GetBidTarget("W1"), "2");
    EXPECT_FALSE(GetBidFacePrice("W1"));
}

TEST_F(PlacementRules, TrialRecordsOfABlockTradeKeepEachRowsTermsToItself)
{
    desk.Execute(
        Sql("update tstockinfo set c_market_no = '2', c_bond_price_flag = '3' where vc_inter_code = {}", known::Share));
    order.header.c_busin_class = "E";
    order.rows[0].vc_inter_code = known::Share;
    order.rows[0].c_entrust_direction = "l";
    order.rows[0].c_bulkunderweight_flag = "1";
    // Both rows get the same placing and price type, but only the first, a share on market 2 with
    // price flag 3, carries them into its record. The second must come out empty and not inherit
    // the values of the first.
    for (IN_DAILYSTOCK& row : order.rows) {
        row.c_strategy_placing = "1";
        row.c_price_type = "T";
    }
    QStringList terms;
    for (const IN_RISK& risk : TrialRecords(Instruction(), false))
        terms << Join("|", risk.c_bulkunderweight_flag, risk.zrt_is_restructed, risk.c_price_type);
    EXPECT_THAT(terms, ElementsAre("1|1|T", "||"));
}

TEST_F(PlacementRules, TrialRecordsOfAFundOrderServeTheExternalRiskControl)
{
    order.header.c_busin_class = "A";
    order.rows[0].c_entrust_direction = "E";
    order.rows[0].c_exceed_flag = "1";
    order.rows[0].l_other_combi_id = known::SiblingCombi;
    order.rows[0].vc_other_inter_code = known::Share;
    order.rows[1].c_entrust_direction = "z";
    const auto terms = [&] {
        QStringList found;
        for (const IN_RISK& risk : TrialRecords(Instruction(), false)) {
            EXPECT_EQ(risk.l_direct_date, today);
            found << Join("|", risk.l_external_func_no, risk.c_exceed_flag, risk.l_in_combi_id, risk.vc_in_report_code);
        }
        return found;
    };
    // The first row has its terms from the start, yet they stay out of the record until the
    // parameter is set. Then 102 is the sibling combi and 609001 the report code of the share; the
    // second row, with direction z, still gets none.
    EXPECT_THAT(terms(), ElementsAre("0||0|", "0||0|"));
    desk.SetParameter(61994, "1");
    EXPECT_THAT(terms(), ElementsAre("5826521|1|102|609001", "0||0|"));
}

TEST_F(PlacementRules, AnIncomeSwapsTermsOverrideThoseOfARateSwapInATrial)
{
    order.header.l_first_settle_date = today;
    IN_DAILYRATEEXCHANGE rate;
    rate.c_exchange_type = "1";
    rate.en_dv01 = 2.5;
    rate.l_end_date = 2027'03'11;
    IN_DAILYINCOMESWAP income;
    income.c_exchange_type = "2";
    income.l_begin_cal_date = 2026'04'01;
    income.l_end_cal_date = 2026'10'01;
    income.c_advance_close_flag = "1";

    TInstrDirect swap = Instruction();
    const auto terms = [&] {
        const IN_RISK risk = TrialRecords(swap, false).last();
        return Join("|", risk.c_exchange_type, risk.en_dv01, risk.l_endcal_date, risk.l_currency_date,
                    risk.l_backcurrency_date, risk.c_advance_limit_flag);
    };
    swap.rateExchange = &rate;
    EXPECT_EQ(terms(), "1|2.5|20270311|20260311|0|");
    // The rate swap stays attached. The income swap replaces the exchange type and both currency
    // dates and adds the flag, while en_dv01 and the end date of 20270311 remain from the rate
    // swap.
    swap.incomeSwap = &income;
    EXPECT_EQ(terms(), "2|2.5|20270311|20260401|20261001|1");
}

} // namespace
