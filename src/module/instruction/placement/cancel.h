#pragma once

#include "module/instruction/placement/batch.h"
#include "module/instruction/placement/service_call.h"
#include "module/instruction/placement/summary.h"

namespace placement {

BatchReply CallCancelService(const QList<IN_DAILYCANCEL>& cancels);

/// An Outcome: Partly stands for a warning.
int CancelInstruction(IN_DAILYCANCEL& cancel, OUT_DAILYCANCEL& output);

/// Cancels them all in one request and begins the summary with what came of it. An Outcome.
int BatchInstrDirect_bch_Cancel(const TBatchInstrDirect& batch, Summary& summary);

} // namespace placement
