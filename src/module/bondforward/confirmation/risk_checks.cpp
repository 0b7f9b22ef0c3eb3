/*
 * Tests a confirmation against risk control and against the cash or bonds available for it.
 * TrialRiskCheck fills a risk record from the context and the terms and hands it to the risk
 * library. CheckAvailable picks by direction what the deal uses up, and by configuration whether
 * and how that is controlled. A shortage is no refusal in itself: it becomes a question, and the
 * operator's answer is the result.
 */
#include "module/bondforward/confirmation/risk_checks.h"

#include "module/bondforward/confirmation/operator_options.h"
#include "module/bondforward/params.h"
#include "module/instruction/trading/availability.h"
#include "module/instruction/trading/queries.h"
#include "module/instruction/trading/risk_bridge.h"
#include "module/instruction/trading/stopwatch.h"
#include "platform/base/text.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"

namespace bondforward {
namespace {

constexpr const char* paysCash = "c";
constexpr const char* deliversBonds = "d";
constexpr const char* notControlled = "N";

struct Available
{
    double today = 0;
    double later = 0;

    // Control type "0" looks at today's figure and any other at the later one: with 100 today and
    // 250 later, "0" gives 100. The uncontrolled type does not get this far, as CheckAvailable
    // filters it out.
    double Under(const QString& controlType) const { return controlType == "0" ? today : later; }
};

Available QueryAvailableBalance(const ConfirmContext& context, const QString& kind, bool history)
{
    // Both figures stay zero without a query, so any positive need leads to the question.
    if (history)
        return {};
    const qint64 start = GetPerfCounter();
    QIN_BALANCE_NEW query{.l_fund_id = context.fundId,
                          .l_asset_id = CombiA(context.combiId).assetId,
                          .c_market_no = MarketNo::Interbank,
                          .vc_currency_no = FundInfoA(context.fundId).currency};
    const QOUT_BALANCE_NEW balance = QueryEnableBalance(
        query, {.amountType = kind, .enablePoint = "4", .needExchange = "1", .request = "0", .judgeDate = "1"});
    vxWriteLog(2, Text("标准远期交易确认前台取可用金额类型{}总耗时{}毫秒", kind, GetElapsedMs(start)));
    return {balance.en_t0_balance, balance.en_tn_balance};
}

Available QueryAvailableAmount(const ConfirmContext& context, bool history)
{
    if (history)
        return {};
    const qint64 start = GetPerfCounter();
    const QOUT_AMOUNT_NEW amount = QueryEnableAmount({.c_entrust_direction = context.direction,
                                                      .l_basecombi_id = context.combiId,
                                                      .vc_inter_code = context.interCode,
                                                      .vc_stockholder_id = "HOLDER5",
                                                      .vc_seat_no = "SEAT5",
                                                      .c_invest_type = context.investType},
                                                     {.businClass = BusinClass::BondForward,
                                                      .repoDays = -1,
                                                      .execType = "0",
                                                      .strategyPlacing = "0",
                                                      .crossBrokerTransfer = "0"});
    vxWriteLog(2, Text("标准远期交易确认前台取可用金额总耗时{}毫秒", GetElapsedMs(start)));
    return {amount.l_t0_amount, amount.l_tn_amount};
}

bool CountsIntradayCash()
{
    // Times are whole numbers in the form hhmmss, and the digit separators only mark the parts.
    // With the limit 140000, 13:59:59 is 135959 and still counts, while 14:00:00 no longer does.
    return GetSysParameter(param::IntradayCash, "0") == "1"
           && vxGetTime() < GetSysParameterInt(param::IntradayCashUntil, 14'00'00);
}

bool CheckCash(const ConfirmContext& context, double needed, const QString& controlType, bool history)
{
    double cash = QueryAvailableBalance(context, "0", history).Under(controlType);
    // The second query runs only on a shortage, and its result replaces the first one instead of
    // being added. If 1,000,000 is needed and the queries give 800,000 and then 1,200,000, the
    // check passes without a question.
    if (FMoreThan(needed, cash) && CountsIntradayCash())
        cash = QueryAvailableBalance(context, "1", history).Under(controlType);
    // An exact match is enough. The message shows the figure queried last.
    return !FMoreThan(needed, cash)
           || AppMsgYesNo(1, Text("可用金额小于全价金额，是否要继续当前操作？\r\n\r\n可用金额：{}元  全价金额：{}元",
                                  FormatFloatEx("#,##0.00", cash), FormatFloatEx("#,##0.00", needed)));
}

bool CheckPosition(const ConfirmContext& context, double needed, const QString& controlType, bool history)
{
    // Bonds have no intraday counterpart, so one query decides.
    const double position = QueryAvailableAmount(context, history).Under(controlType);
    return !FMoreThan(needed, position)
           || AppMsgYesNo(1, Text("可用数量小于成交数量，是否要继续当前操作？\r\n\r\n可用数量：{}张  成交数量：{}张",
                                  FormatFloatEx("#,##0", position), FormatFloatEx("#,##0", needed)));
}

} // namespace

bool TrialRiskCheck(const ConfirmContext& context, const DealTerms& terms)
{
    IN_RISK record;
    record.c_preinstruction_flag = record.c_businflag = "0";
    record.c_risk_type = RiskType::Entrust;
    // Together with the trial mode below, this keeps the attempt from being recorded.
    record.l_iswrite = 0;
    record.l_temp_no = GetSequenceValue("SEQGENERAL");
    record.l_operator_no = vxGetOperatorNo();
    record.vc_connection_id = record.vc_computer_name = record.vc_mac = record.vc_volserial_no = " ";

    // No entrust exists at this point, so these numbers are zero, and the daily number and version
    // identify the instruction instead.
    record.l_instruction_no = record.l_index_modify_instruction = record.l_entrust_serial_no = 0;
    record.l_daily_instruction_no = context.key.number;
    record.l_index_daily_modify = context.key.modifyNumber;
    record.l_begin_date = record.l_end_date = context.key.date;
    record.c_busin_class = BusinClass::BondForward;
    record.c_stock_target_type = StockTarget::Amount;
    record.l_fund_id = context.fundId;
    record.l_asset_id = CombiA(context.combiId).assetId;
    record.l_basecombi_id = context.combiId;
    record.c_invest_type = context.investType;
    record.vc_stockholder_id = GetVirtualStockHolder(MarketNo::Interbank);
    record.vc_inter_code = context.interCode;
    record.c_entrust_direction = context.direction;
    record.l_rival_id = context.rivalNo;
    // The deal settles once, so both date fields get the same day, and both settlement types below
    // get the same type.
    record.l_currency_date = record.l_backcurrency_date = context.settleDate;
    record.c_first_settle_type = record.c_second_settle_type = context.firstSettleType;

    record.l_amount = terms.amount;
    record.en_price = terms.price;
    record.en_balance = terms.balance;
    record.en_interest = record.l_total_trigger_amount = record.l_daily_maxamount = 0;

    constexpr int trialMode = 1;
    // The stored option is passed on as it is, 1 for the continue button and 2 for the cancel
    // button, as the options dialog writes it. Only result 0 counts as passed.
    return CallDoJudgeRiskD(record, 0, StrToInt(option::RiskBtnFocus.Read()), trialMode).result == 0;
}

bool CheckAvailable(const ConfirmContext& context, const DealTerms& terms, bool history)
{
    const BusinessDealConfig config = GetBusinessDealConfig(context.interCode, context.direction, "0");
    // The paying side is measured by the clearing balance and the delivering side by the number of
    // bonds. A direction without control, or one that is neither of the two, passes without a
    // query of cash or position.
    if (context.direction == paysCash && config.cashControlType != notControlled)
        return CheckCash(context, terms.balance, config.cashControlType, history);
    if (context.direction == deliversBonds && config.stockControlType != notControlled)
        return CheckPosition(context, terms.amount, config.stockControlType, history);
    return true;
}

} // namespace bondforward
