#pragma once

#include "platform/widgets/grid/arrangement.h"

class TDBGridEh;

namespace datagrid {

/// Lets the user choose the columns that are shown and printed, their order and how many are frozen, and arranges the
/// grid so. He can go back to `designed`, if that is given. False when he cancels.
bool ChooseColumns(TDBGridEh& grid, const std::optional<Arrangement>& designed = std::nullopt);

} // namespace datagrid
