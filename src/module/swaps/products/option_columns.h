/*
 * Declares the instruction and deal columns for swaptions, caps and floors, and exercises.
 */
#pragma once

#include "platform/widgets/grid/column.h"

namespace swaps {

Columns SwaptionInstructionColumns();
Columns SwaptionDealColumns();

Columns CapFloorInstructionColumns();
Columns CapFloorDealColumns();

Columns ExerciseInstructionColumns();
Columns ExerciseDealColumns();

} // namespace swaps
