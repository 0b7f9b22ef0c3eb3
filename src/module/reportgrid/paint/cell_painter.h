#pragma once

#include "module/reportgrid/model/grid_model.h"
#include "module/reportgrid/paint/regions.h"

#include <QPainter>

#include <optional>

namespace reportgrid {

/// Paints regions of a grid. The window and the page each derive from it to say what differs between them.
class CellPainter
{
public:
    virtual ~CellPainter() = default;

    /// A merged block is drawn whole, as far as it lies in the region.
    void PaintRegion(const Region& region);

protected:
    /// `lineWidths` is the room after each column and row, `textInset` that around the text of a data cell.
    CellPainter(QPainter& painter, GridModel& grid, PerAxis<int> lineWidths, int textInset);

    struct Look
    {
        std::optional<TColor> background;
        std::optional<TColor> textColor; ///< Instead of the cell's own.
        bool boldTitle = false;
        bool raised = false;
        bool covered = false; ///< By the editor: only the background is drawn.
        TZTGridDrawState state;
    };

    virtual Look LookOf(TGridCoord cell, BandKind region) const = 0;

    /// Of the lines after the columns, or after the rows; nothing draws none.
    virtual std::optional<TColor> LineColor(Axis axis, BandKind region) const = 0;

    /// The cell's own colour, or that of the stripes.
    TColor StripedColor(TGridCoord cell) const;

    QPainter& painter;
    GridModel& grid;

private:
    struct PlacedBlock
    {
        TGridCoord cell; ///< Its top-left.
        QRect rect;
        Look look;
    };

    std::vector<PlacedBlock> PlaceBlocks(const Region& region) const;
    void PaintLines(const QRect& block, BandKind region);
    void DrawCell(const PlacedBlock& block);
    void DrawTitle(const PlacedBlock& block);
    QRect DrawContent(const PlacedBlock& block);

    PerAxis<int> lineWidths;
    int textInset;
};

/// Where the split lines of a cell end; they all begin at the first point. Empty for a cell without any.
std::vector<QPoint> SplitLinePoints(const TCellInfo& cell, const QRect& rect);

} // namespace reportgrid
