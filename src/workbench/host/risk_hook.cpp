/*
 * Keeps one hook in a function-local static, empty until it is assigned.
 */
#include "workbench/host/risk_hook.h"

namespace workbench {

std::function<std::optional<RiskAnswer>(const RiskCall&)>& RiskHook()
{
    static std::function<std::optional<RiskAnswer>(const RiskCall&)> hook;
    return hook;
}

} // namespace workbench
