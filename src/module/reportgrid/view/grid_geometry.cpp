#include "module/reportgrid/view/grid_geometry.h"

namespace reportgrid {

GridGeometry::GridGeometry(const Sheet& sheet, QSize size, TGridCoord first, int pixelOffset)
    : sheet(sheet), window{size.width(), size.height()}
{
    const GridSettings& settings = sheet.settings;
    lineWidths = {settings.Has(goFixedVertLine | goVertLine) ? settings.GridLineWidth : 0,
                  settings.Has(goFixedHorzLine | goHorzLine) ? settings.GridLineWidth : 0};

    for (Axis axis : bothAxes) {
        auto& [title, frozen, body] = bands[axis];
        // Column 0 holds the row titles and row 0 the column titles, hence the crossed settings.
        if (axis == Axis::Col ? settings.ShowRowTitle : settings.ShowColTitle)
            title = {{0, 0}, 0, Extent(axis, {0, 0})};
        frozen = {{1, sheet.Lines(axis).Fixed()}, title.End()};
        frozen.length = Extent(axis, frozen.lines);

        const Span free = sheet.Lines(axis).Free();
        const int start = free.Clamp(first[axis]);
        // Starts empty, with last before first, and grows until it reaches the window's edge: from
        // 100 in a window of 250, columns of 60 end at 160, 220 and 280, so three are taken.
        body = {{start, start - 1}, frozen.End() - (axis == Axis::Col ? pixelOffset : 0)};
        while (body.lines.last < free.last && body.End() < window[axis]) {
            const int next = ++body.lines.last;
            body.length += Extent(axis, {next, next});
        }
    }
}

int GridGeometry::Start(Axis axis, int index) const
{
    const Bands& all = bands[axis];
    const Band& band = all[index == 0 ? titleBand : index <= sheet.Lines(axis).Fixed() ? frozenBand : bodyBand];
    return band.origin + Extent(axis, {band.lines.first, std::min(index - 1, band.lines.last)});
}

int GridGeometry::IndexAt(Axis axis, int position) const
{
    int found = bands[axis][bodyBand].lines.first;
    // The frozen band is searched before the body, so it wins where a pixel offset slides the body
    // beneath it.
    for (const Band& band : bands[axis]) {
        int end = band.origin;
        for (int index = band.lines.first; index <= band.lines.last; ++index) {
            const int extent = Extent(axis, {index, index});
            if (extent == 0)
                continue;
            found = index;
            if (end += extent; position < end)
                return found;
        }
    }
    return found;
}

TGridCoord GridGeometry::CellAt(QPoint point) const
{
    return {IndexAt(Axis::Col, point.x()), IndexAt(Axis::Row, point.y())};
}

QRect GridGeometry::RangePixelRect(const TGridRect& cells) const
{
    const auto pixels = [&](Axis axis) {
        const Span lines = cells.Along(axis);
        // Ends on the last pixel before the grid line: starts at 100 and 161 with a line of 1 give
        // 100 to 159.
        Span span{Start(axis, lines.first), Start(axis, lines.last + 1) - lineWidths[axis] - 1};
        // Scrolled by pixels, the only scrolling column begins under the row numbers; what shows begins after them.
        if (lines.first > sheet.Lines(axis).Fixed())
            span.first = std::max(span.first, FrozenEnd(axis));
        return span;
    };
    const Span x = pixels(Axis::Col);
    const Span y = pixels(Axis::Row);
    return x.IsEmpty() || y.IsEmpty() ? QRect() : QRect(x.first, y.first, x.Count(), y.Count());
}

int GridGeometry::VisibleCount(Axis axis) const
{
    const Band& body = bands[axis][bodyBand];
    // A last line cut off by the window's edge is not counted; one that ends exactly on it is.
    return std::max(1, body.lines.Count() - (body.End() > window[axis]));
}

int GridGeometry::FirstToShow(Axis axis, int last) const
{
    const int lowest = sheet.Lines(axis).Free().first;
    int first = std::max(last, lowest);
    for (int room = BodyRoom(axis) - Extent(axis, {first, first}); first > lowest; --first) {
        if (room -= Extent(axis, {first - 1, first - 1}); room < 0)
            break;
    }
    return first;
}

} // namespace reportgrid
