#include "module/reportgrid/model/insertion.h"

#include "module/reportgrid/model/cell_block.h"
#include "module/reportgrid/model/grid_messages.h"
#include "module/reportgrid/model/merges.h"

namespace reportgrid {
namespace {

constexpr PerAxis<const char*> edgeNotBlank = {
    "为了防止数据丢失，表格中最右侧的非空白单元格不能被移去。\r\n\r\n请清除该非空白单元格的内容，或将数据移到新的位置后再尝试。",
    "为了防止数据丢失，表格中最底部的非空白单元格不能被移去。\r\n\r\n请清除该非空白单元格的内容，或将数据移到新的位置后再尝试。",
};

void RequireWithin(const TGridRect& bounds, const TGridRect& rect)
{
    if (rect.IsEmpty() || !bounds.Encloses(rect))
        throw EInvalidGridOperation(SIndexOutOfRange);
}

/// The cells in line with `lane`, from `first` to the grid's edge.
TGridRect ToEdge(const Sheet& sheet, Axis axis, const TGridRect& lane, int first)
{
    return lane.With(axis, {std::max(1, first), sheet.Lines(axis).Count() - 1});
}

TGridRect LastOf(const Sheet& sheet, Axis axis, const TGridRect& lane, int count)
{
    return ToEdge(sheet, axis, lane, sheet.Lines(axis).Count() - count);
}

bool MayPushOff(const Sheet& sheet, Axis axis, const TGridRect& lane, int count)
{
    const bool blank = IsBlank(sheet, LastOf(sheet, axis, lane, count));
    if (!blank)
        ShowErrorBox(edgeNotBlank[axis]);
    return blank;
}

/// Splits the blocks that only partly lie in one of the areas. False when the user would rather not.
bool SplitCutBlocks(Sheet& sheet, std::initializer_list<TGridRect> areas)
{
    std::vector<TGridRect> blocks;
    for (const TGridRect& area : areas)
        std::ranges::copy(BlocksCutBy(sheet, area), std::back_inserter(blocks));
    if (!blocks.empty() && !AskOkCancel("此操作将会导致一些合并单元格被拆散，是否继续?"))
        return false;
    for (const TGridRect& block : blocks)
        MarkUnmerged(sheet, block);
    return true;
}

/// Copies the cells so many places along; those that would leave the grid are dropped.
void Shift(Sheet& sheet, Axis axis, const TGridRect& cells, int by)
{
    PasteBufferAt(sheet, CopyCellsToBuffer(sheet, cells), cells.Shifted(CoordOf(axis, by, 0)));
}

/// Turns whole lines in place, as Sheet::RotateLines does, and takes apart the blocks that had cells among them; gives
/// those for Remerge. A long report moves all its lines below an inserted row, and copying them out and back cost the
/// time and memory of the report once more.
std::vector<TGridRect> MoveLines(Sheet& sheet, Axis axis, int first, int middle, int end)
{
    const std::vector<TGridRect> blocks = sheet.RotateLines(axis, first, middle, end);
    // The moved cells are blocks of their own already; the rest of a block lies before `first`.
    for (const TGridRect& block : blocks)
        MarkUnmerged(sheet, block);
    return blocks;
}

template <class Move>
void Remerge(Sheet& sheet, Axis axis, const std::vector<TGridRect>& blocks, Move moved)
{
    for (const TGridRect& block : blocks)
        MarkMerged(sheet, block.With(axis, moved(block.Along(axis))).Intersected(sheet.DataCells()));
}

} // namespace

void InsertLines(GridModel& grid, Axis axis, const TGridRect& rect)
{
    Sheet& sheet = grid.sheet;
    const Span band = rect.Along(axis);
    const int count = band.Count();
    const int newCount = sheet.Lines(axis).Count() + count;
    RequireWithin(sheet.DataCells().With(axis, {1, newCount - 1}), sheet.DataCells().With(axis, band));
    grid.BeforeReshape();
    if (axis == Axis::Col && newCount > maxColCount && !MayPushOff(sheet, axis, sheet.DataCells(), count))
        return;

    sheet.SetCount(axis, newCount);
    // The last lines are new, or blank when the columns are at their limit; they become the inserted ones.
    const int end = sheet.Lines(axis).Count();
    const std::vector<TGridRect> blocks = MoveLines(sheet, axis, band.first, std::max(band.first, end - count), end);
    ReinitCells(sheet, sheet.DataCells().With(axis, band).Intersected(sheet.DataCells()));
    Remerge(sheet, axis, blocks, [&](Span span) {
        return Span{span.first < band.first ? span.first : span.first + count, span.last + count};
    });

    grid.AfterReshape();
    (axis == Axis::Col ? grid.events.OnInsertCol : grid.events.OnInsertRow)(rect);
}

void DeleteLines(GridModel& grid, Axis axis, const TGridRect& rect)
{
    Sheet& sheet = grid.sheet;
    const Span band = rect.Along(axis);
    const int count = band.Count();
    RequireWithin(sheet.DataCells(), sheet.DataCells().With(axis, band));
    grid.BeforeReshape();

    // The deleted lines go to the end, to be reset and dropped there.
    const std::vector<TGridRect> blocks = MoveLines(sheet, axis, band.first, band.last + 1, sheet.Lines(axis).Count());
    ReinitCells(sheet, LastOf(sheet, axis, sheet.DataCells(), count));
    sheet.SetCount(axis, sheet.Lines(axis).Count() - count);
    Remerge(sheet, axis, blocks, [&](Span span) {
        return Span{span.first > band.last ? span.first - count : std::min(span.first, band.first),
                    span.last > band.last ? span.last - count : band.first - 1};
    });

    grid.AfterReshape();
    (axis == Axis::Col ? grid.events.OnDeleteCol : grid.events.OnDeleteRow)(rect);
}

void InsertRows(GridModel& grid, int at, int count)
{
    InsertLines(grid, Axis::Row, grid.sheet.DataCells().With(Axis::Row, {at, at + count - 1}));
}

void DeleteRows(GridModel& grid, int at, int count)
{
    DeleteLines(grid, Axis::Row, grid.sheet.DataCells().With(Axis::Row, {at, at + count - 1}));
}

void InsertCells(GridModel& grid, Axis axis, const TGridRect& rect)
{
    Sheet& sheet = grid.sheet;
    RequireWithin(sheet.DataCells(), rect);
    grid.BeforeReshape();
    const int count = rect.Size()[axis];
    const TGridRect moving = ToEdge(sheet, axis, rect, rect.Along(axis).first);
    if (!MayPushOff(sheet, axis, rect, count) || !SplitCutBlocks(sheet, {moving}))
        return;

    Shift(sheet, axis, moving, count);
    ReinitCells(sheet, rect);

    grid.AfterReshape();
    (axis == Axis::Col ? grid.events.OnInsertCellRight : grid.events.OnInsertCellDown)(rect);
}

void DeleteCells(GridModel& grid, Axis axis, const TGridRect& rect)
{
    Sheet& sheet = grid.sheet;
    RequireWithin(sheet.DataCells(), rect);
    grid.BeforeReshape();
    const int count = rect.Size()[axis];
    const TGridRect moving = ToEdge(sheet, axis, rect, rect.Along(axis).last + 1);
    if (!SplitCutBlocks(sheet, {rect, moving}))
        return;

    Shift(sheet, axis, moving, -count);
    ReinitCells(sheet, LastOf(sheet, axis, rect, count));

    grid.AfterReshape();
    (axis == Axis::Col ? grid.events.OnDeleteCellRight : grid.events.OnDeleteCellDown)(rect);
}

} // namespace reportgrid
