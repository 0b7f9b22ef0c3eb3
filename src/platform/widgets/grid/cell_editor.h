#pragma once

#include "platform/widgets/control.h"
#include "platform/widgets/grid/column.h"

#include <QLineEdit>

class TDBGridEh;

namespace datagrid {

class GridModel;

/// Takes what the user enters in a cell, by ticking or typing, to the data set. It writes to the row on which it was
/// opened, wherever the current row has gone since.
class CellEditor : public QLineEdit, public Validating
{
public:
    CellEditor(TDBGridEh& grid, const GridModel& model);

    /// Ticks or clears a check box, and opens over any other cell. False when the cell cannot be edited.
    bool Begin(const QModelIndex& index);

    /// Closes and writes; false when the entry was refused.
    bool Post();

    /// Stays over its cell, and closes without writing when that is gone.
    void FollowCell();

protected:
    bool CheckOwnLimits() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QModelIndex CellIndex() const;
    void Close();
    bool Write(const Record& target, const QString& name, const Value& value, bool mustBeNumber);

    TDBGridEh& grid;
    const GridModel& model;
    Record row; ///< no row while it is closed
    QString field;
    QString initialText;
    bool numeric = false;
};

} // namespace datagrid
