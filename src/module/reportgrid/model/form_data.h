#pragma once

#include "module/reportgrid/model/grid_report.h"

#include <QList>
#include <QStringList>

namespace reportgrid {

/// What a window's definition holds of a grid beyond its plain properties. An empty member is not stored.
struct GridFormData
{
    QList<int> ColWidths;
    QList<int> RowHeights;
    QStringList ZTRowInfos; ///< "RowNo,RowFlag,RowFlagMark,RelateRowNo,Reserved"; an empty part is the default.
    QByteArray ZTRPTFileStream;
};

/// Raises on a value that is no number or has no place in the grid.
void ReadFormData(GridModel& grid, GridReport& report, const GridFormData& data);

/// Leaves out what the grid has never set, and what is the same in the form that its window inherits from.
GridFormData WriteFormData(const GridModel& grid, const GridReport& report, const GridFormData& inherited = {});

} // namespace reportgrid
