#pragma once

#include "platform/host/middleware.h"

namespace workbench {

/// A middleware SDK whose servers are the workbench's OutsideCashSystems. The host's own connection is to "host".
class StandInBus : public Middleware
{
public:
    std::unique_ptr<IConfigInterface> NewConfig() override;
    std::unique_ptr<IConnectionInterface> NewConnection(const IConfigInterface& config) override;
    std::unique_ptr<IESBMessage> NewESBMessage() override;
    std::unique_ptr<IPacker> NewPacker(int version) override;
    std::unique_ptr<IUnPacker> NewUnPacker(const QByteArray& data) override;
    QString Setting(const QString& section, const QString& key, const QString& fallback) override;
    FundReply CallFundNo(int function, const IPacker& request) override;
};

} // namespace workbench
