#pragma once

#include "module/bondforward/quotes/entry/quote_entry.h"

namespace bondforward::quotes {

/// A quote or draft of the database, and what it is opened for.
struct StoredQuote
{
    int date = 0;
    int serialNo = 0;
    std::optional<EditMode> mode; ///< none to make a new quote like it

    /// Also when it has no share at all.
    bool IsOnInstructions() const;

    void LoadInto(QuoteEntry& entry, bool onInstructions) const;
};

} // namespace bondforward::quotes
