#pragma once

#include <QString>

namespace bondforward {

/// The section of the operator configuration that the confirmation screen keeps its settings in.
inline constexpr const char* confirmationSection = "CDBTrade";

/// How the confirmation screen works. The desk opens it with the defaults.
struct ScreenOptions
{
    enum class Mode { Confirmation = 1, Review = 2 };

    Mode FsScreenMode = Mode::Confirmation;
    bool FbReviewMode = false;   ///< a confirmation is stored for a second dealer to pass, instead of being booked
    bool FbCashTransfer = false; ///< booked deals are handed to cash-transfer generation

    bool ForReviewers() const { return FsScreenMode == Mode::Review; }
    bool ListsReviews() const { return FbReviewMode || ForReviewers(); }

    /// What its layouts and favourite conditions are kept under.
    QString SettingsKey() const { return confirmationSection + QString::number(int(FsScreenMode)); }
};

} // namespace bondforward
