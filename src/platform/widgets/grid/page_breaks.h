#pragma once

#include <QList>

namespace datagrid {

/// A table and the room that a page has for it, all in one unit.
struct TableExtent
{
    QList<double> columnWidths;
    int lines = 0;
    double lineHeight = 1;
    double pageWidth = 0;
    double firstPageHeight = 0; ///< for lines: without the title and the header
    double laterPageHeight = 0;
};

struct Run
{
    int first = 0;
    int count = 0;

    int End() const { return first + count; }
    bool operator==(const Run&) const = default;
};

struct PagePart
{
    Run lines;
    Run columns;

    bool operator==(const PagePart&) const = default;
};

/// Across first, then down, so that the pages of one row follow each other. There is always a page, and each takes at
/// least one line and one column, however small it is.
QList<PagePart> BreakIntoPages(const TableExtent& table);

} // namespace datagrid
