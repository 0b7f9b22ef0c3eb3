/*
 * Paints the grid in layers, from back to front: the background, the cells region by region, the
 * selection frame and the outline of a running gesture. ScreenCells adapts the general cell
 * painter to the screen by answering, for a cell or line, which look or colour it has in the
 * grid's present state. The later layers lie over cells already painted, so their order matters.
 * One geometry serves the whole pass and keeps the layers aligned.
 */
#include "module/reportgrid/view/window_painter.h"

#include "module/reportgrid/model/merges.h"
#include "module/reportgrid/paint/cell_painter.h"
#include "module/reportgrid/paint/drawing.h"
#include "module/reportgrid/view/zt_grid.h"

namespace reportgrid {
namespace {

constexpr int screenTextInset = 4;

class ScreenCells : public CellPainter
{
public:
    // Here grid is the model held by the base class, while window is the widget with its focus,
    // editor and design state.
    ScreenCells(QPainter& painter, TCustomZTGrid& window, PerAxis<int> lineWidths)
        : CellPainter(painter, window.Model(), lineWidths, screenTextInset), window(window),
          settings(grid.sheet.settings)
    {
    }

private:
    Look LookOf(TGridCoord cell, BandKind region) const override
    {
        // The open editor lies over the whole current block, so those cells are marked as covered
        // and keep just their own background colour.
        if (window.Editor().Showing() && grid.CurrentBlock().Contains(cell))
            return Look{.background = grid.sheet[cell].Color, .covered = true};
        Look look = region == titleBand ? TitleLook(cell) : DataLook(cell);
        look.state.setFlag(gdsFixed, region == frozenBand);
        // Without default drawing the background is left unset; in design state it stays, so that
        // the grid can be seen on its form.
        if (!settings.DefaultDrawing && !window.InDesignState())
            look.background.reset();
        return look;
    }

    Look TitleLook(TGridCoord cell) const
    {
        // Row 0 holds the column titles, and the corner cell counts as one of them. With columns 2
        // to 4 selected, the title at X 3, Y 0 is marked; a title further down is compared with
        // the selected rows instead.
        const Axis axis = cell.Y == 0 ? Axis::Col : Axis::Row;
        const bool marked = !window.InDesignState() && grid.Selection().Along(axis).Contains(cell[axis]);
        return {.background = settings.TitleColor,
                .textColor = marked ? std::optional(settings.FocusedTitleColor) : std::nullopt,
                .boldTitle = marked,
                .raised = settings.DefaultDrawing && grid.preferences.Ctl3D,
                .state = gdsTitle};
    }

    Look DataLook(TGridCoord cell) const
    {
        const bool isCurrent = grid.CurrentBlock().Contains(cell);
        // Tested with the merged rectangle, so a block is highlighted whole as soon as the
        // selection touches part of it.
        const bool selected = grid.sheet[cell].MergeRect.Meets(grid.Selection());
        Look look{.background = StripedColor(cell)};
        // The current block normally keeps its striped colour, to stand out from the rest of the
        // selection. The highlight replaces the whole look, text colour included.
        if (selected && (!isCurrent || settings.Has(goDrawFocusSelected | goRowSelect)))
            look = {settings.HighLightColor, settings.HighLightTextColor};
        look.state.setFlag(gdsSelected, selected).setFlag(gdsFocused, isCurrent && window.HasFocus());
        return look;
    }

    std::optional<TColor> LineColor(Axis axis, BandKind region) const override
    {
        const bool vertical = axis == Axis::Col;
        if (region == titleBand)
            return clBlack;
        if (region == frozenBand && settings.Has(vertical ? goFixedVertLine : goFixedHorzLine))
            return settings.FixedLineColor;
        if (region == bodyBand && settings.Has(vertical ? goVertLine : goHorzLine))
            return settings.ClientLineColor;
        // A line that is switched off is still painted, in the window's own colour, and so blends
        // into the background.
        return grid.preferences.Color;
    }

