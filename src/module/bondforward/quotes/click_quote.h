#pragma once

#include "module/bondforward/quotes/entry/quote_dialog.h"
#include "platform/data/query.h"

#include <variant>

namespace bondforward::quotes {

/// What one quote for these instructions starts from.
struct ClickQuoteTerms
{
    QString interCode;
    QString direction;
    double price = 0;
    double instructionLots = 0;
    double unentrustedLots = 0;
    std::vector<QuotedInstruction> instructions;
};

/// The terms, or why these rows of the instruction list cannot be quoted together.
std::variant<ClickQuoteTerms, QString> CheckClickQuote(const QList<Record>& instructions);

/// Reads the list afresh, checks the chosen rows as they are now, and opens the entry dialog for them; true when that
/// closed with OK.
bool ClickQuote(const TVXQuery& list, const QList<Record>& chosen, bool history);

} // namespace bondforward::quotes
