#pragma once

// Whether a bond forward deal goes beyond its instruction, and whether it may.

#include "module/realdeal/operations/product.h"

namespace realdeal {

/// In 张.
double DealAmount(const Record& deal);

/// At booking: whether the amount fits into what the instruction has left undealt for that portfolio.
bool CheckOverIns(int instructionNo, int combiId, double amount);

/// At matching: whether the deal fits beside the others that are matched to the instruction or booked on it.
bool CheckCanOverIns(const Record& deal, const MatchChoice& choice);

/// The installation allows it, forbids it or leaves it to the dealer. An empty `refusal` is not shown.
bool MayExceedInstruction(const QString& question, const QString& refusal);

} // namespace realdeal
