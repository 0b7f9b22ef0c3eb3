#pragma once

#include "platform/widgets/grid/column.h"

class TVxDataSet;

namespace datagrid {

/// What a cell says, on the screen, on paper and in an exported file alike.
struct Cell
{
    QString text;
    CellDisplay::Kind kind = CellDisplay::Kind::Label; ///< never Plain

    Qt::Alignment Alignment() const;
};

/// Empty when there is no row, when the field is missing and when the display raises.
Cell ReadCell(const GridColumn& column, const Record& row);

Cell FooterCell(const GridColumn& column, const TVxDataSet* dataSet);

} // namespace datagrid
