#pragma once

// The replies of the instruction services.

#include "module/instruction/records/request_packets.h"

struct TBatchOutputDirect
{
    OUT_BATCH_DAILYDIRECT header;
    QList<OUT_DAILYRECODE> results; ///< the successes, then the warnings, then the failures
    QList<OUT_DAILYRECODE> successes;
    QList<OUT_DAILYRECODE> warnings;
    QList<OUT_DAILYRECODE> failures;
};

/// Raises when a result that the header counts is missing or does not convert.
TBatchOutputDirect ParseBatchOutputDirect(const QString& reply);

/// Whether the risk prompt has something to say on the result: the instruction was stored, or risk control stopped it.
bool HasRiskInformation(const OUT_DAILYRECODE& result);

/// What the risk prompt after a placement is given. `presetFlag` is "1" for preset instructions, else "0". Both
/// operations log a failure and return false.
struct TShowInsRisk
{
    bool ParseRiskResult(const TInBatchInstrDirect& batch, const TBatchOutputDirect& output, const QString& presetFlag,
                         const QString& reply);

    /// Adds a record for each security row, from the last instruction to the first.
    bool BuildRiskList(const TInBatchInstrDirect& batch, const TBatchOutputDirect& output, const QString& presetFlag);

    QList<IN_RISK> risks;
    QString InsRiskMsg;
    QString riskInteraction = "1";
};
