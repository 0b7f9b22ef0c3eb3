#pragma once

#include "platform/host/settings.h"

namespace workbench {

class Database;

/// System parameters in tsysparameter, the operator configuration in topconfigure; neither is cached.
class StoredSettings : public Settings
{
public:
    explicit StoredSettings(Database& db) : db(db) {}

    std::optional<QString> Parameter(int number) override;
    std::optional<QString> Config(const QString& section, const QString& key) override;
    void SetConfig(const QString& section, const QString& key, const QString& value, ConfigScope scope) override;
    void DeleteConfig(const QString& section, const QString& key) override;

private:
    Database& db;
};

} // namespace workbench
