/*
 * Collects what the dealer is told of one or more arrays and then shows it. Each Add appends a
 * sentence to the message and a row for each failure or warning, and nothing is cleared, so
 * several arrays add up in one report. Show picks a plain box or a table by whether there are
 * rows.
 */
#include "module/instruction/placement/summary.h"

#include "module/instruction/trading/error_dialog.h"
#include "platform/base/text.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/settings.h"

namespace placement {
namespace {

/// The warning codes below it are the risk prompt's refusals; the server's warnings lie above it.
constexpr int refusalLimit = 3;

QString Sentence(int outcome, int count, int failures, int warnings)
{
    if (outcome == Outcome::Failed)
        return Text("全部失败，共 {} 条指令。", count);
    if (outcome == Outcome::Done)
        return warnings == 0 ? Text("成功，共 {} 条指令。", count)
                             : Text("全部成功\r\n其中 {} 条指令有警告信息。", warnings);
    const QString succeeded = warnings == 0 ? "其中成功" : Text("其中成功(含警告{}条)", warnings);
    // Of 10 instructions with 2 failures and 1 warning, 8 are reported as succeeded, the one with
    // the warning among them.
    return Text("部分成功\r\n{} {} 条指令，失败 {} 条指令。", succeeded, count - failures, failures);
}

} // namespace

void Summary::AddRow(int fundId, const QString& combiName, const QString& detail)
{
    // The cells follow the three columns that Show declares, so both must change together.
    rows << Text("{}|{}|{}|", FundInfoA(fundId).name, combiName, detail);
}

void Summary::Add(const QString& operation, const TBatchInstrDirect& batch, int outcome)
{
    int failures = 0;
    int warnings = 0;
    for (const TInstrDirect& instruction : batch) {
        const OUT_INSTRUCTION& output = *instruction.output;
        // With ErrCode 0, codes 1 and 2 are failures, 4 and above are warnings, and 0 and 3 get no
        // row.
        const bool failed = output.ErrCode != 0 || (output.l_warn_code != 0 && output.l_warn_code < refusalLimit);
        if (!failed && output.l_warn_code <= refusalLimit)
            continue;
        ++(failed ? failures : warnings);
        const int combiId = instruction.header->l_basecombi_id;
        AddRow(instruction.header->l_fund_id, combiId == 0 ? "混合" : CombiA(combiId).name,
               failed ? output.ErrMsg : output.vc_warn_msg);
    }
    message += operation + Sentence(outcome, int(batch.size()), failures, warnings) + "\r\n";
}

void Summary::Show() const
{
    if (rows.isEmpty())
        AppMsgBox(message);
    else
        ShowErrorDlg(message, GetRepFundStr() + "|100^组合|100^提示信息|300", rows,
                     {.minWidth = 400, .colorRows = true});
}

} // namespace placement
