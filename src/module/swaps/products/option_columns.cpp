/*
 * Builds the grid columns of the swaption, cap and floor, and exercise screens, for their
 * instructions and for their deals. Small groups such as Contract, TermAndPrice and Holding are
 * chained in the order in which a screen shows them, so moving a group moves its columns on each
 * screen that uses it. The field names must match what the queries of the option products select,
 * including their renamed fields. Rates and prices are stored as fractions and scaled only for
 * display.
 */
#include "module/swaps/products/option_columns.h"

#include "module/instruction/trading/codes.h"
#include "module/swaps/products/common.h"
#include "module/swaps/products/option_codes.h"
#include "platform/host/reference.h"

namespace swaps {
namespace {

// A code that is not in the list shows as N/A, while null stays blank.
CellDisplay Named(const CodeTexts& codes)
{
    return UnlessNull(display::Codes(codes, "N/A"));
}

GridColumn Rival()
{
    return {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName};
}

GridColumn Premium()
{
    // A missing premium stays blank, so it can be told from a premium of 0.00.
    return {"EN_FEE", "期权费", UnlessNull(display::Number("#,##0.00"))};
}

GridColumn Settlement()
{
    return {"C_SETTLE_TYPE", "交割方式", Named({{"1", "实物交割"}, {"2", "现金清算"}})};
}

GridColumn Clearing()
{
    return {"C_CLEAR_MODE", "清算方式", display::Dictionary(dict::ClearMode)};
}

GridColumn CalculationAgent()
{
    return {"C_INSTITUTION_TYPE", "计算机构", display::Dictionary(dict::CalculationAgent)};
}

GridColumn Margin()
{
    return {"VC_MARGIN_TYPE", "双边保证金制度"};
}

GridColumn DealStatus()
{
    // Deals in states 0 to 2 are listed by default; 3 and 4 turn up only when the deal query is
    // asked for rolled-back ones. State 2 is the one that IsBooked accepts.
    return {.field = "C_DEAL_STATUS",
            .caption = "成交状态",
            .display = Named(
                {{"0", "未匹配"}, {"1", "已匹配未处理"}, {"2", "已匹配已处理"}, {"3", "成交回溯"}, {"4", "作废"}}),
            .width = longStatusWidth};
}

Columns Contract(const CodeTexts& optionTypes)
{
    // L_BEGIN_DATE_QSR is the name under which the queries select the option's own start date,
    // since L_BEGIN_DATE belongs to the instruction. The directions cover both trading and
    // exercise, so the same group serves all the option screens. A strike stored as 0.025 shows as
    // 2.5000.
    return {
        {"C_OPTION_TYPE", "期权类型", Named(optionTypes)},
        {.field = "C_ENTRUST_DIRECTION",
         .caption = "委托方向",
         .display = Named({{Direction::BuyRateOption, "买入利率期权"},
                           {Direction::SellRateOption, "卖出利率期权"},
                           {Direction::Exercise, "买入期权行权"},
                           {Direction::Exercised, "卖出期权被行权"}}),
         .width = longStatusWidth},
        {"VC_INTER_CODE", "合约代码", [](const Value& code) { return StockInfoA(code.AsString()).name; }},
        {"L_BEGIN_DATE_QSR", "起始日", display::Date},
        {"L_OPTION_DATE", "行权日", display::Date},
        {"L_FEE_PAY_DATE", "期权费支付日", display::Date},
        {"EN_PRICE", "执行利率(%)", Scaled(100, "#,##0.0000")},
        {"EN_FEE_RATIO", "隐含波动率(%)", Scaled(100, "#,##0.0000")},
    };
}

Columns TermAndPrice()
{
    // The price is a fraction shown in basis points: 0.0025 becomes 25.00.
    return {
        {"VC_OPTION_TIME", "期权期限", display::Dictionary(dict::OptionTerm)},
        {"EN_FEE_PRICE", "期权价格(bps)", Scaled(10'000, "#,##0.00")},
    };
}

Columns SwaptionTerms()
{
    return {Settlement(), Clearing(), CalculationAgent(), Margin()};
}

Columns CapFloorTerms()
{
    // Besides the terms that a swaption has too, these describe the resets and payments of the
    // benchmark rate. Those extra fields are the ones in capFloorFields, so a column added here
    // needs its field there.
    return {
        {"C_RATE_TYPE", "利率基准", display::Dictionary(dict::RateType)},
        {"VC_RATE_PERIOD", "重置频率", display::Dictionary(dict::ResetPeriod)},
        {"VC_PAY_PERIOD", "支付频率", display::Dictionary(dict::PayPeriod)},
        {"C_PAY_DATE_TYPE", "支付日调整", display::Dictionary(dict::PayDateAdjustment)},
        CalculationAgent(),
        Clearing(),
        Margin(),
        Settlement(),
        {"C_DRAWBENCHMRK", "计息基准", display::Dictionary(dict::DayCount)},
        {"C_CALC_DAYS_TYPE", "计息天数调整", display::Dictionary(dict::DayCountAdjustment)},
        {"L_FIRST_RATE_DATE", "首次利率确定日", display::Date},
    };
}

Columns InstructionColumns(const CodeTexts& optionTypes, const Columns& terms)
{
    const Columns progress = {
        {"C_DEAL_EXECUTE_STATUS", "成交状态", display::Dictionary(dict::ExecuteStatus)},
        {"l_operator_no", "交易员", display::OperatorName},
    };
    // The empty argument replaces the default caption of the lock column. The chain appends to the
    // list that InstructionHeadColumns returns by value, so nothing shared is changed.
    return InstructionHeadColumns({}) << NotionalInTenThousands() << Rival() << Contract(optionTypes) << Premium()
                                      << TermAndPrice() << terms << progress << InstructionOriginColumns();
}

Columns DealKey()
{
    // Trade date and confirmation number together identify a deal; the rollback check and its
    // request use the same pair.
    return {{"L_TRADE_DATE", "日期", display::Date}, {"L_CONFIRM_NO", "确认编号"}};
}

Columns Holding()
{
    return {{"L_FUND_ID", "@JJ@", display::FundName},
            {"L_BASECOMBI_ID", "组合", display::CombiName},
            NotionalInTenThousands()};
}

Columns DealOrigin()
{
    return {{"L_OPERATOR_NO", "操作员", display::OperatorName}, {"VC_REMARK", "备注"}};
}

/// A swaption deal, from its fund to whether it was exercised.
Columns BookedSwaption()
{
    // This is the instruction on which the option was traded; the one that exercised it has fields
    // of its own, beginning with L_EXE. The deal number is left to the callers, because the
    // exercise screen shows two of them.
    const Columns instruction = {{"L_DAILY_INSTRUCTION_NO", "指令序号"}, {"L_INDEX_DAILY_MODIFY", "修改序号"}};
    const GridColumn exercise = {
        "C_EXERCISE_STATUS", "行权状态",
        Named({{ExerciseStatus::NotExercised, "未行权"}, {ExerciseStatus::Exercised, "已行权"}})};
    return Holding() << instruction << Rival() << Premium() << Contract(SwaptionTypes()) << TermAndPrice()
                     << SwaptionTerms() << DealStatus() << exercise;
}

} // namespace

Columns SwaptionInstructionColumns()
{
    return InstructionColumns(SwaptionTypes(), SwaptionTerms());
}

Columns SwaptionDealColumns()
{
    // Tells which instruction exercised the option, and when. The fields come from exerciseFields
    // in the deal query.
    const Columns exercise = {
        {"L_EXE_DAILY_INSTRUCTION_NO", "行权指令序号"},
        {"L_EXE_INDEX_DAILY_MODIFY", "行权修改序号"},
        {"L_EXE_DATE", "行权日期", display::Date},
    };
    return DealKey() << GridColumn{"VC_DEAL_NO", "成交编号"} << BookedSwaption() << exercise << DealOrigin();
}

Columns CapFloorInstructionColumns()
{
    return InstructionColumns(CapFloorTypes(), CapFloorTerms());
}

Columns CapFloorDealColumns()
{
    const Columns numbers = {
        {"VC_DEAL_NO", "成交编号"},
        {"L_DAILY_INSTRUCTION_NO", "指令编号"},
        {"L_INDEX_DAILY_MODIFY", "修改编号"},
    };
    return DealKey() << numbers << Holding() << Premium() << Rival() << Contract(CapFloorTypes()) << TermAndPrice()
                     << CapFloorTerms() << DealStatus() << DealOrigin();
}

Columns ExerciseInstructionColumns()
{
    // The option being exercised, by the key of its own deal. Only the exercise screen selects
    // these two fields, which is why they are added here and not in the shared swaption columns.
    const Columns option = {{"L_IRO_CONFIRM_NO", "期权确认编号"}, {"L_IRO_TRADE_DATE", "期权交易日期", display::Date}};
    return SwaptionInstructionColumns() + option;
}

Columns ExerciseDealColumns()
{
    // The first number is the option's own field; the second is the deal number of the delivered
    // swap, which the query selects under this name. It is null when no swap is joined to the
    // option.
    const Columns numbers = {{"vc_option_deal_no", "行权成交编号"}, {"vc_deal_no_rate", "利率互换成交编号"}};
    return DealKey() + numbers + BookedSwaption() + DealOrigin();
}

} // namespace swaps
