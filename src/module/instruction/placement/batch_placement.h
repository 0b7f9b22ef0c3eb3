#pragma once

// The path of an instruction with several security rows, and of many instructions at once.

#include "module/instruction/placement/batch.h"
#include "platform/host/frame.h"
#include "platform/host/messages.h"

#include <QStringList>

#include <chrono>

namespace placement {

/// The instructions' l_temp_no must differ, over both arrays.
struct BatchRequest
{
    TBatchInstrDirect batch; ///< to place, or to modify when there is no second array
    int riskPromptParam = 0;
    bool isPreset = false;
    bool skipDayEndCheck = false;
    QString warningRiskMode = "1";
    TBatchInstrDirect modifyBatch; ///< with both arrays, risk control first tries them together
    TBatchInstrDirect cancelBatch; ///< cancelled before anything else
    bool showSummary = false;
    WindowHandle callerWindow = 0;                  ///< gets riskPromptMessage in place of the library's prompt
    std::chrono::milliseconds heartbeatInterval{0}; ///< 0: the default
};

/// Its LParam is the address of a TCombmgntInstr, valid until the handler returns.
constexpr int riskPromptMessage = wm::User + 200;

struct TCombmgntInstr
{
    int isOneBasket = 0;
    bool allOrNothing = false;
    QList<IN_RISK> risks;
    QString riskMessage;
    QObject* edit = nullptr;
    int riskPromptParam = 0;

    // The receiver's answer, as the library would give it.
    QStringList lines;
    QString resultText;
    int result = -1;
};

/// The Outcome of the last array: Partly when some instructions were refused. Each one's own is in its output.
int BatchInstrDirect(const BatchRequest& request);

/// The same without the checks that stop the whole call.
int BatchInstrDirect_bch(const BatchRequest& request);

} // namespace placement
