/*
 * Defines how the instruction, deal and review lists look: their columns, with the functions that
 * turn stored values into text, and the colours of their cells. The column functions build their
 * lists by joining groups, and the joined order is the column order. The style functions are given
 * a row and work from its status codes. Column field names must match the names that the list
 * statements select.
 */
#include "module/bondforward/confirmation/list_looks.h"

#include "module/bondforward/confirmation/button_states.h"
#include "module/bondforward/instruction_columns.h"
#include "module/bondforward/lock_column.h"
#include "module/instruction/trading/codes.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/host/reference.h"

namespace bondforward {
namespace {

// Backgrounds of the direction cell only; the text on them is white.
constexpr QColor longPosition{255, 0, 0};
constexpr QColor shortPosition{0, 128, 0};

/// Of the security whose internal code the field holds, also when it is no longer listed.
CellDisplay Security(QString StockInfo::*detail)
{
    return [detail](const Value& interCode) {
        const QString text = StockInfoA(interCode.AsString()).*detail;
        return text.isEmpty() ? FullStockInfo(interCode.AsString()).*detail : text;
    };
}

/// The value is yyyymmddhhmmss.
QString CashTimeText(const Value& value)
{
    // Zero stands for no time and leaves the cell empty; the deal statement supplies it for deals
    // without a cash transfer.
    if (value.AsInt64() == 0)
        return {};
    // The length is checked before the value is cut into eight digits of date and six of time. The
    // time goes on as a number, so "093000" becomes 93000 without its leading zero.
    const QString digits = value.AsString();
    if (digits.size() != 14)
        return "N/A";
    return GetFormatedDate(StrToInt(digits.left(8))) + " " + GetFormatedTime(StrToInt(digits.mid(8)));
}

/// What a deal and a review record have in common.
Columns DealIdentityColumns()
{
    return {
        {"VC_DEAL_NO", "成交编号"},
        {"l_serial_no", "成交序号"},
        {"L_DATE", "日期", display::Date},
        {"L_TIME", "确认时间", display::Time},
        {"L_DAILY_INSTRUCTION_NO", "指令序号"},
        {"L_INDEX_DAILY_MODIFY", "修改序号"},
        {"L_FUND_ID", "@JJ@", display::FundName},
        {"L_BASECOMBI_ID", "组合", display::CombiName},
        {"C_INVEST_TYPE", "投资类型", display::Dictionary(dict::InvestType)},
        {"VC_REPORT_CODE", "证券代码", Security(&StockInfo::reportCode)},
        {"VC_STOCK_NAME", "证券名称", Security(&StockInfo::name)},
    };
}

// The instruction's status outranks its execution: a cancelled instruction whose deals are
// complete keeps the cancelled colour. An invalid QColor means that no colour of its own is set.
QColor InstructionColour(const Record& row)
{
    const QString status = row.String("c_instruction_status");
    if (status == InstrStatus::Cancelled)
        return colour::Cancelled;
    if (status == InstrStatus::Modified)
        return colour::Modified;
    return row.String("c_deal_execute_status") == ExecuteStatus::Complete ? colour::Executed : QColor();
}

} // namespace

Columns InstructionColumns()
{
    // The lock column has to be joined in first to stand at the left edge. The hidden review
    // status is part of the row without being displayed.
    return Columns{LockColumn::Definition()} + InstructionTermsColumns() + InstructionProgressColumns(dict::DealStatus)
           + Columns{{"sCheckStatus", "复核状态", {}, column::Hidden | column::NotSelectable}}
           + InstructionOriginColumns();
}

Columns DealColumns()
{
    // A source other than the two known codes is shown as unknown instead of as a bare code.
    const Columns source = {{"c_source", "数据来源", display::Codes({{"1", "接口导入"}, {"2", "手工录入"}}, "未知")}};
    // The face value is in units of ten thousand and the amount in pieces; the statement has
    // already divided both, so the formats here only set separators and decimals.
    const Columns terms = {
        {"c_entrust_direction", "委托方向", display::Direction(MarketNo::Interbank)},
        {"EN_FIRST_NET_PRICE", "成交价格", display::Number("#,##0.0000")},
        {"en_net_balance", "成交金额", display::Number("#,0.00")},
        {"EN_AMOUNT", "成交数量(张)", display::Number("#,##0")},
        {"en_balance", "券面总额(万元)", display::Number("#,##0.00")},
        {"EN_FEE", "费用", display::Number("#,##0.00")},
        {"C_CANCEL_FLAG", "状态", display::Codes({{"1", "已回溯"}, {"0", "已成交"}})},
        {"VC_REMARK", "备注"},
        {"c_cash_status", "划款指令状态",
         display::Codes({{CashStatus::NotDue, "无需生成"},
                         {CashStatus::Partial, "部分生成"},
                         {CashStatus::Due, "未生成"},
                         {CashStatus::Generated, "已生成"}})},
        {"l_cash_datetime", "划款指令时间", CashTimeText},
    };
    return source + DealIdentityColumns() + terms;
}

Columns ReviewColumns()
{
    // The yield is shown as a percentage, which relies on the review statement having multiplied
    // it by 100. The two fees are separate columns here, while the deal list has a single total.
    const Columns terms = {
        {"en_net_balance", "净价金额", display::Number("#,0.00")},
        {"EN_FIRST_CLEAR_BALANCE", "全价金额", display::Number("#,##0.00")},
        {"EN_AMOUNT", "成交数量", display::Number("#,##0")},
        {"EN_FIRST_NET_PRICE", "价格", display::Number("#,##0.0000")},
        {"EN_FIRST_MATURE_YIELD", "收益率(%)", display::Number("#,##0.0000")},
        {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
        {"C_FIRST_SETTLE_TYPE", "结算方式", display::Dictionary(dict::SettleType)},
        {"en_fee_jg", "交易手续费", display::Number("#,##0.00")},
        {"en_fee_js2", "结算手续费", display::Number("#,##0.00")},
        {"l_input_operator", "录入人", display::OperatorName},
        {"l_check_operator", "复核人", display::OperatorName},
        {"L_CHECK_DATE", "复核日期", display::Date},
        {"VC_REMARK", "备注"},
    };
    return DealIdentityColumns() + terms;
}

// The direction cell is decided first and returns early, so its red or green replaces the row's
// status colour. A direction outside the four listed codes falls through to the row colour. The
// field names are compared with case, so they must be spelled as in the column definitions.
CellStyle InstructionStyle(const Record& row, const QString& field, double threshold)
{
    if (field == u"C_ENTRUST_DIRECTION") {
        const QString direction = row.String(field);
        if (IsOneOf(direction, {Direction::BuyToOpen, Direction::SellToClose}))
            return {.text = Qt::white, .background = longPosition};
        if (IsOneOf(direction, {Direction::BuyToClose, Direction::SellToOpen}))
            return {.text = Qt::white, .background = shortPosition};
    }
    // Bold is limited to the percentage cell, and only while IsNearlyDone accepts the row at the
    // given threshold.
    return {.text = InstructionColour(row), .bold = field == u"en_complete_percent" && IsNearlyDone(row, threshold)};
}

CellStyle DealStyle(const Record& row, const QString&)
{
    // The field is not needed, as every cell of a deal row gets the same colour.
    return {.text = row.String("c_cancel_flag") == "0" ? colour::Executed : QColor()};
}

// Passed, refused and failed bookings have their own colours; a record in another state, such as
// one awaiting review, keeps the default.
CellStyle ReviewStyle(const Record& row, const QString&)
{
    const QString status = row.String("c_check_status");
    if (status == CheckStatus::Passed)
        return {.text = colour::ReviewPassed};
    if (status == CheckStatus::Refused)
        return {.text = colour::ReviewRefused};
    return {.text = status == CheckStatus::BookingFailed ? colour::ReviewFailed : QColor()};
}

} // namespace bondforward
