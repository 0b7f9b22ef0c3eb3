#pragma once

#include "module/bondforward/quotes/entry/quote_entry.h"

namespace bondforward::quotes {

struct QuoteRefusal
{
    enum class Field { None, ValidTime, Security, Amount, Price, Fund, Portfolio, Trader };

    QString message;           ///< empty when there is nothing to say
    Field field = Field::None; ///< where the dealer can mend it
};

/// The first reason why the quote may not go to the server now; nothing when it may.
std::optional<QuoteRefusal> CheckQuoteEntry(const QuoteEntry& entry);

/// Whether the fund and portfolio boxes hold exactly one id each.
std::optional<QString> FundRefusal(const QString& fundId);
std::optional<QString> PortfolioRefusal(const QString& combiId);

/// The valid time that a new quote starts with: the market's close or, late in the day, a while from now.
int FirstValidTime(int now);

} // namespace bondforward::quotes
