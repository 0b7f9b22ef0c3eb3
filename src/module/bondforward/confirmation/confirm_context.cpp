/*
 * Turns rows of the instruction and review lists into the plain values that checks, fees and
 * booking work with. Both forms of ConfirmContext::Of go through Combine, which takes the
 * instruction's own figures from one record and the terms of the deal from another; for a bare
 * instruction the two are the same row.
 */
#include "module/bondforward/confirmation/confirm_context.h"

#include "platform/host/calendar.h"

namespace bondforward {
namespace {

/// `terms` has the columns that an instruction and its review records both have.
ConfirmContext Combine(const Record& instruction, const Record& terms, const QString& interCode)
{
    const int settleSpeed = terms.Integer("l_settle_speed");
    // Zero means that no date was set, and the date is then worked out from the system's current
    // date and the settlement speed on the interbank calendar. A date such as 20260312 is kept as
    // it is, whatever the speed.
    const int settleDate = terms.Integer("l_first_settle_date");
    // Price limit, quantities, interest and operators come from the instruction even when there is
    // a review, because the review's own price and amount belong to DealTerms.
    return {
        .key = InstructionKey::Of(terms),
        .stockSerialNo = terms.Integer("l_stock_serial_no"),
        .fundId = terms.Integer("l_fund_id"),
        .combiId = terms.Integer("l_basecombi_id"),
        .interCode = interCode,
        .direction = terms.String("c_entrust_direction"),
        .investType = terms.String("c_invest_type"),
        .settleSpeed = settleSpeed,
        .firstSettleType = terms.String("c_first_settle_type"),
        .settleDate = settleDate != 0 ? settleDate : GetTradeDate(vxGetInitDate(), settleSpeed, MarketNo::Interbank),
        .rivalNo = terms.Integer("l_trade_rival_no"),
        .price = instruction.Number("en_price1"),
        .totalAmount = instruction.Number("l_amount"),
        .leftAmount = instruction.Number("l_left_amount"),
        .interest = instruction.Number("en_interest"),
        .directOperator = instruction.Integer("l_direct_operator"),
        .insteadOperator = instruction.Integer("l_direct_instead_operator"),
    };
}

} // namespace

ConfirmContext ConfirmContext::Of(const Record& instruction)
{
    return Combine(instruction, instruction, instruction.String("vc_inter_code"));
}

ConfirmContext ConfirmContext::Of(const Record& instruction, const Record& review)
{
    // The review list selects the internal code under the name of the column that shows the report code.
    return Combine(instruction, review, review.String("vc_report_code"));
}

// The contract value is taken as it was recorded, not worked out again from price and amount.
DealTerms DealTerms::Of(const Record& review)
{
    return {
        .dealNo = review.String("vc_deal_no"),
        .remark = review.String("vc_remark"),
        .price = review.Number("en_first_net_price"),
        .amount = review.Number("en_amount"),
        .balance = review.Number("en_first_clear_balance"),
        .serviceFee = review.Number("en_fee_js2"),
        .handlingFee = review.Number("en_fee_jg"),
    };
}

} // namespace bondforward
