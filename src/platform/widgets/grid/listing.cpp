/*
 * Copies out a grid's columns, records and footer cells, then looks a cell up by line and column,
 * the footer being the line after the last record.
 */
#include "platform/widgets/grid/listing.h"

#include "platform/widgets/grid/data_grid.h"

namespace datagrid {

Listing::Listing(const TDBGridEh& grid, column::Options without) : columns(grid.GetColumns())
{
    columns.removeIf([&](const GridColumn& column) { return column.options.testAnyFlags(without | column::Hidden); });
    if (grid.DataSet())
        rows = grid.DataSet()->Snapshot();
    // One footer among the remaining columns is enough: each of them then gets a cell, so that a
    // column's index fits both lists.
    const auto hasFooter = [](const GridColumn& column) { return column.footer.kind != Footer::Kind::None; };
    if (grid.FooterVisible() && std::ranges::any_of(columns, hasFooter))
        for (const GridColumn& column : columns)
            footer << FooterCell(column, grid.DataSet());
}

Cell Listing::At(int line, int column) const
{
    return IsFooter(line) ? footer[column] : ReadCell(columns[column], rows[line]);
}

} // namespace datagrid
