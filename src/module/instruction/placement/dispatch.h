#pragma once

// One instruction from the host: the path that it takes, and what the dealer is told.

#include "module/instruction/placement/batch.h"

class QObject;

namespace placement {

/// What the host asks for beside the instruction; see InstrDirect.
struct PlacementOptions
{
    bool showSuccess = false;
    bool showWarning = false;
    bool isPreset = false;
    bool skipDayEndCheck = false;
    QObject* caller = nullptr;
    int riskPromptParam = 0;
    QString warningRiskMode = "1";
};

/// Both give an Outcome.
int PlaceInstruction(const TInstrDirect& instruction, const PlacementOptions& options);
int InstrDirect_single(const TInstrDirect& instruction, const PlacementOptions& options);

struct SuccessWording
{
    bool isModification = false;
    bool withinOneDay = false; ///< plainly so; otherwise its trade days and times decide
    const char* success = "指令成功";
    QString warning;
};

/// The Outcome of an instruction that was placed, shown where the host asked for that.
int ReportSuccess(const TInstrDirect& instruction, const PlacementOptions& options, const SuccessWording& wording);

} // namespace placement
