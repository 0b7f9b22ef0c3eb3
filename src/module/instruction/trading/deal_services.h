#pragma once

#include "platform/base/package.h"

/// Sets an instruction's execution to complete. 0 when that was done; else the dealer has been told why not.
int DealCompleteInstr(int number, int modifyNumber, const QString& businClass, const QString& direction);

/// What the risk prompt is told of a deal.
struct DealRiskSubject
{
    QString direction;
    QString riskType;
    int fundId = 0;
    int combiId = 0;
};

enum class DealOutcome {
    Done = 0, ///< also with a risk warning that nobody was asked about
    NoService = -1,
    Failed = -2,
    WarningAccepted = 11110,
    WarningRefused = 11111,
};

struct DealReply
{
    DealOutcome outcome = DealOutcome::NoService;
    QString text; ///< the service's reply
};

/// Calls a deal service. With `prompt`, a risk warning in its reply is put to the dealer; nothing else is shown.
DealReply CallSvrPublicDeal(const QString& service, bool prompt, const TvxPackage& request,
                            const DealRiskSubject& subject = {});
