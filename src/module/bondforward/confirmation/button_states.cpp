/*
 * Derives which operations the screen offers from the rows and flags that its lists show. Without
 * an instruction, or in history, none is offered; otherwise the instruction's status decides
 * first, and the deal, its date and the review records narrow the choice.
 */
#include "module/bondforward/confirmation/button_states.h"

#include "module/instruction/trading/codes.h"
#include "platform/base/text.h"

namespace bondforward {

ButtonStates ButtonsFor(const ListState& lists)
{
    if (!lists.instruction || lists.history)
        return {};

    const QString status = lists.instruction.String("c_instruction_status");
    const bool latestVersion = IsOneOf(status, {InstrStatus::Pending, InstrStatus::Cancelled});
    // A modified instruction cannot be rolled back itself, but its reviews still can, and so can
    // its deals dated on the business date or later.
    const bool rollsBack = latestVersion || status == InstrStatus::Modified;
    return {
        .setDone = IsNearlyDone(lists.instruction, lists.threshold),
        .rollBackInstruction = latestVersion && (lists.deal || lists.hasReviewRecords),
        .rollBackDeals = rollsBack && lists.deal && lists.deal.Integer("l_date") >= lists.businessDate,
        .rollBackReviews = rollsBack && lists.hasReviewRecords,
        .sendCashTransfer =
            latestVersion && IsOneOf(lists.deal.String("c_cash_status"), {CashStatus::Due, CashStatus::Partial}),
        .pass = status == InstrStatus::Pending,
        .reject = true,
    };
}

// The percentage is rounded to two decimals before it is compared, and must exceed the threshold:
// with a threshold of 90, 90.004 becomes 90.00 and does not count.
bool IsNearlyDone(const Record& instruction, double threshold)
{
    return instruction.String("c_instruction_status") == InstrStatus::Pending
           && instruction.String("c_deal_execute_status") == ExecuteStatus::Partial
           && FMoreThan(RoundToex(instruction.Number("en_complete_percent"), -2), threshold);
}

} // namespace bondforward
