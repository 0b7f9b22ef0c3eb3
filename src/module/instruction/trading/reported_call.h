#pragma once

#include "platform/host/services.h"

/// A service whose outcome is logged, and told to the dealer unless it is a plain success.
struct ReportedService
{
    const char* name;
    const char* requestLog; ///< this and the following texts are each put in front of a packet or of the error
    const char* replyLog;
    const char* failure;
    const char* unknownReply; ///< for a result above 0, which counts as a success
};

struct ReportedReply
{
    int code = 0;      ///< 0 for a success; else the reply's error code, or -1 when it has none
    TvxPackage packet; ///< of a plain success
};

ReportedReply CallAndReport(const ReportedService& service, const TvxPackage& request);

/// How a call reads in the log.
QString CallLogText(const QString& service, const TvxPackage& request, const ServiceReply& reply);
