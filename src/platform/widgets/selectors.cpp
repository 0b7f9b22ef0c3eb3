/*
 * Builds the drop list of each selector when LoadEntries() is called, from the host's reference
 * data, a dictionary or a query. The limits are read during that call, so a changed limit takes
 * effect with the next load. Most lists go through a shared helper that turns records into entries
 * and keeps the order of the source. The stock code selector also translates its selection between
 * two kinds of code, over the same limited stocks that it offers.
 */
#include "platform/widgets/selectors.h"

#include "platform/base/text.h"
#include "platform/host/database.h"
#include "platform/host/reference.h"

namespace {

using Entry = TVxSearchCombox::Entry;

constexpr int investTypeDictionary = 40351;

// An empty limit is answered here and lets any value through, even an empty one; vxposex sees only
// limits that hold something.
bool Within(const QString& limit, const QString& value)
{
    return limit.isEmpty() || vxposex(value, limit);
}

// One market within the limit is enough: a combi with "1,5" passes the limit "5" through its
// second market. A combi that names no market, "" or ",", passes any limit.
bool TradesOn(const CombiInfo& combi, const QString& marketLimit)
{
    const QStringList markets = combi.markets.split(u',', Qt::SkipEmptyParts);
    return markets.isEmpty()
           || std::ranges::any_of(markets, [&](const QString& market) { return Within(marketLimit, market); });
}

// A set, because the callers ask it once for each record.
QSet<int> AsSet(const QList<int>& ids)
{
    return {ids.begin(), ids.end()};
}

/// The entries of the records that have a number for a key, and are wanted.
template <class Info, class Wanted>
QList<Entry> ById(const QList<Info>& records, Wanted wanted)
{
    QList<Entry> entries;
    for (const Info& record : records)
        if (wanted(record))
            entries << Entry{ToText(record.id), record.name, record.code};
    return entries;
}

// Here the code itself is the key, and no record is left out.
template <class Info>
QList<Entry> ByCode(const QList<Info>& records)
{
    QList<Entry> entries;
    for (const Info& record : records)
        entries << Entry{record.code, record.name};
    return entries;
}

QList<Entry> DictionaryEntries(int dictionary)
{
    QList<Entry> entries;
    for (const DictionaryEntry& entry : Dictionary(dictionary))
        entries << Entry{entry.code, entry.text};
    return entries;
}

// Columns count by position, not by name: the first is the key, the second the name. A query with
// a single column gives entries with an empty name, and one without rows an empty list.
QList<Entry> SelectedEntries(const QString& sql)
{
    const Rows rows = SelectRows(sql);
    QList<Entry> entries;
    for (int row = 0; row < rows.Count(); ++row)
        entries << Entry{rows.At(row, 0).AsString(), rows.ColumnCount() > 1 ? rows.At(row, 1).AsString() : QString()};
    return entries;
}

// A stock has to pass both limits. The list offered and both translations start from here, so a
// code outside the limits is neither offered nor translated.
QList<StockInfo> StocksOf(const TStockCodeCombox& box)
{
    QList<StockInfo> stocks = Reference().Stocks();
    stocks.removeIf([&](const StockInfo& stock) {
        return !Within(box.marketLimit, stock.market) || !Within(box.stockTypeLimit, stock.stockType);
    });
    return stocks;
}

/// A list of one kind of code as a list of another.
QString Translate(const QList<StockInfo>& stocks, const QString& codes, QString StockInfo::*from,
                  QString StockInfo::*to)
{
    // A code that no stock has is dropped, so the result can be shorter than the input and must
    // not be matched to it by position. Where several stocks share a code, the first one counts.
    QStringList translated;
    for (const QString& code : codes.split(u',', Qt::SkipEmptyParts))
        if (const auto stock = std::ranges::find(stocks, code, from); stock != stocks.end())
            translated << (*stock).*to;
    return translated.join(u',');
}

} // namespace

