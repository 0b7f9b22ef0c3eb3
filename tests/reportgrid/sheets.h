/*
 * Turns small sheets into one-line pictures and back, so that tests can compare whole grids as
 * text, and gives model tests a grid to work on.
 */
#pragma once

// Small sheets written and read as texts.

#include "module/reportgrid/model/grid_model.h"
#include "module/reportgrid/model/merges.h"
#include "support/desk.h"

namespace reportgrid {

inline void PrintTo(const TGridRect& rect, std::ostream* out)
{
    *out << Text("({},{})-({},{})", rect.Left, rect.Top, rect.Right, rect.Bottom).toStdString();
}

inline void PrintTo(const TGridCoord& cell, std::ostream* out)
{
    *out << Text("({},{})", cell.X, cell.Y).toStdString();
}

/// One character a cell, "." for an empty one, rows joined by "/".
inline Sheet SheetOf(const QString& picture)
{
    // The first row sets the width, so no later row may be shorter.
    const QStringList rows = picture.split(u'/');
    Sheet sheet(int(rows[0].size()) + 1, int(rows.size()) + 1);
    for (TGridCoord cell : CellsOf(sheet.DataCells()))
        sheet[cell].ForeText = QString(rows[cell.Y - 1][cell.X - 1]).remove(u'.');
    return sheet;
}

inline QString PictureOf(const Sheet& sheet)
{
    QStringList rows(sheet.RowCount() - 1);
    // A longer text is written out whole, so only cells of one character give a picture that
    // SheetOf can read back.
    for (TGridCoord cell : CellsOf(sheet.DataCells()))
        rows[cell.Y - 1] += sheet[cell].ForeText.isEmpty() ? "." : sheet[cell].ForeText;
    return rows.join(u'/');
}

inline std::vector<TGridRect> BlocksOf(const Sheet& sheet)
{
    // Checks that the cells' merge rectangles agree with each other before the blocks are listed
    // from them.
    EXPECT_TRUE(
        MergesAreSound(sheet.AllCells(), sheet.DataCells(), [&](TGridCoord cell) { return sheet[cell].MergeRect; }));
    return BlocksIn(sheet, sheet.DataCells());
}

/// A grid without a window.
class ModelTest : public DeskTest
{
protected:
    GridModel grid;
    // Declared after the grid because it refers into it.
    Sheet& sheet = grid.sheet;
};

} // namespace reportgrid
