#pragma once

// The columns and colours of the confirmation screen's three lists.

#include "platform/widgets/grid/data_grid.h"

namespace bondforward {

/// The check box that lists a kind of row is written in that kind's colour.
namespace colour {
inline constexpr QColor Executed{128, 0, 0};
inline constexpr QColor Modified{255, 0, 255};
inline constexpr QColor Cancelled{0, 128, 128};
inline constexpr QColor ReviewPassed{0, 128, 0};
inline constexpr QColor ReviewFailed{255, 0, 0};
inline constexpr QColor ReviewRefused{128, 0, 0};
} // namespace colour

Columns InstructionColumns();
Columns DealColumns();
Columns ReviewColumns();

/// `threshold` is the percent above which an instruction may be set complete.
CellStyle InstructionStyle(const Record& row, const QString& field, double threshold);
CellStyle DealStyle(const Record& row, const QString& field);
CellStyle ReviewStyle(const Record& row, const QString& field);

} // namespace bondforward