QList<Entry> TFundCombox::LoadEntries() const
{
    const QSet<int> permitted = AsSet(vxGetFundList(rightKinds));
    // A fund has no markets of its own: it passes the market limit through any one of its combis.
    // A fund without combis is therefore listed only while the limit is empty.
    QSet<int> trading;
    for (const CombiInfo& combi : Reference().Combis())
        if (TradesOn(combi, marketLimit))
            trading << combi.fundId;
    return ById(Reference().Funds(), [&](const FundInfo& fund) {
        return !fund.cancelled && permitted.contains(fund.id) && (marketLimit.isEmpty() || trading.contains(fund.id));
    });
}

QList<Entry> TCombiCombox::LoadEntries() const
{
    // Rights, fund, market and expiry all have to agree. The fund id is compared as text, so
    // fundIds must hold ids in the form that ToText gives them.
    const QSet<int> permitted = AsSet(vxGetFundCombiList(rightKinds));
    return ById(Reference().Combis(), [&](const CombiInfo& combi) {
        return (includeExpired || !combi.expired) && permitted.contains(combi.id)
               && Within(fundIds, ToText(combi.fundId)) && TradesOn(combi, marketLimit);
    });
}

QList<Entry> TAssetCombox::LoadEntries() const
{
    const QSet<int> permitted = AsSet(vxGetFundAssetUnitList(rightKinds));
    return ById(Reference().Assets(), [&](const AssetInfo& asset) {
        return permitted.contains(asset.id) && Within(fundIds, ToText(asset.fundId));
    });
}

QList<Entry> TTradeRivalCombox::LoadEntries() const
{
    // marketType is compared as a whole, not searched as a list like the limits of the other
    // selectors.
    return ById(Reference().TradeRivals(), [this](const TradeRivalInfo& rival) {
        return rival.valid && !(outsideOnly && rival.inside)
               && (marketType.isEmpty() || rival.marketType == marketType);
    });
}

QList<Entry> TIssuerCombox::LoadEntries() const
{
    QList<Entry> issuers;
    for (const IssuerInfo& issuer : Reference().Issuers())
        issuers << Entry{ToText(issuer.id), issuer.name};
    return issuers;
}

QList<Entry> TSeatCombox::LoadEntries() const
{
    return ByCode(Reference().Seats());
}

QList<Entry> TStockHolderCombox::LoadEntries() const
{
    return ByCode(Reference().StockHolders());
}

QString TStockCodeCombox::InterCodes() const
{
    return Translate(StocksOf(*this), GetID(), &StockInfo::reportCode, &StockInfo::interCode);
}

void TStockCodeCombox::SetInterCodes(const QString& interCodes)
{
    // Codes without a stock within the limits are lost on the way; when none is left, SetID gets
    // an empty string.
    SetID(Translate(StocksOf(*this), interCodes, &StockInfo::interCode, &StockInfo::reportCode));
}

QList<Entry> TStockCodeCombox::LoadEntries() const
{
    QList<Entry> stocks;
    for (const StockInfo& stock : StocksOf(*this))
        stocks << Entry{stock.reportCode, stock.name};
    return stocks;
}

QList<Entry> TDictionaryCombox::LoadEntries() const
{
    // A query takes precedence over the dictionary number. codeLimit applies to the entries of
    // either source.
    QList<Entry> codes = sql.isEmpty() ? DictionaryEntries(dictionary) : SelectedEntries(sql);
    codes.removeIf([&](const Entry& entry) { return !Within(codeLimit, entry.key); });
    return codes;
}

QList<Entry> TInvestTypeCombox::LoadEntries() const
{
    return DictionaryEntries(investTypeDictionary);
}

QList<Entry> TEntrustDirectionCombox::LoadEntries() const
{
    QList<Entry> directions;
    for (const EntrustDirectionInfo& info : Reference().EntrustDirections())
        if (Within(market, info.market) && Within(directionLimit, info.direction))
            directions << Entry{info.direction, info.name};
    return directions;
}
