#pragma once

// Lets whoever runs the workbench watch the stand-in risk library, and answer in its place.

#include "platform/host/risk_library.h"

#include <functional>
#include <optional>

namespace workbench {

struct RiskCall
{
    QString function;
    QList<IN_RISK> records; ///< for JudgeRiskEnd, all since JudgeRiskStart
    QString message;
    QList<int> arguments; ///< the integers, in their order
    QObject* caller = nullptr;
};

struct RiskAnswer
{
    int result = 0;

    /// One of risk::line for each record; the last also holds for those after it. Without any, what the result implies.
    QStringList codes;
    QString text; ///< of every line
};

/// Asked at each call; nothing lets the library answer by itself.
std::function<std::optional<RiskAnswer>(const RiskCall&)>& RiskHook();

} // namespace workbench
