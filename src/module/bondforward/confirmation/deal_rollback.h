#pragma once

#include "module/bondforward/confirmation/reload.h"
#include "platform/data/record.h"

namespace bondforward {

/// Takes booked deals back. The rows are those of today's instruction list and of its deal list.
class DealRollback
{
public:
    /// Where deals are `reviewed`, their review records are rolled back with them.
    explicit DealRollback(bool reviewed) : reviewed(reviewed) {}

    /// All of the instruction's deals, or none.
    Reload ByInstruction(const Record& instruction, const QList<Record>& deals, bool hasReviewRecords) const;

    /// Each on its own; those that cannot be are named in one message.
    Reload ByDeal(const Record& instruction, const QList<Record>& selected) const;

private:
    bool CheckHasDealt(const Record& instruction, bool hasReviewRecords) const;
    bool CheckDealsForInstrRollBack(const QList<Record>& deals, bool hasReviewRecords) const;

    bool reviewed;
};

} // namespace bondforward
