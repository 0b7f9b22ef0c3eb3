/*
 * Draws a region of the grid in layers. PaintRegion clips the painter, has PlaceBlocks turn the
 * region's cells into placed blocks with their looks, and then paints backgrounds, grid lines and
 * contents. DrawCell sends row and column titles to DrawTitle and the other blocks to DrawContent.
 * Derived classes choose colours and states through LookOf and LineColor, while geometry and order
 * are settled here. Event handlers run in the midst of painting: OnParseCellMacro before a cell's
 * text is drawn, OnDrawCell after it.
 */
#include "module/reportgrid/paint/cell_painter.h"

#include "module/reportgrid/model/cell_formats.h"
#include "module/reportgrid/paint/drawing.h"

#include <QScopeGuard>

namespace reportgrid {
namespace {

constexpr int macroFlagLength = 3;
constexpr int titleFontSize = 10;

/// Borders one pixel wide lie on the grid lines around the cell; wider ones grow inwards.
void DrawBorders(QPainter& painter, const TCellInfo& cell, const QRect& rect)
{
    // For a rect that begins at 10 and is 20 wide, width 1 gives left 9 and right 30, the pixels
    // just outside. Width 3 gives 10 and 29, where the pen covers 9 to 11 and 28 to 30, so the
    // outer edge stays on the grid line.
    const int half = cell.LineWidth / 2;
    const int left = rect.x() + half - 1;
    const int top = rect.y() + half - 1;
    const int right = rect.x() + rect.width() - half;
    const int bottom = rect.y() + rect.height() - half;
    const std::pair<bool, QLine> sides[] = {{cell.DrawTop, {left, top, right, top}},
                                            {cell.DrawLeft, {left, top, left, bottom}},
                                            {cell.DrawBottom, {left, bottom, right, bottom}},
                                            {cell.DrawRight, {right, top, right, bottom}}};
    for (const auto& [drawn, line] : sides) {
        if (drawn)
            DrawLine(painter, line.p1(), line.p2(), cell.LineWidth, cell.PenStyle);
    }
}

void DrawRaisedEdge(QPainter& painter, const QRect& rect)
{
    DrawFrame(painter, rect, 1, Qt::darkGray);
    // The white strips stop one pixel short, which leaves the top-right and bottom-left corners
    // dark grey.
    painter.fillRect(rect.x(), rect.y(), rect.width() - 1, 1, Qt::white);
    painter.fillRect(rect.x(), rect.y(), 1, rect.height() - 1, Qt::white);
}

} // namespace

std::vector<QPoint> SplitLinePoints(const TCellInfo& cell, const QRect& rect)
{
    const int count = cell.SplitNumbers;
    const bool fromRight = cell.SplitFlowTo == splitTopRight || cell.SplitFlowTo == splitBottomRight;
    const bool fromBottom = cell.SplitFlowTo == splitBottomLeft || cell.SplitFlowTo == splitBottomRight;
    // An unknown flow direction counts as no split, just like a number outside 1 to maxSplitLines.
    if (count < 1 || count > maxSplitLines || (!fromRight && !fromBottom && cell.SplitFlowTo != splitTopLeft))
        return {};

    const QPoint corner = rect.topLeft() + QPoint(fromRight * rect.width(), fromBottom * rect.height());
    const QPoint diagonal(fromRight ? -rect.width() : rect.width(), fromBottom ? -rect.height() : rect.height());
    std::vector<QPoint> points{corner};
    // Lines come in pairs, one ending on the far horizontal side and one on the far vertical side;
    // an odd count adds the diagonal. With 3 lines from the top left of a 60 by 30 cell, parts is
    // 2 and the ends lie at (30, 30), (60, 15) and (60, 30) from the corner.
    const int parts = count / 2 + 1;
    for (int part = 1; part < parts; ++part) {
        points.push_back(corner + QPoint(diagonal.x() * part / parts, diagonal.y()));
        points.push_back(corner + QPoint(diagonal.x(), diagonal.y() * part / parts));
    }
    if (count % 2)
        points.push_back(corner + diagonal);
    return points;
}

CellPainter::CellPainter(QPainter& painter, GridModel& grid, PerAxis<int> lineWidths, int textInset)
    : painter(painter), grid(grid), lineWidths(lineWidths), textInset(textInset)
{
}

TColor CellPainter::StripedColor(TGridCoord cell) const
{
    const TColor own = grid.sheet[cell].Color;
    // The stripe replaces plain white on even rows only; a cell of another colour keeps it.
    return grid.preferences.ZTSplitColorOn && cell.Y % 2 == 0 && own == clWhite ? grid.preferences.ZTSplitColor : own;
}

void CellPainter::PaintRegion(const Region& region)
{
    painter.save();
    // The guard gives the painter back its old clip even when an event handler throws.
    const auto restore = qScopeGuard([this] { painter.restore(); });
    // The top and left borders of its first cells lie just outside.
    painter.setClipRect(region.Area().adjusted(-1, -1, 0, 0), Qt::IntersectClip);

    // In three passes, so that no background eats into a scaled line, and no line hides a border.
    const std::vector<PlacedBlock> blocks = PlaceBlocks(region);
    for (const PlacedBlock& block : blocks) {
        if (block.look.background)
            painter.fillRect(block.rect, ToQColor(*block.look.background));
    }
    for (const PlacedBlock& block : blocks)
        PaintLines(block.rect, region.kind);
    // A block no larger than its own grid line has an empty rect: its line is painted above, but
    // it has no content to draw.
    for (const PlacedBlock& block : blocks) {
        if (!block.look.covered && !block.rect.isEmpty())
            DrawCell(block);
    }
}

std::vector<CellPainter::PlacedBlock> CellPainter::PlaceBlocks(const Region& region) const
{
    const Sheet& sheet = grid.sheet;
    const TGridRect cells = region.Cells();
    const auto extent = [&](Axis axis, int first, int last) {
        return sheet.Lines(axis).Extent({first, last}, lineWidths[axis]);
    };

    std::vector<PlacedBlock> blocks;
    for (int row = cells.Top, y = region.bands.Y.origin; row <= cells.Bottom; y += extent(Axis::Row, row, row), ++row) {
        for (int col = cells.Left, x = region.bands.X.origin; col <= cells.Right;
             x += extent(Axis::Col, col, col), ++col) {
            const TGridRect block = sheet.GetMergeRect(col, row);
            // A merged block is taken at its first cell inside the region, so it comes once even
            // when its top-left lies outside. With columns 2 to 4 merged and a region that starts
            // at 3, it is taken at 3 and its corner moves left by the extent of column 2.
            if (block.Intersected(cells).TopLeft() != TGridCoord{col, row})
                continue;
            const QSize size(extent(Axis::Col, block.Left, block.Right), extent(Axis::Row, block.Top, block.Bottom));
            const QPoint corner(x - extent(Axis::Col, block.Left, col - 1), y - extent(Axis::Row, block.Top, row - 1));
            // The extents count the line after the last column and row. It is taken off here
            // because PaintLines paints it just outside the rect.
            if (!size.isEmpty())
                blocks.push_back({block.TopLeft(), QRect(corner, size - QSize(lineWidths.X, lineWidths.Y)),
                                  LookOf(block.TopLeft(), region.kind)});
        }
    }
    return blocks;
}

void CellPainter::PaintLines(const QRect& block, BandKind region)
{
    // Both strips cover the corner where they meet; the row's is filled last and shows there.
    if (const auto color = LineColor(Axis::Col, region))
        painter.fillRect(block.right() + 1, block.y(), lineWidths.X, block.height() + lineWidths.Y, ToQColor(*color));
    if (const auto color = LineColor(Axis::Row, region))
        painter.fillRect(block.x(), block.bottom() + 1, block.width() + lineWidths.X, lineWidths.Y, ToQColor(*color));
}

void CellPainter::DrawCell(const PlacedBlock& block)
{
    QRect textArea = block.rect;
    // Exactly one zero coordinate makes a title. The corner cell (0, 0) goes through DrawContent
    // like a data cell.
    if ((block.cell.X == 0) != (block.cell.Y == 0))
        DrawTitle(block);
    else
        textArea = DrawContent(block);
    // A handler paints over the finished text, but a raised edge still lands on top of its work.
    grid.events.OnDrawCell(painter, block.cell.X, block.cell.Y, block.rect, textArea, block.look.state);
    if (block.look.raised)
        DrawRaisedEdge(painter, block.rect);
}

void CellPainter::DrawTitle(const PlacedBlock& block)
{
    const TGridCoord cell = block.cell;
    // Column 0 holds the row numbers, so column 1 finds its caption at index 0.
    const QString text = cell.X == 0 ? QString::number(cell.Y) : grid.ZTColumnDatas().at(cell.X - 1).Caption;
    const TextFont font{titleFontSize, TFontStyles(block.look.boldTitle ? fsBold : 0),
                        block.look.textColor.value_or(clBlack)};
    DrawText(painter, block.rect, text, font, {.align = taCenter});
}

QRect CellPainter::DrawContent(const PlacedBlock& block)
{
    // The start of BackText and its remainder go to the handler apart: "ABCDE" gives "ABC" and
    // "DE". A cell without shown text or without BackText fires nothing.
    if (TCellInfo& cell = grid.sheet[block.cell]; !cell.ShownText().isEmpty() && !cell.BackText.isEmpty())
        grid.events.OnParseCellMacro(block.cell.X, block.cell.Y, cell.BackText.left(macroFlagLength),
                                     cell.BackText.mid(macroFlagLength), cell.ForeText, cell.BackText);

    // Looked up again after the event, so that the cell is drawn as the handler left it.
    const TCellInfo& cell = grid.sheet[block.cell];
    DrawBorders(painter, cell, block.rect);
    TextFont font = FontOf(cell);
    font.color = block.look.textColor.value_or(font.color);
    const QRect textArea = DrawText(painter, block.rect.adjusted(textInset, textInset, -textInset, -textInset),
                                    DisplayText(cell), font, {.align = cell.AlignMode, .wrap = cell.AutoWordBreak});

    const std::vector<QPoint> points = SplitLinePoints(cell, block.rect);
    // Counting from 1 also skips an empty list, on which front() must not be called.
    for (size_t end = 1; end < points.size(); ++end)
        DrawLine(painter, points.front(), points[end], cell.LineWidth, cell.PenStyle);
    return textArea;
}

} // namespace reportgrid
