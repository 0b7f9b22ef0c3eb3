/*
 * Sends batch requests, logs and times them, and adds up the replies of several calls.
 * CallBatchService gives a failed call the same shape as a parsed reply, so AddReply can take
 * either. AcceptedCount is the shared measure of what went through, and counts instructions
 * accepted with a warning.
 */
#include "module/instruction/placement/service_call.h"

#include "module/instruction/placement/timed_log.h"

#include <algorithm>

namespace placement {
namespace {

/// The service codes of a refusal whose findings the dealer is shown.
constexpr int shownRefusals[] = {2145, 2150};

} // namespace

BatchReply CallBatchService(const QString& service, RequestPacket& request, int count, const CallWording& wording)
{
    vxWriteLog(0, Text(wording.request, request.GetPackageText()));
    const TimedLog call;
    const ServiceReply reply = request.SendPacked(service);
    vxWriteLog(0, Text(reply.Failed() ? wording.failure : wording.success, service, reply.text, call.Elapsed()));
    if (reply.Failed()) {
        // A failed call is reported as a reply in which all `count` instructions failed, without
        // results and without risk interaction.
        return {true,
                reply.text,
                {.header = {.ErrCode = -1, .ErrMsg = reply.text, .l_failed_count = count, .c_risk_interaction = "0"}}};
    }

    const TimedLog parsing;
    if (wording.announcesParsing)
        vxWriteLog(5, Text("解析{}返回串开始", service));
    BatchReply parsed{false, reply.text, ParseBatchOutputDirect(reply.text)};
    parsing.Write(Text("解析{}返回串结束", service), wording.parsedLevel);
    return parsed;
}

const char* PlacingService(bool isPreset, bool isModification)
{
    if (isPreset)
        return isModification ? "bch_premodify" : "bch_predirect";
    return isModification ? "bch_dailymodify" : "bch_dailydirect";
}

int AcceptedCount(const TBatchOutputDirect& reply)
{
    return reply.header.l_succes_count + reply.header.l_warn_count;
}

bool CarriesRiskInformation(const TBatchOutputDirect& reply)
{
    const auto isShown = [](const OUT_DAILYRECODE& result) {
        return std::ranges::count(shownRefusals, result.l_service_code) > 0;
    };
    // The interaction flag alone is not enough: something must have been accepted, or a result
    // must carry one of the shown refusal codes.
    return IsOneOf(reply.header.c_risk_interaction, {"1", "2"})
           && (AcceptedCount(reply) > 0 || std::ranges::any_of(reply.results, isShown));
}

void AddReply(TBatchOutputDirect& total, const TBatchOutputDirect& reply, int count)
{
    OUT_BATCH_DAILYDIRECT& header = total.header;
    // A later reply without an error does not clear an earlier one; of several errors the last
    // stays.
    if (reply.header.ErrCode != 0) {
        header.ErrCode = reply.header.ErrCode;
        header.ErrMsg = reply.header.ErrMsg;
    }
    // These three are not summed; the latest reply decides them.
    header.c_need_flow_approve = reply.header.c_need_flow_approve;
    header.c_need_risk_approve = reply.header.c_need_risk_approve;
    header.c_risk_interaction = reply.header.c_risk_interaction;
    header.l_succes_count += reply.header.l_succes_count;
    header.l_warn_count += reply.header.l_warn_count;
    // An instruction that the reply passes over has failed too.
    header.l_failed_count += std::max(reply.header.l_failed_count, count - AcceptedCount(reply));
    total.results += reply.results;
    total.successes += reply.successes;
    total.warnings += reply.warnings;
    total.failures += reply.failures;
}

} // namespace placement
