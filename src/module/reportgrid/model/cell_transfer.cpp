/*
 * Copies, moves and repeats rectangles of cells, with the cells passing through a CellBlock buffer
 * on the way. PasteBlock, DropCells and FillCells share one course: BeforeReshape first, then the
 * checks on the target, then the write, and last the selection, the redraw and the event. The
 * checks stand ahead of the first write, so a refused edit leaves the cells as they were.
 * CheckDragTarget and CheckFillTarget use only the sheet, and the edits run them again themselves.
 */
#include "module/reportgrid/model/cell_transfer.h"

#include "module/reportgrid/model/grid_messages.h"
#include "module/reportgrid/model/merges.h"

namespace reportgrid {
namespace {

constexpr auto cannotPaste = "无法粘贴信息,可能是由于以下原因,请更正后再次尝试。\r\n\r\n"
                             "* 目标区域和现有的合并单元格冲突。\r\n"
                             "* 目标区域含有只读的单元格。\r\n"
                             "* 目标区域超过了表格的最大边界。";

// Shows one message at most: a cut block is reported ahead of a read-only cell.
bool MayOverwrite(const Sheet& sheet, const TGridRect& target, const char* whenCutting)
{
    const char* refusal = CutsMerge(sheet, target)       ? whenCutting
                          : HoldsReadOnly(sheet, target) ? "不能覆盖目标区域内的只读单元格。"
                                                         : nullptr;
    if (refusal)
        ShowErrorBox(refusal);
    return !refusal;
}

// The ignored cells are the source of the drag. With columns 1 to 3 dragged by one, the target is
// 2 to 4, and only a text in column 4 counts.
bool HasTextOutside(const Sheet& sheet, const TGridRect& rect, const TGridRect& ignored)
{
    for (TGridCoord cell : CellsOf(rect)) {
        if (!ignored.Contains(cell) && sheet[cell].HasText())
            return true;
    }
    return false;
}

} // namespace

void PasteBlock(GridModel& grid, const CellBlock& block, TGridCoord corner)
{
    grid.BeforeReshape();
    Sheet& sheet = grid.sheet;
    const TGridRect target = block.source.Shifted({corner.X - block.source.Left, corner.Y - block.source.Top});
    // The bounds are tested first, so the two checks after it only see a target that lies within
    // the free cells.
    if (!sheet.FreeCells().Encloses(target) || CutsMerge(sheet, target) || HoldsReadOnly(sheet, target)) {
        ShowErrorBox(cannotPaste);
        return;
    }
    PasteBufferAt(sheet, block, target);
    grid.Select(target);
    grid.Invalidate();
    grid.events.OnPasteCells(block.source.TopLeft(), block.source.Size(), target);
}

bool CheckDragTarget(const Sheet& sheet, const TGridRect& source, TGridCoord offset)
{
    const TGridRect target = source.Shifted(offset);
    if (HasTextOutside(sheet, target, source) && !AskOkCancel("是否替换目标区域的单元格内容？"))
        return false;
    return MayOverwrite(sheet, target, "不能对合并单元格作部分改动。");
}

void DropCells(GridModel& grid, const TGridRect& source, TGridCoord offset, DragEffect effect)
{
    grid.BeforeReshape();
    if (!CheckDragTarget(grid.sheet, source, offset) || offset == TGridCoord{})
        return;
    const TGridRect target = source.Shifted(offset);
    // Source and target may overlap. The buffer must be filled before a move empties the source,
    // and the source emptied before the paste, or the overlap would be lost.
    const CellBlock buffer = CopyCellsToBuffer(grid.sheet, source);
    if (effect == DragEffect::Move)
        ReinitCells(grid.sheet, source);
    PasteBufferAt(grid.sheet, buffer, target);

    // The current cell travels by the same offset. Clamping brings it into the target if it stood
    // outside the source.
    grid.FocusCell(target.Clamp(TGridRect::Of(grid.Current()).Shifted(offset).TopLeft()), false);
    grid.SetSelection(target);
    grid.Invalidate();
    grid.events.OnCopyMoveCells(source, target);
}

// Source columns 2 to 4 give 5 to 7 for an offset of 3, and column 1 for an offset of -1. An
// offset of 0 gives an empty rectangle.
TGridRect FillReach::Beyond(const TGridRect& source) const
{
    const Span span = source.Along(axis);
    return source.With(axis, offset > 0 ? Span{span.last + 1, span.last + offset}
                                        : Span{span.first + offset, span.first - 1});
}

// With an offset of 0 nothing lies beyond the source, so the source itself is checked.
bool CheckFillTarget(const Sheet& sheet, const TGridRect& source, FillReach reach)
{
    return MayOverwrite(sheet, reach.offset == 0 ? source : reach.Beyond(source),
                        "此操作要求合并单元格都具有相同大小。");
}

void FillCells(GridModel& grid, const TGridRect& source, FillReach reach)
{
    grid.BeforeReshape();
    Sheet& sheet = grid.sheet;
    const Axis axis = reach.axis;
    const int period = source.Size()[axis];
    // A partial copy could cut a merged block. With a source two rows high that holds one, an
    // offset of 4 is filled and an offset of 3 is dropped without a message.
    if (HoldsMerges(sheet, source) && reach.offset % period != 0)
        return;
    if (!CheckFillTarget(sheet, source, reach) || reach.offset == 0)
        return;

    const TGridRect filled = reach.Beyond(source);
    const int step = reach.offset > 0 ? period : -period;
    // Source rows 3 to 4 with an offset of 5 fill rows 5 to 9: the tiles are 5-6, 7-8 and 9-10 cut
    // to 9, and the next one, 11-12, is empty and ends the loop.
    for (int shift = step;; shift += step) {
        const TGridRect tile = source.Shifted(CoordOf(axis, shift, 0)).Intersected(filled);
        if (tile.IsEmpty())
            break;
        // Shifting the trimmed tile back picks the matching part of the source. Filling upwards, a
        // partial copy thus takes the end of the source, not its start.
        PasteBufferAt(sheet, CopyCellsToBuffer(sheet, tile.Shifted(CoordOf(axis, -shift, 0))), tile);
    }

    const TGridRect whole = source.United(filled);
    grid.SetSelection(whole);
    grid.Invalidate();
    grid.events.OnFillCells(source, whole);
}

} // namespace reportgrid
