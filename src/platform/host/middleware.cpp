#include "platform/host/middleware.h"

#include "platform/host/host.h"

std::unique_ptr<IConfigInterface> NewConfig()
{
    return CurrentHost().middleware->NewConfig();
}

std::unique_ptr<IConnectionInterface> NewConnection(const IConfigInterface& config)
{
    return CurrentHost().middleware->NewConnection(config);
}

std::unique_ptr<IESBMessage> NewESBMessage()
{
    return CurrentHost().middleware->NewESBMessage();
}

std::unique_ptr<IPacker> NewPacker(int version)
{
    return CurrentHost().middleware->NewPacker(version);
}

std::unique_ptr<IUnPacker> NewUnPacker(const QByteArray& data)
{
    return CurrentHost().middleware->NewUnPacker(data);
}

QString GetMqsdkConfig(const QString& section, const QString& key, const QString& fallback)
{
    return CurrentHost().middleware->Setting(section, key, fallback);
}

FundReply CallFundNo(int function, const IPacker& request)
{
    return CurrentHost().middleware->CallFundNo(function, request);
}
