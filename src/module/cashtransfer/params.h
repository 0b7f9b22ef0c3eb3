#pragma once

/// The system parameters of cash transfer.
namespace cashtransfer::param {

constexpr int PrintedFaxCountsAsSent = 10504;
constexpr int AccountLevel = 40711; ///< accounts and custodians are those of "1" the fund, "2" the asset unit
constexpr int VeskFunds = 60936;    ///< joined by ","; "-1" for all
constexpr int VeskAddress = 60937;
constexpr int VeskPort = 60938;
constexpr int ProjectApplications = 61220; ///< project investments are paid by their application records
constexpr int Channel = 61272;             ///< one of `channel`; "0" or empty for none
constexpr int MerrinExtra = 61288;
constexpr int ChannelAddress = 61875; ///< the middleware's servers, or the URL of an HTTP channel
constexpr int PdfBills = 62447;       ///< a list; with "1" in it a bill is sent as its PDF
constexpr int TrevalFunds = 63146;    ///< joined by ","; they use that channel whatever else is set
constexpr int EsbMessagePrefix = 63296;
constexpr int EsbHeaderMembers = 63297;
constexpr int OAFormValues = 63575;
constexpr int HostMovesFiles = 63621;

} // namespace cashtransfer::param

/// The values of param::Channel.
namespace cashtransfer::channel {

constexpr const char* Orvel = "1";
constexpr const char* Merrin = "2";
constexpr const char* Talven = "3";
constexpr const char* Treval = "4";
constexpr const char* Talven2 = "5";
constexpr const char* Valuation = "6";
constexpr const char* Kestor = "7";
constexpr const char* OA = "8";

} // namespace cashtransfer::channel
