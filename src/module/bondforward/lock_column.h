#pragma once

#include "platform/widgets/grid/column.h"

#include <QObject>

class QAction;
class QMenu;
class TDBGridEh;

namespace bondforward {

/// The check box column "锁定" of an instruction grid, and the menu that locks or unlocks all its rows. The list has
/// c_lock_flag, c_instruction_status, l_basecombi_id and the instruction's key.
class LockColumn : public QObject
{
public:
    static constexpr const char* field = "B_LOCK_FLAG";

    /// Its line in the grid's table of columns.
    static GridColumn Definition();

    /// Belongs to the grid. `refresh` reloads the list after all rows were locked or unlocked.
    LockColumn(TDBGridEh* grid, std::function<void()> refresh);

    /// For after each load. Where locking is off and the column is shown, it hides it and releases the listed locks.
    void SyncLockColumn(bool history);

private:
    void LockEdited(const Record& row, const QString& editedField);
    void LockAllInstrClick();
    void UnlockAllInstrClick();
    void ForAllRows(const QString& noRows, const std::function<void()>& operation);
    QList<Record> TickedRows() const;

    TDBGridEh* grid;
    std::function<void()> refresh;
    QMenu* pmLockInstruction;
    QAction* LockAllInstr;
    QAction* UnlockAllInstr;
    bool history = false;
};

} // namespace bondforward
