#pragma once

// Setting an instruction complete, and telling those who placed it.

#include "module/bondforward/confirmation/confirm_context.h"

namespace bondforward {

/// The button "置为完成"; true when the instruction was set complete.
bool SetInstrDone(const ConfirmContext& instruction);

/// Sends the notice when the deal has completed the instruction, or offers to complete one that is nearly done.
void CompleteAfterBooking(const ConfirmContext& instruction);

} // namespace bondforward
