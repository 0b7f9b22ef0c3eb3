#pragma once

#include "module/reportgrid/model/cell.h"
#include "module/reportgrid/model/grid_axis.h"
#include "module/reportgrid/model/grid_settings.h"
#include "module/reportgrid/model/page_info.h"

#include <vector>

namespace reportgrid {

using TColCellInfoList = std::vector<TCellInfo>;
using TCells = std::vector<TColCellInfoList>;

/// Everything that a report image holds, as a plain value. It fires no events and asks nobody.
class Sheet
{
public:
    explicit Sheet(int colCount = 5, int rowCount = 5);

    GridSettings settings;
    TZTGridPageInfo pageInfo;

    /// The grid's cell-default properties and its cell font name.
    TCellInfo cellDefaults{.ZeroNull = true, .ThousandSep = true};

    GridAxis& Lines(Axis axis) { return axes[axis]; }
    const GridAxis& Lines(Axis axis) const { return axes[axis]; }
    int ColCount() const { return axes.X.Count(); }
    int RowCount() const { return axes.Y.Count(); }

    /// Adds or drops columns or rows at the end, keeping at least 2 and at most 256 columns. Nothing changes when a
    /// merged cell would be dropped.
    void SetCount(Axis axis, int count);

    TGridRect AllCells() const { return {0, 0, ColCount() - 1, RowCount() - 1}; }
    TGridRect DataCells() const { return {1, 1, ColCount() - 1, RowCount() - 1}; }

    /// The data cells that are not frozen.
    TGridRect FreeCells() const { return TGridRect::Of(Axis::Col, axes.X.Free(), axes.Y.Free()); }

    // These raise on a cell outside the grid.
    const TCellInfo& GetCellInfo(int col, int row) const;
    TCellInfo& GetCellInfo(int col, int row)
    {
        return const_cast<TCellInfo&>(std::as_const(*this).GetCellInfo(col, row));
    }
    const TCellInfo& operator[](TGridCoord cell) const { return GetCellInfo(cell.X, cell.Y); }
    TCellInfo& operator[](TGridCoord cell) { return GetCellInfo(cell.X, cell.Y); }
    QString GetForeText(int col, int row) const { return GetCellInfo(col, row).ForeText; }
    QString GetBackText(int col, int row) const { return GetCellInfo(col, row).BackText; }
    TGridRect GetMergeRect(int col, int row) const { return GetCellInfo(col, row).MergeRect; }
    TColor GetCellColor(int col, int row) const { return GetCellInfo(col, row).Color; }

    /// Turns the data cells of lines `first` to `end` - 1 so that line `middle` comes first, as std::rotate does, and
    /// makes each of those cells a block of its own. Gives the merged blocks that were among them, each once and where
    /// it was, for the caller to take apart what lies outside the lines and to merge them again.
    std::vector<TGridRect> RotateLines(Axis axis, int first, int middle, int end);

    /// A new cell for that place. Its number flags and font style do not follow the cell defaults.
    TCellInfo InitCell(TGridCoord place) const;

    /// The defaults for a row outside the grid.
    TRowInfo GetRowInfo(int row) const;
    void SetRowInfo(int row, const TRowInfo& info);

    bool operator==(const Sheet&) const = default;

private:
    void FitCells();

    PerAxis<GridAxis> axes{{2, 80}, {2, 22}};
    TCells cells;
    std::vector<TRowInfo> rowInfos;
};

} // namespace reportgrid
