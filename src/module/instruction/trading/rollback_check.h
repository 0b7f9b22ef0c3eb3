#pragma once

// Whether the settlement side has gone too far with a deal for it to be rolled back.

#include "platform/base/package.h"

struct RollbackVerdict
{
    enum Kind {
        Refused = -1,
        Allowed = 0,
        AskMatched = 1,   ///< it is matched to a settlement instruction
        AskConfirmed = 2, ///< the settlement staff have confirmed it
    };

    Kind kind = Allowed;
    QString message; ///< the refusal, or the question for the dealer
};

/// `instrId` is the deal's vc_instr_id; a deal without one may always be rolled back. An error is a refusal.
RollbackVerdict DoRollBackInstrId(const QString& instrId, int date);

/// The same for a packet with vc_instr_id and l_date; without a date, today's business date.
RollbackVerdict isAllowRBDeal(const TvxPackage& deal);
