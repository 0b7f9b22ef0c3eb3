#pragma once

// The table tcheckbankrealdeal: confirmations that a second dealer reviews before they are booked. A `review` is a row
// of the review list.

#include "module/bondforward/confirmation/confirm_context.h"
#include "module/instruction/trading/review_notices.h"

namespace bondforward {

/// Whether it can still be passed or rejected.
bool IsOpenReviewStatus(const QString& status);

/// In any version of the instruction.
bool HasOpenReviewRecords(const InstructionKey& key);

/// Also tells the reviewers.
void StoreReviewRecord(const ConfirmContext& context, const DealTerms& terms, int serialNo);

/// As the database has it now.
QString ReadReviewStatus(const Record& review);

/// With the operator as its reviewer.
void SetReviewStatus(const Record& review, const QString& status);

/// Tells the dealer who entered it.
void SendReviewResult(const Record& review, ReviewResult result);

/// False when it has been passed, so that only its deal can be rolled back.
bool RollBackReviewRecord(const Record& review);

/// False when the instruction has a passed record, which stays.
bool RollBackUnpassedReviews(const InstructionKey& key);

// After deals were rolled back.
void RollBackReviewOfDeal(const InstructionKey& key, const Record& deal);
void RollBackAllReviews(const InstructionKey& key);

} // namespace bondforward
