/*
 * Declares the source of reference data that the host asks through the ReferenceData interface.
 * The methods share one set of tables, filled on demand, so even a plain lookup can change the
 * object's state. Records are returned by value and stay usable after Forget, but they do not
 * follow later changes.
 */
#pragma once

#include "platform/host/reference.h"
#include "workbench/reference/reference_tables.h"

namespace workbench {

/// The reference tables of the database, each read once, when it is first needed. For the user-interface thread.
class StoredReference : public ReferenceData
{
public:
    /// Drops what was read, for when the tables have changed.
    void Forget();

    StockInfo Stock(const QString& interCode) override;
    StockInfo Stock(const QString& reportCode, const QString& market) override;
    // Also finds former stocks, which Stock does not.
    StockInfo FullStock(const QString& interCode) override;
    StockInfo FullStock(const QString& reportCode, const QString& market) override;
    StockTypeInfo StockType(const QString& market, const QString& stockType) override;
    BondTradingInfo BondTrading(const QString& interCode, int settlement) override;
    MarketInfo Market(const QString& market) override;
    FundInfo Fund(int id) override;
    AssetInfo Asset(int id) override;
    CombiInfo Combi(int id) override;
    OperatorInfo Operator(int number) override;
    TradeRivalInfo TradeRival(int id) override;
    // Takes the code before the market, as Seat does, unlike StockType and EntrustDirection.
    StockHolderInfo StockHolder(const QString& code, const QString& market) override;
    SeatInfo Seat(const QString& code, const QString& market) override;
    BusinFlagInfo BusinFlag(int flag) override;
    CurrencyInfo Currency(const QString& code) override;
    EntrustDirectionInfo EntrustDirection(const QString& market, const QString& direction) override;
    QList<StockInfo> Stocks() override;
    QList<FundInfo> Funds() override;
    QList<AssetInfo> Assets() override;
    QList<CombiInfo> Combis() override;
    QList<OperatorInfo> Operators() override;
    QList<TradeRivalInfo> TradeRivals() override;
    QList<IssuerInfo> Issuers() override;
    QList<StockHolderInfo> StockHolders() override;
    QList<SeatInfo> Seats() override;
    QList<EntrustDirectionInfo> EntrustDirections() override;
    QList<DictionaryEntry> Dictionary(int dictionary) override;
    double PriceStep(const QString& market, const QString& stockType, double price, int interval,
                     const QString& intervalCode) override;
    // Gives the cash control first and the stock control second, adjusted for the settlement
    // speed.
    BusinessDealConfig DealConfig(const QString& interCode, const QString& direction,
                                  const QString& settleSpeed) override;
    // No value means that the trade is allowed; otherwise the text is the reason to show to the
    // user.
    std::optional<QString> TradeRefusal(int combiId, const QString& code, const QString& direction,
                                        const QString& businClass) override;
    // No value when the fund or the stock of the deal is unknown.
    std::optional<FareDetail> Fares(const TFareYH& deal) override;

private:
    // Replaced as a whole by Forget.
    ReferenceTables tables;
};

} // namespace workbench
