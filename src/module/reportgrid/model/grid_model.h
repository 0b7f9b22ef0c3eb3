#pragma once

#include "module/reportgrid/model/column_data.h"
#include "module/reportgrid/model/grid_events.h"
#include "module/reportgrid/model/sheet.h"

namespace reportgrid {

/// What a grid's model tells the widget that shows it.
class GridObserver
{
public:
    virtual ~GridObserver() = default;

    // Not told while AutoUpdate is off; LayoutChanged follows when it is on again.
    virtual void InvalidateCells(const TGridRect& /*cells*/) {}
    virtual void LayoutChanged() {}

    /// Cells are about to move or go: an open edit must be stored now.
    virtual void BeforeReshape() {}
    virtual void OptionsChanged() {}
    virtual void CurrentCellChanged(bool /*show*/) {}
    virtual void SelectionChanged() {}
};

/// A report grid without its window: the sheet, the selection, the column descriptions and the event handlers.
/// The operations on it are the functions of cell_values.h, cell_ranges.h, cell_transfer.h and insertion.h.
class GridModel
{
public:
    GridModel();
    Q_DISABLE_COPY_MOVE(GridModel)

    /// Whoever writes here directly sees to the repainting; the setters below do it themselves.
    Sheet sheet;
    GridPreferences preferences;
    GridEvents events;

    /// Null for none.
    void SetObserver(GridObserver* observer);

    /// `Set(&GridSettings::TitleColor, clWhite)`
    template <class T>
    void Set(T GridSettings::*property, std::type_identity_t<T> value)
    {
        const GridSettings before = sheet.settings;
        sheet.settings.*property = value;
        SettingsChanged(before);
    }
    template <class T>
    void Set(T GridPreferences::*property, std::type_identity_t<T> value)
    {
        if (std::exchange(preferences.*property, value) != value)
            Invalidate();
    }
    void SetZTIndexColWidth(int width);

    // As those of Sheet and GridAxis, keeping the selection and the column descriptions in step.
    void SetCount(Axis axis, int count);
    void SetFixed(Axis axis, int count);
    void SetDefaultSize(Axis axis, int size);
    void SetSize(Axis axis, int index, int size);

    /// Takes over another sheet and selects its first free cell.
    void Load(Sheet loaded);

    const TZTColumnDatas& ZTColumnDatas() const { return columnDatas; }

    // The columns take the widths of their descriptions.
    void SetColumnData(int index, const TZTColumnData& data);
    void SetZTColumnDatas(const TZTColumnDatas& datas);

    TGridCoord Current() const { return current; }
    TGridRect CurrentBlock() const { return sheet[current].MergeRect; }

    /// The selection's corner away from the current cell.
    TGridCoord Anchor() const { return anchor; }

    /// Always within the free cells.
    const TGridRect& Selection() const { return selection; }

    /// Makes a cell current and selects from it to the anchor, unless OnSelectCell refuses; `show` scrolls it into
    /// view. Raises outside the grid.
    bool FocusCell(TGridCoord cell, bool show = true, bool moveAnchor = true);

    /// Selects a rectangle and makes its top-left cell current.
    bool Select(const TGridRect& rect, bool show = false);

    /// Selects from the current cell to this one, in whole blocks.
    void MoveAnchor(TGridCoord cell);

    /// Leaves the current cell where it is.
    void SetSelection(const TGridRect& rect);

    /// Off, nothing is repainted until it is on again.
    bool AutoUpdate() const { return autoUpdate; }
    void SetAutoUpdate(bool on);

    void InvalidateCells(const TGridRect& cells);
    void Invalidate();
    void BeforeReshape() { observer->BeforeReshape(); }

    /// Brings the current cell and the selection back onto whole free blocks after cells have moved or gone.
    void AfterReshape();

private:
    void SettingsChanged(const GridSettings& before);
    void ResetSelection();
    void FitColumnDatas();

    GridObserver* observer = nullptr;
    TZTColumnDatas columnDatas;
    TGridCoord current{1, 1};
    TGridCoord anchor{1, 1};
    TGridRect selection{1, 1, 1, 1};
    bool autoUpdate = true;
};

/// Turns AutoUpdate off while it lives.
class SuspendedUpdates
{
public:
    explicit SuspendedUpdates(GridModel& grid) : grid(grid), wasOn(grid.AutoUpdate()) { grid.SetAutoUpdate(false); }
    ~SuspendedUpdates() { grid.SetAutoUpdate(wasOn); }
    Q_DISABLE_COPY_MOVE(SuspendedUpdates)

private:
    GridModel& grid;
    bool wasOn;
};

} // namespace reportgrid
