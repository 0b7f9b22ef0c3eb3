#pragma once

// What placement fills in of an instruction's header and deposits, on either path.

#include "module/instruction/placement/batch.h"
#include "platform/host/session.h"

namespace placement {

/// For a missing source and a negative preset number.
void ApplyDefaults(IN_DIRECT& header);

/// What is available today says nothing about an instruction that begins on a later day.
void RelaxForLaterBegin(IN_DIRECT& header);

/// The installation, not the caller, decides whether a preset is judged.
void ApplyPresetRiskRule(IN_DIRECT& header);

/// The operator, the remaining switches, the counts of the lists and the deposits' expiry dates.
void CompleteForSending(const TInstrDirect& instruction, bool isModification);

void StampComputer(IN_DIRECT& header, const ComputerInfo& computer);

/// Gives the header the numbers under which it is pending, for the request that makes it take effect.
void MarkForEnabling(IN_DIRECT& header, const IN_RISK& stored, bool isModification);

/// When the first of the deposits ends.
int DepositEndDate(int startDate, std::span<const IN_DAILYDEPOSIT> deposits, const QString& interCode,
                   const QString& direction);

/// The same from its interest start date or, without one, from the instruction's business date.
int DepositEndDate(const TInstrDirect& instruction, std::span<const IN_DAILYDEPOSIT> deposits,
                   const QString& direction);

/// The entrust direction that draws a deposit.
constexpr const char* drawDeposit = "i";

} // namespace placement
