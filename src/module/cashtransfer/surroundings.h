#pragma once

#include "module/cashtransfer/events.h"
#include "platform/data/record.h"

namespace cashtransfer {

/// Raises the generation's events, and the error of one that is not assigned.
class Surroundings
{
public:
    Surroundings(const Events& events, TVXQuery& lookups) : events(events), lookups(lookups) {}

    void Log(int level, const QString& text) const;
    void Open(const QString& sql, TVXQuery& dataSet) const;

    /// The rows of a lookup.
    QList<Record> QueryAll(const QString& sql) const;

    /// Its first row, or no row.
    Record Query(const QString& sql) const;

    /// The same, after logging the SQL behind the label.
    Record Query(const QString& label, const QString& sql, int level = 5) const;

    HolderAndSeat StockHolderAndSeat(const QString& market, const QString& stockholder, const QString& seat) const;
    CombiDescription Combi(int combiId) const;
    StockDescription Stock(const QString& interCode, const QString& businClass) const;
    QString EntrustDirName(const QString& direction, const QString& market) const;
    BusinFlagDescription BusinFlag(int flag) const;
    QString SysParam(int number, const QString& fallback) const;
    bool SendNotice(const QString& type, const QString& subType, const QString& receiver, const QString& text) const;
    ServiceReply CallService(const QString& service, const TvxPackage& request) const;

    const Events& events;
    TVXQuery& lookups;
};

} // namespace cashtransfer
