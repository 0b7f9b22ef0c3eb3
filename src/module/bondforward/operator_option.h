#pragma once

#include "platform/host/settings.h"

namespace bondforward {

/// An entry of the operator configuration.
struct OperatorOption
{
    const char* section;
    const char* key;
    const char* fallback;

    QString Read() const { return vxGetOpConfig(section, key, fallback); }
    bool IsOn() const { return Read() == "1"; }
    void Write(const QString& value) const { vxSetOpConfig(section, key, value); }
};

} // namespace bondforward
