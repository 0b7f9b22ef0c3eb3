/*
 * Puts a hook into the host that records each call, then takes the first answer waiting for that
 * function, or none.
 */
#include "support/risk_script.h"

RiskScript::RiskScript()
{
    workbench::RiskHook() = [this](const workbench::RiskCall& call) {
        calls << call;
        QList<workbench::RiskAnswer>& waiting = answers[call.function];
        return waiting.isEmpty() ? std::nullopt : std::optional(waiting.takeFirst());
    };
}

RiskScript::~RiskScript()
{
    // The hook holds a pointer to this object and must not outlive it.
    workbench::RiskHook() = nullptr;
}

QList<workbench::RiskCall> RiskScript::Calls(const QString& function) const
{
    QList<workbench::RiskCall> found = calls;
    found.removeIf([&](const workbench::RiskCall& call) { return call.function != function; });
    return found;
}
