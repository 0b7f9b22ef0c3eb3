#pragma once

// The selects of the quote page's lists.

#include "module/frame/conditions/query_dialog_result.h"

#include <QStringList>

namespace bondforward::quotes {

/// Which instructions are listed. Modified and cancelled ones must also be of one of the other kinds.
struct StatusFilter
{
    bool buy = true;
    bool partBuy = true;
    bool sale = true;
    bool partSale = true;
    bool complete = true; ///< fully entrusted
    bool dealComplete = false;
    bool cancelled = false;
    bool modified = false;
};

QString InstructionsSql(const StatusFilter& filter, const QueryDialogResult& query);

// The operator's own quotes. `conditions` is a condition string and `statuses` are codes joined by ",". A row's
// instruction numbers, funds and portfolios are those of its shares, joined by ",".
QString QuotesSql(const QString& statuses, const QString& conditions);
QString DraftsSql(const QString& conditions);
QString NoInstrQuotesSql(const QString& statuses, const QString& conditions);
QString FillsSql(const QString& conditions);

/// Five levels of each of these contracts, or of all, with the amounts in lots.
QString MarketDepthSql(const QStringList& interCodes);

} // namespace bondforward::quotes
