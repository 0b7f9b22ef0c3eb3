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

/// Where a key leads: to a cell, or nowhere when nothing that is shown lies that way, and then nothing moves or
/// scrolls.
struct Lead
{
    std::optional<TGridCoord> to;
};

/// The first shown line from a line on.
std::optional<int> ShownFrom(const GridAxis& lines, int index)
{
    for (int at = index; lines.Free().Contains(at); ++at) {
        if (lines.Size(at) >= 0)
            return at;
    }
    return std::nullopt;
}

/// The cell at a line along the axis that lies across from the start. Where a hidden line crosses the start's block,
/// it is on the line of the block nearest to the start that is shown, or a move out of the block would land on a cell
/// that cannot be seen.
TGridCoord AcrossFrom(const Sheet& sheet, TGridCoord start, Axis axis, int at)
{
    const Axis across = Across(axis);
    const GridAxis& lines = sheet.Lines(across);
    const Span block = sheet[start].MergeRect.Along(across);
    const int from = start[across];
    for (int distance = 0; distance < block.Count(); ++distance) {
        for (int line : {from + distance, from - distance}) {
            if (block.Contains(line) && lines.Size(line) >= 0)
                return CoordOf(axis, at, line);
        }
    }
    return CoordOf(axis, at, from);
}

/// The shown line nearest to a place named for what it is (the first free row, the last row of the page, the column
/// before the page): first from it on the way that comes with the place (into the grid or the page from its edge, out
/// past the page's edge for the line beyond it), then back, within the lines given; nothing where none of them is
/// shown. Which side of the place the move starts from has no say, or the top of the page would turn up above a page
/// that begins at a hidden row.
std::optional<TGridCoord> ShownNear(const Sheet& sheet, TGridCoord start, Axis axis, int index, int onwards,
                                    Span within)
{
    const GridAxis& lines = sheet.Lines(axis);
    for (int sign : {onwards, -onwards}) {
        for (int at = within.Clamp(index); within.Contains(at); at += sign) {
            if (lines.Size(at) >= 0)
                return AcrossFrom(sheet, start, axis, at);
        }
    }
    return std::nullopt;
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
            return AcrossFrom(sheet, start, axis, at);
    }
    for (int at = target - onwards; at != from && free.Contains(at); at -= onwards) {
        if (shown(at))
            return AcrossFrom(sheet, start, axis, at);
    }
    return start;
}

/// Works out where a key leads from a cell.
class Moves
{
public:
    Moves(TCustomZTGrid& grid, TGridCoord from) : grid(grid), sheet(grid.Model().sheet), from(from) {}

    /// Nothing for a key that is no move.
    std::optional<Lead> WithControl(int key) const;
    std::optional<Lead> Plain(int key) const;
    TGridCoord Tab(int sign) const;

private:
    /// The page: the scrolling lines wholly in view, hidden ones among them.
    Span Visible(Axis axis) const;
    /// The last line of the page. A view that starts at a hidden line starts at the next shown one, so a page that
    /// holds no whole shown line ends there.
    int PageEnd(Axis axis) const;
    /// From the page on: a key that looks down or right never leads back before the page.
    Span FromPageOn(Axis axis) const { return {Visible(axis).first, sheet.Lines(axis).Free().last}; }
    int PastBlock(Direction direction) const { return PastBlockOf(sheet, from, direction); }
    TGridCoord To(TGridCoord start, Axis axis, int index) const { return NearestShown(sheet, start, axis, index); }
    Lead At(TGridCoord start, Axis axis, int index, int onwards) const
    {
        return At(start, axis, index, onwards, sheet.Lines(axis).Free());
    }
    Lead At(TGridCoord start, Axis axis, int index, int onwards, Span within) const
    {
        return {ShownNear(sheet, start, axis, index, onwards, within)};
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

int Moves::PageEnd(Axis axis) const
{
    const Span page = Visible(axis);
    return std::max(page.last, ShownFrom(sheet.Lines(axis), page.first).value_or(page.last));
}

std::optional<Lead> Moves::WithControl(int key) const
{
    switch (key) {
    case Qt::Key_PageUp:
        return At(from, Axis::Row, Visible(Axis::Row).first, 1);
    case Qt::Key_PageDown:
        return At(from, Axis::Row, PageEnd(Axis::Row), -1, FromPageOn(Axis::Row));
    case Qt::Key_Home:
        if (const Lead column = At(from, Axis::Col, 0, 1); column.to)
            return At(*column.to, Axis::Row, 0, 1);
        return Lead{};
    case Qt::Key_End:
        if (const Lead column = At(from, Axis::Col, sheet.ColCount(), -1); column.to)
            return At(*column.to, Axis::Row, sheet.RowCount(), -1);
        return Lead{};
    default:
        return std::nullopt;
    }
}

std::optional<Lead> Moves::Plain(int key) const
{
    const bool wholeRows = sheet.settings.Has(goRowSelect);
    if (const std::optional<Direction> arrow = ArrowOf(key)) {
        // A whole row has no cell of its own to step from, so the arrows scroll past the page instead.
        if (wholeRows && arrow->sign < 0 && arrow->axis == Axis::Col)
            return At(from, Axis::Col, Visible(Axis::Col).first - 1, -1);
        if (wholeRows && arrow->axis == Axis::Col)
            return At(from, Axis::Col, PageEnd(Axis::Col) + 1, 1, FromPageOn(Axis::Col));
        return Lead{ArrowStep(sheet, from, arrow->axis, arrow->sign)};
    }
    const Axis line = wholeRows ? Axis::Row : Axis::Col;
    switch (key) {
    case Qt::Key_PageUp:
        return Lead{To(from, Axis::Row, from.Y - Visible(Axis::Row).Count())};
    case Qt::Key_PageDown:
        return Lead{To(from, Axis::Row, std::max(from.Y + Visible(Axis::Row).Count(), PastBlock({Axis::Row, 1})))};
    case Qt::Key_Home:
        return Lead{To(from, line, 0)};
    case Qt::Key_End:
        return Lead{To(from, line, sheet.Lines(line).Count())};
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
    const std::optional<Lead> lead = control ? moves.WithControl(key) : moves.Plain(key);
    if (lead && lead->to && shift)
        grid.DragSelectionTo(*lead->to);
    else if (lead && lead->to)
        grid.GoTo(*lead->to);
    return lead.has_value();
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
