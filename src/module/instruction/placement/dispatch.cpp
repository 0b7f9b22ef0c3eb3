/*
 * Chooses between the single path and the batch path for one instruction and words the success
 * message for the dealer. PlaceInstruction decides by row count and business class. The batch path
 * wraps the instruction in a batch of one, reads the result from the instruction's own output and
 * then goes through ReportSuccess, which also settles the Outcome.
 */
#include "module/instruction/placement/dispatch.h"

#include "module/instruction/placement/batch_placement.h"
#include "module/instruction/trading/codes.h"
#include "platform/base/text.h"
#include "platform/host/calendar.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"

namespace placement {
namespace {

/// A night session ends on the next calendar day and is still one trade day.
bool IsOvernight(const TInstrDirect& instruction)
{
    // Both conditions are needed: 210000 to 023000 runs past midnight, and fewer than 2 trade days
    // between the dates rules out a longer span.
    const IN_DIRECT& header = *instruction.header;
    return header.l_begin_time > header.l_end_time
           && BetweenTradeDatesA(header.l_begin_date, header.l_end_date, instruction.Market()) < 2;
}

int PlaceAsBatch(const TInstrDirect& instruction, const PlacementOptions& options)
{
    const IN_DIRECT& header = *instruction.header;
    // This is a reference because the batch call fills the output later; a copy taken here would
    // miss the result.
    const OUT_INSTRUCTION& output = *instruction.output;
    // Taking effect gives the header its numbers, so ask first.
    const bool isModification = options.isPreset ? header.l_instruction_no > 0 : header.l_daily_instruction_no != 0;

    const int outcome = BatchInstrDirect({.batch = {instruction},
                                          .riskPromptParam = options.riskPromptParam,
                                          .isPreset = options.isPreset,
                                          .skipDayEndCheck = options.skipDayEndCheck,
                                          .warningRiskMode = options.warningRiskMode});
    // The instruction's own error counts as well as the outcome of the batch. Either one stops
    // here, before a success message could be shown.
    if (outcome == Outcome::Failed || output.ErrCode != 0)
        return Outcome::Stopped;
    return ReportSuccess(instruction, options,
                         {.isModification = isModification,
                          .withinOneDay = header.l_end_date == header.l_begin_date,
                          .warning = Text("({}){}", output.l_warn_code, output.vc_warn_msg)});
}

} // namespace

int PlaceInstruction(const TInstrDirect& instruction, const PlacementOptions& options)
{
    vxWriteLog(1, "调用__InstrDirect开始");
    // Agreement repos take the single path however many rows they have. For other classes two rows
    // are enough for the batch path.
    if (instruction.stocks.size() <= 1 || instruction.header->c_busin_class == BusinClass::AgreementRepo)
        return InstrDirect_single(instruction, options);
    return PlaceAsBatch(instruction, options);
}

// Presets and daily instructions have separate numbers, so isPreset selects which pair is shown.
int ReportSuccess(const TInstrDirect& instruction, const PlacementOptions& options, const SuccessWording& wording)
{
    const OUT_INSTRUCTION& output = *instruction.output;
    const bool warned = output.l_warn_code != 0;
    // A warning and a plain success have separate switches. With the switch off the message is
    // left out, but the Outcome is the same.
    if (warned ? options.showWarning : options.showSuccess) {
        const bool isPreset = options.isPreset;
        const char* kind = isPreset ? "预置" : wording.withinOneDay || IsOvernight(instruction) ? "当日" : "多日";
        const QString message =
            Text("{}{}{}\r\n{}指令序号：{}\r\n{}修改次序：{}", wording.isModification ? "修改" : "下达", kind,
                 wording.success, kind, isPreset ? output.l_instruction_no : output.l_daily_instruction_no, kind,
                 isPreset ? output.l_index_modify_instruction : output.l_index_daily_modify);
        AppMsgBox(warned ? message + "\r\n警告信息：" + wording.warning : message);
    }
    return warned ? Outcome::Partly : Outcome::Done;
}

} // namespace placement
