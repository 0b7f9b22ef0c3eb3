#pragma once

// Blocks of cells on the clipboard, in the grid's own format and no other.

#include "module/reportgrid/model/grid_model.h"

namespace reportgrid {

inline constexpr auto clipboardFormat = "Marlox ZTGrid";

void CopyToClipboard(const Sheet& sheet, const TGridRect& rect);

/// Refused when the rectangle holds a read-only cell.
void CutToClipboard(GridModel& grid, const TGridRect& rect);

bool CanPasteFromClipboard();

/// A block that is not sound is not pasted.
void PasteFromClipboard(GridModel& grid, TGridCoord corner);

} // namespace reportgrid
