#pragma once

// The state of one batch placement, and the stages that each of its arrays goes through.

#include "module/instruction/placement/batch_placement.h"
#include "module/instruction/placement/checks.h"
#include "module/instruction/placement/row_completion.h"
#include "module/instruction/placement/timed_log.h"

#include <QSet>

namespace placement {

/// What lasts over both arrays.
struct BatchCall
{
    const BatchRequest& request;
    QString warningRiskMode = request.warningRiskMode;
    TimedLog log;
    DateChecks dates{request.isPreset};
    FactPrices prices{false};

    bool allOrNothing = false;
    bool canDirect = true;    ///< once false, nothing more is sent or takes effect
    QSet<int> refusedByCheck; ///< by l_temp_no
    bool anyRefused = false;  ///< by a check or at the risk prompt

    int chunkCount = 0;
    bool promptsParallelRows = false;
    QString riskText;
    TInBatchInstrDirect riskPacket; ///< the chunks whose findings are in the risk text
    QStringList forbiddenFindings;
};

struct ArrayRun
{
    const TBatchInstrDirect& instructions;
    bool isSecond = false;
    bool isModification = false;
    QString operation; ///< what the dealer calls it

    TBatchInstrDirect accepted; ///< passed the checks; the fewest rows first once they are sent
    TInBatchInstrDirect parallelPacket;

    TBatchOutputDirect lastReply;  ///< of all chunks of the latest stage
    TBatchOutputDirect riskOutput; ///< of those in the risk packet
    TBatchOutputDirect unprompted; ///< of those without risk information, whose instructions are live already
    bool carriedRisk = false;
    QList<OUT_DAILYRECODE> pending; ///< stored, and waiting for the risk prompt
};

/// Checks and completes the instructions, and finds those that are to be sent.
void PrepareArray(BatchCall& call, ArrayRun& array);

/// Sends them in chunks, the largest first.
void StoreArray(BatchCall& call, ArrayRun& array);

/// Puts the findings before the dealer, and has each pending instruction take effect or discarded. False when none
/// took effect.
bool SettleRisk(BatchCall& call, ArrayRun& array);

} // namespace placement
