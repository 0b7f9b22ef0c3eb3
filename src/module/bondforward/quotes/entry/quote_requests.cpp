/*
 * Turns an entered quote into service calls and tells the dealer how they went. SendQuoteRequest
 * picks an operation from the state of the quote and the button used, packs the terms and the
 * shares of the allocation, and calls the entrust service. A draft that is to be sent takes two
 * calls: it is saved first and then sent by its serial number. WithdrawQuote stands apart and
 * needs nothing but the serial number.
 */
#include "module/bondforward/quotes/entry/quote_requests.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/entrust_service.h"
#include "module/instruction/trading/reported_call.h"
#include "platform/base/text.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"

namespace bondforward::quotes {
namespace {

constexpr const char* anonymousClickQuote = "4";

// The numbers go to the entrust service call as iType, so they must not be renumbered.
enum class Operation { SendNew = 0, SendChange = 1, Save = 2, SaveBeforeSending = 3 };

// The order of the tests matters. Save wins in any state; next, an existing quote that is no draft
// is always a change, even for a trial. A trial of a new quote or a draft runs as a save. What
// remains is Send: a draft gives SaveBeforeSending, a new quote SendNew.
Operation OperationFor(const QuoteEntry& entry, QuoteRequest request)
{
    if (request == QuoteRequest::Save)
        return Operation::Save;
    if (!entry.IsNew() && !entry.IsDraft())
        return Operation::SendChange;
    if (request == QuoteRequest::TryRisk)
        return Operation::Save;
    return entry.IsDraft() ? Operation::SaveBeforeSending : Operation::SendNew;
}

// Both kinds of saving end in the last line. SaveBeforeSending arises for drafts alone, so it
// always yields SaveDraftAgain.
QString OperationCode(const QuoteEntry& entry, Operation operation)
{
    if (operation == Operation::SendNew)
        return QuoteOperation::Send;
    if (operation == Operation::SendChange)
        return QuoteOperation::Modify;
    return entry.IsDraft() ? QuoteOperation::SaveDraftAgain : QuoteOperation::SaveDraft;
}

// Packs the terms once and then one numbered group of fields per share. The amounts of the quote
// come from entry.lots, those of a group from the share of its own row.
TvxPackage PacketOf(const QuoteEntry& entry)
{
    const Contract& contract = entry.contract;
    TvxPackage packet;
    packet.Add("vc_inter_code", entry.interCode)
        .Add("l_valid_time", FormatFloatEx("000000", entry.validTime))
        .Add("en_first_net_price", entry.price, 4)
        .Add("en_balance", contract.FaceAmount(entry.lots), 4)
        .Add("en_first_clear_balance", contract.Worth(entry.lots, entry.price), 2)
        .Add("vc_trader_code", entry.traderCode)
        .Add("vc_trader_name", entry.traderName)
        .Add("c_price_type", entry.fillAndKill ? PriceType::FillAndKill : PriceType::Limit)
        .Add("vc_remark", "");

    int count = 0;
    for (const Record& row : entry.allocation) {
        // Numbering starts at 0 and count ends as the number of rows: two shares give instno_0 and
        // instno_1 with l_count 2.
        const QString index = ToText(count++);
        const double lots = row.Number(Allocation::shareField);
        packet.Add("instno_" + index, row.Integer("l_daily_instruction_no"))
            .Add("instmd_" + index, row.Integer("l_index_daily_modify"))
            .Add("inststk_" + index, row.Integer("l_stock_serial_no"))
            .Add("fund_" + index, row.Integer("l_fund_id"))
            .Add("combi_" + index, row.Integer("l_basecombi_id"))
            .Add("inv_" + index, row.Integer("c_invest_type"))
            .Add("bal_" + index, contract.FaceAmount(lots), 4)
            .Add("fclbal_" + index, contract.Worth(lots, entry.price), 2);
    }
    return packet.Add("l_count", count);
}

void SendDraft(int serialNo)
{
    constexpr const char* service = "svc_batent_ysp";
    TvxPackage request;
    request.Add("l_operator_no", vxGetOperatorNo()).Add("l_count", 1).Add("vc_entrust_ids", serialNo);
    const ServiceReply reply = CallService(service, request);
    // Logged before the outcome is examined, so successful calls leave a trace too.
    vxWriteLog(CallLogText(service, request, reply));
    // A failure reply does not always carry a packet with an error code; without one, the raw
    // reply text is shown. A reply that has not failed but has a positive result is reported as
    // unknown, not as success.
    if (reply.Failed())
        AppMsgBox("发送报价失败:" + (reply.Packet().Has("ErrCode") ? reply.ErrMsg() : reply.text));
    else
        AppMsgBox(reply.result > 0 ? "发送报价未知返回:" + reply.text : "发送报价成功!");
}

} // namespace

bool SendQuoteRequest(QuoteEntry& entry, QuoteRequest request)
{
    // A quote without instruction has no shares of its own, so one is made for its fund and
    // portfolio with all the lots. This has to come before PacketOf, which reads the allocation,
    // and it is repeated on each request so that changed lots or funds are picked up.
    if (!entry.onInstructions)
        entry.allocation.LoadSingleAllocation(entry.interCode, StrToInt(entry.fundId), StrToInt(entry.combiId),
                                              entry.investType, entry.lots);

    const Operation operation = OperationFor(entry, request);
    // The message of the service call is switched off for SaveBeforeSending, because SendDraft
    // reports the final outcome; otherwise the dealer would get two messages. The original serial
    // number stays empty for a new quote.
    const TCallsvc_entr_bk_Info call{.sQuoteType = anonymousClickQuote,
                                     .cOpType = OperationCode(entry, operation),
                                     .bTryRisk = request == QuoteRequest::TryRisk,
                                     .sEntrustDirection = entry.EntrustDir(),
                                     .sOriQuoteId = entry.quoteId,
                                     .sOriEntrustSerialNo = entry.serialNo ? ToText(*entry.serialNo) : QString(),
                                     .sBusinClass = BusinClass::BondForwardQuote,
                                     .bShowMsg = operation != Operation::SaveBeforeSending,
                                     .iType = int(operation)};
    TvxPackage packet = PacketOf(entry);
    // The call stands first in the condition, so a trial is carried out before it is turned into
    // false.
    if (!call.CallEntrustService(entry.allocation, packet) || call.bTryRisk)
        return false;

    // The draft has changed even if it cannot be sent, so the lists must be read again either way.
    if (operation == Operation::SaveBeforeSending)
        SendDraft(*entry.serialNo);
    return true;
}

bool WithdrawQuote(int serialNo)
{
    constexpr const char* service = "svc_entrwd_ysp";
    const TvxPackage request = TvxPackage().Add("l_serial_no", serialNo);
    // Written before the call, so the request is on record even if no reply arrives.
    vxWriteLog(5, "发送撤销报价服务字符串：" + request.GetText());
    const ServiceReply reply = CallService(service, request);
    if (reply.Failed()) {
        vxWriteLog(CallLogText(service, request, reply));
        return Refuse("撤销报价失败:" + reply.text);
    }
    vxWriteLog(5, "撤单服务返回串：" + reply.text);
    AppMsgBox("撤销报价成功！");
    return true;
}

} // namespace bondforward::quotes
