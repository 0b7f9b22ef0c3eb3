#pragma once

#include "platform/host/reference_records.h"

#include <QList>

#include <optional>

/// The host's reference data. It is held in memory, so a lookup is cheap enough for every painted cell. The lists
/// are in the order in which they are offered, and know nothing of the operator's rights.
class ReferenceData
{
public:
    virtual ~ReferenceData() = default;

    /// Among the securities that are listed today.
    virtual StockInfo Stock(const QString& interCode) = 0;
    virtual StockInfo Stock(const QString& reportCode, const QString& market) = 0;

    /// Also among those that are no longer listed.
    virtual StockInfo FullStock(const QString& interCode) = 0;
    virtual StockInfo FullStock(const QString& reportCode, const QString& market) = 0;

    virtual StockTypeInfo StockType(const QString& market, const QString& stockType) = 0;
    virtual BondTradingInfo BondTrading(const QString& interCode, int settlement) = 0;
    virtual MarketInfo Market(const QString& market) = 0;
    virtual FundInfo Fund(int id) = 0;
    virtual AssetInfo Asset(int id) = 0;
    virtual CombiInfo Combi(int id) = 0;
    virtual OperatorInfo Operator(int number) = 0;
    virtual TradeRivalInfo TradeRival(int id) = 0;
    virtual StockHolderInfo StockHolder(const QString& code, const QString& market) = 0;
    virtual SeatInfo Seat(const QString& code, const QString& market) = 0;
    virtual BusinFlagInfo BusinFlag(int flag) = 0;
    virtual CurrencyInfo Currency(const QString& code) = 0;
    virtual EntrustDirectionInfo EntrustDirection(const QString& market, const QString& direction) = 0;

    virtual QList<StockInfo> Stocks() = 0;
    virtual QList<FundInfo> Funds() = 0;
    virtual QList<AssetInfo> Assets() = 0;
    virtual QList<CombiInfo> Combis() = 0;
    virtual QList<OperatorInfo> Operators() = 0;
    virtual QList<TradeRivalInfo> TradeRivals() = 0;
    virtual QList<IssuerInfo> Issuers() = 0;
    virtual QList<StockHolderInfo> StockHolders() = 0;
    virtual QList<SeatInfo> Seats() = 0;
    virtual QList<EntrustDirectionInfo> EntrustDirections() = 0;
    virtual QList<DictionaryEntry> Dictionary(int dictionary) = 0;

    // The host's rules over these data; see the functions below.
    virtual double PriceStep(const QString& market, const QString& stockType, double price, int interval,
                             const QString& intervalCode) = 0;
    virtual BusinessDealConfig DealConfig(const QString& interCode, const QString& direction,
                                          const QString& settleSpeed) = 0;
    virtual std::optional<QString> TradeRefusal(int combiId, const QString& code, const QString& direction,
                                                const QString& businClass) = 0;
    virtual std::optional<FareDetail> Fares(const TFareYH& deal) = 0;
};

/// The host's own, for its lists: `Reference().Funds()`.
ReferenceData& Reference();

StockInfo StockInfoA(const QString& interCode);
StockInfo StockInfoB(const QString& reportCode, const QString& market);

/// Also finds a security that is no longer listed.
StockInfo FullStockInfo(const QString& interCode);
StockInfo FullStockInfo(const QString& reportCode, const QString& market);

StockTypeInfo StockTypeA(const QString& market, const QString& stockType);
BondTradingInfo BondTradingParams(const QString& interCode, int settlement);
MarketInfo MarketA(const QString& market);
FundInfo FundInfoA(int fundId);
AssetInfo AssetA(int assetId);
CombiInfo CombiA(int combiId);
OperatorInfo OperatorA(int operatorNo);
TradeRivalInfo TradeRivalA(int rivalId);
StockHolderInfo StockHolderA(const QString& code, const QString& market);
SeatInfo SeatA(const QString& code, const QString& market);
BusinFlagInfo BusinFlagA(int flag);
CurrencyInfo CurrencyInfoA(const QString& code);
EntrustDirectionInfo EntrustDirectionA(const QString& market, const QString& direction);

/// A dictionary's entries, in their order.
QList<DictionaryEntry> Dictionary(int dictionary);

/// The text of one entry; empty for an unknown code.
QString DictionaryA(int dictionary, const QString& code);

QString vxGetFundName(int fundId);
QString vxGetCombiName(int combiId);
QString vxGetOperatorName(int operatorNo);

/// The id of the portfolio's asset unit.
int vxGetCombiAsset(int combiId);

/// What stands in for a seat and for an account on a market that has none.
QString GetVirtualSeat(const QString& market);
QString GetVirtualStockHolder(const QString& market);

/// The price step that holds at this price; 0 when none is known.
double PriceInterval(const QString& market, const QString& stockType, double price, int interval,
                     const QString& intervalCode);
double PriceInterval(const QString& interCode, double price);

/// `settleSpeed` is a number of days, or "N" for any later day.
BusinessDealConfig GetBusinessDealConfig(const QString& interCode, const QString& direction,
                                         const QString& settleSpeed);

/// Why the portfolio may not trade the security, given by its internal or its report code; nothing when it may.
std::optional<QString> CheckCombiStockValid(int combiId, const QString& code, const QString& direction,
                                            const QString& businClass);

/// The fees of an interbank deal; nothing when they cannot be worked out.
std::optional<FareDetail> GetYHFareDetail(const TFareYH& deal);
