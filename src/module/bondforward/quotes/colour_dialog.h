#pragma once

#include "module/bondforward/quotes/colours.h"

namespace bondforward::quotes {

/// Lets the operator choose that screen's colours; true when he stored them.
bool ShowBankTradeColorSet(ScreenKind kind);

} // namespace bondforward::quotes
