#pragma once

#include "module/instruction/trading/instruction_lock_column.h"
#include "module/swaps/product.h"

namespace swaps {

/// Locking on the swap and option desks. A dealer can lock only what was dispensed to him, and not while a
/// modification of it awaits approval. The lock stays when the screen is closed.
class LockColumn : public InstructionLockColumn
{
public:
    LockColumn(const Product& product, TDBGridEh* grid, std::function<void()> refresh);

private:
    bool Take(const Record& instruction) override;
    bool Release(const Record& instruction) override;
    void TakeAll(const QList<Record>& listed) override;
    void ReleaseAll(const QList<Record>& listed) override;
    void ReleaseLeftovers(const QList<Record>& locked) override;

    bool LockInstr(int date, int number) const;
    bool UnlockInstr(int date, int number) const;
    bool UnlockInstrList(int date, const QList<int>& numbers) const;

    QString word;
    QString businClass;
};

} // namespace swaps
