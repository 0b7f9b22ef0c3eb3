#pragma once

#include "module/reportgrid/model/sheet.h"
#include "module/reportgrid/paint/regions.h"

#include <optional>
#include <vector>

namespace reportgrid {

/// What one page shows of the grid. Positions count from the top-left of the page's room for cells, in layout
/// units before scaling.
struct PageDrawInfo
{
    TGridCoord band; ///< Which column band and which row band.
    PerAxis<Bands> bands;
    std::optional<QRect> topConjunction;
    std::optional<QRect> bottomConjunction;

    /// From the first region to the end of the body; empty on a page that only carries the tails.
    QRect Block() const;

    /// Below the block and its bottom carry-over line.
    int Bottom() const { return bottomConjunction ? bottomConjunction->bottom() + 1 : bands.Y[bodyBand].End(); }
};

/// In printing order.
using TPageDrawInfoList = std::vector<PageDrawInfo>;

/// Raises when what is repeated on a page leaves no room on it.
TPageDrawInfoList Paginate(const Sheet& sheet);

} // namespace reportgrid
