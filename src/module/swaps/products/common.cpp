/*
 * Holds the column displays, column groups, SQL fragments and rollback helpers that several swap
 * products build on. The smaller column groups are put together into larger ones, and a product
 * appends its own terms to them. The SQL fragments depend on table aliases: the field list names
 * a, b and c, so a query that uses it must define all three. CallDealRollBack does not look at the
 * deal's state, so CheckBooked or a like check belongs before it.
 */
#include "module/swaps/products/common.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/instruction_lock_column.h"
#include "module/instruction/trading/reported_call.h"
#include "module/swaps/instruction_list.h"
#include "platform/base/text.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"

namespace swaps {

// Keeps the kind of the wrapped display. The lambda holds a copy of it, because the reference may
// be gone by the time a cell is drawn.
CellDisplay UnlessNull(const CellDisplay& shown)
{
    return {shown.GetKind(),
            [shown](const Value& value, const Record& row) { return value.IsNull() ? QString() : shown(value, row); }};
}

// With factor 100 a stored 0.0325 is formatted as 3.25; with 10'000 a stored 0.0012 becomes 12.
// Null is caught by UnlessNull before AsFloat is reached.
CellDisplay Scaled(double factor, const QString& mask)
{
    return UnlessNull(
        display::Numeric([factor, mask](const Value& value) { return FormatFloatEx(mask, value.AsFloat() * factor); }));
}

bool IsFixedLeg(const Record& row, const QString& rateTypeField)
{
    return row.String(rateTypeField) == "0";
}

CellDisplay LegRate(const QString& rateTypeField, const QString& spreadMask)
{
    // Both kinds of leg are stored as fractions: 0.0285 on a fixed leg shows as 2.8500%, and
    // 0.0015 on another becomes 15 before the mask. The percent sign is added here, while a unit
    // for the spread must come with the mask. Null is not handled, so a column that may hold null
    // wraps this in UnlessNull.
    return display::Numeric([=](const Value& rate, const Record& row) {
        return IsFixedLeg(row, rateTypeField) ? FormatFloatEx("#,##0.0000", rate.AsFloat() * 100) + "%"
                                              : FormatFloatEx(spreadMask, rate.AsFloat() * 10'000);
    });
}

GridColumn NotionalInTenThousands()
{
    return {"EN_BALANCE", "名义本金(万元)", display::Number("#,##0.00", 10'000)};
}

Columns InstructionHeadColumns(const QString& lockCaption)
{
    return {
        InstructionLockColumn::Definition(lockCaption), {"L_DATE", "日期", display::Date},
        {"L_DAILY_INSTRUCTION_NO", "指令序号"},         {"L_INDEX_DAILY_MODIFY", "修改序号"},
        {"L_FUND_ID", "@JJ@", display::FundName},       {"L_BASECOMBI_ID", "组合", display::CombiName},
    };
}

Columns InstructionOriginColumns()
{
    return {
        {"L_DIRECT_OPERATOR", "下达人", display::OperatorName},
        {"L_DIRECT_DATE", "下达日期", display::Date},
        {"L_BEGIN_DATE", "开始日期", display::Date},
        {"L_END_DATE", "结束日期", display::Date},
        {"VC_SUMMARY", "指令备注"},
    };
}

Columns SwapStateColumns()
{
    return Columns{
               {"c_instruction_level", "操作级别", display::Dictionary(dict::InstructionLevel)},
               {"C_DEAL_EXECUTE_STATUS", "成交状态", display::Dictionary(dict::ExecuteStatus)},
           }
           + InstructionOriginColumns();
}

Columns SwapDealHeadColumns(const QString& dateField)
{
    return {
        {dateField, "日期", display::Date},       {"L_DAILY_INSTRUCTION_NO", "指令编号"},
        {"L_INDEX_DAILY_MODIFY", "修改编号"},     {"VC_DEAL_NO", "成交编号"},
        {"L_FUND_ID", "@JJ@", display::FundName}, {"L_BASECOMBI_ID", "组合", display::CombiName},
    };
}

QString SwapInstructionFields()
{
    // What is left is the balance less the deals of today and of earlier days: 100 with 30 and 20
    // dealt leaves 50. The swap's own dates are renamed to l_begin_pay_date and l_end_pay_date,
    // because L_BEGIN_DATE and L_END_DATE in InstructionOriginColumns are the instruction's.
    return R"(b.en_balance, (b.en_balance-b.en_today_deal_balance-b.en_total_deal_balance) en_left_balance,
              a.c_instruction_level, c.c_exchange_type, c.l_trade_date,
              c.l_begin_date l_begin_pay_date, c.l_end_date l_end_pay_date)";
}

QString SwapInstructionConditions()
{
    // Both ends count: an instruction is listed on the first and on the last day of its business
    // period.
    return JoinedToInstruction("c") + " and B.L_DATE >= a.l_busin_begin_date and B.L_DATE <= a.l_busin_end_date";
}

bool IsBooked(const QString& status)
{
    return status == "2";
}

bool CheckBooked(const QString& status)
{
    // The warning is reached only for a status other than "2"; its result is then the answer,
    // which stops the caller's chain of checks.
    return IsBooked(status) || RefuseWithWarning("当前成交不是有效成交，不能做按成交回溯操作！");
}

bool CallDealRollBack(const QString& word, const QString& service, const TvxPackage& request)
{
    // The request is logged before the call, so there is a trace of it even if no reply comes. A
    // failed reply is logged once more, together with the request.
    vxWriteLog(5, Text("{}撤成服务[{}]传入参数:{}", word, service, request.GetText()));
    const ServiceReply reply = CallService(service, request);
    if (reply.Failed()) {
        vxWriteLog(CallLogText(service, request, reply));
        return RefuseWithWarning("回溯失败。失败原因：" + reply.text);
    }
    AppMsgBox(word + "成交回溯成功！");
    return true;
}

} // namespace swaps
