#pragma once

// How the fields of an instruction read on its printed form.

#include "module/reportgrid/detail/detail_values.h"
#include "platform/data/record.h"

namespace reportgrid {

/// With thousands separators and exactly so many decimals.
QString Figure(double value, int decimals);

/// A price, a rate or interest: four decimals, or "混合" for the negative marker.
QString PriceText(double value);

/// "混合" for the marker, and empty for a date that is not set.
QString DateText(int date);

/// "T+1"
QString SpeedText(int days);

QString DirectionText(const Record& row);
QString SettleTypeText(const QString& code);

enum class QueryForm { Aggregate, Plain };

/// What every form shows: the numbers, people, times and statuses of the instruction, whose it is, and who prints it.
DetailValues::Values CommonValues(const Record& row, QueryForm form);

} // namespace reportgrid
