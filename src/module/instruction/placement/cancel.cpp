/*
 * Cancels daily instructions through one batch service and turns its reply into an Outcome. The
 * single and the batch cancellation both build IN_DAILYCANCEL entries and send them through
 * CallCancelService. Both look at the reply's ErrCode first, which stands for a failure of the
 * whole request, and then at its counts. The single one reports through its output structure, the
 * batch through a Summary.
 */
#include "module/instruction/placement/cancel.h"

#include "platform/base/text.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"

#include <algorithm>

namespace placement {
namespace {

void AddRows(Summary& summary, const TBatchInstrDirect& batch, const QList<OUT_DAILYRECODE>& results,
             const QString& heading)
{
    for (const OUT_DAILYRECODE& result : results) {
        // An instruction is identified by its daily number together with its modification index,
        // since the number alone does not tell two modifications apart.
        const auto found = std::ranges::find_if(batch, [&](const TInstrDirect& each) {
            return each.header->l_daily_instruction_no == result.l_daily_instruction_no
                   && each.header->l_index_daily_modify == result.l_index_daily_modify;
        });
        const bool known = found != batch.end();
        // A result without a match in the batch still gets its row, with the fund and portfolio
        // that the service itself named.
        summary.AddRow(known ? found->header->l_fund_id : result.l_fund_id,
                       CombiA(known ? found->header->l_basecombi_id : result.l_combi_id).name,
                       Text("指令号：{},修改号：{}{}\r\n[{}]{}", result.l_daily_instruction_no,
                            result.l_index_daily_modify, heading, result.l_service_code, result.vc_service_msg));
    }
}

} // namespace

BatchReply CallCancelService(const QList<IN_DAILYCANCEL>& cancels)
{
    TInBatchInstrCancel request;
    // The count is taken from the list that is sent, so the two cannot differ.
    request.header = {.l_instr_count = int(cancels.size()), .c_batch_type = "1"};
    request.cancels = cancels;
    return CallBatchService("bch_dlycncl", request, 1, {.request = "撤销服务调用开始，传入串：{}", .parsedLevel = 5});
}

int CancelInstruction(IN_DAILYCANCEL& cancel, OUT_DAILYCANCEL& output)
{
    cancel.l_cancel_operator = vxGetOperatorNo();
    const TBatchOutputDirect reply = CallCancelService({cancel}).output;
    if (reply.header.ErrCode != 0) {
        output.ErrCode = reply.header.ErrCode;
        output.ErrMsg = reply.header.ErrMsg;
        return Outcome::Failed;
    }
    // An empty result list yields this substitute, so the caller gets code -1 and a text instead
    // of blank fields.
    const OUT_DAILYRECODE result = reply.results.value(0, {.l_service_code = -1, .vc_service_msg = noResultText});
    output.ErrCode = result.l_service_code;
    output.ErrMsg = result.vc_service_msg;
    // One cancellation was sent, so a count of 1 speaks for it. Without a success or a warning it
    // has failed.
    if (reply.header.l_succes_count == 1)
        return Outcome::Done;
    return reply.header.l_warn_count == 1 ? Outcome::Partly : Outcome::Failed;
}

int BatchInstrDirect_bch_Cancel(const TBatchInstrDirect& batch, Summary& summary)
{
    vxWriteLog(5, "批量指令下达函数 BatchInstrDirect_bch_Cancel 开始");
    QList<IN_DAILYCANCEL> cancels;
    for (const TInstrDirect& instruction : batch) {
        const IN_DIRECT& header = *instruction.header;
        cancels << IN_DAILYCANCEL{header.l_daily_instruction_no, header.l_index_daily_modify, vxGetOperatorNo(),
                                  header.c_trade_reason};
    }
    const TBatchOutputDirect reply = CallCancelService(cancels).output;
    if (reply.header.ErrCode != 0) {
        summary.message = reply.header.ErrMsg;
        return Outcome::Failed;
    }
    // Full success needs no rows; the message alone tells it.
    if (reply.header.l_succes_count == batch.size()) {
        summary.message = Text("撤销指令全部成功，共 {} 条指令\r\n", batch.size());
        return Outcome::Done;
    }

    // The rows are added before the count is tested, so a batch that failed completely also shows
    // the reason for each reported instruction. Of 5 instructions, 3 successes, 1 warning and 1
    // failure give two rows and Partly.
    AddRows(summary, batch, reply.warnings, "警告信息");
    AddRows(summary, batch, reply.failures, "指令撤销失败");
    if (AcceptedCount(reply) == 0) {
        summary.message = Text("撤销指令全部失败，共 {} 条指令\r\n", batch.size());
        return Outcome::Failed;
    }
    summary.message = Text("撤销指令部分成功\r\n\r\n其中成功 {} 条指令，\r\n警告 {} 条指令,失败 {} 条指令。\r\n",
                           reply.header.l_succes_count, reply.header.l_warn_count, reply.header.l_failed_count);
    return Outcome::Partly;
}

} // namespace placement
