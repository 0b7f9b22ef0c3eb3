#pragma once

#include "workbench/deal_entry/products.h"
#include "workbench/host/deal_entry_hook.h"

namespace workbench {

/// The body of every dealing export. The instruction number is field `numberField` of the call's parameters, and the
/// modify number follows it. Returns 1 when a deal was booked, else 0; never raises.
int OpenDealDialog(const DealProduct& product, const DealEntryCall& call, int numberField);

} // namespace workbench
