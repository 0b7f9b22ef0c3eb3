#pragma once

// Edits that carry cells from one place to another. A refusal is reported to the user and changes nothing.

#include "module/reportgrid/model/cell_block.h"
#include "module/reportgrid/model/grid_model.h"

namespace reportgrid {

/// Pastes with the block's top-left cell at `corner`, and selects it there.
void PasteBlock(GridModel& grid, const CellBlock& block, TGridCoord corner);

/// Whether the source may be dropped so many cells away. Asks before texts are overwritten.
bool CheckDragTarget(const Sheet& sheet, const TGridRect& source, TGridCoord offset);

enum class DragEffect { Move, Copy };

/// The end of a drag. The selection goes along.
void DropCells(GridModel& grid, const TGridRect& source, TGridCoord offset, DragEffect effect);

/// How far a fill reaches beyond its source: columns or rows, negative to the left or up.
struct FillReach
{
    Axis axis = Axis::Col;
    int offset = 0;

    /// The cells to be filled.
    TGridRect Beyond(const TGridRect& source) const;
};

bool CheckFillTarget(const Sheet& sheet, const TGridRect& source, FillReach reach);

/// Repeats the source; a last copy may be partial, unless the source holds merged blocks.
void FillCells(GridModel& grid, const TGridRect& source, FillReach reach);

} // namespace reportgrid
