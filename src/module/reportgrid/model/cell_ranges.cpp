#include "module/reportgrid/model/cell_ranges.h"

#include "module/reportgrid/model/cell_values.h"
#include "module/reportgrid/model/grid_messages.h"
#include "module/reportgrid/model/merges.h"

namespace reportgrid {
namespace {

/// Some of it would scroll away from the rest. Among the frozen cells of the other axis that is allowed.
bool StraddlesFrozenEdge(const Sheet& sheet, const TGridRect& rect)
{
    return std::ranges::any_of(bothAxes, [&](Axis axis) {
        const int lastFrozen = sheet.Lines(axis).Fixed();
        return rect.Along(axis).first <= lastFrozen && rect.Along(axis).last > lastFrozen
               && rect.Along(Across(axis)).first > sheet.Lines(Across(axis)).Fixed();
    });
}

std::vector<TGridCoord> CellsWithTextInReadingOrder(const Sheet& sheet, const TGridRect& rect)
{
    std::vector<TGridCoord> cells;
    for (int row = rect.Top; row <= rect.Bottom; ++row) {
        for (int col = rect.Left; col <= rect.Right; ++col) {
            if (sheet.GetCellInfo(col, row).HasText())
                cells.push_back({col, row});
        }
    }
    return cells;
}

} // namespace

void MergeCells(GridModel& grid, const TGridRect& rect, bool ask)
{
    Sheet& sheet = grid.sheet;
    if (rect.IsEmpty() || rect.IsSingleCell() || !sheet.DataCells().Encloses(rect) || StraddlesFrozenEdge(sheet, rect)
        || CutsMerge(sheet, rect))
        return;
    grid.BeforeReshape();
    const std::vector<TGridCoord> withText = CellsWithTextInReadingOrder(sheet, rect);
    if (ask && withText.size() > 1 && !AskOkCancel("选定区域包含多重数值。合并到一个单元格后只能保留最左上角的数据。"))
        return;

    const TCellInfo kept = sheet[withText.empty() ? rect.TopLeft() : withText.front()];
    TCellInfo covered = kept;
    covered.ForeText = covered.BackText = QString();
    for (TGridCoord cell : CellsOf(rect))
        CopyCellProps(cell == rect.TopLeft() ? kept : covered, sheet[cell]);
    MarkMerged(sheet, rect);

    if (rect.Contains(grid.Current()) && !sheet.settings.Has(goRowSelect))
        grid.SetSelection(rect);
    grid.AfterReshape();
}

void SplitCells(GridModel& grid, const TGridRect& rect)
{
    const TGridRect cells = rect.Intersected(grid.sheet.DataCells());
    if (CutsMerge(grid.sheet, cells))
        return;
    MarkUnmerged(grid.sheet, cells);
    grid.InvalidateCells(cells);
}

void SetCellProp(GridModel& grid, const TGridRect& rect, CellProp code, const Value& value)
{
    const TGridRect cells = rect.Intersected(grid.sheet.DataCells());
    for (TGridCoord cell : CellsOf(cells)) {
        if (code == CellProp::ForeText)
            SetForeText(grid, cell, value.AsString());
        else if (code == CellProp::BackText)
            SetBackText(grid, cell, value.AsString());
        else
            SetCellField(grid.sheet[cell], code, value);
    }
    grid.InvalidateCells(cells);
}

void SetAllCellsProp(GridModel& grid, CellProp code, const Value& value)
{
    SetCellProp(grid, grid.sheet.DataCells(), code, value);
}

void SetCellDefault(GridModel& grid, CellProp code, const Value& value)
{
    SetAllCellsProp(grid, code, value);
    SetCellField(grid.sheet.cellDefaults, code, value);
}

void ClearCells(GridModel& grid, const TGridRect& rect)
{
    const SuspendedUpdates suspended(grid);
    for (TGridCoord cell : CellsOf(rect.Intersected(grid.sheet.DataCells()))) {
        const TGridCoord holder = grid.sheet[cell].MergeRect.TopLeft();
        if (grid.sheet[holder].ReadOnly)
            continue;
        SetForeText(grid, holder, {});
        SetBackText(grid, holder, {});
    }
}

void ResetCells(GridModel& grid, const TGridRect& rect)
{
    ReinitCells(grid.sheet, rect.Intersected(grid.sheet.DataCells()));
    grid.Invalidate();
}

} // namespace reportgrid
