#pragma once

#include "platform/data/data_set.h"

#include <QStringList>

namespace realdeal {

struct Product;

struct TBankRealPub
{
    /// Goes to the row with these keys or, when it is gone, to the first. Without keys it does not move.
    static bool LocateByKeyFields(TVxDataSet& dataSet, const TKeyFields& keys);
};

/// Where a run learns a deal's present state.
class TBankRealBase
{
public:
    std::function<QString(const Record& deal)> OnGetStatus;
    std::function<QString(const Record& deal)> OnGetCancelFlag; ///< asked of bond forwards only
};

/// Asks the server to match each deal that is waiting for it. The caller holds the deals' lock.
class TAutoMatch : public TBankRealBase
{
public:
    QList<Record> deals;

    /// After every match, so that the getters answer with the server's new state.
    std::function<void()> RereadLastState;

    // Both give the number of deals matched, and a line "deal number|date|direction|reason" for each of the others and
    // for a matched deal whose state could not be read again.
    int RunCDBAutoMatch(QStringList& lines) const;
    int RunOptionAutoMatch(QStringList& lines) const;

private:
    struct Rules;

    int Run(const Rules& rules, QStringList& lines) const;

    /// Why the deal is not sent, which may be an empty text; nothing when it is.
    std::optional<QString> FilterReason(const Rules& rules, const Record& deal) const;

    /// The server's refusal; nothing when it has matched the deal.
    static std::optional<QString> Send(const Rules& rules, const Record& deal);
};

} // namespace realdeal
