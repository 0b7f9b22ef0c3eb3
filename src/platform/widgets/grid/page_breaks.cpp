/*
 * Splits the columns into runs that fit the page's width and the lines into runs that fit its
 * height, then pairs each run of lines with every run of columns.
 */
#include "platform/widgets/grid/page_breaks.h"

namespace datagrid {
namespace {

/// A table that was scaled to the page must not lose its last column to rounding.
constexpr double tolerance = 1e-6;

QList<Run> ColumnRuns(const TableExtent& table)
{
    QList<Run> runs{Run()};
    double used = 0;
    for (const double width : table.columnWidths) {
        // Widths of 60, 50 and 40 on a page of 100 give the runs {0, 1} and {1, 2}.
        if (runs.last().count > 0 && used + width > table.pageWidth + tolerance) {
            runs << Run{runs.last().End(), 0};
            used = 0;
        }
        ++runs.last().count;
        used += width;
    }
    return runs;
}

} // namespace

QList<PagePart> BreakIntoPages(const TableExtent& table)
{
    const QList<Run> columnRuns = ColumnRuns(table);
    QList<PagePart> pages;
    int line = 0;
    // Tested at the end, so that a table without lines still gets its pages.
    do {
        const double height = line == 0 ? table.firstPageHeight : table.laterPageHeight;
        // With no room at all the loop would not advance.
        const int room = std::max(1, int(height / table.lineHeight + tolerance));
        const Run lines{line, std::min(room, table.lines - line)};
        for (const Run& columns : columnRuns)
            pages << PagePart{lines, columns};
        line = lines.End();
    } while (line < table.lines);
    return pages;
}

} // namespace datagrid
