#pragma once

#include "module/reportgrid/model/grid_model.h"

#include <map>
#include <optional>

namespace reportgrid {

/// What the user has decided about the format of the selected cells. Whatever it does not name stays, cell by cell.
struct FormatChange
{
    std::map<CellProp, Value> props;
    std::optional<TFontStyles> boldAndItalic;
    std::optional<bool> underline;
    std::optional<bool> merged;
};

/// What all the cells have in common; nothing where they differ.
FormatChange CommonFormat(const Sheet& sheet, const TGridRect& cells, TGridCoord current);

/// Applies it to the selection unless BeforeSetCellProp refuses. Where it names the data style, the values are put
/// into the new format; formulas and macros stay.
void ApplyFormat(GridModel& grid, const FormatChange& change);

} // namespace reportgrid
