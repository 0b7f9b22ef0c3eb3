/*
 * Keeps the list of watched contracts and shows their price levels in a grid. activeCodes is the
 * accepted list: refreshing and saving use it rather than the selector, whose content reaches it
 * through Load or stockHqExit. Load runs no query, so RefreshMarketDepth has to follow it.
 */
#include "module/bondforward/quotes/market_depth.h"

#include "module/bondforward/quotes/list_sql.h"
#include "module/bondforward/quotes/screen_settings.h"
#include "module/instruction/trading/codes.h"
#include "platform/host/prompts.h"

namespace bondforward::quotes {
namespace {

constexpr int mostActiveBonds = 50;
constexpr int longestSetting = 999;
constexpr int seedFromDepth = 2;

QStringList ChosenCodes(const TStockCodeCombox* selector)
{
    return selector->InterCodes().split(u',', Qt::SkipEmptyParts);
}

} // namespace

MarketDepthPanel::MarketDepthPanel()
{
    setObjectName("pnlHQ");
    setLayout(Column({Row({"活跃债券:", Grow(stockHq)}), Grow(dbgrdCDB)}));
    layout()->setContentsMargins({});

    stockHq->marketLimit = MarketNo::Interbank;
    stockHq->stockTypeLimit = StockType::BondForward;
    stockHq->SetMultiSelect(true);
    // Validation succeeds even for a list that is too long, since stockHqExit has then put the
    // accepted codes back.
    stockHq->OnValidate = [this] { return stockHqExit(), true; };
}

void MarketDepthPanel::Load()
{
    stockHq->SetInterCodes(setting::ActiveBonds.Read());
    activeCodes = ChosenCodes(stockHq);
}

void MarketDepthPanel::Save() const
{
    // A longer text is not written, which leaves the stored setting as it was.
    if (const QString codes = activeCodes.join(u','); codes.size() <= longestSetting)
        setting::ActiveBonds.Write(codes);
}

void MarketDepthPanel::RefreshMarketDepth()
{
    const DisableControls quiet(vxqrycdb);
    // A contract can have several rows, so the level is part of the key.
    const TKeyFields current = GetLocateKey(vxqrycdb, "vc_inter_code;l_level");
    vxqrycdb.Open(MarketDepthSql(activeCodes));
    Locate(vxqrycdb, current);
}

void MarketDepthPanel::LocateBestLevel(const QString& interCode)
{
    vxqrycdb.Locate({{"vc_inter_code", interCode}, {"l_level", 1}});
}

THQInfo MarketDepthPanel::PrepareQuoteSeed(const QString& interCode, const QString& direction) const
{
    const Record row = vxqrycdb.Current();
    if (!row || (!interCode.isEmpty() && interCode != row.String("vc_inter_code")))
        return {};
    // A seller meets the bid, so it gets the bid's price and lots. Other directions, the empty one
    // included, get the offer's.
    const bool sells = IsOneOf(direction, {Direction::SellToOpen, Direction::SellToClose});
    return {.kind = seedFromDepth,
            .interCode = row.String("vc_inter_code"),
            .direction = direction,
            .price = row.Number(sells ? "en_bprice" : "en_sprice"),
            .lots = row.Number(sells ? "en_bleft_amount" : "en_sleft_amount")};
}

void MarketDepthPanel::stockHqExit()
{
    const QStringList codes = ChosenCodes(stockHq);
    if (codes.size() > mostActiveBonds) {
        AppMsgBox(Text("活跃证券不可以超过{}只", mostActiveBonds));
        stockHq->SetInterCodes(activeCodes.join(u','));
        return;
    }
    activeCodes = codes;
    // An empty list is accepted, but would select every contract, so it starts no query here.
    if (!codes.isEmpty())
        RefreshMarketDepth();
}

} // namespace bondforward::quotes
