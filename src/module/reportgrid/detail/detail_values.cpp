/*
 * Collects the texts of a form by key and adds list rows to its grid, tying each list cell to its
 * text through a shared key.
 */
#include "module/reportgrid/detail/detail_values.h"

#include "module/reportgrid/detail/form_layout.h"
#include "module/reportgrid/model/insertion.h"
#include "module/reportgrid/model/merges.h"

namespace reportgrid {

// Deleting first lets a later value replace an earlier one under the same key.
void DetailValues::Set(const QString& key, const QString& text)
{
    package.Delete(key);
    package.Add(key, TvxPackage::Defused(text));
}

void DetailValues::Set(const Values& values)
{
    for (const auto& [key, text] : values)
        Set(key, text);
}

void DetailValues::InsertList(int firstRow, const QList<Values>& entries)
{
    if (entries.isEmpty())
        return;
    InsertRows(grid, firstRow, int(entries.size()));
    int row = firstRow;
    for (const Values& entry : entries) {
        for (int column = 0; column < entry.size(); ++column) {
            // The row number keeps keys apart: NAME in row 12 becomes NAME12.
            const QString key = entry[column].first + QString::number(row);
            const TGridRect cells = ListCell(grid.sheet, row, column, int(entry.size()));
            MarkMerged(grid.sheet, cells);
            grid.sheet[cells.TopLeft()].FontSize = formFontSize;
            SetItemMacro(grid.sheet[cells.TopLeft()], key);
            Set(key, entry[column].second);
        }
        ++row;
    }
}

// Without entries, one entry with no values still inserts a row, but sets no keys.
void DetailValues::InsertListOrBlank(int firstRow, const QList<Values>& entries)
{
    InsertList(firstRow, entries.isEmpty() ? QList<Values>(1) : entries);
}

} // namespace reportgrid
