#pragma once

#include "module/reportgrid/model/cell.h"
#include "module/reportgrid/view/edit_mask.h"

namespace reportgrid {

/// Checks a number that is still being typed against its cell's limits; nothing when it is refused. A leading point
/// gets a "0" in front.
std::optional<EditState> CheckNumberInput(EditState input, const TCellInfo& cell);

} // namespace reportgrid
