#pragma once

// The instruction rows to which the operator may match a deal by hand. c_match_flag is "1" for one that has deals.

#include "platform/data/record.h"

namespace realdeal {

/// With `byQuote`, a deal that filled one of our quotes gets that quote's instructions and no others.
QString BondForwardCandidatesSql(const Record& deal, bool byQuote);

/// An empty counterparty limits nothing.
QString RateOptionCandidatesSql(const Record& deal, const QString& tradeRivalNo);

} // namespace realdeal
