#pragma once

#include "platform/host/settings.h"

namespace bondforward::quotes {

/// Stores the operator's own entry, or one for everybody that replaces what each had chosen.
inline void StoreOption(const QString& section, const QString& key, const QString& value, bool forAll)
{
    if (forAll)
        vxDelOpConfig(section, key);
    vxSetOpConfig(section, key, value, forAll ? ConfigScope::AllOperators : ConfigScope::Operator);
}

} // namespace bondforward::quotes
