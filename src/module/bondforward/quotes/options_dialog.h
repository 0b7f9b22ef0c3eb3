#pragma once

#include "module/bondforward/quotes/colours.h"

namespace bondforward::quotes {

/// Lets the operator set that screen's quote options; true when he stored them.
bool ShowBankTradeParamSetYsp(ScreenKind kind);

} // namespace bondforward::quotes
