/*
 * Keeps one list of registered functions, built on first use, and searches it by exact name; the
 * engine asks in upper case.
 */
#include "module/reportgrid/formula/function_registry.h"

#include <algorithm>

namespace reportgrid {

TFunInfoManage& TFunInfoManage::Instance()
{
    static TFunInfoManage registry;
    return registry;
}

std::optional<TFunInfo> TFunInfoManage::Find(const QString& name) const
{
    const auto found = std::ranges::find(functions, name, &TFunInfo::name);
    return found == functions.end() ? std::nullopt : std::optional(*found);
}

} // namespace reportgrid
