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

    /// Leaves the keys that mean nothing here to the window.
    void Key(QKeyEvent* event);

private:
    void Pick(const QModelIndex& index, Qt::KeyboardModifiers modifiers);
    bool EditByKey(const QModelIndex& index, const QKeyEvent& event);
    void StepSideways(int step);

    TDBGridEh& grid;
    const GridModel& model;
    RowSelection& selection;
    CellEditor& editor;
    QModelIndex pressedCell;
    Record pressedRow;
};

} // namespace datagrid
