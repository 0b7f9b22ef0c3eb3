#pragma once

#include "platform/host/secrets.h"

namespace workbench {

/// Authenticated encryption under a key that is made on first use. It lies beside the ini files that hold the
/// passwords, in a file that only its owner can read.
class KeyFileSecrets : public Secrets
{
public:
    QString Encrypt(const QString& plain) override;
    QString Decrypt(const QString& encrypted) override;
    QStringList Files() const override;
};

} // namespace workbench
