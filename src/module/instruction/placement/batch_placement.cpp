/*
 * A request goes through here in a fixed order: cancellations, then the new instructions, then the
 * modifications. BatchInstrDirect puts front checks before that and hands the rest to
 * BatchInstrDirect_bch. What must outlast one array is kept in a BatchCall, so a block on sending
 * raised by the first array also holds for the second, while each array has its own ArrayRun. Each
 * part yields an Outcome, and the outcomes feed the summary and the return value; a trade scheme
 * also gets its approval messages at the end.
 */
#include "module/instruction/placement/batch_placement.h"

#include "module/instruction/placement/approval.h"
#include "module/instruction/placement/batch_call.h"
#include "module/instruction/placement/cancel.h"
#include "module/instruction/placement/params.h"
#include "module/instruction/placement/risk_trial.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/organisation.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"

#include <QScopeGuard>

#include <algorithm>

namespace placement {
namespace {

struct ApprovalNotice
{
    const char* type;
    const char* title;
};

// For a new scheme, and for a modified one.
constexpr ApprovalNotice riskNotices[] = {
    {NoticeType::RiskApprovalOfNew, "交易号为{}的新指令需要组合风控审批"},
    {NoticeType::RiskApprovalOfModified, "交易号为{}的修改指令需要组合风控审批"},
};
// Same order as riskNotices, because NotifyApprovers picks from either table with one index.
constexpr ApprovalNotice flowNotices[] = {
    {NoticeType::FlowApprovalOfNew, "交易号为{}的新指令需要组合流程审批"},
    {NoticeType::FlowApprovalOfModified, "交易号为{}的修改指令需要组合流程审批"},
};

// An empty array passes, so a request with one array is judged by that array alone. Whether it is
// a modification, its market and its settlement dates are taken from the first instruction.
bool PassesFrontChecks(const TBatchInstrDirect& batch, const BatchRequest& request)
{
    if (batch.isEmpty())
        return true;
    const IN_DIRECT& first = *batch.first().header;
    const bool isModification = first.l_daily_instruction_no > 0 || first.l_instruction_no > 0;
    const auto endsToday = [](const TInstrDirect& each) { return each.header->l_end_date <= each.BusinessDate(); };
    // CheckDayEndFlow comes last in the condition, so it runs only for new instructions of which
    // at least one ends on or before its business date.
    if (!request.skipDayEndCheck && !isModification && std::ranges::any_of(batch, endsToday) && !CheckDayEndFlow())
        return false;
    return CheckTriggeredMultiDay(first, isModification, request.isPreset)
           && CheckSettleTradeDays(batch.first().Market(), first.l_first_settle_date, first.l_second_settle_date);
}

/// New and modified instructions go to different services, so only the library can judge them together.
void TryTogether(BatchCall& call)
{
    const BatchRequest& request = call.request;
    const TBatchInstrDirect both = request.batch + request.modifyBatch;
    if (request.batch.isEmpty() || request.modifyBatch.isEmpty() || !WantsRiskJudgement(both))
        return;

    call.log.Write("1 CheckRiskBatch 开始");
    TBatchInstrDirect trial;
    // The trial runs on clones, so whatever it changes in headers or rows stays out of the
    // caller's records. Clones are appended in source order, which lets the loop below pair them
    // by index and copy back just the outputs.
    CloneBatch(both, trial);
    CheckRiskBatch(trial, {.riskPromptParam = request.riskPromptParam, .isPreset = request.isPreset});
    for (qsizetype i = 0; i < both.size(); ++i) {
        *both[i].output = *trial[i].output;
        // In an all-or-nothing call, one instruction whose text is not passedTrial blocks the
        // sending of both arrays.
        if (call.allOrNothing && both[i].output->vc_warn_msg != passedTrial)
            call.canDirect = false;
    }
    call.warningRiskMode = "0"; // the dealer has seen the warnings
    call.log.Write("2 CheckRiskBatch 结束");
}

/// Stopped when the call ends here: the risk prompt let nothing take effect, and there is no summary to show.
int PlaceArray(BatchCall& call, ArrayRun& array)
{
    PrepareArray(call, array);
    StoreArray(call, array);

    vxWriteLog(0, Text("风控信息格式化：[{}]", call.riskText));
    call.log.Write("1 提示风控调用开始");
    // Counted apart from the prompted ones, since these are live whatever the dealer decides.
    int placed = AcceptedCount(array.unprompted);
    if (!array.carriedRisk) {
        ApproveAutomatically(array.unprompted);
        vxWriteLog(5, "自动审批指令");
    } else if (SettleRisk(call, array)) {
        // SettleRisk has by now replaced lastReply with the replies to enabling, so this counts
        // what really took effect.
        placed += AcceptedCount(array.lastReply);
    } else if (!call.request.showSummary) {
        return Outcome::Stopped;
    }
    call.log.Write("2 提示风控调用结束");

    // A blocked call counts as failed even when `placed` is above zero. Otherwise 3 placed with 2
    // failed gives Partly. anyRefused belongs to the whole call, so a refusal in the first array
    // also makes the second one Partly.
    if (placed == 0 || !call.canDirect)
        return Outcome::Failed;
    return array.lastReply.header.l_failed_count > 0 || call.anyRefused ? Outcome::Partly : Outcome::Done;
}

// Uniform outcomes keep their value and mixed ones give Partly: {Failed, Failed} is Failed, {Done,
// Failed} is Partly. An empty list would count as Failed.
int Overall(const QList<int>& outcomes)
{
    for (const int shared : {Outcome::Failed, Outcome::Done}) {
        if (outcomes.count(shared) == outcomes.size())
            return shared;
    }
    return Outcome::Partly;
}

void NotifyApprovers(const IN_DIRECT& scheme, const OUT_BATCH_DAILYDIRECT& needs, bool modified)
{
    const bool risk = FlagToBool(needs.c_need_risk_approve);
    // A risk approval takes precedence over a flow approval, which is announced only when the risk
    // flag is exactly "0".
    if (!risk && !(FlagToBool(needs.c_need_flow_approve) && needs.c_need_risk_approve == "0"))
        return;
    const auto& [type, title] = (risk ? riskNotices : flowNotices)[modified ? 1 : 0];
    SendMsg({
        .MsgType = type,
        .MsgSubType = "2",
        .MsgParameter = Text("{}|0|{}|{}|", scheme.vc_source_no, scheme.l_fund_id, scheme.l_basecombi_id),
        .MsgContent = Text(title, scheme.vc_source_no),
        .sender = ToText(vxGetOperatorNo()),
        .receiver = TvxMsg::everybody,
        .orgId = GetInsOrgId(),
        .deptId = GetInsDeptId(),
    });
}

void SendApprovalMessage(const IN_DIRECT& scheme, const OUT_BATCH_DAILYDIRECT& needs)
{
    if (GetSysParameter(param::SendApprovalMessage, "0") != "1"
        || (!FlagToBool(needs.c_need_risk_approve) && !FlagToBool(needs.c_need_flow_approve)))
        return;
    const QString request = TvxPackage()
                                .Add("vc_schema_no", scheme.vc_source_no)
                                .Add("l_need_risk_approve", needs.c_need_risk_approve)
                                .Add("l_need_flow_approve", needs.c_need_flow_approve)
                                .GetText();
    vxWriteLog(0, "服务svc_InsAppMsg调用开始,传入串：" + request);
    const ServiceReply reply = CallService("svc_InsAppMsg", request);
    // A failed call is just logged; it does not alter the result of the placement.
    vxWriteLog(0, (reply.Failed() ? "服务svc_InsAppMsg调用失败.返回串：" : "服务svc_InsAppMsg调用成功,返回串：")
                      + reply.text);
}

/// What follows the placement of a trade scheme, and the result of the call. `outcomes` begins with the cancel part's.
int FinishScheme(const BatchRequest& request, const QList<int>& outcomes, const OUT_BATCH_DAILYDIRECT& needs)
{
    const bool modified = !request.modifyBatch.isEmpty();
    const bool cancelled = !request.cancelBatch.isEmpty();
    // Callers must have at least one instruction in one of the two arrays. allOrNothing guarantees
    // this, as it is set only from a non-empty array.
    const IN_DIRECT& scheme = *(modified ? request.modifyBatch : request.batch).first().header;
    if (!OccursIn(scheme.c_source, "2,3"))
        return outcomes.last();
    if (Overall(outcomes) != Outcome::Failed && !cancelled) {
        // This return also skips SendApprovalMessage below.
        if (!IsANumber(scheme.vc_source_no))
            return outcomes.last();
        NotifyApprovers(scheme, needs, modified);
    }
    SendApprovalMessage(scheme, needs);

    if (request.showSummary)
        return Overall(outcomes);
    if (outcomes.last() == Outcome::Failed)
        return Outcome::Failed;
    // Without a summary, a partly placed scheme counts as Done: {Partly} returns Done. With a
    // cancel part its outcome decides, so {Partly, Done} returns Partly.
    return cancelled ? outcomes.first() : Outcome::Done;
}

} // namespace

int BatchInstrDirect(const BatchRequest& request)
{
    vxWriteLog(1, "调用BatchInstrDirect开始");
    // Both arrays are checked before anything starts, so a failed check leaves the cancellations
    // undone as well.
    if (!PassesFrontChecks(request.batch, request) || !PassesFrontChecks(request.modifyBatch, request))
        return Outcome::Failed;
    return BatchInstrDirect_bch(request);
}

int BatchInstrDirect_bch(const BatchRequest& request)
{
    BatchCall call{request};
    vxWriteLog(5, "批量指令下达函数BatchInstrDirect_bch开始");
    // Writes the closing log line on every return path; declared after `call`, it runs while the
    // log still exists.
    const auto finish = qScopeGuard([&] { call.log.Write("批量指令下达函数BatchInstrDirect_bch结束"); });

    Summary summary;
    QList<int> outcomes;
    // Must stay first: FinishScheme reads the cancel part's outcome from the front of the list.
    if (!request.cancelBatch.isEmpty()) {
        call.log.Write("1 BatchInstrDirect_bch_Cancel");
        outcomes << BatchInstrDirect_bch_Cancel(request.cancelBatch, summary);
        call.log.Write("2 BatchInstrDirect_bch_Cancel 结束");
    }

    const auto arrays = {&request.batch, &request.modifyBatch};
    // The first instruction of each array speaks for it, and one such array binds the whole call.
    // TryTogether already reads the flag, so it is set before.
    call.allOrNothing = std::ranges::any_of(
        arrays, [](const TBatchInstrDirect* batch) { return !batch->isEmpty() && batch->first().IsAllOrNothing(); });
    TryTogether(call);

    call.log.Write("1 指令下达，修改部分开始");
    OUT_BATCH_DAILYDIRECT needs;
    for (const TBatchInstrDirect* batch : arrays) {
        if (batch->isEmpty())
            continue;
        ArrayRun array{.instructions = *batch, .isSecond = batch == &request.modifyBatch};
        outcomes << PlaceArray(call, array);
        // Leaves at once: a following modification array is not touched.
        if (outcomes.last() == Outcome::Stopped)
            return Outcome::Failed;
        summary.Add(array.operation, *batch, outcomes.last());
        // Overwritten by each array, so the approval needs of the last one placed are used.
        needs = array.lastReply.header;
    }
    // Reached with no outcome when all three lists are empty.
    if (outcomes.isEmpty())
        return Outcome::Failed;

    if (request.showSummary) {
        call.log.Write("1 提示成功开始");
        if (Overall(outcomes) != Outcome::Done)
            summary.Show();
    }
    return call.allOrNothing ? FinishScheme(request, outcomes, needs) : outcomes.last();
}

} // namespace placement
