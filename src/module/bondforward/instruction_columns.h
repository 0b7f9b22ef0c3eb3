#pragma once

#include "platform/widgets/grid/column.h"

namespace bondforward {

/// Cut, not rounded: 100.00 must mean complete.
CellDisplay PercentDisplay();

// The columns that the instruction lists of both pages share. Each page puts its own before, between and after them.

/// From the date to the instruction's amount of money.
Columns InstructionTermsColumns();

/// What is left to deal, and the deal status in the words of that dictionary.
Columns InstructionProgressColumns(int dealStatuses);

/// Who placed it and when, its dates and its remark.
Columns InstructionOriginColumns();

} // namespace bondforward
