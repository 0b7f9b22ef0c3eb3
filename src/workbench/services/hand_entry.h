#pragma once

// What the swap and option deals have in common that are entered by hand: each completes its instruction.

#include "workbench/services/instruction_figures.h"

namespace workbench {

/// A deal being entered against an instruction of the business date.
struct HandEntry
{
    const ServiceCall& call;
    InstructionRow instruction;
    Record header;
    int confirmNo = 0; ///< for the deal

    /// The instruction's row of a product's own table. Refuses when it has none.
    Record Terms(const QString& table) const;

    /// The dealer's number for the deal, or one made of the prefix and the confirmation number.
    QString DealNo(const QString& prefix) const;

    /// Writes the deal: whose it is, `own`, and for its other columns whatever `terms` has under the same name.
    void Insert(const QString& table, const QString& prefix, const Record& terms, const FieldValues& own) const;

    /// What is still to be dealt, in yuan.
    double BalanceLeft() const;
};

/// What an option deal is struck at, as a part of its notional.
constexpr auto optionPrice = "期权价格";

/// The condition that selects this version of an instruction, in any of its tables.
RawSql VersionOf(const InstructionRow& instruction);

/// Writes `own`, and for the table's other columns whatever `source` has under the same name.
void InsertLike(const ServiceCall& call, const QString& table, const Record& source, const FieldValues& own);

/// Counts all that is left of each security row as dealt.
void CompleteInstruction(const ServiceCall& call, const InstructionRow& instruction);

/// Takes back all that was dealt on it today.
void ReopenInstruction(const ServiceCall& call, const InstructionRow& instruction);

// The products.
void EnterProfitSwap(const HandEntry& entry);
void EnterRateSwap(const HandEntry& entry);
void EnterRateOption(const HandEntry& entry);

/// Undoes an option deal's exercise, with the swap that it delivered.
void RollBackExercise(const ServiceCall& call, const Record& option);

} // namespace workbench