    TCustomZTGrid& window;
    const GridSettings& settings;
};

/// Dotted and inverted, so that it shows on any colour.
void DrawOutline(QPainter& painter, const QRect& rect)
{
    painter.save();
    // White in difference mode inverts what lies below: black turns white and white turns black.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    // A sizing line is one pixel wide and is drawn as a line. For other sizes one pixel comes off
    // the width and height, because drawRect with a one-pixel pen reaches that much further than
    // the rectangle.
    if (rect.width() == 1 || rect.height() == 1)
        painter.drawLine(rect.topLeft(), rect.bottomRight());
    else if (!rect.isEmpty())
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawSelectionFrame(QPainter& painter, const TCustomZTGrid& grid, const GridGeometry& geometry)
{
    const GridModel& model = grid.Model();
    const GridSettings& settings = model.sheet.settings;
    const QRect selection = geometry.RangePixelRect(model.Selection());
    // No frame where rows are selected whole, or where an editor that is always shown marks the
    // place already.
    if (!settings.DefaultDrawing || grid.InDesignState() || settings.Has(goRowSelect) || selection.isEmpty()
        || (settings.Has(goEditing) && settings.Has(goAlwaysShowEditor)))
        return;

    // A selection that cuts through a merged block cannot be framed as a draggable range; the
    // frame then goes around the current block, or is left out if dragging is off.
    const bool wholeBlocks = !CutsMerge(model.sheet, model.Selection());
    const bool draggable =
        (grid.HasFocus() || settings.AlwaysDrawFocus) && (settings.GridCanCopyMove || settings.GridCanFill);
    if (draggable && wholeBlocks) {
        // With a selection ending at pixel 59 the black handle covers 60 to 62. The white square
        // below it starts at 59 and leaves a one-pixel light edge on the left and top.
        const QRect handle(selection.bottomRight() + QPoint(1, 1), QSize(3, 3));
        DrawFrame(painter, selection.adjusted(-2, -2, 2, 2), 3, Qt::black);
        DrawFrame(painter, selection.adjusted(1, 1, -1, -1), 1, Qt::white);
        painter.fillRect(handle.adjusted(-1, -1, 0, 0), Qt::white);
        painter.fillRect(handle, Qt::black);
    } else if (draggable) {
        DrawFrame(painter, geometry.RangePixelRect(model.CurrentBlock()), 1, Qt::black);
    } else if (wholeBlocks) {
        DrawOutline(painter, selection);
    }
}

void DrawGesture(QPainter& painter, const Gesture& gesture, const GridGeometry& geometry, QSize window)
{
    // Sizing shows a line across the whole window; other gestures outline their target range, if
    // they have one.
    if (gesture.state == GridState::ColSizing)
        DrawOutline(painter, {gesture.linePosition, 0, 1, window.height()});
    else if (gesture.state == GridState::RowSizing)
        DrawOutline(painter, {0, gesture.linePosition, window.width(), 1});
    else if (const std::optional<TGridRect> target = gesture.Target())
        DrawOutline(painter, geometry.RangePixelRect(*target));
}

} // namespace

void PaintGridWindow(QPainter& painter, TCustomZTGrid& grid)
{
    const GridGeometry geometry = grid.Geometry();
    // The viewport is declared opaque, so Qt does not erase it; this fill covers the area that the
    // cells do not reach.
    painter.fillRect(grid.viewport()->rect(), ToQColor(grid.Model().preferences.Color));

    ScreenCells cells(painter, grid, geometry.LineWidths());
    for (const Region& region : RegionsOf(geometry.Layout())) {
        // Scrolled by pixels, the body begins under the row numbers.
        const int left = region.bands.X.lines.first > grid.Model().sheet.Lines(Axis::Col).Fixed()
                             ? geometry.FrozenEnd(Axis::Col) - 1
                             : 0;
        painter.setClipRect(grid.viewport()->rect().adjusted(left, 0, 0, 0));
        cells.PaintRegion(region);
    }
    // The last region's clip would otherwise cut the frame and the gesture outline, which may
    // reach into other regions.
    painter.setClipping(false);
    DrawSelectionFrame(painter, grid, geometry);
    DrawGesture(painter, grid.Mouse().Current(), geometry, grid.viewport()->size());
}

} // namespace reportgrid
