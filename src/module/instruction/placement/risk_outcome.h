#pragma once

// How a refusal by risk control, or by the dealer at its prompt, reads in an output. ErrCode is 0 for all of them.

#include "module/instruction/records/batch_reply.h"

namespace placement {

/// l_warn_code
namespace RiskCode {
constexpr int Cancelled = -2;
constexpr int Forbidden = -1;
constexpr int NotSelected = 1;
constexpr int SystemError = 2;
} // namespace RiskCode

/// The result of the risk-control library's verdict on several records.
namespace Verdict {
constexpr int GoAhead = 0;
constexpr int Stopped = 1;
constexpr int Unreliable = -1;
} // namespace Verdict

constexpr const char* interactionFailedText = "风控交互出错，指令下达失败";

void MarkCancelled(OUT_INSTRUCTION& output);
void MarkInteractionFailed(OUT_INSTRUCTION& output);

/// By the code of a verdict's line; false, and nothing written, when that is no refusal.
bool MarkRefusal(OUT_INSTRUCTION& output, const QString& code, const QString& finding, const QString& operation);

/// Stands in for the risk record of a stored instruction that has none, so that it can be discarded.
IN_RISK RecordOfStored(const OUT_DAILYRECODE& result);

} // namespace placement
