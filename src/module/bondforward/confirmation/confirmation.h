#pragma once

#include "module/bondforward/confirmation/confirm_context.h"
#include "module/bondforward/confirmation/screen_options.h"

namespace bondforward {

/// Whether a deal can be confirmed against this row of today's instruction list.
bool CanConfirm(const Record& instruction);

enum class Confirmed {
    Refused,      ///< nothing was sent, and the dealer may correct his entry
    PriceRefused, ///< the same, because of the price
    Failed,       ///< the server did not book it
    Done,         ///< booked, or stored for review
};

/// The button "确认": checks the deal against the instruction that was taken, which must still be the `selected` row.
Confirmed ConfirmDeal(const Record& selected, const ConfirmContext& context, const DealTerms& terms,
                      const ScreenOptions& options);

} // namespace bondforward
