#pragma once

#include "platform/data/record.h"

#include <QModelIndex>

class QKeyEvent;
class QMouseEvent;
class TDBGridEh;

namespace datagrid {

class CellEditor;
class GridModel;
class RowSelection;

/// What the mouse and the keys do to a grid's rows. Dragging selects nothing: an operation works on rows that were
/// picked on purpose.
class GridInput
{
public:
    GridInput(TDBGridEh& grid, const GridModel& model, RowSelection& selection, CellEditor& editor);

    void Press(QMouseEvent* event);
    void Release(QMouseEvent* event);
    void DoubleClick(QMouseEvent* event);

    /// Leaves the keys that mean nothing here to the window. Enter does what a double-click does where the rows have
    /// such an action, unless it opens the cell's editor.
    void Key(QKeyEvent* event, bool rowsHaveAction);

private:
    void Pick(const QModelIndex& index, Qt::KeyboardModifiers modifiers);
    bool EditByKey(const QModelIndex& index, const QKeyEvent& event);
    bool OpensByEnter(const QModelIndex& index) const;
    void StepSideways(int step);

    TDBGridEh& grid;
    const GridModel& model;
    RowSelection& selection;
    CellEditor& editor;
    QModelIndex pressedCell;
    Record pressedRow;
};

} // namespace datagrid
