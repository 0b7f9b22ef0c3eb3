#pragma once

// Inserting and deleting. Cells move and merged blocks stay sound; sizes and row infos stay with their numbers.
// Each takes the rectangle to be inserted or deleted, which must be clear of the titles.

#include "module/reportgrid/model/grid_model.h"

namespace reportgrid {

// Whole columns or rows. A merged block that spans the place grows or shrinks.
void InsertLines(GridModel& grid, Axis axis, const TGridRect& rect);
void DeleteLines(GridModel& grid, Axis axis, const TGridRect& rect);

void InsertRows(GridModel& grid, int at, int count);
void DeleteRows(GridModel& grid, int at, int count);

// Only the cells in line with the rectangle move, along the axis, and the grid keeps its size. Texts are never
// pushed off the edge, and merged blocks are split only when the user agrees.
void InsertCells(GridModel& grid, Axis axis, const TGridRect& rect);
void DeleteCells(GridModel& grid, Axis axis, const TGridRect& rect);

} // namespace reportgrid
