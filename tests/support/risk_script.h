#pragma once

#include "workbench/host/risk_hook.h"

#include <QHash>

/// While it lives, it records the calls of the risk library and may answer them. An unscripted call is judged by the
/// library, which asks through the host's boxes. To have no library, use Desk::RemoveLibrary.
class RiskScript
{
public:
    RiskScript();
    ~RiskScript();
    Q_DISABLE_COPY_MOVE(RiskScript)

    /// The function's next call gets this answer and shows nothing: `AnswerOnce("ShowInsRiskRet", {.result = 1})`.
    void AnswerOnce(const QString& function, const workbench::RiskAnswer& answer) { answers[function] << answer; }

    QList<workbench::RiskCall> Calls(const QString& function) const;

    QList<workbench::RiskCall> calls;

private:
    QHash<QString, QList<workbench::RiskAnswer>> answers;
};
