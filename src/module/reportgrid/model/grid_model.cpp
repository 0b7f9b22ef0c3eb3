/*
 * Changes the sheet and then brings the column descriptions, the selection and the observer into
 * step. The selection is derived from the current cell and the anchor, mostly through MoveAnchor,
 * and SetSelection has the last word on its bounds. Operations that remove cells call
 * BeforeReshape while the old cells still exist and AfterReshape once they are gone. Repaint
 * notices pass the autoUpdate gate; the other notices are sent regardless.
 */
#include "module/reportgrid/model/grid_model.h"

#include "module/reportgrid/model/merges.h"

namespace reportgrid {

GridModel::GridModel()
{
    // The observer is called without a null test, so it has to point at one from the start.
    SetObserver(nullptr);
    FitColumnDatas();
}

void GridModel::SetObserver(GridObserver* watching)
{
    static GridObserver nobody;
    observer = watching ? watching : &nobody;
}

void GridModel::SettingsChanged(const GridSettings& before)
{
    GridSettings& settings = sheet.settings;
    // Cleared before the comparison, so that the observer sees the final options.
    if (settings.Has(goRowSelect))
        settings.Options &= ~goAlwaysShowEditor;
    if (settings.Options != before.Options) {
        observer->OptionsChanged();
        // Focusing the current cell again rebuilds the selection, now as whole rows.
        if (settings.Has(goRowSelect))
            FocusCell(current, false);
    }
    if (settings != before)
        Invalidate();
}

void GridModel::SetZTIndexColWidth(int width)
{
    SetSize(Axis::Col, 0, width);
    sheet.settings.ZTIndexColWidth = width;
}

void GridModel::SetCount(Axis axis, int count)
{
    // Only shrinking removes cells, so an open edit is left alone when the grid grows.
    if (count < sheet.Lines(axis).Count())
        BeforeReshape();
    sheet.SetCount(axis, count);
    AfterReshape();
}

void GridModel::SetFixed(Axis axis, int count)
{
    GridAxis& lines = sheet.Lines(axis);
    const int before = lines.Fixed();
    lines.SetFixed(count);
    // GridAxis may ignore the count; the selection is then kept.
    if (lines.Fixed() != before)
        ResetSelection();
}

void GridModel::SetDefaultSize(Axis axis, int size)
{
    sheet.Lines(axis).SetDefaultSize(size);
    FitColumnDatas();
    Invalidate();
}

void GridModel::SetSize(Axis axis, int index, int size)
{
    sheet.Lines(axis).SetSize(index, size);
    FitColumnDatas();
    Invalidate();
}

void GridModel::Load(Sheet loaded)
{
    BeforeReshape();
    // Copied first, because the move below overwrites the settings that SettingsChanged compares
    // with.
    const GridSettings before = sheet.settings;
    sheet = std::move(loaded);
    FitColumnDatas();
    ResetSelection();
    SettingsChanged(before);
}

void GridModel::FitColumnDatas()
{
    const GridAxis& columns = sheet.Lines(Axis::Col);
    // The title column has no description, so entry 0 belongs to column 1: a grid of 4 columns has
    // 3 entries. Existing entries keep their captions.
    for (int index = int(columnDatas.size()); index < columns.Count() - 1; ++index)
        columnDatas.push_back({.Caption = ColumnLetters(index), .ColData = ColumnLetters(index)});
    columnDatas.resize(columns.Count() - 1);
    for (int col = 1; col < columns.Count(); ++col)
        columnDatas[col - 1].Width = columns.Size(col);
}

void GridModel::SetColumnData(int index, const TZTColumnData& data)
{
    if (index < 0 || index >= std::ssize(columnDatas))
        throw EInvalidGridOperation(SIndexOutOfRange);
    columnDatas[index] = data;
    // A width of 0 keeps the column's present one: on a column of 64 pixels it stays 64, and
    // FitColumnDatas, called by SetSize, writes 64 back into the description.
    SetSize(Axis::Col, index + 1, data.Width != 0 ? data.Width : sheet.Lines(Axis::Col).Size(index + 1));
}

void GridModel::SetZTColumnDatas(const TZTColumnDatas& datas)
{
    // Each SetColumnData asks for a new layout; suspended, they end in a single notice.
    const SuspendedUpdates suspended(*this);
    for (size_t index = 0; index < std::min(datas.size(), columnDatas.size()); ++index) {
        TZTColumnData data = columnDatas[index];
        data.Assign(datas[index]);
        SetColumnData(int(index), data);
    }
}

bool GridModel::FocusCell(TGridCoord cell, bool show, bool moveAnchor)
{
    const TGridRect block = sheet[cell].MergeRect;
    bool canSelect = true;
    events.OnSelectCell(cell.X, cell.Y, canSelect);
    if (!canSelect)
        return false;

    current = cell;
    // Without range selection the anchor always follows, so only the current block is selected.
    if (moveAnchor || !sheet.settings.Has(goRangeSelect))
        anchor = block.BottomRight();
    MoveAnchor(anchor);
    observer->CurrentCellChanged(show);
    return true;
}

bool GridModel::Select(const TGridRect& rect, bool show)
{
    const TGridRect free = sheet.FreeCells();
    if (!FocusCell(free.Clamp(rect.TopLeft()), show))
        return false;
    // Replaces what FocusCell selected. The rectangle is clamped but not widened to merged blocks.
    SetSelection(rect);
    anchor = selection.BottomRight();
    return true;
}

void GridModel::MoveAnchor(TGridCoord cell)
{
    anchor = cell;
    TGridRect rect = ExpandToMerges(sheet, current, anchor);
    if (sheet.settings.Has(goRowSelect)) {
        // Moving the anchor to the last column makes it match the full-width selection.
        anchor.X = sheet.ColCount() - 1;
        rect = rect.With(Axis::Col, sheet.Lines(Axis::Col).Free());
    }
    SetSelection(rect);
}

void GridModel::SetSelection(const TGridRect& rect)
{
    const TGridRect free = sheet.FreeCells();
    // If the free cells run from column 1, row 1 to column 5, row 9, a rectangle from 0, 0 to 3,
    // 20 becomes 1, 1 to 3, 9.
    const TGridRect clamped =
        TGridRect::Of(free.Clamp(rect.TopLeft())).United(TGridRect::Of(free.Clamp(rect.BottomRight())));
    if (std::exchange(selection, clamped) != clamped)
        observer->SelectionChanged();
}

void GridModel::ResetSelection()
{
    current = sheet.FreeCells().TopLeft();
    MoveAnchor(CurrentBlock().BottomRight());
    Invalidate();
    observer->CurrentCellChanged(true);
}

void GridModel::AfterReshape()
{
    FitColumnDatas();
    const TGridRect free = sheet.FreeCells();
    // The cell may now lie inside a merged block, whose top-left cell then becomes current.
    // OnSelectCell is not asked.
    current = sheet[free.Clamp(current)].MergeRect.TopLeft();
    anchor = free.Clamp(anchor);
    SetSelection(ExpandToMerges(sheet, free.Clamp(selection.TopLeft()), free.Clamp(selection.BottomRight())));
    Invalidate();
}

void GridModel::SetAutoUpdate(bool on)
{
    autoUpdate = on;
    // Does nothing when just switched off; when switched on, it makes up for the notices held
    // back.
    Invalidate();
}

void GridModel::InvalidateCells(const TGridRect& cells)
{
    if (autoUpdate)
        observer->InvalidateCells(cells);
}

void GridModel::Invalidate()
{
    if (autoUpdate)
        observer->LayoutChanged();
}

} // namespace reportgrid
