/*
 * Offers placing, modifying and cancelling to the host, along with the SQL helpers for temporary
 * rows. The functions gather loose arguments into the structures used inside, hand them on and
 * keep standard exceptions from reaching the host. Those with an output structure turn an
 * exception into an error code and Failed; the two helpers have no result to report through.
 */
#include "module/exports.h"

#include "module/instruction/placement/cancel.h"
#include "module/instruction/placement/dispatch.h"
#include "module/instruction/placement/stock_sql.h"
#include "platform/host/guard.h"

using namespace placement;

namespace {

/// An error is shown, and must not leave the output looking like a success.
template <class Output>
int GuardedOutcome(Output& output, const std::function<int()>& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        // The output may already be partly filled when the exception arrives, so its code and text
        // are overwritten before the error is shown.
        output.ErrCode = -1;
        output.ErrMsg = ErrorText(error);
        ReportError(error);
        return Outcome::Failed;
    }
}

} // namespace

int InstrDirect(IN_DIRECT& header, std::span<IN_DAILYSTOCK> stocks, std::span<IN_DAILYBOND> bonds,
                OUT_INSTRUCTION& output, bool showSuccess, QObject* caller, bool isPreset, int riskPromptParam, int,
                bool showWarning, IN_DAILYRATEEXCHANGE* rateExchange, IN_TREATYHGDETAIL* treatyRepo,
                bool skipDayEndCheck, IN_FUTUREPLUSCOF* futureOrder, const QString& warningRiskMode,
                IN_DAILYINCOMESWAP* incomeSwap)
{
    // The instruction refers to the caller's objects and copies none of the rows, so results
    // appear directly in the caller's output. The initializers have to keep the order in which the
    // members are declared.
    const TInstrDirect instruction = {
        .header = &header,
        .rateExchange = rateExchange,
        .treatyRepo = treatyRepo,
        .stocks = stocks,
        .bonds = bonds,
        .futureOrder = futureOrder,
        .output = &output,
        .incomeSwap = incomeSwap,
    };
    const PlacementOptions options = {
        .showSuccess = showSuccess,
        .showWarning = showWarning,
        .isPreset = isPreset,
        .skipDayEndCheck = skipDayEndCheck,
        .caller = caller,
        .riskPromptParam = riskPromptParam,
        .warningRiskMode = warningRiskMode,
    };
    return GuardedOutcome(output, [&] { return PlaceInstruction(instruction, options); });
}

int InstrModify(IN_DIRECT& header, std::span<IN_DAILYSTOCK> stocks, std::span<IN_DAILYBOND> bonds,
                OUT_INSTRUCTION& output, bool showSuccess, QObject* caller, int riskPromptParam, int unread,
                bool showWarning, IN_DAILYRATEEXCHANGE* rateExchange, int)
{
    // A modification takes the same path as a new instruction; the numbers in the header tell them
    // apart later. Presets, treaty repos, future orders and income swaps cannot be passed this
    // way, and the warning mode is fixed at "1".
    return InstrDirect(header, stocks, bonds, output, showSuccess, caller, false, riskPromptParam, unread, showWarning,
                       rateExchange, nullptr, false, nullptr, "1", nullptr);
}

int InstrCancel(IN_DAILYCANCEL& cancel, OUT_DAILYCANCEL& output)
{
    // CancelInstruction writes the current operator into the caller's cancel structure, so that
    // field is changed on return.
    return GuardedOutcome(output, [&] { return CancelInstruction(cancel, output); });
}

void InsertTmpDailyStock(int tempNo, const QString& businClass, std::span<const IN_DAILYSTOCK> stocks)
{
    Guarded([&] { InsertTmpStocks(tempNo, businClass, stocks); });
}

void GetTmpStockSQL(QString& sql, std::span<const IN_DAILYSTOCK> stocks)
{
    // Clearing first means that an exception leaves an empty string, not a statement from an
    // earlier call.
    sql.clear();
    Guarded([&] { sql = TmpStockSql(stocks); });
}
