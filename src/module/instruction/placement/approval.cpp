/*
 * Approves instructions right after they are placed, if the installation is set to do so.
 * ApproveAutomatically walks through a placement reply and hands each instruction to DoApprove,
 * which reads what the instruction still waits for and sends a risk approval, a flow approval,
 * both or neither. Each goes to the approval service as a batch of one, in the name of the
 * logged-in operator.
 */
#include "module/instruction/placement/approval.h"

#include "module/instruction/placement/params.h"
#include "module/instruction/placement/service_call.h"
#include "module/instruction/placement/timed_log.h"
#include "module/instruction/trading/queries.h"
#include "platform/base/sql.h"
#include "platform/host/guard.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"

namespace placement {
namespace {

// The value of either status column that means an approval is outstanding.
constexpr const char* waiting = "1";

void Approve(const char* type, int number, int modifyNumber)
{
    TInBatchInstrAPP request;
    request.header = {.l_instr_count = 1, .c_batch_type = "1"};
    request.approvals << IN_APPROVE{
        .c_approve_class = "1",
        .c_approve_type = type,
        .l_daily_instruction_no = number,
        .l_index_daily_modify = modifyNumber,
        .c_schema_no = "0",
        .c_approve_operate = "1",
        .l_operator_id = vxGetOperatorNo(),
    };
    BatchInstrApprove_bch(request);
}

} // namespace

void ApproveAutomatically(const TBatchOutputDirect& reply)
{
    if (AcceptedCount(reply) == 0 || !GetSysParameterBool(param::AutoApprove))
        return;
    for (const OUT_DAILYRECODE& result : reply.results) {
        // The instruction is live by now: were its placement to fail over this, the dealer would place it twice.
        if (result.l_daily_instruction_no > 0)
            Guarded([&] { DoApprove(result.l_daily_instruction_no, result.l_index_daily_modify); });
    }
}

void DoApprove(int number, int modifyNumber)
{
    const auto states =
        InstrdOpenQuery(Sql(R"(select a.c_risk_approve_status, a.c_flow_approve_status, a.l_direct_instead_operator
                                 from tinstruction a
                                where a.l_daily_instruction_no = {} and a.l_index_daily_modify = {})",
                            number, modifyNumber));
    // Both states are read before anything is sent, so the flow approval does not depend on what
    // the risk approval changes. With both waiting, two requests go out, risk first; with neither,
    // the method ends before logging.
    const bool awaitsRisk = states->String("c_risk_approve_status") == waiting;
    const bool awaitsFlow = states->String("c_flow_approve_status") == waiting;
    if (!awaitsRisk && !awaitsFlow)
        return;

    const TimedLog log;
    vxWriteLog(5, "自动审批DoApprove开始");
    // An unset parameter counts as "0", which leaves the operator's own instructions waiting. This
    // return also skips the closing log line.
    if (GetSysParameter(param::ApproveOwnInstructions, "0") == "0"
        && states->Integer("l_direct_instead_operator") == vxGetOperatorNo())
        return;
    if (awaitsRisk)
        AutoRiskApprove(number, modifyNumber);
    if (awaitsFlow)
        AutoFlowApprove(number, modifyNumber);
    log.Write("自动审批DoApprove结束");
}

void AutoRiskApprove(int number, int modifyNumber)
{
    Approve("1", number, modifyNumber);
}

void AutoFlowApprove(int number, int modifyNumber)
{
    Approve("2", number, modifyNumber);
}

// Failure here means that the call itself failed; only then does Refuse run, and its result is
// returned.
bool BatchInstrApprove_bch(TInBatchInstrAPP& request)
{
    const CallWording wording = {
        .request = "BatchInstrApprove_bch-sPkg:{}",
        .failure = "服务{}调用失败，返回值：{}，耗时{}毫秒",
        .announcesParsing = true,
    };
    return !CallBatchService("bch_InsApprove", request, 1, wording).failed || Refuse("调用指令审批服务失败!");
}

} // namespace placement
