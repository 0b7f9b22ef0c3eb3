#pragma once

// The statements behind the deal lists and the panes under them.

#include "platform/data/record.h"

namespace realdeal {

/// The days whose deals are read from the history tables. The current tables are read whole.
struct DealPeriod
{
    bool history = false;
    int begin = 0;
    int end = 0;
};

// The deals that the operator may see. Their sOpRight is "1" where he may also operate the portfolio.
QString BondForwardDealsSql(const DealPeriod& period);
QString RateOptionDealsSql(const DealPeriod& period);

// The live version of the instruction that a row of those lists is matched to.
QString BondForwardInstructionSql(const Record& deal);
QString RateOptionInstructionSql(const Record& deal);

/// The latest attempt to match a deal automatically.
QString MatchHistorySql(int date, const QString& dealNo);

} // namespace realdeal
