/*
 * Translates between the single direction code of the database and services and the pair the entry
 * keeps, side and opening flag. The two methods reverse each other for the four known codes.
 */
#include "module/bondforward/quotes/entry/quote_entry.h"

#include "module/instruction/trading/codes.h"
#include "platform/base/text.h"

namespace bondforward::quotes {

using namespace Direction;

QString QuoteEntry::EntrustDir() const
{
    if (side == QuoteSide::Buy)
        return opens ? BuyToOpen : BuyToClose;
    if (side == QuoteSide::Sell)
        return opens ? SellToOpen : SellToClose;
    return {};
}

void QuoteEntry::SetEntrustDir(const QString& direction)
{
    // Any other code gives no side and clears opens, so EntrustDir then returns an empty text.
    // SellToClose becomes Sell with opens false, and back again.
    side = IsOneOf(direction, {BuyToOpen, BuyToClose})     ? QuoteSide::Buy
           : IsOneOf(direction, {SellToOpen, SellToClose}) ? QuoteSide::Sell
                                                           : QuoteSide::None;
    opens = IsOneOf(direction, {BuyToOpen, SellToOpen});
}

} // namespace bondforward::quotes
