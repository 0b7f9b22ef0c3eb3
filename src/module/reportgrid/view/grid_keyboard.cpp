#include "module/reportgrid/view/grid_keyboard.h"

#include "module/reportgrid/model/cell_ranges.h"
#include "module/reportgrid/view/inplace_edit.h"
#include "module/reportgrid/view/zt_grid.h"

namespace reportgrid {
namespace {

struct Direction
{
    Axis axis;
    int sign;
};

std::optional<Direction> ArrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Direction{Axis::Col, -1};
    case Qt::Key_Right:
        return Direction{Axis::Col, 1};
    case Qt::Key_Up:
        return Direction{Axis::Row, -1};
    case Qt::Key_Down:
        return Direction{Axis::Row, 1};
    default:
        return std::nullopt;
    }
}

int PastBlockOf(const Sheet& sheet, TGridCoord from, Direction direction)
{
    const Span block = sheet[from].MergeRect.Along(direction.axis);
    return direction.sign < 0 ? block.first - 1 : block.last + 1;
}

/// The shown line nearest to a place named for what it is (the first free row, the last row of the page, the column
/// before the page): first from it on the way that comes with the place (into the grid or the page from its edge, out
/// past the page's edge for the line beyond it), then back. Which side of the place the move starts from has no say,
/// or the top of the page would turn up above a page that begins at a hidden row.
TGridCoord ShownNear(const Sheet& sheet, TGridCoord start, Axis axis, int index, int onwards)
{
    const GridAxis& lines = sheet.Lines(axis);
    const Span free = lines.Free();
    for (int sign : {onwards, -onwards}) {
        for (int at = free.Clamp(index); free.Contains(at); at += sign) {
            if (lines.Size(at) >= 0)
                return CoordOf(axis, at, start[Across(axis)]);
        }
    }
    return start;
}

/// The nearest place that is not hidden: first further on, then back towards the start but never behind it. Where
/// nothing is shown on the way, the start, hidden or not: a step never goes against its direction.
TGridCoord NearestShown(const Sheet& sheet, TGridCoord start, Axis axis, int index)
{
    const GridAxis& lines = sheet.Lines(axis);
    const Span free = lines.Free();
    const int from = start[axis];
    const int target = free.Clamp(index);
    if (target == from)
        return start;
    const int onwards = target < from ? -1 : 1;
    const auto shown = [&](int at) { return lines.Size(at) >= 0; };
    for (int at = target; free.Contains(at); at += onwards) {
        if (shown(at))
            return CoordOf(axis, at, start[Across(axis)]);
    }
    for (int at = target - onwards; at != from && free.Contains(at); at -= onwards) {
        if (shown(at))
            return CoordOf(axis, at, start[Across(axis)]);
    }
    return start;
}

/// Works out where a key leads from a cell.
class Moves
{
public:
    Moves(TCustomZTGrid& grid, TGridCoord from) : grid(grid), sheet(grid.Model().sheet), from(from) {}

    std::optional<TGridCoord> WithControl(int key) const;
    std::optional<TGridCoord> Plain(int key) const;
    TGridCoord Tab(int sign) const;

private:
    /// The page: the scrolling lines wholly in view, hidden ones among them.
    Span Visible(Axis axis) const;
    int PastBlock(Direction direction) const { return PastBlockOf(sheet, from, direction); }
    TGridCoord To(TGridCoord start, Axis axis, int index) const { return NearestShown(sheet, start, axis, index); }
    TGridCoord At(TGridCoord start, Axis axis, int index, int onwards) const
    {
        return ShownNear(sheet, start, axis, index, onwards);
    }

    TCustomZTGrid& grid;
    const Sheet& sheet;
    TGridCoord from;
};

Span Moves::Visible(Axis axis) const
{
    const int first = grid.Scroller().First()[axis];
    return {first, first + grid.Geometry().VisibleCount(axis) - 1};
}

std::optional<TGridCoord> Moves::WithControl(int key) const
{
    switch (key) {
    case Qt::Key_PageUp:
        return At(from, Axis::Row, Visible(Axis::Row).first, 1);
    case Qt::Key_PageDown:
        return At(from, Axis::Row, Visible(Axis::Row).last, -1);
    case Qt::Key_Home:
        return At(At(from, Axis::Col, 0, 1), Axis::Row, 0, 1);
    case Qt::Key_End:
        return At(At(from, Axis::Col, sheet.ColCount(), -1), Axis::Row, sheet.RowCount(), -1);
    default:
        return std::nullopt;
    }
}

