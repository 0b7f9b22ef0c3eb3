/*
 * Finds and changes merged blocks through the cells themselves: no separate list of blocks is
 * kept, so the queries scan a rectangle and read each cell's MergeRect. ReinitCells builds on
 * those queries to undo cut blocks before it resets cells, while MergesAreSound judges blocks it
 * is given through a callback.
 */
#include "module/reportgrid/model/merges.h"

namespace reportgrid {
namespace {

template <class Predicate>
bool AnyCell(const Sheet& sheet, const TGridRect& rect, Predicate holds)
{
    for (TGridCoord cell : CellsOf(rect)) {
        if (holds(sheet[cell]))
            return true;
    }
    return false;
}

/// The rectangle together with the blocks of the cells along its four edges.
TGridRect WithEdgeBlocks(const Sheet& sheet, const TGridRect& rect)
{
    TGridRect wider = rect;
    // The edges are enough: a block is a rectangle, so one that lies partly inside must cover a
    // cell on an edge.
    for (Axis axis : bothAxes) {
        for (int edge : {rect.Along(axis).first, rect.Along(axis).last}) {
            for (TGridCoord cell : CellsOf(rect.With(axis, {edge, edge})))
                wider = wider.United(sheet[cell].MergeRect);
        }
    }
    return wider;
}

} // namespace

bool HoldsMerges(const Sheet& sheet, const TGridRect& rect)
{
    return AnyCell(sheet, rect, [](const TCellInfo& cell) { return cell.IsMerged(); });
}

bool HoldsReadOnly(const Sheet& sheet, const TGridRect& rect)
{
    return AnyCell(sheet, rect, [](const TCellInfo& cell) { return cell.ReadOnly; });
}

bool IsBlank(const Sheet& sheet, const TGridRect& rect)
{
    return !AnyCell(sheet, rect, [](const TCellInfo& cell) { return cell.HasText() || cell.IsMerged(); });
}

std::vector<TGridRect> BlocksIn(const Sheet& sheet, const TGridRect& rect)
{
    std::vector<TGridRect> blocks;
    for (TGridCoord cell : CellsOf(rect)) {
        const TGridRect& block = sheet[cell].MergeRect;
        // A block is added only at the first cell it shares with the rectangle. One over columns 2
        // to 4 and rows 2 to 4, met from column 3 on, is added at column 3, row 2.
        if (!block.IsSingleCell() && block.Intersected(rect).TopLeft() == cell)
            blocks.push_back(block);
    }
    return blocks;
}

std::vector<TGridRect> BlocksCutBy(const Sheet& sheet, const TGridRect& rect)
{
    std::vector<TGridRect> blocks = BlocksIn(sheet, rect);
    std::erase_if(blocks, [&](const TGridRect& block) { return rect.Encloses(block); });
    return blocks;
}

bool CutsMerge(const Sheet& sheet, const TGridRect& rect)
{
    return !rect.IsEmpty() && WithEdgeBlocks(sheet, rect) != rect;
}

TGridRect ExpandToMerges(const Sheet& sheet, TGridCoord a, TGridCoord b)
{
    TGridRect rect = sheet[a].MergeRect.United(sheet[b].MergeRect);
    // One pass may not do: a block taken in can move an edge onto another block.
    for (TGridRect wider; (wider = WithEdgeBlocks(sheet, rect)) != rect;)
        rect = wider;
    return rect;
}

void MarkMerged(Sheet& sheet, const TGridRect& block)
{
    for (TGridCoord cell : CellsOf(block))
        sheet[cell].MergeRect = block;
}

void MarkUnmerged(Sheet& sheet, const TGridRect& rect)
{
    for (TGridCoord cell : CellsOf(rect))
        sheet[cell].MergeRect = TGridRect::Of(cell);
}

void ReinitCells(Sheet& sheet, const TGridRect& rect)
{
    // Cut blocks are undone whole; their cells outside would otherwise still name a block that is
    // gone.
    for (const TGridRect& block : BlocksCutBy(sheet, rect))
        MarkUnmerged(sheet, block);
    for (TGridCoord cell : CellsOf(rect))
        sheet[cell] = sheet.InitCell(cell);
}

bool MergesAreSound(const TGridRect& area, const TGridRect& mergeable,
                    const std::function<TGridRect(TGridCoord)>& blockOf)
{
    for (TGridCoord cell : CellsOf(area)) {
        const TGridRect block = blockOf(cell);
        if (block == TGridRect::Of(cell))
            continue;
        // blockOf is asked for the top-left cell only once the block is known to lie within
        // `mergeable`.
        if (!block.Contains(cell) || !mergeable.Encloses(block) || blockOf(block.TopLeft()) != block)
            return false;
        // Members are compared once for each block. Of two overlapping blocks, one lacks the
        // shared cell and fails here.
        if (cell != block.TopLeft())
            continue;
        for (TGridCoord member : CellsOf(block)) {
            if (blockOf(member) != block)
                return false;
        }
    }
    return true;
}

} // namespace reportgrid
