#pragma once

#include "module/swaps/product.h"
#include "platform/host/library.h"

namespace swaps {

/// Hands the instruction to the library, to enter its deal or, when it is dealt, to view it, and waits for the
/// library's dialog. False when nothing was opened. Raises when the library or its function is missing.
bool OpenDealEntry(const DealEntry& entry, const std::optional<Library>& library, const Record& instruction);

} // namespace swaps
