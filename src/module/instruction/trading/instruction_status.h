#pragma once

// An instruction's state as the database has it now, which a list on the screen may no longer show.

#include "module/instruction/trading/codes.h"

#include <optional>

class TVxDataSet;

/// The lock flag of that version; nothing unless it exists and is pending.
std::optional<QString> GetInstrLockFlag(const InstructionKey& key);

/// The lock flag of the latest pending version, else of the latest that was modified or cancelled.
std::optional<QString> GetLatestInstrLockFlag(int date, int number);

/// Writes "未复核", "部分复核" or "已复核" into sCheckStatus of each row of a list of instruction rows, and replaces
/// the list's filter: without `showAll` the reviewed rows are hidden.
void FillDealCheckStatus(TVxDataSet& list, bool showAll);
