// The stand-in deal-entry library for interest rate swaps and options.

#include "platform/base/text.h"
#include "platform/host/deal_entry_library.h"
#include "workbench/deal_entry/deal_dialog.h"

using namespace workbench;

namespace {

// The column of the parameters that all three functions name to OpenDealDialog.
constexpr int numberField = 1;
constexpr int operationField = 10;
constexpr auto exercise = "3";

} // namespace

extern "C" {

dealentry::DealInstr SwapdealInstr, SwaptiondealInstr, SwaptionSxdealInstr;

int SwapdealInstr(const QString& mode, const QString& parameters, int flag)
{
    return OpenDealDialog(RateSwapProduct(), {"SwapdealInstr", mode, parameters, flag}, numberField);
}

// One entry point serves two products: "3" in column 10 opens the exercise product, and any other
// value, an empty one included, opens the swaption.
int SwaptiondealInstr(const QString& mode, const QString& parameters, int flag)
{
    return OpenDealDialog(vxGetCol(parameters, operationField) == exercise ? ExerciseProduct() : SwaptionProduct(),
                          {"SwaptiondealInstr", mode, parameters, flag}, numberField);
}

// Opens the cap and floor product, although the name speaks of a swaption.
int SwaptionSxdealInstr(const QString& mode, const QString& parameters, int flag)
{
    return OpenDealDialog(CapFloorProduct(), {"SwaptionSxdealInstr", mode, parameters, flag}, numberField);
}
}
