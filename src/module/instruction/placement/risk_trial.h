#pragma once

#include "module/instruction/placement/batch.h"

namespace placement {

/// The vc_warn_msg of an instruction that passed the trial.
constexpr const char* passedTrial = "candirect";

struct TrialOptions
{
    int riskPromptParam = 0;
    bool isPreset = false;
    int judgement = 0; ///< for the library; outcomes are written for 0, and for 1 in a dry run
    bool dryRun = false;
};

/// Has the risk-control library judge the instructions together before any is stored, and writes its verdicts to their
/// outputs. It completes their rows, so give it clones. True when the library let them go ahead, or was not needed.
bool CheckRiskBatch(const TBatchInstrDirect& trial, const TrialOptions& options);

} // namespace placement
