#pragma once

// The notices with which dealer and reviewer tell each other of a deal that needs review.

#include "module/instruction/trading/codes.h"

struct ReviewedDeal
{
    int number = 0; ///< of the instruction
    int modifyNumber = 0;
    int fundId = 0;
    int combiId = 0;
    int reviewSerialNo = 0;
    QString dealNo;
    int date = 0;
    QString direction;
    QString interCode;
    QString subType = NoticeSubType::BondForward;
    QString extra1;
    QString extra2;
};

enum class ReviewResult { Passed = 1, Refused = 2, PassedButNotBooked = 5 };

/// To everybody in the operator's company and department.
void SendNewDealCheckMsg(const ReviewedDeal& deal);

/// To one operator.
void SendDealCheckResultMsg(const ReviewedDeal& deal, ReviewResult result, int receiver);
