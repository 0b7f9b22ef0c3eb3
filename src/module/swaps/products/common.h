#pragma once

// What the descriptions of several products share.

#include "platform/base/package.h"
#include "platform/widgets/grid/column.h"

namespace swaps {

/// Columns fit themselves to their first rows; these pixels leave room for a longer status or direction in later ones.
constexpr int statusWidth = 72;
constexpr int longStatusWidth = 104;

/// Null shows nothing, whatever the display would make of it.
CellDisplay UnlessNull(const CellDisplay& shown);

/// A fraction as so many hundredths (percent) or ten-thousandths (basis points); null shows nothing.
CellDisplay Scaled(double factor, const QString& mask);

/// Whether the leg pays a fixed rate; any other pays a benchmark and a spread.
bool IsFixedLeg(const Record& row, const QString& rateTypeField);

/// A fixed leg's rate in percent; any other's spread in basis points, by the mask.
CellDisplay LegRate(const QString& rateTypeField, const QString& spreadMask);

GridColumn NotionalInTenThousands();

/// The lock, the instruction's key, its fund and its portfolio.
Columns InstructionHeadColumns(const QString& lockCaption = "锁定");

/// Who gave the instruction, and for which days.
Columns InstructionOriginColumns();

/// The instruction's level and progress, and then its origin.
Columns SwapStateColumns();

/// Begins the columns of a swap's deals, whose date is in this field.
Columns SwapDealHeadColumns(const QString& dateField);

/// What a swap's instruction list selects beside its legs, and when it lists an instruction; `c` has the terms.
QString SwapInstructionFields();
QString SwapInstructionConditions();

/// Whether the server has booked a rate swap or option deal, which is then valid.
bool IsBooked(const QString& status);

/// The same, and a warning when it has not.
bool CheckBooked(const QString& status);

/// Calls the rollback service of rate swaps or options, and tells the dealer how it went.
bool CallDealRollBack(const QString& word, const QString& service, const TvxPackage& request);

} // namespace swaps
