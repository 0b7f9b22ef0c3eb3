#pragma once

#include "platform/host/settings.h"

namespace bondforward::param {
using namespace ::param;

constexpr int OverInstruction = 10501;   ///< a deal beyond its instruction: 1 allowed, 2 asked about, 3 refused
constexpr int SelfReviewers = 30301;     ///< who may review his own confirmations; -1 everybody
constexpr int IntradayCash = 60030;      ///< cash that is due in today counts as available...
constexpr int IntradayCashUntil = 60031; ///< ...until this time
constexpr int EmphasiseAmounts = 60145;
constexpr int FeesFromHost = 61066;
constexpr int ApplicationKinds = 61825; ///< what must be applied for, joined by ","; 4 quotes
constexpr int BondForwardConfirmation = 62561;
} // namespace bondforward::param
