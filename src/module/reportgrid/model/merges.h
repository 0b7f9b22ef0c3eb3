#pragma once

// Merged blocks. Every cell of a block carries the block as its MergeRect, blocks never overlap, and only a block's
// top-left cell holds texts. The rectangles given here must lie within the grid.

#include "module/reportgrid/model/sheet.h"

#include <vector>

namespace reportgrid {

bool HoldsMerges(const Sheet& sheet, const TGridRect& rect);
bool HoldsReadOnly(const Sheet& sheet, const TGridRect& rect);

/// No cell has a text or is merged.
bool IsBlank(const Sheet& sheet, const TGridRect& rect);

/// The merged blocks that meet the rectangle, each once.
std::vector<TGridRect> BlocksIn(const Sheet& sheet, const TGridRect& rect);

/// Those of them that reach outside it.
std::vector<TGridRect> BlocksCutBy(const Sheet& sheet, const TGridRect& rect);

/// False for a rectangle that consists of whole blocks.
bool CutsMerge(const Sheet& sheet, const TGridRect& rect);

/// The smallest rectangle of whole blocks that holds both cells.
TGridRect ExpandToMerges(const Sheet& sheet, TGridCoord a, TGridCoord b);

// These two only rewrite MergeRect.
void MarkMerged(Sheet& sheet, const TGridRect& block);
void MarkUnmerged(Sheet& sheet, const TGridRect& rect);

/// Gives the cells their defaults again; a block that reaches outside the rectangle falls apart.
void ReinitCells(Sheet& sheet, const TGridRect& rect);

/// Whether cells from outside keep the rules above, with no block reaching beyond `mergeable`.
bool MergesAreSound(const TGridRect& area, const TGridRect& mergeable,
                    const std::function<TGridRect(TGridCoord)>& blockOf);

} // namespace reportgrid
