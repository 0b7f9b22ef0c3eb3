#pragma once

#include "platform/data/query.h"

namespace bondforward::quotes {

/// The desk's side of the click-quote market. A reload keeps the list's current row.
class QuoteLists
{
public:
    explicit QuoteLists(QObject* owner);

    TVXQuery vxqryBankConfirm; ///< the quotes that were sent
    TVXQuery vxqryDraft;
    TVXQuery vxqryNoInstr;
    TVXQuery vxqryBankDeal; ///< fills

    QString statuses;   ///< of the sent quotes and of those without instruction, joined by ","
    QString conditions; ///< a condition string, for all four

    void RefreshQuotes();
    void RefreshDrafts(bool keepChecks);
    void RefreshNoInstrQuotes();
    void RefreshDeals();

    /// Moves each list to a row of the instruction, where it has one.
    void FollowInstruction(const Record& instruction);

    /// Moves the quotes and the fills to the current quote without instruction.
    void FollowNoInstrQuote();
};

/// The rows that the dealer has marked, in the order of the list.
QList<Record> MarkedRows(const TVxDataSet& list);

} // namespace bondforward::quotes
