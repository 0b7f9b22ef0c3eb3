#pragma once

// A dealer takes an instruction, in all its versions of that day, by setting c_lock_flag. Each operation tells him of
// its own failure. Without the right to work on all instructions it touches only his own.

#include "platform/data/record.h"

namespace bondforward {

// For a single row both look the instruction up among the current ones first, also when the list shows history: one
// no longer pending there has changed since the list was read, whatever the history table still says.

/// He ticked the row's lock; false when it stays free.
bool TakeInstruction(const Record& instruction, bool history);

/// He cleared it; false when it stays locked.
bool ReleaseInstruction(const Record& instruction, bool history);

/// Those that are pending, in his portfolios and still free. One that the list showed free and somebody holds now is
/// a failure.
void LockAll(const QList<Record>& instructions);

/// Those of the locked ones that are pending.
void UnlockAll(const QList<Record>& locked, bool history);

/// Each by its own date, whatever its status.
bool UnlockInstructions(const QList<Record>& locked, bool history);

} // namespace bondforward
