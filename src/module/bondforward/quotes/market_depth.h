#pragma once

#include "module/bondforward/quotes/entry/quote_dialog.h"
#include "module/bondforward/quotes/list_columns.h"
#include "platform/data/query.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

namespace bondforward::quotes {

/// The best bids and offers of the contracts that the dealer watches, or of all.
class MarketDepthPanel : public QWidget
{
public:
    MarketDepthPanel();

    // The watched contracts, in the operator configuration.
    void Load();
    void Save() const;

    void RefreshMarketDepth();
    void LocateBestLevel(const QString& interCode);

    /// The side of the current row that a quote in that direction would take; empty when the row is of another
    /// contract than the one named.
    THQInfo PrepareQuoteSeed(const QString& interCode = {}, const QString& direction = {}) const;

    TDBGridEh* Grid() const { return dbgrdCDB; }

private:
    void stockHqExit();

    QStringList activeCodes;
    TVXQuery vxqrycdb{this, "vxqrycdb"};
    TStockCodeCombox* stockHq = Make<TStockCodeCombox>("stockHq");
    TDBGridEh* dbgrdCDB = Make<TDBGridEh>("dbgrdCDB", &vxqrycdb, MarketDepthColumns());
};

} // namespace bondforward::quotes
