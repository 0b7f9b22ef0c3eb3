#pragma once

#include "module/reportgrid/model/sheet.h"
#include "module/reportgrid/paint/regions.h"

namespace reportgrid {

/// Where the cells lie in a window, for one scroll position. It is made anew whenever it is needed.
class GridGeometry
{
public:
    /// `first` is the first scrolling column and row; `pixelOffset` scrolls within a grid's only data column.
    GridGeometry(const Sheet& sheet, QSize window, TGridCoord first, int pixelOffset = 0);

    /// The body bands end with the last column and row that the window reaches.
    const PerAxis<Bands>& Layout() const { return bands; }

    /// The room for the line after each column, and after each row.
    PerAxis<int> LineWidths() const { return lineWidths; }

    /// Where the scrolling cells begin, and how much of the window is theirs.
    int FrozenEnd(Axis axis) const { return bands[axis][frozenBand].End(); }
    int BodyRoom(Axis axis) const { return window[axis] - FrozenEnd(axis); }

    /// Where a column or row begins. For one that is out of view, the nearest edge of the body.
    int Start(Axis axis, int index) const;

    /// A point beyond the cells belongs to the nearest.
    TGridCoord CellAt(QPoint point) const;

    /// The part not scrolled away, without the lines that follow it; empty when there is none. It may run on past the
    /// window's right and bottom edges, so that the selection frame ends only where its cells end.
    QRect RangePixelRect(const TGridRect& cells) const;
    QRect CellPixelRect(TGridCoord cell) const { return RangePixelRect(TGridRect::Of(cell)); }

    /// How many scrolling columns or rows are wholly visible; at least 1.
    int VisibleCount(Axis axis) const;

    /// The scroll position at which this one is the last to be wholly visible.
    int FirstToShow(Axis axis, int last) const;

private:
    int Extent(Axis axis, Span lines) const { return sheet.Lines(axis).Extent(lines, lineWidths[axis]); }
    int IndexAt(Axis axis, int position) const;

    const Sheet& sheet;
    PerAxis<int> window;
    PerAxis<int> lineWidths;
    PerAxis<Bands> bands;
};

inline int Along(Axis axis, QPoint point)
{
    return axis == Axis::Col ? point.x() : point.y();
}

} // namespace reportgrid
