#include "module/reportgrid/view/editor_control.h"

#include "module/reportgrid/model/cell_values.h"
#include "module/reportgrid/view/inplace_edit.h"
#include "module/reportgrid/view/zt_grid.h"

#include <algorithm>

namespace reportgrid {
namespace {

/// Out of sight for good, rather than scrolled away: every column of it, or every row, is hidden.
bool IsHidden(const Sheet& sheet, const TGridRect& block)
{
    return std::ranges::any_of(bothAxes, [&](Axis axis) {
        const Span lines = block.Along(axis);
        for (int index = lines.first; index <= lines.last; ++index) {
            if (sheet.Lines(axis).Size(index) >= 0)
                return false;
        }
        return true;
    });
}

} // namespace

bool EditorControl::AlwaysShown() const
{
    return grid.Model().sheet.settings.Has(goAlwaysShowEditor);
}

void EditorControl::OpenEditor()
{
    const TGridCoord current = grid.Model().Current();
    if (const TGridCoord first = grid.Scroller().First(); current.X < first.X || current.Y < first.Y)
        grid.Scroller().ScrollTo(current);
    editorMode = true;
    Update();
}

void EditorControl::CloseEditor()
{
    editorMode = false;
    Commit();
}

void EditorControl::Toggle()
{
    if (AlwaysShown())
        return;
    if (Showing())
        CloseEditor();
    else
        OpenEditor();
}

void EditorControl::Finish()
{
    editorMode = AlwaysShown();
    Commit();
}

void EditorControl::Update()
{
    const TGridRect block = grid.Model().CurrentBlock();
    // What was typed there could be neither seen nor checked.
    if (IsHidden(grid.Model().sheet, block))
        return Finish();
    if (cell != block.TopLeft() || !grid.CanShowEditor())
        Commit();
    if (!grid.CanShowEditor())
        return;

    if (!edit)
        edit = grid.CreateInplaceEdit();
    if (!cell) {
        edit->LoadCell();
        cell = block.TopLeft();
        grid.viewport()->update();
    }
    // Scrolled out of view it shrinks to nothing, and so keeps the focus and its text. Within the window, long
    // texts wrap where they can be read.
    const QRect area = grid.Geometry().RangePixelRect(block) & grid.viewport()->rect();
    edit->setGeometry(area.isEmpty() ? QRect() : area.adjusted(2, 2, -2, -2));
    edit->show();
    if (grid.hasFocus())
        edit->setFocus();
}

void EditorControl::Commit()
{
    // Forgotten first: a message box takes the focus, which would ask for the same again.
    const std::optional<TGridCoord> edited = std::exchange(cell, std::nullopt);
    if (!edited)
        return;
    const std::optional<QString> value = edit->Value();
    const QString text = value.value_or(edit->toPlainText());
    if (edit->hasFocus()) {
        const QScopedValueRollback keepClosed(editorMode, false);
        grid.setFocus();
    }
    edit->hide();
    grid.viewport()->update();

    if (value)
        SetEditText(grid.Model(), *edited, *value);
    else
        edit->ValidateError();
    grid.Model().events.OnHideEdit(edited->X, edited->Y, text);
}

void EditorControl::FocusLeft()
{
    grid.viewport()->update();
    if (cell && !grid.HasFocus() && !AlwaysShown())
        CloseEditor();
}

void EditorControl::Dispose()
{
    editorMode = false;
    cell.reset();
    delete std::exchange(edit, nullptr);
}

} // namespace reportgrid
