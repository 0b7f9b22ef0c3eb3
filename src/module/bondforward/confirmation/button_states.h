#pragma once

#include "platform/data/record.h"

namespace bondforward {

/// The deal list's c_cash_status, over all of a deal's settlements.
namespace CashStatus {
constexpr const char* NotDue = "0";
constexpr const char* Partial = "-1";
constexpr const char* Due = "1";
constexpr const char* Generated = "2";
} // namespace CashStatus

/// What the screen's lists show at the moment.
struct ListState
{
    Record instruction; ///< the current ones, if any
    Record deal;
    bool hasReviewRecords = false;
    bool history = false;
    int businessDate = 0;
    double threshold = 0; ///< percent
};

/// Which operations are offered.
struct ButtonStates
{
    bool setDone = false;
    bool rollBackInstruction = false;
    bool rollBackDeals = false;
    bool rollBackReviews = false;
    bool sendCashTransfer = false;
    bool pass = false;
    bool reject = false;
};

ButtonStates ButtonsFor(const ListState& lists);

/// Whether it is pending, partly dealt, and further along than the threshold.
bool IsNearlyDone(const Record& instruction, double threshold);

} // namespace bondforward
