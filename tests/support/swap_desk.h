#pragma once

// Swap and option instructions for a Desk, and the deal-entry libraries as a test sees them.

#include "support/desk.h"
#include "workbench/host/deal_entry_hook.h"

/// Dispensed to known::Dealer and pending, against known::Rival, with plausible terms that begin on its date.
struct TestSwap
{
    int number = 1;
    int modifyNumber = 1;
    double notional = 50'000'000;
    int date = Desk::today; ///< an earlier one goes into the history tables
    int fund = known::Fund;
    int combi = known::Combi;
    FieldValues header; ///< further or other values for tinstruction
    FieldValues terms;  ///< and for the product's own table
};

void AddProfitSwap(Desk& desk, const TestSwap& swap);
void AddRateSwap(Desk& desk, const TestSwap& swap);

/// A bought payer swaption with physical delivery, which may be exercised on its date.
void AddSwaption(Desk& desk, const TestSwap& option);

/// A bought cap.
void AddCapFloor(Desk& desk, const TestSwap& option);

/// An instruction to exercise the deal that was booked on instruction `optionNumber`.
void AddExercise(Desk& desk, const TestSwap& exercise, int optionNumber);

/// An instruction to end early the total-return swap that was booked on instruction `swapNumber`.
void AddEarlyTermination(Desk& desk, const TestSwap& termination, int swapNumber);

/// Books today's instruction, of any of these kinds, as the library's OK does; nothing is shown or recorded.
void BookSwapDeal(Desk& desk, int number, int modifyNumber = 1);

/// Presses OK in the next dialog that opens.
void AcceptDealEntry(Desk& desk);

/// While it lives, it records the calls of both libraries. To have no library, use Desk::RemoveLibrary; to have one
/// without the function, Desk::ReplaceLibrary.
class DealEntryCalls
{
public:
    DealEntryCalls();
    ~DealEntryCalls();
    Q_DISABLE_COPY_MOVE(DealEntryCalls)

    /// `EXPECT_THAT(library.calls, ElementsAre(DealEntryCall{"ProfitSwapdealInstr", "3", "12|1|||||||", 1}))`
    QList<workbench::DealEntryCall> calls;

    /// The texts that the underlyings' form was given.
    QStringList pageParameters;

    /// Clear it when only the calls matter: then no dialog opens and nothing is booked.
    bool opensDialogs = true;
};

namespace workbench {
void PrintTo(const DealEntryCall& call, std::ostream* out);
}

using workbench::DealEntryCall;
