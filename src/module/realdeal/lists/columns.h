#pragma once

#include "platform/widgets/grid/column.h"

namespace realdeal {

/// The columns of a product's four grids.
struct ProductColumns
{
    Columns deals;
    Columns instruction;
    Columns matchHistory;
    Columns candidates;
};

ProductColumns BondForwardColumns();
ProductColumns RateOptionColumns();

} // namespace realdeal
