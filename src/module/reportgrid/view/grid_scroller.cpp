/*
 * Holds the first scrolling column and row in view and keeps two scroll bars in step with them. A
 * move asked for by a bar, ScrollBy, Reveal or Refit ends in ScrollTo, which clamps the position,
 * updates both bars and calls moved if the position changed. A grid of two columns differs
 * sideways: there it scrolls by pixels, and the bar's own value is the position.
 */
#include "module/reportgrid/view/grid_scroller.h"

#include "platform/host/guard.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace reportgrid {
namespace {

constexpr int barSteps = 127;

} // namespace

GridScroller::GridScroller(QAbstractScrollArea& area, const Sheet& sheet, std::function<void()> moved)
    : area(area), sheet(sheet), moved(std::move(moved))
{
    for (Axis axis : bothAxes)
        Connect(&Bar(axis), &QScrollBar::actionTriggered, &area, [this, axis](int action) { BarAction(axis, action); });
}

QScrollBar& GridScroller::Bar(Axis axis) const
{
    return *(axis == Axis::Col ? area.horizontalScrollBar() : area.verticalScrollBar());
}

GridGeometry GridScroller::Geometry() const
{
    return {sheet, area.viewport()->size(), first, ScrollsByPixels(Axis::Col) ? Bar(Axis::Col).value() : 0};
}

Span GridScroller::Reach(Axis axis) const
{
    const Span free = sheet.Lines(axis).Free();
    return {free.first, Geometry().FirstToShow(axis, free.last)};
}

void GridScroller::ScrollTo(TGridCoord cell)
{
    const TGridCoord before = std::exchange(first, {Reach(Axis::Col).Clamp(cell.X), Reach(Axis::Row).Clamp(cell.Y)});
    // Done even when the position stays, since Refit comes here after the reach itself may have
    // changed.
    for (Axis axis : bothAxes)
        UpdateBar(axis);
    if (first != before)
        moved();
}

void GridScroller::ScrollBy(Axis axis, int count)
{
    const Span reach = Reach(axis);
    TGridCoord target = first;
    int& index = target[axis];
    index = reach.Clamp(index + count);
    while (sheet.Lines(axis).Size(index) <= 0 && reach.first < index && index < reach.last)
        index += count < 0 ? -1 : 1;
    ScrollTo(target);
}

void GridScroller::Reveal(TGridCoord cell)
{
    TGridCoord target = first;
    for (Axis axis : bothAxes) {
        // Row 30 with 10 rows fitting allows first rows 21 to 30: from 5 the view goes to 21, from
        // 40 to 30, and 25 stays.
        if (sheet.Lines(axis).Free().Contains(cell[axis]))
            target[axis] = Span{Geometry().FirstToShow(axis, cell[axis]), cell[axis]}.Clamp(first[axis]);
    }
    ScrollTo(target);
}

void GridScroller::UpdateBar(Axis axis)
{
    QScrollBar& bar = Bar(axis);
    bar.setTracking(sheet.settings.Has(goThumbTracking));
    if (ScrollsByPixels(axis)) {
        bar.setRange(0, std::max(0, sheet.Lines(axis).Size(1) - Geometry().BodyRoom(axis)));
        bar.setSingleStep(area.fontMetrics().horizontalAdvance(u'0'));
        bar.setPageStep(area.viewport()->width());
        return;
    }
    const Span reach = Reach(axis);
    const int steps = reach.Count() - 1;
    bar.setRange(0, steps > 0 ? barSteps : 0);
    // While the thumb is held its place is left alone, or the rounded value would pull it from
    // under the mouse.
    if (steps > 0 && !bar.isSliderDown()) {
        bar.setPageStep(std::max(1, barSteps * Geometry().VisibleCount(axis) / steps));
        // A reach of 2 to 12 with first row 7 gives 5 * 127 / 10, rounded to 64; BarAction turns
        // 64 back into 5, and so into row 7.
        bar.setValue(qRound(double(first[axis] - reach.first) * barSteps / steps));
    }
}

void GridScroller::BarAction(Axis axis, int action)
{
    if (ScrollsByPixels(axis))
        return;
    const Span reach = Reach(axis);
    const int page = Geometry().VisibleCount(axis);
    switch (action) {
    case QScrollBar::SliderSingleStepSub:
        return ScrollBy(axis, -1);
    case QScrollBar::SliderSingleStepAdd:
        return ScrollBy(axis, 1);
    case QScrollBar::SliderPageStepSub:
        return ScrollBy(axis, -page);
    case QScrollBar::SliderPageStepAdd:
        return ScrollBy(axis, page);
    default:
        const int position = reach.first + int(qint64(Bar(axis).sliderPosition()) * (reach.Count() - 1) / barSteps);
        return ScrollBy(axis, position - first[axis]);
    }
}

} // namespace reportgrid