std::optional<TGridCoord> Moves::Plain(int key) const
{
    const bool wholeRows = sheet.settings.Has(goRowSelect);
    if (const std::optional<Direction> arrow = ArrowOf(key)) {
        // A whole row has no cell of its own to step from, so the arrows scroll past the page instead.
        if (wholeRows && arrow->axis == Axis::Col) {
            const Span page = Visible(Axis::Col);
            return At(from, Axis::Col, arrow->sign < 0 ? page.first - 1 : page.last + 1, arrow->sign);
        }
        return ArrowStep(sheet, from, arrow->axis, arrow->sign);
    }
    const Axis line = wholeRows ? Axis::Row : Axis::Col;
    switch (key) {
    case Qt::Key_PageUp:
        return To(from, Axis::Row, from.Y - Visible(Axis::Row).Count());
    case Qt::Key_PageDown:
        return To(from, Axis::Row, std::max(from.Y + Visible(Axis::Row).Count(), PastBlock({Axis::Row, 1})));
    case Qt::Key_Home:
        return To(from, line, 0);
    case Qt::Key_End:
        return To(from, line, sheet.Lines(line).Count());
    default:
        return std::nullopt;
    }
}

TGridCoord Moves::Tab(int sign) const
{
    const GridAxis& columns = sheet.Lines(Axis::Col);
    int col = PastBlock({Axis::Col, sign});
    while (columns.Free().Contains(col) && (!columns.At(col).tabStop || columns.Size(col) < 0))
        col += sign;
    return To(from, Axis::Col, col);
}

bool Navigate(TCustomZTGrid& grid, int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const GridModel& model = grid.Model();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (control || modifiers & Qt::AltModifier)
            return false;
        grid.GoTo(Moves(grid, model.Current()).Tab(shift || key == Qt::Key_Backtab ? -1 : 1));
        return true;
    }
    if (const std::optional<Direction> arrow = ArrowOf(key); arrow && control) {
        grid.Scroller().ScrollBy(arrow->axis, arrow->sign);
        return true;
    }

    const Moves moves(grid, shift ? model.Anchor() : model.Current());
    const std::optional<TGridCoord> target = control ? moves.WithControl(key) : moves.Plain(key);
    if (target && shift)
        grid.DragSelectionTo(*target);
    else if (target)
        grid.GoTo(*target);
    return target.has_value();
}

} // namespace

TGridCoord ArrowStep(const Sheet& sheet, TGridCoord from, Axis axis, int sign)
{
    return NearestShown(sheet, from, axis, PastBlockOf(sheet, from, {axis, sign}));
}

bool KeyDown(TCustomZTGrid& grid, int key, Qt::KeyboardModifiers modifiers)
{
    GridModel& model = grid.Model();
    model.events.OnKeyDown(key, modifiers);
    if (key == 0 || !grid.GridAcceptsKey(key, modifiers))
        return true;

    const bool editing = model.sheet.settings.Has(goEditing);
    switch (key) {
    case Qt::Key_Escape: {
        const bool wasOpen = grid.Editor().Showing();
        grid.Editor().Finish();
        grid.Editor().Update();
        return wasOpen;
    }
    case Qt::Key_Delete:
        if (editing)
            ClearCells(model, model.Selection());
        return editing;
    case Qt::Key_F2:
        grid.Editor().OpenEditor();
        return editing;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        grid.Editor().Toggle();
        return editing;
    case Qt::Key_Backspace:
        return TypeInto(grid, "\b");
    default:
        return Navigate(grid, key, modifiers);
    }
}

bool TypeInto(TCustomZTGrid& grid, const QString& text)
{
    if (!grid.Model().sheet.settings.Has(goEditing))
        return false;
    grid.Editor().OpenEditor();
    if (TInplaceEdit* edit = grid.Editor().Showing())
        edit->Type(text);
    return true;
}

bool IsTypedText(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text()[0].isPrint()
           && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace reportgrid
