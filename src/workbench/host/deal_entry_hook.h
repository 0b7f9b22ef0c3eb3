#pragma once

// Lets whoever runs the workbench watch the stand-in deal-entry libraries.

#include <QString>

#include <functional>

namespace workbench {

/// An export's call; or, with the function "sParam", the text that the underlyings' form was given.
struct DealEntryCall
{
    QString function;
    QString mode;
    QString parameters;
    int flag = 0;

    bool operator==(const DealEntryCall&) const = default;
};

/// Told of each call before the library acts on it. When it answers false, a dealing export returns at once.
std::function<bool(const DealEntryCall&)>& DealEntryHook();

} // namespace workbench
