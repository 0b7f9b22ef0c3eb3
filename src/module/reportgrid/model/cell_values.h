#pragma once

// The two texts of a cell, kept in step. A value that is refused is reported to the user and changes nothing.

#include "module/reportgrid/model/grid_model.h"

namespace reportgrid {

/// Stores a value in the cell's format and empties the back text. A formula becomes the back text, its value the
/// fore text, and the cell read-only.
void SetForeText(GridModel& grid, TGridCoord cell, const QString& value);

/// A formula is evaluated into the fore text too.
void SetBackText(GridModel& grid, TGridCoord cell, const QString& value);

/// Puts the fore text into the cell's present format. The back text stays, and so does the placeholder of a macro.
void ReformatCell(GridModel& grid, TGridCoord cell);

/// What the in-place editor starts from, and what it hands back.
QString GetEditText(const GridModel& grid, TGridCoord cell);
void SetEditText(GridModel& grid, TGridCoord cell, QString value);

} // namespace reportgrid
