#pragma once

// The SQL with which an instruction's securities are priced, and their rows in the host's temporary table.

#include "module/instruction/records/instruction_records.h"

#include <QStringList>

#include <optional>
#include <span>

namespace placement {

/// The items, so many at a time as one list in SQL may hold.
QList<QStringList> Portions(const QStringList& items);

/// The select of the fact prices of the rows without a price, and of those that are valued at their face value.
QString TmpStockSql(std::span<const IN_DAILYSTOCK> stocks);

/// The same rows with their limit prices. Both are empty without rows.
QString GetStockSqlForPrice(std::span<const IN_DAILYSTOCK> stocks);

/// The price of a bid for a security that is auctioned by rate or by spread; nothing for any other.
std::optional<double> GetBidFacePrice(const QString& interCode);

/// The same for the first row of an instruction that is a bid.
std::optional<double> BidFacePriceOf(const QString& businClass, std::span<const IN_DAILYSTOCK> stocks);

/// What the auction of the security is decided by; empty when there is none.
QString GetBidTarget(const QString& interCode);

void InsertTmpStocks(int tempNo, const QString& businClass, std::span<const IN_DAILYSTOCK> stocks);

} // namespace placement
