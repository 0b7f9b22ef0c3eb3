#pragma once

// How the statuses of entrusts and of quotes read, in a cell and in a filter.

#include <QString>

enum class TradeKind {
    Entrust = 0,
    Quote = 1,
    // These have only filter lists.
    UnmodifiableEntrust = 2,
    DealtEntrust = 3,
    PartlyWithdrawnEntrust = 4,
};

/// By the status's first character; empty for an unknown one. `modifiedFlag` matters only for an unhandled quote.
QString GetEntrustStatusName(TradeKind kind, const QString& status, const QString& modifiedFlag = {});

/// Items "codes|text", joined by ";". An item may stand for two statuses: "1g|未报".
QString GetEntrustStatusList(TradeKind kind);
