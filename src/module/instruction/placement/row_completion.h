#pragma once

// What placement fills in of the security rows: fact prices, flags, and which available figures they are checked
// against. The single path, the batch path and the risk trial each have their own rules for the price.

#include "module/instruction/placement/batch.h"

#include <map>
#include <tuple>

namespace placement {

/// The fact prices that one call has worked out.
class FactPrices
{
public:
    explicit FactPrices(bool useLastPrice) : useLastPrice(useLastPrice) {}

    /// The row's own fact price, if it has one.
    double Of(const IN_DAILYSTOCK& row, const QString& businClass, int fundId);

private:
    bool useLastPrice;
    std::map<std::tuple<QString, QString, double, QString, int>, double> known;
};

void CompleteSingleRows(const TInstrDirect& instruction);
void CompleteBatchRows(const TInstrDirect& instruction, FactPrices& prices);
void CompleteTrialRows(const TInstrDirect& instruction, FactPrices& prices);

} // namespace placement
