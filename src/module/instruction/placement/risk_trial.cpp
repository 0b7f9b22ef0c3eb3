/*
 * Puts a batch through the risk-control library in a fixed order: start, one call for each risk
 * record, then end, which returns a verdict with lines. CheckRiskBatch notes the instruction of
 * each record in `judged` in the order of the calls, and WriteOutcomes relies on that order to
 * match lines to instructions. Without a need for judgement the rows are still completed, but the
 * library is not called.
 */
#include "module/instruction/placement/risk_trial.h"

#include "module/instruction/placement/risk_outcome.h"
#include "module/instruction/placement/row_completion.h"
#include "module/instruction/placement/timed_log.h"
#include "module/instruction/placement/trial_records.h"
#include "module/instruction/trading/risk_bridge.h"
#include "platform/host/prompts.h"

#include <QSet>

#include <thread>

namespace placement {
namespace {

// The dealer's screen is frozen while the library is waited for.
constexpr int startAttempts = 25;
constexpr std::chrono::milliseconds startPause{20};

void StartJudgement()
{
    vxWriteLog(5, "风控判断JudgeRiskStart开始");
    // Up to 25 attempts with 24 pauses of 20 ms between them, so about 480 ms of waiting before
    // the error is thrown.
    for (int attempt = 1; CallJudgeRiskStart() != 0; ++attempt) {
        if (attempt == startAttempts)
            throw Error("风控判断无法开始，请稍后再试");
        std::this_thread::sleep_for(startPause);
    }
}

// Both special modes are read from the first instruction and exclude each other: judging as a
// portfolio needs a single basket, all-or-nothing needs a batch that is not one.
RiskVerdict EndJudgement(const TBatchInstrDirect& trial, const TrialOptions& options)
{
    const TInstrDirect& first = trial.first();
    const bool asPortfolio =
        IsOneBasket(trial) && (first.header->c_instruction_type == "2" || first.header->l_iscombi_risk == 1);
    const bool allOrNothing = !IsOneBasket(trial) && first.IsAllOrNothing();
    return CallJudgeRiskEnd(options.riskPromptParam, options.judgement, asPortfolio ? 1 : 0, allOrNothing ? 2 : 1);
}

/// `judged` has the instruction of each line. One refused row refuses it, whatever is said of its later rows.
void WriteOutcomes(const QList<const TInstrDirect*>& judged, const RiskVerdict& verdict, bool dryRun)
{
    QSet<const TInstrDirect*> refused;
    for (qsizetype line = 0; line < judged.size(); ++line) {
        const TInstrDirect* instruction = judged[line];
        OUT_INSTRUCTION& output = *instruction->output;
        const QString code = verdict.Code(line);
        const char* operation = dryRun ? "指令试算" : instruction->ModifiesDaily() ? "指令修改" : "指令下达";
        // Tested before MarkRefusal, which would take the same code for a row that was merely not
        // selected.
        if (verdict.result == Verdict::Stopped && code == risk::line::NotSelected) {
            MarkCancelled(output);
            refused << instruction;
        } else if (MarkRefusal(output, code, verdict.Finding(line), operation)) {
            refused << instruction;
        } else if (code == risk::line::Allowed && !refused.contains(instruction)) {
            output.l_warn_code = 0;
            output.vc_warn_msg = passedTrial;
        }
    }
}

} // namespace

bool CheckRiskBatch(const TBatchInstrDirect& trial, const TrialOptions& options)
{
    const TimedLog log;
    const bool judges = WantsRiskJudgement(trial);
    if (judges)
        StartJudgement();

    // Shared by the whole batch, so instructions with the same price key are looked up once.
    FactPrices prices(true);
    QList<const TInstrDirect*> judged;
    for (const TInstrDirect& instruction : trial) {
        if (instruction.stocks.size() > maxRows) {
            if (!instruction.output)
                return Refuse(TooManyRowsText());
            instruction.Fail(TooManyRowsText());
            continue;
        }
        // Has to come before TrialRecords, so that the records are made from completed rows.
        CompleteTrialRows(instruction, prices);
        if (!judges)
            continue;
        for (IN_RISK& record : TrialRecords(instruction, options.isPreset)) {
            CallDoSingleRisk(record);
            // An instruction with three records is entered three times, once for each line of the
            // verdict.
            judged << &instruction;
        }
    }
    if (!judges)
        return true;

    const RiskVerdict verdict = EndJudgement(trial, options);
    log.Write("风控判断JudgeRiskEnd结束");
    const bool dryRun = options.dryRun && options.judgement == 1;
    // An unreliable verdict leaves the outputs untouched, and so does judgement 1 outside a dry
    // run; the caller then has just the return value.
    if ((options.judgement == 0 || dryRun) && verdict.result != Verdict::Unreliable)
        WriteOutcomes(judged, verdict, dryRun);
    return verdict.result == Verdict::GoAhead;
}

} // namespace placement
