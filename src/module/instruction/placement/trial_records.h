#pragma once

// An instruction that is not stored yet, as the risk-control library judges it.

#include "module/instruction/placement/batch.h"

namespace placement {

/// A record for each security row; one in all for an agreement repo. A deposit instruction's deposits are given their
/// expiry date.
QList<IN_RISK> TrialRecords(const TInstrDirect& instruction, bool isPreset);

/// The pledged bonds as a packet, valued at par or at their current face price.
QString BuildMortgageInfo(std::span<const IN_DAILYBOND> bonds);
QString BuildMortgageInfoByFacePrice(std::span<const IN_DAILYBOND> bonds);

/// What one unit counts for as a pledge.
double GetCurrentFacePrice(const QString& interCode);

} // namespace placement
