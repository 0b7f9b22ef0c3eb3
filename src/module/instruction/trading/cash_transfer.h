#pragma once

// Hands booked deals to cash-transfer generation.

#include "module/cashtransfer/events.h"

#include <QStringList>

struct CashTransferRequest
{
    QString originalNumbers; ///< the deals' serial numbers, joined by ","
    QString businClass;
    QString billPath;
    QString instrNo = "0";       ///< other than "0": the distribution of that multi-day deposit instruction
    bool cashStatusZero = false; ///< the records of cash status "0" instead of those of "1" and "4"
};

struct CashTransferOutcome
{
    bool sent = false;    ///< at least one instruction went out
    QStringList messages; ///< on those that did not
};

/// Shows nothing and never raises: the outcome is logged.
CashTransferOutcome CallDirectCashTransfer(const CashTransferRequest& request);

/// Runs the generator on the host's database, reference data, log, notices and services.
class TSendCmdImplement
{
public:
    /// The number of records sent. `messages` keeps what it has been given when this raises.
    static int DirectCashTransfer(const CashTransferRequest& request, QStringList& messages);

    static cashtransfer::Events Handlers();
};
