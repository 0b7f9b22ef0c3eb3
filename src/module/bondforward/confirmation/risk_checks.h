#pragma once

#include "module/bondforward/confirmation/confirm_context.h"

namespace bondforward {

/// Tries the deal against risk control, writing nothing. The library shows its own findings.
bool TrialRiskCheck(const ConfirmContext& context, const DealTerms& terms);

/// Asks whether to go on when the deal needs more cash or position than is available; false only on "no". In a list
/// of past days nothing counts as available.
bool CheckAvailable(const ConfirmContext& context, const DealTerms& terms, bool history);

} // namespace bondforward
