/*
 * Translates refusals into the fields of an output, with Mark as the one place that writes them,
 * and builds a substitute risk record from a stored result. The finding goes into the warning
 * text, and a short reason into the error text.
 */
#include "module/instruction/placement/risk_outcome.h"

#include "platform/host/risk_library.h"

namespace placement {
namespace {

void Mark(OUT_INSTRUCTION& output, int code, const QString& warning, const QString& error)
{
    output.l_warn_code = code;
    output.vc_warn_msg = warning;
    output.ErrCode = 0;
    output.ErrMsg = error;
}

} // namespace

void MarkCancelled(OUT_INSTRUCTION& output)
{
    Mark(output, RiskCode::Cancelled, "用户取消", "用户取消");
}

void MarkInteractionFailed(OUT_INSTRUCTION& output)
{
    // Passes the output's own warning text back in, so a finding written earlier is kept.
    Mark(output, RiskCode::SystemError, output.vc_warn_msg, interactionFailedText);
}

bool MarkRefusal(OUT_INSTRUCTION& output, const QString& code, const QString& finding, const QString& operation)
{
    // The operation is used here alone: "指令下达" gives "指令下达触犯风控禁止".
    if (code == risk::line::Forbidden)
        Mark(output, RiskCode::Forbidden, finding, operation + "触犯风控禁止");
    else if (code == risk::line::NotSelected)
        Mark(output, RiskCode::NotSelected, finding, "用户未选中");
    else if (code == risk::line::SystemError)
        Mark(output, RiskCode::SystemError, finding, "系统错误");
    else
        return false;
    return true;
}

IN_RISK RecordOfStored(const OUT_DAILYRECODE& result)
{
    // Carries over the numbers that identify the stored instruction; the other fields keep their
    // defaults.
    return {
        .l_instruction_no = result.l_instruction_no,
        .l_index_modify_instruction = result.l_index_modify_instruction,
        .l_daily_instruction_no = result.l_daily_instruction_no,
        .l_index_daily_modify = result.l_index_daily_modify,
        .l_temp_no = result.l_temp_no,
    };
}

} // namespace placement
