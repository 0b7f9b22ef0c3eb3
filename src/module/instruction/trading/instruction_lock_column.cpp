/*
 * Turns ticks in a grid's lock column and clicks in its menu into the subclass's operations on
 * locks. An edited cell goes to Take or Release, a menu item to TakeAll or ReleaseAll and then to
 * a reload, and SyncLockColumn clears up once locking is off. This object is a child of the grid
 * and may be deleted with it during such an operation, so a QPointer is checked before a member is
 * used again.
 */
#include "module/instruction/trading/instruction_lock_column.h"

#include "module/instruction/trading/codes.h"
#include "platform/host/prompts.h"
#include "platform/host/settings.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"

#include <QPointer>

bool IsLockingOn()
{
    return GetSysParameter(param::InstructionLocking, "0") != "0";
}

GridColumn InstructionLockColumn::Definition(const QString& caption)
{
    return {field, caption, display::CheckBox, column::Editable};
}

InstructionLockColumn::InstructionLockColumn(TDBGridEh* grid, std::function<void()> refresh)
    : QObject(grid), grid(grid), refresh(std::move(refresh)), pmLockInstruction(Make<QMenu>("pmLockInstruction", grid)),
      LockAllInstr(AddMenuItem(pmLockInstruction, "LockAllInstr", "全部锁定")),
      UnlockAllInstr(AddMenuItem(pmLockInstruction, "UnlockAllInstr", "全部解锁"))
{
    // The tick comes from the loaded c_lock_flag. What LockEdited and SyncLockColumn write later
    // goes into this field alone.
    grid->DataSet()->AddCalculatedField(field,
                                        [](const Record& row) { return row.String("c_lock_flag") == LockFlag::Taken; });
    Connect(grid, &TDBGridEh::CellEdited, this, &InstructionLockColumn::LockEdited);
    OnClick(LockAllInstr, this, &InstructionLockColumn::LockAllInstrClick);
    OnClick(UnlockAllInstr, this, &InstructionLockColumn::UnlockAllInstrClick);
}

bool InstructionLockColumn::SyncLockColumn(bool listsHistory)
{
    history = listsHistory;
    // For a list of history only unlocking remains on offer in the menu.
    LockAllInstr->setVisible(!history);

    const bool on = IsLockingOn();
    grid->SetPopupMenu(on ? pmLockInstruction : nullptr);
    // Once the column is hidden, later loads return here, so the leftovers are not released again
    // each time.
    if (on || !grid->IsColumnVisible(field))
        return true;

    grid->OfferColumn(field, false);
    // The ticked rows must be picked before the loop clears the very field that Ticked reads.
    const QList<Record> locked = Ticked(grid->DataSet()->Snapshot());
    for (const Record& row : locked)
        grid->DataSet()->Set(row, field, false);
    const QPointer alive(this);
    ReleaseLeftovers(locked);
    return bool(alive);
}

void InstructionLockColumn::LockEdited(const Record& row, const QString& editedField)
{
    // Edits in the grid's other columns arrive here too.
    if (editedField.compare(field, Qt::CaseInsensitive) != 0)
        return;

    // The tick counts only once the database has it, so it is taken back also when an error passes through here. The
    // column goes with its grid, which the host may delete outright under a refusal's box.
    const bool ticked = row.Flag(field);
    const QPointer alive(this);
    auto putBack = qScopeGuard([&] {
        if (alive)
            grid->DataSet()->Set(row, field, !ticked);
    });
    // When a box goes from clear to ticked, Take runs; if it returns false, the guard writes false
    // back.
    if (ticked ? Take(row) : Release(row))
        putBack.dismiss();
}

void InstructionLockColumn::LockAllInstrClick()
{
    ForAllRows("没有指令存在，不能执行全部锁定操作！", &InstructionLockColumn::TakeAll);
}

void InstructionLockColumn::UnlockAllInstrClick()
{
    ForAllRows("没有指令存在，不能执行全部解锁操作！", &InstructionLockColumn::ReleaseAll);
}

void InstructionLockColumn::ForAllRows(const QString& noRows,
                                       void (InstructionLockColumn::*operation)(const QList<Record>&))
{
    if (grid->DataSet()->IsEmpty())
        return AppMsgWarn(noRows);
    const WaitCursor busy;
    const QPointer alive(this);
    Guarded([&] { (this->*operation)(grid->DataSet()->Snapshot()); });
    // The reload shows what the database holds after the operation, but refresh is a member and is
    // gone if the grid was deleted.
    if (alive)
        refresh();
}

QList<Record> InstructionLockColumn::Ticked(QList<Record> rows)
{
    rows.removeIf([](const Record& row) { return !row.Flag(field); });
    return rows;
}
