#pragma once

#include <QString>

#include <functional>

/// What a data view tells its query dialog.
struct TQueryParams
{
    static constexpr const char* silentMode = "-1";

    int number = 0;
    QString callerFormName = {};
    QString frameName = {};
    QString mode = {};

    /// The dialog is to hand over its conditions without being shown.
    bool IsSilent() const { return mode == silentMode; }
};

namespace queryresult {
constexpr int Cancelled = 0;
constexpr int Confirmed = 1;
constexpr int Silent = 2;
} // namespace queryresult

/// Runs a data view's query dialog on a condition package, and answers with a queryresult.
using QueryFunc = std::function<int(QString& package, TQueryParams& params)>;
