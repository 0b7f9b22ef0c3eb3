#pragma once

// How much cash or how many bonds are available, and whether the dealer may go on when that is not enough.

#include "module/instruction/records/availability_records.h"

struct BalanceTerms
{
    QString amountType;
    QString enablePoint;
    QString needExchange;
    QString request;
    QString judgeDate;
};

struct AmountTerms
{
    QString businClass; ///< "0" is none
    int clearSpeed = 0;
    int repoDays = 0;
    QString execType;
    QString strategyPlacing;
    QString crossBrokerTransfer;
};

// Both raise when the query fails. A query without a currency is given "CNY".
QOUT_BALANCE_NEW QueryEnableBalance(QIN_BALANCE_NEW& query, const BalanceTerms& terms);
QOUT_AMOUNT_NEW QueryEnableAmount(const QIN_AMOUNT_NEW& query, const AmountTerms& terms);

struct AvailabilityCheck
{
    QString kind; ///< as in FundInfo::buyChecks
    QString side;
    int combiId = 0;
    int businFlag = 0;
    QString market;
    QString businClass;
    int mode = 0; ///< in mode 1 the installation's exemptions for interbank purchases apply
};

/// Whether the dealer may not override this check when it fails.
bool IsAvailJudgeForced(const AvailabilityCheck& check);
