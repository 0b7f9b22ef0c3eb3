#pragma once

#include "platform/widgets/grid/column.h"

namespace bondforward::quotes {

/// The mark by which rows are chosen for an operation; a calculated field.
inline constexpr const char* checkField = "b_check_flag";

/// An instruction of an earlier day has no send status.
Columns InstructionColumns(std::function<bool()> listsHistory);

Columns QuoteColumns();
Columns DraftColumns();
Columns NoInstrColumns();
Columns FillColumns();
Columns MarketDepthColumns();

} // namespace bondforward::quotes
