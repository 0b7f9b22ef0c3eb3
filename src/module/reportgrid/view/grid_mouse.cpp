/*
 * Turns mouse input into selecting, sizing, moving, copying and filling. A left press tests the
 * point for a sizing line first, then for the selection's frame, and otherwise counts as a click
 * on a cell or title. What was found lives in one Gesture, which Track updates and LeftRelease
 * carries out on the model; until then sizing, moving and filling change nothing but the gesture.
 * Selecting is different: the selection follows the mouse at once, helped by a timer while the
 * mouse is outside the scrolling cells.
 */
#include "module/reportgrid/view/grid_mouse.h"

#include "module/reportgrid/model/merges.h"
#include "module/reportgrid/paint/cursors.h"
#include "module/reportgrid/view/grid_keyboard.h"
#include "module/reportgrid/view/grid_menu.h"
#include "module/reportgrid/view/zt_grid.h"
#include "platform/host/clock.h"
#include "platform/host/guard.h"

#include <QApplication>

namespace reportgrid {
namespace {

constexpr int grabZone = 7;
constexpr int autoScrollMilliseconds = 60;

/// What a click on the corner, a column title or a row number selects; nothing beside frozen cells.
std::optional<TGridRect> SelectionOfTitle(const GridModel& model, TGridCoord title, bool shift)
{
    // Along an axis whose title index is 0 the free cells stay whole: (3, 0) gives column 3 in
    // full, and the corner (0, 0) gives all free cells. With shift, range selection on and the
    // current column 5, (3, 0) gives columns 3 to 5.
    const TGridRect free = model.sheet.FreeCells();
    TGridRect cells = free;
    for (Axis axis : bothAxes) {
        if (title[axis] == 0)
            continue;
        if (!free.Along(axis).Contains(title[axis]))
            return std::nullopt;
        const int other = shift && model.sheet.settings.Has(goRangeSelect) ? model.Current()[axis] : title[axis];
        cells = cells.With(axis, {std::min(other, title[axis]), std::max(other, title[axis])});
    }
    return ExpandToMerges(model.sheet, cells.TopLeft(),
                          model.sheet.settings.Has(goRangeSelect) ? cells.BottomRight() : cells.TopLeft());
}

} // namespace

std::optional<TGridRect> Gesture::Target() const
{
    if (state == GridState::Filling)
        return reach.offset == 0 ? source : source.United(reach.Beyond(source));
    if (state == GridState::Moving || state == GridState::Copying)
        return source.Shifted(offset);
    return std::nullopt;
}

GridMouse::GridMouse(TCustomZTGrid& grid) : grid(grid), autoScroll(new QTimer(&grid)), cellCursor(CellCursor())
{
    autoScroll->setObjectName("tmrAutoScroll");
    autoScroll->setInterval(autoScrollMilliseconds);
    Connect(autoScroll, &QTimer::timeout, &grid, [this] { AutoScrollSelection(); });
    ShowCursor(GridState::Normal);
}

Gesture GridMouse::HitTest(QPoint point, Qt::KeyboardModifiers modifiers) const
{
    const Gesture sizing = HitTestSizing(point);
    return sizing.IsSizing() || grid.InDesignState() ? sizing : HitTestFrame(point, modifiers & Qt::ControlModifier);
}

Gesture GridMouse::HitTestSizing(QPoint point) const
{
    // Over the selection no line can be grabbed, which leaves its inner edges to the frame test.
    if (grid.Model().Selection().Contains(grid.Geometry().CellAt(point)))
        return {};
    const Gesture column = HitTestLine(Axis::Col, point);
    return column.IsSizing() ? column : HitTestLine(Axis::Row, point);
}

Gesture GridMouse::HitTestLine(Axis axis, QPoint point) const
{
    const Sheet& sheet = grid.Model().sheet;
    const GridGeometry geometry = grid.Geometry();
    const Bands& bands = geometry.Layout()[axis];
    const int position = Along(axis, point);
    const bool allowed = grid.InDesignState() || sheet.settings.Has(axis == Axis::Col ? goColSizing : goRowSizing);
    // Lines are caught beside the titles and frozen cells of the other axis; ClientSizeable lets
    // them be caught among the scrolling cells too.
    const bool amongTitles = Along(Across(axis), point) < geometry.FrozenEnd(Across(axis));
    if (!allowed || !(amongTitles || sheet.settings.ClientSizeable) || position < bands[titleBand].End())
        return {};

    const int lineWidth = geometry.LineWidths()[axis];
    // The zone is at least grabZone wide, with a thin line in its middle: a 1-pixel line at 100
    // has lead 3 and is caught from 97 to 103.
    const int lead = std::max(0, grabZone - lineWidth) / 2;
    // Lines inside the merged block under the mouse cannot be grabbed: for columns 2 to 4 the span
    // 2 to 3 is barred, and the line after 4 is free. A single cell bars nothing.
    const Span block = sheet[geometry.CellAt(point)].MergeRect.Along(axis);
    for (const Band& band : {bands[frozenBand], bands[bodyBand]}) {
        for (int index = band.lines.first; index <= band.lines.last; ++index) {
            const GridAxis::Entry& entry = sheet.Lines(axis).At(index);
            const int line = geometry.Start(axis, index) + entry.size;
            const bool grabbed = Span{line - lead, line - lead + std::max(lineWidth, grabZone) - 1}.Contains(position);
            if (grabbed && entry.size >= 0 && entry.sizable && !Span{block.first, block.last - 1}.Contains(index))
                return {axis == Axis::Col ? GridState::ColSizing : GridState::RowSizing, index, line - position, line};
        }
    }
    return {};
}

Gesture GridMouse::HitTestFrame(QPoint point, bool control) const
{
    const GridModel& model = grid.Model();
    const GridGeometry geometry = grid.Geometry();
    const TGridRect source = model.Selection();
    const QRect inner = geometry.RangePixelRect(source);
    const QRect frame = inner.adjusted(-3, -3, 3, 3);
    if (inner.isEmpty() || !frame.contains(point) || CutsMerge(model.sheet, source))
        return {};

    Gesture drag{.source = source, .startCell = source.Clamp(geometry.CellAt(point))};
    // The corner that fills is 4 pixels wide and 5 high. With the cells ending at x 100 the frame
    // ends at 103, and x from 100 to 103 gives 4 down to 1.
    const QPoint fromCorner = frame.bottomRight() + QPoint(1, 1) - point;
    if (model.sheet.settings.GridCanFill && !control && fromCorner.x() <= 4 && fromCorner.y() <= 5)
        drag.state = GridState::Filling;
    else if (model.sheet.settings.GridCanCopyMove && !inner.contains(point))
        drag.state = control ? GridState::Copying : GridState::Moving;
    return drag;
}

void GridMouse::LeftPress(QPoint point, Qt::KeyboardModifiers modifiers)
{
    lastClickTick = GetTickCount();
    grid.Editor().Finish();
    if (!grid.InDesignState())
        grid.setFocus(Qt::MouseFocusReason);
    if (gesture.state != GridState::Normal)
        return;

    gesture = HitTest(point, modifiers);
    if (gesture.state == GridState::Normal && !grid.InDesignState())
        Click(grid.Geometry().CellAt(point), modifiers & Qt::ShiftModifier);
    // Track compares against this point, so a release on the spot leaves the gesture as the press
    // set it.
    lastPoint = point;
    grid.Editor().Update();
    grid.viewport()->update();
    ShowCursor(gesture.state);
}

void GridMouse::Click(TGridCoord cell, bool shift)
{
    GridModel& model = grid.Model();
    if (cell.X == 0 || cell.Y == 0) {
        const std::optional<TGridRect> cells = SelectionOfTitle(model, cell, shift);
        if (cells && *cells != model.Selection() && model.Select(*cells))
            model.events.OnClick();
    } else if (model.sheet.FreeCells().Contains(cell)) {
        gesture.state = GridState::Selecting;
        autoScroll->start();
        if (shift)
            grid.DragSelectionTo(cell);
        else
            grid.GoTo(cell);
    }
}

void GridMouse::RightPress(QPoint point)
{
    GridModel& model = grid.Model();
    if (gesture.state != GridState::Normal || !model.preferences.DesignerMode)
        return;
    grid.Editor().Finish();
    // A press inside the selection keeps it, so that the menu works on the whole of it; elsewhere
    // the nearest free cell becomes current first.
    if (const TGridCoord cell = grid.Geometry().CellAt(point); !model.Selection().Contains(cell))
        grid.GoTo(model.sheet.FreeCells().Clamp(cell));
    if (model.sheet.settings.ShowPopup)
        PopUpGridMenu(grid, grid.viewport()->mapToGlobal(point));
}

void GridMouse::DoubleClick(QPoint point)
{
    GridModel& model = grid.Model();
    const TGridCoord cell = grid.Geometry().CellAt(point);
    lastClickTick.reset();
    if (cell.X == 0) {
        if (model.preferences.DesignerMode)
            grid.ShowRowInfoDialog(cell.Y);
        return;
    }
    model.events.OnDblClick();
    if (model.CurrentBlock().Contains(cell) && model.sheet.FreeCells().Contains(cell))
        grid.Editor().OpenEditor();
}

bool GridMouse::TakeRecentClick()
{
    // Reading the tick clears it, so one click cannot count towards two double clicks.
    const std::optional<qint64> tick = std::exchange(lastClickTick, std::nullopt);
    return tick && GetTickCount() - *tick < QApplication::doubleClickInterval();
}

void GridMouse::Move(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (gesture.state == GridState::Normal)
        ShowCursor(HitTest(point, modifiers).state);
    else
        Track(point);
}

void GridMouse::Track(QPoint point)
{
    if (std::exchange(lastPoint, point) == point)
        return;
    const TGridRect free = grid.Model().sheet.FreeCells();
    TGridCoord cell = grid.Geometry().CellAt(point);

    if (gesture.IsSizing()) {
        const Axis axis = gesture.SizedAxis();
        const int window = Along(axis, {grid.viewport()->width(), grid.viewport()->height()});
        // Adding grabOffset keeps the line from jumping to the mouse: caught at 98 for a line at
        // 100, a move to 110 puts it at 112.
        gesture.linePosition = std::clamp(Along(axis, point) + gesture.grabOffset, 0, window);
    } else if (gesture.state == GridState::Selecting) {
        // Outside the view the timer leads on, a cell at a time.
        for (Axis axis : bothAxes) {
            // Over titles or frozen cells the index under the mouse would pull the selection too
            // far. With 10 the first row in view, an anchor at 12 goes to 10 and one at 8 stays.
            if (StepsOutside(point)[axis] < 0)
                cell[axis] = std::min(grid.Scroller().First()[axis], grid.Model().Anchor()[axis]);
        }
        grid.DragSelectionTo(free.Clamp(cell));
    } else if (gesture.state == GridState::Filling) {
        TrackFill(free.Clamp(cell));
    } else if (const TGridCoord offset{cell.X - gesture.startCell.X, cell.Y - gesture.startCell.Y};
               free.Encloses(gesture.source.Shifted(offset))) {
        // An offset that would push the source out of the free cells is not stored, so the last
        // one that fitted stands.
        gesture.offset = offset;
    }
    grid.viewport()->update();
}

void GridMouse::TrackFill(TGridCoord cell)
{
    const Sheet& sheet = grid.Model().sheet;
    const TGridRect& source = gesture.source;
    for (Axis axis : bothAxes) {
        // A fill runs straight out from the source along one axis; with the mouse diagonally
        // outside, the earlier reach stays.
        if (!source.Along(Across(axis)).Contains(cell[Across(axis)]))
            continue;
        // For rows 2 to 4, the mouse in row 7 gives 3, in row 1 gives -1, and inside the source 0.
        FillReach reach{axis, cell[axis] - source.Along(axis).Clamp(cell[axis])};
        // A source with merged blocks is repeated whole, so the offset is rounded away from 0 to a
        // multiple of its size: with size 3, 4 becomes 6 and -4 becomes -6.
        if (const int period = source.Size()[axis]; HoldsMerges(sheet, source))
            reach.offset = (reach.offset + (reach.offset < 0 ? 1 - period : period - 1)) / period * period;
        if (reach.offset == 0 || sheet.FreeCells().Encloses(reach.Beyond(source)))
            gesture.reach = reach;
    }
}

/// For each axis -1 before the scrolling area, 1 beyond it, otherwise 0.
TGridCoord GridMouse::StepsOutside(QPoint point) const
{
    const GridGeometry geometry = grid.Geometry();
    TGridCoord steps;
    for (Axis axis : bothAxes) {
        const int inBody = Along(axis, point) - geometry.FrozenEnd(axis);
        steps[axis] = inBody < 0 ? -1 : inBody >= geometry.BodyRoom(axis);
    }
    return steps;
}

void GridMouse::AutoScrollSelection()
{
    const TGridCoord steps = StepsOutside(lastPoint);
    if (steps == TGridCoord{})
        return;
    const GridModel& model = grid.Model();
    // Steps leave from the edges of the anchor's merged block: for rows 4 to 6 they lead to 3 or
    // 7. A step of one row from the anchor itself could end in the same block.
    const TGridRect block = model.sheet[model.Anchor()].MergeRect;
    TGridCoord next = model.Anchor();
    for (Axis axis : bothAxes) {
        if (steps[axis] != 0)
            next[axis] = steps[axis] < 0 ? block.Along(axis).first - 1 : block.Along(axis).last + 1;
    }
    grid.DragSelectionTo(model.sheet.FreeCells().Clamp(next));
}

void GridMouse::LeftRelease(QPoint point)
{
    if (gesture.state == GridState::Normal)
        return;
    Track(point);
    // Copied because Cancel resets the gesture. Cancel comes before the model is changed, so
    // events raised below find the mouse idle.
    const Gesture done = gesture;
    Cancel();

    GridModel& model = grid.Model();
    if (done.IsSizing())
        FinishSizing(done);
    else if (done.state == GridState::Selecting)
        model.events.OnClick();
    else if (done.state == GridState::Filling)
        FillCells(model, done.source, done.reach);
    else
        DropCells(model, done.source, done.offset,
                  done.state == GridState::Moving ? DragEffect::Move : DragEffect::Copy);
    grid.Editor().Update();
}

void GridMouse::FinishSizing(const Gesture& sizing)
{
    const Axis axis = sizing.SizedAxis();
    // The new size runs from the start of the column or row to the dropped line, and stops at -1:
    // with the start at 40, a drop at 112 gives 72 and one at 20 gives -1. HitTestLine passes over
    // sizes below 0.
    grid.Model().SetSize(axis, sizing.index,
                         std::max(-1, sizing.linePosition - grid.Geometry().Start(axis, sizing.index)));
    if (grid.InDesignState())
        grid.Model().events.OnDesignChanged();
}

void GridMouse::Cancel()
{
    autoScroll->stop();
    if (std::exchange(gesture, {}).state == GridState::Normal)
        return;
    ShowCursor(GridState::Normal);
    grid.viewport()->update();
}

// One call moves the current cell a single step, however large delta is; a positive delta goes up.
void GridMouse::Wheel(int delta)
{
    if (delta == 0)
        return;
    const GridModel& model = grid.Model();
    // As the arrow keys go, so that no hidden row becomes current; at the end it leaves the selection alone.
    const TGridCoord next = ArrowStep(model.sheet, model.Current(), Axis::Row, delta > 0 ? -1 : 1);
    if (!model.CurrentBlock().Contains(next))
        grid.GoTo(next);
}

// A new GridState needs a shape at its place: ColSizing is 3 and takes entry 2. Past the end of
// the array, at() throws.
void GridMouse::ShowCursor(GridState state)
{
    // In the order of GridState, after Normal.
    constexpr std::array shapes = {Qt::ArrowCursor,        Qt::SplitVCursor,   Qt::SplitHCursor,
                                   Qt::PointingHandCursor, Qt::DragCopyCursor, Qt::CrossCursor};
    grid.viewport()->setCursor(state == GridState::Normal ? cellCursor : QCursor(shapes.at(int(state) - 1)));
}

} // namespace reportgrid
