#pragma once

#include "module/instruction/records/batch_reply.h"

namespace placement {

/// Appends the findings of one more reply to the risk text: an item InsRiskMsg with an entry "inst1", "inst2", ... for
/// each instruction. A reply that cannot be read is logged, leaves the text as it was, and gives false.
bool MergeInsRiskMsg(const QString& reply, const TBatchOutputDirect& parsed, QString& riskText);

} // namespace placement
