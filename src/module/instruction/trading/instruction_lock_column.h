#pragma once

#include "platform/widgets/grid/column.h"

#include <QObject>

class QAction;
class QMenu;
class TDBGridEh;

/// The check box column of an instruction grid whose list has c_lock_flag, and the menu that locks or unlocks all its
/// rows. What taking and releasing a lock means is each desk's own, and so are the messages when that fails.
class InstructionLockColumn : public QObject
{
public:
    static constexpr const char* field = "B_LOCK_FLAG";

    /// Its line in the grid's table of columns.
    static GridColumn Definition(const QString& caption = "锁定");

    /// For after each load. Where locking is off and the column is shown, it hides it and releases the listed locks.
    /// False when the grid went meanwhile, under the box of a release that failed.
    [[nodiscard]] bool SyncLockColumn(bool history);

    QMenu* Menu() const { return pmLockInstruction; }

protected:
    /// Belongs to the grid. `refresh` reloads the list after all rows were locked or unlocked.
    InstructionLockColumn(TDBGridEh* grid, std::function<void()> refresh);

    // The dealer ticked or cleared a box; false puts it back.
    virtual bool Take(const Record& instruction) = 0;
    virtual bool Release(const Record& instruction) = 0;

    virtual void TakeAll(const QList<Record>& listed) = 0;
    virtual void ReleaseAll(const QList<Record>& listed) = 0;

    /// Locks that were left behind when locking was switched off; there may be none.
    virtual void ReleaseLeftovers(const QList<Record>& locked) = 0;

    bool ListsHistory() const { return history; }
    static QList<Record> Ticked(QList<Record> rows);

private:
    void LockEdited(const Record& row, const QString& editedField);
    void LockAllInstrClick();
    void UnlockAllInstrClick();
    void ForAllRows(const QString& noRows, void (InstructionLockColumn::*operation)(const QList<Record>&));

    TDBGridEh* grid;
    std::function<void()> refresh;
    QMenu* pmLockInstruction;
    QAction* LockAllInstr;
    QAction* UnlockAllInstr;
    bool history = false;
};

/// Whether the installation locks instructions at all.
bool IsLockingOn();
