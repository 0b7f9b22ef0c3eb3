#include "platform/host/reference.h"

#include "platform/host/host.h"

ReferenceData& Reference()
{
    return *CurrentHost().reference;
}

StockInfo StockInfoA(const QString& interCode)
{
    return Reference().Stock(interCode);
}

StockInfo StockInfoB(const QString& reportCode, const QString& market)
{
    return Reference().Stock(reportCode, market);
}

StockInfo FullStockInfo(const QString& interCode)
{
    return Reference().FullStock(interCode);
}

StockInfo FullStockInfo(const QString& reportCode, const QString& market)
{
    return Reference().FullStock(reportCode, market);
}

StockTypeInfo StockTypeA(const QString& market, const QString& stockType)
{
    return Reference().StockType(market, stockType);
}

BondTradingInfo BondTradingParams(const QString& interCode, int settlement)
{
    return Reference().BondTrading(interCode, settlement);
}

MarketInfo MarketA(const QString& market)
{
    return Reference().Market(market);
}

FundInfo FundInfoA(int fundId)
{
    return Reference().Fund(fundId);
}

AssetInfo AssetA(int assetId)
{
    return Reference().Asset(assetId);
}

CombiInfo CombiA(int combiId)
{
    return Reference().Combi(combiId);
}

OperatorInfo OperatorA(int operatorNo)
{
    return Reference().Operator(operatorNo);
}

TradeRivalInfo TradeRivalA(int rivalId)
{
    return Reference().TradeRival(rivalId);
}

StockHolderInfo StockHolderA(const QString& code, const QString& market)
{
    return Reference().StockHolder(code, market);
}

SeatInfo SeatA(const QString& code, const QString& market)
{
    return Reference().Seat(code, market);
}

BusinFlagInfo BusinFlagA(int flag)
{
    return Reference().BusinFlag(flag);
}

CurrencyInfo CurrencyInfoA(const QString& code)
{
    return Reference().Currency(code);
}

EntrustDirectionInfo EntrustDirectionA(const QString& market, const QString& direction)
{
    return Reference().EntrustDirection(market, direction);
}

QList<DictionaryEntry> Dictionary(int dictionary)
{
    return Reference().Dictionary(dictionary);
}

QString DictionaryA(int dictionary, const QString& code)
{
    const QList<DictionaryEntry> entries = Dictionary(dictionary);
    for (const DictionaryEntry& entry : entries)
        if (entry.code == code)
            return entry.text;
    return {};
}

QString vxGetFundName(int fundId)
{
    return FundInfoA(fundId).name;
}

QString vxGetCombiName(int combiId)
{
    return CombiA(combiId).name;
}

QString vxGetOperatorName(int operatorNo)
{
    return OperatorA(operatorNo).name;
}

int vxGetCombiAsset(int combiId)
{
    return CombiA(combiId).assetId;
}

QString GetVirtualSeat(const QString& market)
{
    return MarketA(market).virtualSeat;
}

QString GetVirtualStockHolder(const QString& market)
{
    return MarketA(market).virtualStockHolder;
}

double PriceInterval(const QString& market, const QString& stockType, double price, int interval,
                     const QString& intervalCode)
{
    return Reference().PriceStep(market, stockType, price, interval, intervalCode);
}

double PriceInterval(const QString& interCode, double price)
{
    const StockInfo stock = StockInfoA(interCode);
    return PriceInterval(stock.market, stock.stockType, price, 0, stock.intervalCode);
}

BusinessDealConfig GetBusinessDealConfig(const QString& interCode, const QString& direction, const QString& settleSpeed)
{
    return Reference().DealConfig(interCode, direction, settleSpeed);
}

std::optional<QString> CheckCombiStockValid(int combiId, const QString& code, const QString& direction,
                                            const QString& businClass)
{
    return Reference().TradeRefusal(combiId, code, direction, businClass);
}

std::optional<FareDetail> GetYHFareDetail(const TFareYH& deal)
{
    return Reference().Fares(deal);
}
