#pragma once

#include "module/bondforward/instruction_locks.h"
#include "module/instruction/trading/instruction_lock_column.h"

namespace bondforward {

/// The lock column of a bond forward list, which also has c_instruction_status, l_basecombi_id and the instruction's
/// key.
class LockColumn : public InstructionLockColumn
{
public:
    LockColumn(TDBGridEh* grid, std::function<void()> refresh) : InstructionLockColumn(grid, std::move(refresh)) {}

private:
    bool Take(const Record& instruction) override { return TakeInstruction(instruction, ListsHistory()); }
    bool Release(const Record& instruction) override { return ReleaseInstruction(instruction, ListsHistory()); }
    void TakeAll(const QList<Record>& listed) override { LockAll(listed); }
    void ReleaseAll(const QList<Record>& listed) override { UnlockAll(Ticked(listed), ListsHistory()); }
    void ReleaseLeftovers(const QList<Record>& locked) override { UnlockInstructions(locked, ListsHistory()); }
};

} // namespace bondforward
