#pragma once

// The versions of daily and preset instructions in their tables.

#include "workbench/services/instruction_records.h"

namespace workbench {

struct InstructionVersion
{
    bool isPreset = false;
    int number = 0;
    int modifyNumber = 0;
};

/// Its header; refuses unless it exists in that status.
Record RequireStatus(const ServiceCall& call, const InstructionVersion& version, const QString& status);

/// Stores a request's instruction as pending: as a new one, or as the next version of a live one.
InstructionVersion StoreInstruction(const ServiceCall& call, const TvxPackage& instruction, bool isPreset,
                                    bool isModification);

/// A pending version replaces the live one before it.
void MakeLive(const ServiceCall& call, const InstructionVersion& version);

/// Removes the version if it is pending, which leaves the one before it live.
void DiscardPending(const ServiceCall& call, const InstructionVersion& version);

void CancelLive(const ServiceCall& call, const InstructionVersion& version, int operatorNo, const QString& reason);

/// Gives one of the two approvals; with the last, the instruction goes to its dealer.
void Approve(const ServiceCall& call, const InstructionVersion& version, bool isRiskApproval, int operatorNo);

} // namespace workbench
