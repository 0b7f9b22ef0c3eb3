#pragma once

// The operator's rights on a portfolio. A `kind` is one of the namespace `right`.

#include "platform/host/rights.h"

struct RightCheck
{
    bool granted = false;
    QString message; ///< which right is missing on what

    explicit operator bool() const { return granted; }
};

/// Asks at the level at which the installation holds rights: the portfolio's fund, its asset unit, or itself.
RightCheck CheckCombiRightEx(int combiId, const QString& kind, bool show);

/// Tells the operator when he lacks the right.
bool CheckCombiRight(int combiId, const QString& kind);

/// Whether he may query the portfolio, or, without `queryOnly`, both query and operate on it.
bool IsCombiInRightList(int combiId, bool queryOnly);
