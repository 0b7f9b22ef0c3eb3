#pragma once

#include "platform/widgets/grid/column.h"

namespace bondforward {

// The columns that the instruction lists of both pages share. Each page puts its own before, between and after them.

/// From the date to the instruction's amount of money.
Columns InstructionTermsColumns();

/// What is left to deal, and the deal status.
Columns InstructionProgressColumns();

/// Who placed it and when, its dates and its remark.
Columns InstructionOriginColumns();

} // namespace bondforward
