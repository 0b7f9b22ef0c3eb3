#pragma once

#include "module/reportgrid/model/coordinates.h"

#include <optional>

namespace reportgrid {

class TCustomZTGrid;
class TInplaceEdit;

/// Decides when the in-place editor is open, keeps it on the current cell, and stores what was typed.
class EditorControl
{
public:
    explicit EditorControl(TCustomZTGrid& grid) : grid(grid) {}

    /// Whether the editor is asked for; it shows only where the grid's CanShowEditor allows.
    bool EditorMode() const { return editorMode; }

    /// Null unless it is showing.
    TInplaceEdit* Showing() const { return cell ? edit : nullptr; }

    void OpenEditor();
    void CloseEditor();

    /// What Enter does.
    void Toggle();

    /// Stores the edit, and closes unless the editor is always shown.
    void Finish();

    /// Brings the editor in line with the grid: shown, hidden, or moved to another cell or place.
    void Update();

    void FocusLeft();

    /// Takes the editor away without storing anything, while the grid can still answer it.
    void Dispose();

private:
    bool AlwaysShown() const;
    void Commit();

    TCustomZTGrid& grid;
    TInplaceEdit* edit = nullptr;   ///< Made on first use.
    std::optional<TGridCoord> cell; ///< The one that it is open on.
    bool editorMode = false;
};

} // namespace reportgrid
