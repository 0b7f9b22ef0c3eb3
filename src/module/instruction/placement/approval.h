#pragma once

// Approving a placed instruction at once, on behalf of the operator who placed it.

#include "module/instruction/records/batch_reply.h"

namespace placement {

/// Where the installation approves automatically, DoApprove for each daily instruction of a reply that accepted any.
void ApproveAutomatically(const TBatchOutputDirect& reply);

/// Sends each approval that the instruction waits for. One's own instruction needs the installation's leave.
void DoApprove(int number, int modifyNumber);

void AutoRiskApprove(int number, int modifyNumber);
void AutoFlowApprove(int number, int modifyNumber);

/// Whether the service answered; the dealer is told when it did not, but not of what it refused.
bool BatchInstrApprove_bch(TInBatchInstrAPP& request);

} // namespace placement
