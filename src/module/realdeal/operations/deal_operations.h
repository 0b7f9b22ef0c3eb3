#pragma once

#include "module/realdeal/operations/deal_lock.h"

#include <optional>

namespace realdeal {

/// Lets the dealer pick the instruction for a deal, which is matched to `present` now; nothing when he cancels.
using ChooseInstruction = std::function<std::optional<MatchChoice>(const Record& deal, const MatchTarget& present)>;

/// One operation on some rows of a deal list, which are locked from its construction to its end. What becomes of a
/// single deal is told in message boxes; of several, in Lines(). A deal that is refused never stops the others.
///
///     if (DealOperation operation(BondForward(), selected); operation.Locked())
///         booked = operation.DoDealProcess();
class DealOperation
{
public:
    DealOperation(const Product& product, const QList<Record>& deals);

    /// Without the lock, none of the operations may be called.
    bool Locked() const { return lock.Held(); }

    // Each gives the number of deals on which it succeeded.
    int DoDealProcess();
    int DealBack();
    int DoMatchBack();

    /// Always reports in Lines().
    int AutoMatch();

    /// Of the first deal. With `bookAtOnce` it is then booked without a further question.
    int DoManualMatch(const ChooseInstruction& choose, bool bookAtOnce);

    const QStringList& Lines() const { return lines; }

private:
    /// How something reads in a box, and in a line.
    struct Wording
    {
        QString box;
        QString line;
    };
    using Refusal = std::optional<Wording>;

    /// Why the operation log lacks the entry of what was done, in the words that tell the dealer.
    using LogFailure = std::optional<QString>;

    struct Logged
    {
        bool done = false;
        LogFailure logFailure;
    };

    int ForEachDeal(Refusal (DealOperation::*refusalOf)(const Record&) const,
                    bool (DealOperation::*step)(const Record&));

    Refusal BookingRefusal(const Record& deal) const;
    Refusal RollBackRefusal(const Record& deal) const;
    Refusal MatchBackRefusal(const Record& deal) const;
    Refusal UndoRefusal(const Record& deal, DealState needed, const Wording& otherState) const;
    std::optional<QString> MatchRefusal(const Record& deal) const;

    bool FitsInstruction(const Record& deal);
    bool Book(const Record& deal);
    bool RollBack(const Record& deal);
    bool Unmatch(const Record& deal);
    bool DoMatchRollBack(const Record& deal) const;
    bool AcceptsChoice(const Record& deal, const MatchChoice& choice, bool bookAtOnce) const;
    bool CheckBankPartyID(int fundId, const QString& dealNo) const;
    Logged WriteMatch(const Record& deal, const MatchChoice& choice) const;

    /// Raises when the deal is not changed.
    void Update(const Record& deal, const QString& assignments, const QString& logPrefix) const;

    bool IsBatch() const { return deals.size() > 1; }
    DealState StateOf(const Record& deal) const { return product.StateOf(lock.GetLastStatus(deal)); }
    /// What the server did comes first; a failed entry in the operation log is told beside it.
    void Tell(const Record& deal, const Wording& wording, bool stop = false, const LogFailure& logFailure = {});
    static void TellLogFailure(const LogFailure& logFailure);

    /// Written once the operation has been done or refused, which its own failure changes nothing of.
    [[nodiscard]] LogFailure LogOperation(const QString& operation, bool succeeded, const QString& detail) const;
    QString DealDetail(const Record& deal) const;
    QString UndoDetail(const Record& deal) const;

    const Product& product;
    const QList<Record> deals;
    DealLock lock;
    QStringList lines;
    std::optional<bool> mayExceed; ///< decided at the first deal that exceeds its instruction, for all of them
};

} // namespace realdeal
