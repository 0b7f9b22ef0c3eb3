#pragma once

#include "module/reportgrid/view/grid_geometry.h"

class QAbstractScrollArea;
class QScrollBar;

namespace reportgrid {

/// The scroll position of a grid, in whole columns and rows, and the bars that show it.
class GridScroller
{
public:
    /// `moved` is called after the position has changed.
    GridScroller(QAbstractScrollArea& area, const Sheet& sheet, std::function<void()> moved);

    GridGeometry Geometry() const;

    /// The first scrolling column and row in view.
    TGridCoord First() const { return first; }

    /// No further than to where the last column and row are in view.
    void ScrollTo(TGridCoord cell);

    /// Passes over columns and rows that take no room.
    void ScrollBy(Axis axis, int count);

    /// Scrolls as little as brings the cell into view.
    void Reveal(TGridCoord cell);

    /// After the cells or the window have changed.
    void Refit() { ScrollTo(first); }

private:
    QScrollBar& Bar(Axis axis) const;
    Span Reach(Axis axis) const;
    bool ScrollsByPixels(Axis axis) const { return axis == Axis::Col && sheet.ColCount() == 2; }
    void UpdateBar(Axis axis);
    void BarAction(Axis axis, int action);

    QAbstractScrollArea& area;
    const Sheet& sheet;
    std::function<void()> moved;
    TGridCoord first{1, 1};
};

} // namespace reportgrid
