#pragma once

#include "platform/widgets/grid/cell.h"

class TDBGridEh;

namespace datagrid {

/// A grid's visible columns and its rows at one moment, for paper or a file. A reload meanwhile does not change it.
struct Listing
{
    /// `without` leaves out further columns, by their options.
    explicit Listing(const TDBGridEh& grid, column::Options without = {});

    /// The rows, then the footer if there is one.
    int LineCount() const { return int(rows.size()) + (footer.isEmpty() ? 0 : 1); }
    bool IsFooter(int line) const { return line == rows.size(); }
    Cell At(int line, int column) const;

    Columns columns;
    QList<Record> rows;
    QList<Cell> footer;
};

} // namespace datagrid
