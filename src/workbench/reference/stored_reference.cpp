/*
 * Answers reference questions from the cached tables and derives a few trading rules from them.
 * Most methods are a lookup by key or a full list, and the key's parts must come in the order in
 * which the table was set up. The rules for price steps, deal checks, refusals and fares go
 * through those same lookups, so they see the same cached state. After Forget, the next question
 * starts from new tables.
 */
#include "workbench/reference/stored_reference.h"

#include "platform/base/numbers.h"

namespace workbench {
namespace {

// The demo desk's fees, as parts of the contract value.
constexpr double serviceFeeRate = 0.00001;
constexpr double handlingFeeRate = 0.0000025;

} // namespace

void StoredReference::Forget()
{
    // Assigning a newly constructed set replaces every table at once, so no old table is left
    // beside a new one.
    tables = {};
}

StockInfo StoredReference::Stock(const QString& interCode)
{
    return tables.stocks.Find(interCode);
}

StockInfo StoredReference::Stock(const QString& reportCode, const QString& market)
{
    return tables.stocksByCode.Find(reportCode, market);
}

StockInfo StoredReference::FullStock(const QString& interCode)
{
    // A listed stock wins; the former ones are searched only when the first lookup comes back
    // empty.
    const StockInfo listed = Stock(interCode);
    return listed ? listed : tables.formerStocks.Find(interCode);
}

StockInfo StoredReference::FullStock(const QString& reportCode, const QString& market)
{
    const StockInfo listed = Stock(reportCode, market);
    return listed ? listed : tables.formerStocksByCode.Find(reportCode, market);
}

StockTypeInfo StoredReference::StockType(const QString& market, const QString& stockType)
{
    return tables.stockTypes.Find(market, stockType);
}

BondTradingInfo StoredReference::BondTrading(const QString& interCode, int settlement)
{
    return tables.bondTrading.Find(interCode, settlement);
}

MarketInfo StoredReference::Market(const QString& market)
{
    return tables.markets.Find(market);
}

FundInfo StoredReference::Fund(int id)
{
    return tables.funds.Find(id);
}

AssetInfo StoredReference::Asset(int id)
{
    return tables.assets.Find(id);
}

CombiInfo StoredReference::Combi(int id)
{
    return tables.combis.Find(id);
}

OperatorInfo StoredReference::Operator(int number)
{
    return tables.operators.Find(number);
}

TradeRivalInfo StoredReference::TradeRival(int id)
{
    return tables.rivals.Find(id);
}

StockHolderInfo StoredReference::StockHolder(const QString& code, const QString& market)
{
    // The table is keyed by market first, so the arguments change places here. Both are texts, and
    // the compiler would not notice a mix-up.
    return tables.stockHolders.Find(market, code);
}

SeatInfo StoredReference::Seat(const QString& code, const QString& market)
{
    return tables.seats.Find(market, code);
}

BusinFlagInfo StoredReference::BusinFlag(int flag)
{
    return tables.businFlags.Find(flag);
}

CurrencyInfo StoredReference::Currency(const QString& code)
{
    return tables.currencies.Find(code);
}

EntrustDirectionInfo StoredReference::EntrustDirection(const QString& market, const QString& direction)
{
    return tables.directions.Find(market, direction);
}

QList<StockInfo> StoredReference::Stocks()
{
    return tables.stocks.All();
}

QList<FundInfo> StoredReference::Funds()
{
    return tables.funds.All();
}

QList<AssetInfo> StoredReference::Assets()
{
    return tables.assets.All();
}

QList<CombiInfo> StoredReference::Combis()
{
    return tables.combis.All();
}

QList<OperatorInfo> StoredReference::Operators()
{
    return tables.operators.All();
}

QList<TradeRivalInfo> StoredReference::TradeRivals()
{
    return tables.rivals.All();
}

QList<IssuerInfo> StoredReference::Issuers()
{
    return tables.issuers.All();
}

QList<StockHolderInfo> StoredReference::StockHolders()
{
    return tables.stockHolders.All();
}

QList<SeatInfo> StoredReference::Seats()
{
    return tables.seats.All();
}

QList<EntrustDirectionInfo> StoredReference::EntrustDirections()
{
    return tables.directions.All();
}

QList<DictionaryEntry> StoredReference::Dictionary(int dictionary)
{
    // A dictionary number stands for a group of entries, hence FindAll and not Find.
    return tables.dictionaries.FindAll(dictionary);
}

// Here a type of security has one step at every price.
double StoredReference::PriceStep(const QString& market, const QString& stockType, double, int, const QString&)
{
    return StockType(market, stockType).priceStep;
}

BusinessDealConfig StoredReference::DealConfig(const QString& interCode, const QString& direction,
                                               const QString& settleSpeed)
{
    // Checks are configured per market and direction, so the contract is needed only for its
    // market.
    const BusinessDealConfig stored = tables.dealConfigs.Find(Stock(interCode).market, direction);
    // What is not settled today is checked against what is available when it is.
    const auto control = [&](const QString& type) -> QString {
        // An empty type, as when nothing is configured, is answered with N.
        if (type.isEmpty())
            return "N";
        // Only type 0 depends on the speed: with speed 0 it stays 0, with speed 1 it becomes 1.
        // Other types pass unchanged.
        return type == "0" && settleSpeed != "0" ? "1" : type;
    };
    return {control(stored.cashControlType), control(stored.stockControlType)};
}

std::optional<QString> StoredReference::TradeRefusal(int combiId, const QString& code, const QString&, const QString&)
{
    // The portfolio is checked before the security, so the first obstacle found is the one
    // reported.
    const CombiInfo combi = Combi(combiId);
    if (!combi)
        return Text("组合[{}]不存在", combiId);
    if (combi.expired)
        return Text("组合[{}]已过期，不允许交易", combi.name);

    // The list is held in a local because Stocks() returns it by value; begin and end must come
    // from the same list.
    const QList<StockInfo> stocks = Stocks();
    const auto stock = std::find_if(stocks.begin(), stocks.end(), [&](const StockInfo& each) {
        // The caller may give either the inter code or the report code.
        return each.interCode == code || each.reportCode == code;
    });
    if (stock == stocks.end())
        return Text("证券[{}]不存在", code);
    // An empty market list means no restriction.
    if (!combi.markets.isEmpty() && !vxposex(stock->market, combi.markets))
        return Text("组合[{}]不允许在{}市场交易", combi.name, Market(stock->market).name);
    return std::nullopt;
}

std::optional<FareDetail> StoredReference::Fares(const TFareYH& deal)
{
    // Fares are given only for a known fund and a listed stock; a former stock gets none.
    if (!Fund(deal.fundId) || !Stock(deal.interCode))
        return std::nullopt;
    // Each fee is rounded to cents by itself. A contract value of 1,000,000 gives 10.00 and 2.50.
    return FareDetail{RoundExA(deal.contractValue * serviceFeeRate, 2),
                      RoundExA(deal.contractValue * handlingFeeRate, 2)};
}

} // namespace workbench
