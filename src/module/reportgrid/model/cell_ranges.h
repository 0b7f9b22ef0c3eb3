#pragma once

// Edits of a rectangle of cells in place. All but MergeCells clamp it to the data cells.

#include "module/reportgrid/model/grid_model.h"

namespace reportgrid {

/// Makes one block, which takes after the first cell with a text in reading order. Does nothing for a rectangle
/// that is one cell, touches the titles, cuts a block or straddles the edge of the frozen cells. With `ask` the
/// user must agree before other texts are lost.
void MergeCells(GridModel& grid, const TGridRect& rect, bool ask);

/// Does nothing when the rectangle cuts a block.
void SplitCells(GridModel& grid, const TGridRect& rect);

void SetCellProp(GridModel& grid, const TGridRect& rect, CellProp code, const Value& value);
void SetAllCellsProp(GridModel& grid, CellProp code, const Value& value);

/// One of the grid's cell-default properties: it goes into every data cell and stays for new ones.
void SetCellDefault(GridModel& grid, CellProp code, const Value& value);

/// Empties the texts of the blocks that are not read-only. Formats stay.
void ClearCells(GridModel& grid, const TGridRect& rect);

/// Texts, formats and merges all go.
void ResetCells(GridModel& grid, const TGridRect& rect);

} // namespace reportgrid
