/*
 * Remembers the scroll position and the current row at the first change after a paint, and
 * restores them through the steps of a reload. The moving flag marks the follower's own scrolling
 * and cursor moves, so that they are not taken for the user's.
 */
#include "platform/widgets/grid/row_follower.h"

#include "platform/widgets/grid/grid_model.h"
#include "platform/widgets/grid/grid_view.h"

namespace datagrid {

RowFollower::RowFollower(GridView& view, GridModel& model) : QObject(&view), view(view), model(model)
{
    view.viewport()->installEventFilter(this);
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!moving)
            seen.reset();
    });
}

void RowFollower::RowsChanged()
{
    const QScopedValueRollback ours(moving, true);
    const int current = view.currentIndex().row();
    // A later step must not overwrite this, as it would record the half-finished list.
    if (!seen)
        seen = {view.verticalScrollBar()->value(), current, current < 0 || view.IsRowInView(current)};
    reloading = true;
    model.CountRows();
    view.Relayout();
    view.verticalScrollBar()->setValue(seen->top);
    PlaceCursor();
}

void RowFollower::RowMoved()
{
    const QScopedValueRollback ours(moving, true);
    PlaceCursor();
    const int current = view.currentIndex().row();
    if (seen)
        view.verticalScrollBar()->setValue(seen->top);
    // If the user had scrolled the current row out of view, a reload or an unchanged row does not
    // pull the list back to it.
    const bool scrolledAway = seen && !seen->currentInView && (reloading || current == seen->current);
    if (current >= 0 && !scrolledAway)
        view.ScrollToRow(current);
    if (!reloading)
        seen.reset();
}

void RowFollower::PlaceCursor()
{
    const QScopedValueRollback ours(moving, true);
    int column = view.currentIndex().column();
    if (column < 0 || view.isColumnHidden(column)) {
        const Columns& columns = model.GetColumns();
        column = int(std::ranges::find_if(columns, &GridColumn::IsVisible) - columns.begin());
    }
    const int position = model.DataSet() ? model.DataSet()->Position() : -1;
    view.selectionModel()->setCurrentIndex(model.index(position, column), QItemSelectionModel::NoUpdate);
    view.viewport()->update();
}

bool RowFollower::eventFilter(QObject*, QEvent* event)
{
    // Once painted, the list has been seen as it is now, and the next change starts from there.
    if (event->type() == QEvent::Paint)
        seen.reset();
    return false;
}

} // namespace datagrid
