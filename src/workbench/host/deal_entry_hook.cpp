/*
 * Keeps one hook in a function-local static, empty until it is assigned.
 */
#include "workbench/host/deal_entry_hook.h"

namespace workbench {

std::function<bool(const DealEntryCall&)>& DealEntryHook()
{
    static std::function<bool(const DealEntryCall&)> hook;
    return hook;
}

} // namespace workbench
