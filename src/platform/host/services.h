#pragma once

#include "platform/base/package.h"

struct ServiceReply
{
    int result = 0; ///< below 0 is a failure, whose text carries ErrCode and ErrMsg
    QString text;

    bool Failed() const { return result < 0; }
    TvxPackage Packet() const { return TvxPackage(text); }
    int ErrCode() const { return Packet().Integer("ErrCode"); }
    QString ErrMsg() const { return Packet().String("ErrMsg"); }

    static ServiceReply Failure(int code, const QString& message);
};

class Services
{
public:
    virtual ~Services() = default;
    virtual ServiceReply Call(const QString& service, const QString& request) = 0;
};

/// Calls a named service of the server. A failure is a negative result, never an exception.
ServiceReply CallService(const QString& service, const QString& request);
ServiceReply CallService(const QString& service, const TvxPackage& request);
