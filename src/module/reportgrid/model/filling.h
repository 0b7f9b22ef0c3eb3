#pragma once

// Fills the macro cells of a loaded template. A macro is a back text; its cell gets the value as fore text,
// unformatted, and keeps the macro:
//   #MC<name>          an item of the extended data
//   #ZT<field>         a field of the data set
//   #ST(<field>)       in the subtotal row: a group ends where this field changes
//   #FL<fun>(<field>)  in the subtotal row: SUM, AVG, MAX or MIN of the field over the group

#include "module/reportgrid/model/grid_model.h"

class TVxDataSet;

namespace reportgrid {

inline constexpr auto itemMacro = "#MC";

/// Row 0 stands for all rows.
void LoadExtendedData(Sheet& sheet, const QString& taggedText, int row, const QString& flag);

/// For rtSingle the current record goes into the whole sheet. Otherwise the data template row gives way to a row
/// for each record, with subtotal rows between the groups. An empty data set leaves the template as it is.
void LoadDataSetData(GridModel& grid, const TVxDataSet& dataSet);

} // namespace reportgrid
