/*
 * Mouse and key events become changes of the picked rows, the current cell and the cell editor.
 * Press() notes the cell and its record, and Release() acts only when both are still the same.
 * Before a move to another row the open edit is posted, and a false answer from PostEdit() stops
 * the move. Pick() is the shared path for selecting a row by mouse or cursor key; StepSideways()
 * bypasses it, since the row stays.
 */
#include "platform/widgets/grid/grid_input.h"

#include "platform/widgets/grid/cell_editor.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/grid/grid_model.h"
#include "platform/widgets/grid/row_selection.h"

namespace datagrid {
namespace {

/// The row to which a key moves the cursor; nothing for a key that does not.
std::optional<int> RowAfterKey(int key, int row, int page, int last)
{
    // The result may lie outside the list and is clamped by Key(): from row 3 with a page of 10,
    // Page Up gives -7, which becomes 0.
    switch (key) {
    case Qt::Key_Up:
        return row - 1;
    case Qt::Key_Down:
        return row + 1;
    case Qt::Key_PageUp:
        return row - page;
    case Qt::Key_PageDown:
        return row + page;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return std::nullopt;
    }
}

bool IsTyping(const QKeyEvent& event)
{
    // Shift is let through, as it makes capitals. The test for empty text must come before
    // front().
    return !event.text().isEmpty() && event.text().front().isPrint()
           && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

GridInput::GridInput(TDBGridEh& grid, const GridModel& model, RowSelection& selection, CellEditor& editor)
    : grid(grid), model(model), selection(selection), editor(editor)
{
}

void GridInput::Press(QMouseEvent* event)
{
    // Cleared first, so that a press that is refused or made with another button leaves no cell
    // for Release() to act on.
    pressedCell = {};
    const QModelIndex index = grid.indexAt(event->pos());
    // PostEdit() stands first, so a press on empty space posts the open edit too.
    if (!grid.PostEdit() || !index.isValid())
        return;
    if (event->button() == Qt::LeftButton) {
        pressedCell = index;
        Pick(index, event->modifiers());
    } else if (!grid.IsSelected(model.RowAt(index.row()))) {
        // Another button on a row that is already selected changes nothing, so several picked rows
        // survive it.
        Pick(index, Qt::NoModifier);
    }
    pressedRow = model.RowAt(index.row());
}

void GridInput::Release(QMouseEvent* event)
{
    // Taking the cell out lets one press count for one click at most.
    const QModelIndex index = std::exchange(pressedCell, {});
    // A reload between press and release may have put another row under the pointer.
    if (!index.isValid() || index != grid.indexAt(event->pos()) || model.RowAt(index.row()) != pressedRow)
        return;
    // A turned check box is handled at once, and its handler may show a box under which the host deletes the screen.
    const QPointer alive(&grid);
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
        editor.Begin(index);
    if (alive)
        emit grid.clicked(index);
}

void GridInput::DoubleClick(QMouseEvent* event)
{
    const QModelIndex index = grid.indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !index.isValid() || !grid.PostEdit())
        return;
    if (index != grid.currentIndex())
        Pick(index, Qt::NoModifier);
    if (model.CanEdit(index)) {
        // The first click has already turned a check box.
        if (model.GetColumns()[index.column()].IsCheckBox())
            return;
        editor.Begin(index);
    }
    emit grid.RowDoubleClicked();
}

void GridInput::Key(QKeyEvent* event, bool rowsHaveAction)
{
    const QModelIndex current = grid.currentIndex();
    const int key = event->key();
    const int last = model.rowCount() - 1;
    if (!current.isValid())
        return event->ignore();

    if (const auto row = RowAfterKey(key, current.row(), grid.RowsInView(), last)) {
        // Only the exact Ctrl combination is left to the window; Ctrl+Shift+Page Down still moves
        // the cursor.
        if (event->modifiers() == Qt::ControlModifier && (key == Qt::Key_PageUp || key == Qt::Key_PageDown))
            return event->ignore();
        // Only Shift is passed on, so Ctrl+Down picks like a plain Down.
        if (grid.PostEdit())
            Pick(current.siblingAtRow(std::clamp(*row, 0, last)), event->modifiers() & Qt::ShiftModifier);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        StepSideways(key == Qt::Key_Left ? -1 : 1);
    } else if (event->matches(QKeySequence::SelectAll)) {
        selection.PickAll(*grid.DataSet());
        grid.viewport()->update();
        emit grid.SelectionChanged();
    } else if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(current.data().toString());
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && rowsHaveAction && !OpensByEnter(current)) {
        if (grid.PostEdit())
            emit grid.RowDoubleClicked();
    } else if (!EditByKey(current, *event)) {
        event->ignore();
    }
}

void GridInput::Pick(const QModelIndex& index, Qt::KeyboardModifiers modifiers)
{
    if (!model.RowAt(index.row()))
        return;
    selection.Pick(*grid.DataSet(), index.row(), modifiers);
    grid.ScrollToRow(index.row());
    grid.setCurrentIndex(index);
    grid.viewport()->update();
    // Sent last, when the selection, the scroll position and the current cell already agree.
    emit grid.SelectionChanged();
}

/// The space bar turns a check box; F2, Enter and typing open any other cell.
bool GridInput::EditByKey(const QModelIndex& index, const QKeyEvent& event)
{
    if (model.GetColumns()[index.column()].IsCheckBox())
        return event.key() == Qt::Key_Space && editor.Begin(index);
    const bool opens = event.key() == Qt::Key_F2 || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!(opens || IsTyping(event)))
        return false;
    // An editor that is already open is not begun again; typed text just goes into it.
    if (editor.isHidden() && !editor.Begin(index))
        return false;
    if (!opens)
        editor.insert(event.text());
    return true;
}

bool GridInput::OpensByEnter(const QModelIndex& index) const
{
    return model.CanEdit(index) && !model.GetColumns()[index.column()].IsCheckBox();
}

void GridInput::StepSideways(int step)
{
    QModelIndex index = grid.currentIndex();
    // Hidden columns are passed over. Past either end the sibling is invalid, which ends the loop
    // and leaves the current cell where it was.
    do
        index = index.siblingAtColumn(index.column() + step);
    while (index.isValid() && grid.isColumnHidden(index.column()));
    if (!index.isValid())
        return;
    grid.setCurrentIndex(index);
    grid.scrollTo(index);
}

} // namespace datagrid
