/*
 * Compares the time to place an instruction of 1,200 rows with that for 120, where linear growth
 * gives about 10 and quadratic growth about 100.
 */
#include "module/exports.h"
#include "support/figures.h"
#include "support/order.h"

namespace {

void Place(int rows)
{
    // Building the order is part of the timed work, on both sides alike.
    Order order(rows);
    if (InstrDirect(order.header, order.rows, {}, order.output, false, nullptr, false, 0, 0, false, nullptr, nullptr,
                    false, nullptr, "1", nullptr)
        != 0)
        throw Error("The instruction was not placed: " + order.output.ErrMsg);
}

double PlacementGrowth()
{
    Desk desk;
    return bench::Ratio([] { Place(1200); }, [] { Place(120); });
}

const bench::Figure placementGrowth("placement-growth", 12, PlacementGrowth);

} // namespace
