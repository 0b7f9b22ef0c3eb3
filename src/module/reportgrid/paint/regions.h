#pragma once

// A window and a page both show a grid as three bands of columns crossed with three bands of rows: nine regions.

#include "module/reportgrid/model/coordinates.h"

#include <QRect>

#include <array>

namespace reportgrid {

/// Neighbouring columns or rows, and where they are drawn.
struct Band
{
    Span lines; ///< Empty when the band is absent.
    int origin = 0;
    int length = 0; ///< With the grid line after each.

    int End() const { return origin + length; }
};

enum BandKind { titleBand, frozenBand, bodyBand };
using Bands = std::array<Band, 3>;

struct Region
{
    PerAxis<Band> bands;

    TGridRect Cells() const { return TGridRect::Of(Axis::Col, bands.X.lines, bands.Y.lines); }
    QRect Area() const { return {bands.X.origin, bands.Y.origin, bands.X.length, bands.Y.length}; }

    /// The lesser of its two bands: a title wherever either is one, the body only where both are.
    BandKind kind = bodyBand;
};

/// The regions that are present, row by row.
inline std::vector<Region> RegionsOf(const PerAxis<Bands>& bands)
{
    std::vector<Region> regions;
    for (BandKind row : {titleBand, frozenBand, bodyBand}) {
        for (BandKind col : {titleBand, frozenBand, bodyBand}) {
            if (const Region region{{bands.X[col], bands.Y[row]}, std::min(col, row)}; !region.Cells().IsEmpty())
                regions.push_back(region);
        }
    }
    return regions;
}

} // namespace reportgrid
