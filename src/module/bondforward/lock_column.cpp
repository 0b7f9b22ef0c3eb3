/*
 * Runs the lock column of an instruction grid: check boxes that follow c_lock_flag, and a popup
 * menu that locks or unlocks the whole list. The database work lies in TakeInstruction, LockAll
 * and their counterparts; this class turns their outcome into ticks. SyncLockColumn has to run
 * whenever the list changes between current and history, because the other methods pass on the
 * `history` it stores.
 */
#include "module/bondforward/lock_column.h"

#include "module/bondforward/instruction_locks.h"
#include "module/instruction/trading/codes.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"

namespace bondforward {

GridColumn LockColumn::Definition()
{
    return {field, "锁定", display::CheckBox, column::Editable};
}

// The grid is the QObject parent, so the column goes when the grid does and must not be deleted
// apart from it.
LockColumn::LockColumn(TDBGridEh* grid, std::function<void()> refresh)
    : QObject(grid), grid(grid), refresh(std::move(refresh)), pmLockInstruction(Make<QMenu>("pmLockInstruction", grid)),
      LockAllInstr(AddMenuItem(pmLockInstruction, "LockAllInstr", "全部锁定")),
      UnlockAllInstr(AddMenuItem(pmLockInstruction, "UnlockAllInstr", "全部解锁"))
{
    grid->DataSet()->AddCalculatedField(field,
                                        [](const Record& row) { return row.String("c_lock_flag") == LockFlag::Taken; });
    Connect(grid, &TDBGridEh::CellEdited, this, &LockColumn::LockEdited);
    OnClick(LockAllInstr, this, &LockColumn::LockAllInstrClick);
    OnClick(UnlockAllInstr, this, &LockColumn::UnlockAllInstrClick);
}

void LockColumn::SyncLockColumn(bool listsHistory)
{
    history = listsHistory;
    // Locking works on current instructions alone, so a history list offers just the unlocking.
    LockAllInstr->setVisible(!history);

    const bool on = IsLockingOn();
    grid->SetPopupMenu(on ? pmLockInstruction : nullptr);
    if (on || !grid->IsColumnVisible(field))
        return;

    // Reached when locking has been switched off while the column still shows: the locks would
    // otherwise stay with no tick left to clear them. The rows are collected before the ticks are
    // cleared, since TickedRows finds them by their ticks.
    grid->OfferColumn(field, false);
    const QList<Record> locked = TickedRows();
    for (const Record& row : locked)
        grid->DataSet()->Set(row, field, false);
    UnlockInstructions(locked, history);
}

void LockColumn::LockEdited(const Record& row, const QString& editedField)
{
    if (editedField.compare(field, Qt::CaseInsensitive) != 0)
        return;

    // The tick counts only once the database has it, so it is taken back also when an error passes through here.
    const bool ticked = row.Flag(field);
    // If TakeInstruction refuses a new tick, the guard sets the field back to false; after a
    // refused release it sets it back to true. Success dismisses it.
    auto putBack = qScopeGuard([&] { grid->DataSet()->Set(row, field, !ticked); });
    if (ticked ? TakeInstruction(row, history) : ReleaseInstruction(row, history))
        putBack.dismiss();
}

void LockColumn::LockAllInstrClick()
{
    ForAllRows("没有指令存在，不能执行全部锁定操作！", [this] { LockAll(grid->DataSet()->Snapshot()); });
}

void LockColumn::UnlockAllInstrClick()
{
    ForAllRows("没有指令存在，不能执行全部解锁操作！", [this] { UnlockAll(TickedRows(), history); });
}

void LockColumn::ForAllRows(const QString& noRows, const std::function<void()>& operation)
{
    if (grid->DataSet()->IsEmpty())
        return AppMsgWarn(noRows);
    // Lives to the end of the function, so the wait cursor also covers the refresh. The refresh
    // follows a partial failure too, which brings the ticks back in line with the database.
    const WaitCursor busy;
    Guarded(operation);
    refresh();
}

QList<Record> LockColumn::TickedRows() const
{
    QList<Record> rows = grid->DataSet()->Snapshot();
    rows.removeIf([](const Record& row) { return !row.Flag(field); });
    return rows;
}

} // namespace bondforward
