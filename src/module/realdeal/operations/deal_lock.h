#pragma once

#include "module/realdeal/operations/product.h"
#include "platform/host/held_flags.h"

#include <QMap>

#include <memory>

namespace realdeal {

/// Keeps other dealers off some deals for as long as it lives, and knows their state in the database, which the list
/// that they were picked from may no longer show. It takes all of the deals or none.
class DealLock
{
public:
    /// The rows need only their keys. When the lock is not held the dealer has been told why, unless none of the deals
    /// is in the current table.
    DealLock(const Product& product, const QList<Record>& deals);
    ~DealLock();
    Q_DISABLE_COPY_MOVE(DealLock)

    bool Held() const { return held != nullptr; }

    /// Reads the state again, after something changed it. Raises when that fails.
    void Reread();

    QString GetLastStatus(const Record& deal) const { return Last(deal).String(product.statusField); }
    QString GetLastCancelFlag(const Record& deal) const { return Last(deal).String("c_cancel_flag"); }
    QString GetLastSource(const Record& deal) const { return Last(deal).String("c_source"); }
    QString GetLastDirection(const Record& deal) const { return Last(deal).String("c_entrust_direction"); }
    int GetLastInstructionNo(const Record& deal) const { return Last(deal).Integer("l_daily_instruction_no"); }
    int GetLastModifyNo(const Record& deal) const { return Last(deal).Integer("l_index_daily_modify"); }
    int GetLastFundId(const Record& deal) const { return Last(deal).Integer("l_fund_id"); }
    int GetLastCombiId(const Record& deal) const { return Last(deal).Integer("l_basecombi_id"); }

private:
    using Key = std::pair<int, int>;

    bool RefreshLastStatus();
    bool CheckNoLockedDeals() const;
    bool LockRealDeals();
    void UnlockRealDeals();

    Key KeyOf(const Record& deal) const;
    QString AmongKeys(const QList<Key>& keys) const;
    QString FlagUpdate(const QList<Key>& keys, const QString& from, const QString& to) const;

    /// The deal's own row when the database has none.
    Record Last(const Record& deal) const { return lastState.value(KeyOf(deal), deal); }

    const Product& product;
    QString stateSql;
    QMap<Key, Record> lastState;
    std::unique_ptr<HeldFlag> held; ///< while the deals are locked
};

} // namespace realdeal
