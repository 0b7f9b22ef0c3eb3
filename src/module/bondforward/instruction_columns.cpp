/*
 * Defines the columns that the bond forward instruction lists have in common, as three groups:
 * terms, progress and origin. Each function returns a fresh set that ties field names to headings
 * and display formats, so a page can join the groups with columns of its own.
 */
#include "module/bondforward/instruction_columns.h"

#include "module/instruction/trading/codes.h"
#include "platform/base/dates.h"
#include "platform/base/numbers.h"

namespace bondforward {
namespace {

// A negative number stands for mixed dates and 0 for none; the selects turn a null settle date
// into 0. Neither may reach GetFormatedDate.
QString SettleDateText(const Value& value)
{
    const int date = value.AsInteger();
    return date < 0 ? "混合" : date == 0 ? "N/A" : GetFormatedDate(date);
}

} // namespace

CellDisplay PercentDisplay()
{
    // Cut to two decimals before formatting, which would round: 99.999 shows as 99.99 and not as
    // 100.00.
    return display::Numeric([](const Value& value) { return FormatFloatEx("#,##0.00", TruncEx(value.AsFloat(), 2)); });
}

Columns InstructionTermsColumns()
{
    return {
        {"L_DATE", "日期", display::Date},
        {"L_DAILY_INSTRUCTION_NO", "指令序号"},
        {"L_INDEX_DAILY_MODIFY", "修改序号"},
        {"L_FUND_ID", "@JJ@名称", display::FundName},
        {"L_BASECOMBI_ID", "组合名称", display::CombiName},
        {"C_INVEST_TYPE", "投资类型", display::Dictionary(dict::InvestType)},
        {"VC_REPORT_CODE", "证券代码"},
        {"VC_STOCK_NAME", "证券名称"},
        {"C_ENTRUST_DIRECTION", "委托方向", display::Direction(MarketNo::Interbank)},
        {"EN_PRICE1", "指令价格", display::Number("0.0000")},
        {"L_FIRST_SETTLE_DATE", "交割日", SettleDateText},
        {"L_AMOUNT", "指令数量(张)", display::Number("#,##0")},
        {"EN_BALANCE", "指令金额", display::Number("#,##0.00")},
    };
}

Columns InstructionProgressColumns(int dealStatuses)
{
    // The caller names the dictionary, so the same status code can read differently on each page.
    return {
        {"l_left_amount", "未完成数量(张)", display::Number("#,##0")},
        {"en_left_balance", "未完成金额", display::Number("#,##0.00")},
        {"en_complete_percent", "完成比例(%)", PercentDisplay()},
        {"C_DEAL_EXECUTE_STATUS", "成交状态", display::Dictionary(dealStatuses)},
    };
}

Columns InstructionOriginColumns()
{
    return {
        {"L_DIRECT_OPERATOR", "下达人", display::OperatorName},
        {"L_DIRECT_DATE", "下达日期", display::Date},
        {"L_DIRECT_TIME", "下达时间", display::Time},
        {"l_begin_date", "开始日期", display::Date},
        {"l_end_date", "结束日期", display::Date},
        {"VC_SUMMARY", "备注"},
    };
}

} // namespace bondforward
