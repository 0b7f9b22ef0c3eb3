#pragma once

// What the entry dialog asks of the server. Each of these tells the dealer the outcome.

#include "module/bondforward/quotes/entry/quote_entry.h"

namespace bondforward::quotes {

enum class QuoteRequest { Send, Save, TryRisk };

/// For a quote that has passed its checks. True when the dialog is done with it, which after a trial it never is.
bool SendQuoteRequest(QuoteEntry& entry, QuoteRequest request);

/// Withdraws a live quote or deletes a draft.
bool WithdrawQuote(int serialNo);

} // namespace bondforward::quotes
