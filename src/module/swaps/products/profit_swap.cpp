/*
 * Defines the profit swap product: its instruction list, its deal query and columns, and its
 * rollback. Instructions and deals share the contract fields and the columns that show them, each
 * through its own table alias. Selecting an instruction leads through DealFilter to the contracts
 * it booked or, for an early termination, to the contract it ended. The rollback follows the same
 * division and undoes either a booking or an end, as long as it happened on the current business
 * date.
 */
#include "module/instruction/trading/codes.h"
#include "module/swaps/instruction_list.h"
#include "module/swaps/product.h"
#include "module/swaps/products/common.h"
#include "module/swaps/query_dialogs.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/deal_entry_library.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/services.h"
#include "platform/host/session.h"

namespace swaps {
namespace {

/// c_status of tfimprofitswap
namespace ContractStatus {
// DealFilter writes this code out in its SQL text, so the two must be changed together.
constexpr const char* Running = "0";
constexpr const char* Ended = "1";
constexpr const char* Void = "2";
} // namespace ContractStatus

constexpr std::initializer_list<const char*> noticeTypes = {"3209", "32010", "3205", "32011"};

/// Of the contract, in the table of that alias: qyd is the equity leg, lld the financing leg.
QString ContractFields(const QString& alias)
{
    // The same names are read with alias c from the instruction and with alias a from the deals,
    // so each must exist in all of those tables. DealFilter needs c_advance_close_flag from the
    // instruction, and the financing rate can't be shown without c_lld_rate_type.
    QStringList fields;
    for (const char* field :
         {"c_advance_close_enable", "c_advance_close_flag", "vc_contract_no", "c_qyd_pay_period_type",
          "vc_qyd_pay_period", "c_qyd_pay_date_type", "c_lld_rate_type", "en_lld_rate", "c_lld_pay_period_type",
          "vc_lld_pay_period", "c_lld_pay_date_type", "c_lld_day_type", "c_margin_direction", "c_margin_day_type",
          "vc_margin_pay_period", "c_margin_pay_date_type", "en_qyd_interest", "en_margin_interest", "en_lld_interest"})
        fields << Join(".", alias, field);
    return fields.join(", ");
}

Columns EarlyCloseColumns()
{
    // Any code other than "1" shows as the negative answer, but null stays blank.
    return {
        {"c_advance_close_enable", "允许提前交割", UnlessNull(display::Codes({{"1", "允许"}}, "不允许"))},
        {"c_advance_close_flag", "提前交割", UnlessNull(display::Codes({{"1", "是"}}, "否"))},
    };
}

Columns ContractColumns()
{
    const CellDisplay periodType = display::Codes({{"1", "规则"}, {"2", "不规则"}});
    const CellDisplay period = display::Dictionary(dict::PayPeriod);
    const CellDisplay payDate = display::Dictionary(dict::PayDateAdjustment);
    const CellDisplay dayCount = display::Dictionary(dict::DayCount);
    // The financing rate depends on the rate type in the same row: 0.045 with type "0" shows as
    // 4.5000%, while 0.0012 with another type shows as 12.00bps. LegRate does not handle null
    // itself, hence the wrapper.
    return {
        {"VC_CONTRACT_NO", "主协议编号"},
        {"C_QYD_PAY_PERIOD_TYPE", "权益端支付频率类型", periodType},
        {"VC_QYD_PAY_PERIOD", "权益端支付频率", period},
        {"C_QYD_PAY_DATE_TYPE", "权益端支付日调整", payDate},
        {"C_LLD_RATE_TYPE", "融资端利率类型", display::Dictionary(dict::RateType)},
        {"EN_LLD_RATE", "融资端利率/利差", UnlessNull(LegRate("C_LLD_RATE_TYPE", "#,##0.00bps"))},
        {"C_LLD_PAY_PERIOD_TYPE", "融资端支付频率类型", periodType},
        {"VC_LLD_PAY_PERIOD", "融资端支付频率", period},
        {"C_LLD_PAY_DATE_TYPE", "融资端支付日调整", payDate},
        {"C_LLD_DAY_TYPE", "融资端计息基准", dayCount},
        {"C_MARGIN_DIRECTION", "保证金业务类型", display::Codes({{"1", "保证金缴纳"}, {"2", "保证金收取"}})},
        {"C_MARGIN_DAY_TYPE", "保证金计息基准", dayCount},
        {"VC_MARGIN_PAY_PERIOD", "保证金支付频率", period},
        {"C_MARGIN_PAY_DATE_TYPE", "保证金支付日调整", payDate},
    };
}

CellDisplay Amount()
{
    return UnlessNull(display::Number("#,##0.00"));
}

Columns InstructionColumns()
{
    // L_BEGIN_PAY_DATE and L_END_PAY_DATE are the swap's dates as SwapInstructionFields renames
    // them; the instruction's own dates follow among the state columns.
    const Columns terms = {
        {"C_EXCHANGE_TYPE", "互换类型", display::Dictionary(dict::ProfitSwapKind)},
        {"EN_BALANCE", "名义本金(币种)", Amount()},
        {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
        {"L_BEGIN_PAY_DATE", "开始交易日", display::Date},
        {"L_END_PAY_DATE", "最后交易日", display::Date},
    };
    // The fee ratio comes from the instruction as a fraction, so 0.0015 is scaled here to 0.15.
    // The deal columns get it already scaled.
    const Columns fees = {
        {"EN_FEE_INCOME_RATIO", "手续费率(%)", Scaled(100, "#,##0.00")},
        {"EN_FEE", "手续费(元)"},
    };
    return InstructionHeadColumns() + terms + EarlyCloseColumns() + SwapStateColumns() + ContractColumns() + fees;
}

Columns DealColumns()
{
    // DealSql has already multiplied en_fee_income_ratio by 100, so it is shown as a plain amount.
    // Scaling it again would turn 0.15 percent into 15.00.
    const Columns terms = {
        {"C_EXCHANGE_TYPE", "互换类型", display::Dictionary(dict::ProfitSwapKind)},
        {"EN_REMAINING_TIME", "剩余期限"},
        {"EN_BALANCE", "名义本金", Amount()},
        {"en_fee_income_ratio", "手续费率(%)", Amount()},
        {"en_fee", "手续费", Amount()},
        {"L_BEGIN_DATE", "开始交易日", display::Date},
        {"L_END_DATE", "最后交易日", display::Date},
        {"l_first_end_date", "原始到期日", display::Date},
        {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
        {"L_OPERATOR_NO", "操作员", display::OperatorName},
        {.field = "C_STATUS",
         .caption = "状态",
         .display = display::Codes(
             {{ContractStatus::Running, "在途"}, {ContractStatus::Ended, "合约终止"}, {ContractStatus::Void, "作废"}}),
         .width = statusWidth},
    };
    // The currency code is that of the security under the contract, not a field of the contract;
    // DealSql selects it as vc_currency_no.
    const Columns valuation = {
        {"EN_SWAP_VALUE", "收益互换估值", Amount()},
        {"VC_REMARK", "备注"},
        {"vc_currency_no", "币种", [](const Value& code) { return CurrencyInfoA(code.AsString()).name; }},
    };
    return SwapDealHeadColumns("L_TRADE_DATE") + terms + EarlyCloseColumns() + valuation + ContractColumns();
}

/// An early termination books no deal of its own: it shows the contract that it ended.
QString DealFilter(const Record& instruction)
{
    // The l_first fields hold the key of the contract that was to end. A contract still in state 0
    // is left out, so nothing is listed until the termination has taken effect.
    if (instruction.String("c_advance_close_flag") == "1")
        return Sql("a.l_trade_date = {} and a.l_confirm_no = {} and a.c_status <> '0'",
                   instruction.Integer("l_first_trade_date"), instruction.Integer("l_first_confirm_no"));
    return Sql("a.l_daily_instruction_no = {} and a.l_trade_date = {}", instruction.Integer("l_daily_instruction_no"),
               instruction.Integer("l_trade_date"));
}

// The flag for rolled-back deals is ignored: void contracts are listed whether or not they are
// asked for.
QString DealSql(const Record& instruction, bool)
{
    // The securities table is chosen once, by the instruction's trade date: the historical one for
    // a date before the business date, otherwise the current one. Both selects below use it.
    const RawSql securities{instruction.Integer("l_trade_date") < vxGetInitDate() ? "thisstockinfo" : "tstockinfo"};
    QStringList selects;
    // Reads the current and the historical contracts, each with its own securities table, whose
    // name is the deal table's with "stock" added. That join is an inner one, so a contract
    // without a row there is not listed, and one with several rows is listed several times. The
    // join to the security's master data is an outer one and drops nothing. Both selects give the
    // same columns in the same order, as union all requires.
    for (const char* deals : {"tfimprofitswap", "thisfimprofitswap"})
        selects << Sql(
            R"(select a.l_confirm_no, a.L_TRADE_DATE, a.vc_deal_no, a.c_exchange_type, a.l_fund_id, a.l_basecombi_id,
                      a.en_balance, a.l_begin_date, a.l_end_date, a.l_first_end_date, a.l_daily_instruction_no,
                      a.l_index_daily_modify, a.l_trade_rival_no, a.l_operator_no,
                      nvl(a.en_fee_income_ratio,0)*100 en_fee_income_ratio, nvl(a.en_fee,0) en_fee, a.c_status,
                      a.vc_remark, a.EN_SWAP_VALUE, a.EN_REMAINING_TIME, nvl(b.vc_trade_currency_no, '') vc_currency_no,
                      {}
                 from {} a, {} b, {}stock stk
                where stk.l_trade_date = b.l_date(+) and stk.vc_inter_code = b.vc_inter_code(+)
                  and a.l_trade_date = stk.l_trade_date and a.l_confirm_no = stk.l_confirm_no
                  and {})",
            RawSql{ContractFields("a")}, RawSql{deals}, securities, RawSql{deals}, RawSql{DealFilter(instruction)});
    return selects.join(" union all ");
}

bool WasBookedToday(const Record& deal)
{
    // The status matters as well as the date: a contract booked today that has already ended is
    // not a booking to undo here.
    return deal.String("c_status") == ContractStatus::Running && deal.Integer("l_trade_date") == vxGetInitDate();
}

bool WasEndedToday(const Record& deal)
{
    // Looks at the end date, not the trade date, so a contract from long ago qualifies if it ended
    // today.
    return deal.String("c_status") == ContractStatus::Ended && deal.Integer("l_end_date") == vxGetInitDate();
}

bool CallRollBack(const QString& operation, const QString& service, const TvxPackage& request)
{
    // Request and reply are logged together after the call, whether it succeeded or not, and
    // before any message is shown to the dealer.
    const ServiceReply reply = CallService(service, request);
    vxWriteLog(Text("{}服务[{}]\r\nInParam={}\r\niRet={}, ReturnMessage={}", operation, service, request.GetText(),
                    reply.result, reply.text));
    if (reply.Failed())
        return RefuseWithWarning(Text("{}失败。失败原因：{}", operation, reply.text));
    AppMsgBox(operation + "成功");
    return true;
}

/// Undoes what happened to the contract today: its booking, or else its end.
bool RollBack(const Record& deal)
{
    // The request starts with what both services need: the operator and the key of the contract.
    // The values come from the listed row, which is not read again here.
    TvxPackage request;
    request.Add("l_operator_no", vxGetOperatorNo())
        .Add("l_trade_date", deal.Integer("l_trade_date"))
        .Add("l_confirm_no", deal.String("l_confirm_no"));
    // Running and ended exclude each other, so at most one of the two cases holds for a contract.
    if (WasBookedToday(deal))
        return CallRollBack("收益互换成交回溯", "svc_SwapRB", request);
    // A rollback is offered only for a contract booked or ended today, so what gets here was ended
    // today. The service for early closing needs the end date too, and a flag for the kind of
    // operation.
    request.Add("c_deal_flag", "2").Add("l_end_date", deal.Integer("l_end_date"));
    return CallRollBack("收益互换提前成交回溯", "svc_SwapAdDeal", request);
}

} // namespace

Product ProfitSwapProduct()
{
    // The instruction fields must include l_first_confirm_no and l_first_trade_date for
    // DealFilter, and l_trade_date, which SwapInstructionFields adds, for DealSql. The outer join
    // to stockinfo keeps an instruction whose security has no row there. A null c_eft_status
    // counts as '2', so such an instruction is listed too.
    return {
        .section = "ProfitSwapDeal",
        .word = "收益互换",
        .logWord = "收益互换",
        .businClass = BusinClass::ProfitSwap,
        .noticeTypes = noticeTypes,
        .noticeSubType = NoticeSubType::ProfitSwap,
        .showQueryDialog = ShowSwapQryDlg,
        .instructions =
            {
                .fields = Join(", ", SwapInstructionFields(), ContractFields("c"),
                               "c.l_first_confirm_no, c.l_first_trade_date, c.en_fee, c.en_fee_income_ratio",
                               "nvl(s.vc_trade_currency_no, '') vc_currency_no"),
                .tables = {"instructionprofitswap c", "instructionfim aa", "stockinfo s"},
                .conditions = Join(" and ", SwapInstructionConditions(), JoinedToInstruction("aa", true),
                                   "b.l_date = s.l_date(+) and b.vc_inter_code = s.vc_inter_code(+)",
                                   "nvl(a.c_eft_status, '2') = '2'"),
                .sqlLog = "[RefreshInstrInfo] 收益互换查询指令SQL: ",
                .columns = InstructionColumns(),
            },
        .entry = {.library = dealentry::profitSwapLibraryName, .function = "ProfitSwapdealInstr", .viewsDealt = false},
        .deals = {DealSql, "[收益互换]成交确认 sSQL= ", "c_status", DealColumns()},
        // Also among past instructions: a contract of any age may have been ended today.
        .rollback = {[](const Record& deal, bool) { return WasBookedToday(deal) || WasEndedToday(deal); }, RollBack},
    };
}

} // namespace swaps
