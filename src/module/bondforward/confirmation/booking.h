#pragma once

#include "module/bondforward/confirmation/confirm_context.h"
#include "module/bondforward/confirmation/screen_options.h"

#include <functional>

namespace bondforward {

/// A deal that has passed its checks.
struct Booking
{
    ConfirmContext context;
    DealTerms terms;
    int operatorNo = 0;
    QString failure; ///< what the dealer is told before the server's reply

    /// Hears whether it was booked, before the dealer does.
    std::function<void(bool booked)> onOutcome;
};

/// Has the server book it and tells the dealer; then hands it to cash transfer and completes the instruction where
/// those are due. False when it was not booked.
bool CDBTradeSingleDeal(const Booking& booking, const ScreenOptions& options);

/// The button "生成划款指令"; true when an instruction went out.
bool SendCashTransfer(const Record& instruction, const Record& deal);

} // namespace bondforward
