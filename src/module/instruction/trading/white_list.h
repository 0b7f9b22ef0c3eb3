#pragma once

// What the server found when it checked a quote's collateral against the white list. A `finding` is a packet of items
// "bond0", "bond1", ..., each "code|pledge ratio|highest ratio|remark|1 when the dealer may go on".

#include <QString>

/// Whether no line has a remark.
bool WhiteListAllowsResend(const QString& finding);

/// Whether every line with a remark lets the dealer go on.
bool WhiteListAllowsContinue(const QString& finding);

/// Shows the lines in TfrmWhiteListCheckMor. Where he may go on, or is `forced` to be offered it, the result is the
/// dealer's choice. An empty finding is not shown, and passes.
bool ShowWhiteListCheck(const QString& finding, bool forced);
