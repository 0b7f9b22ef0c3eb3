#pragma once

#include <QStringList>

/// The encryption of stored passwords. Both operations raise when they cannot be done.
class Secrets
{
public:
    virtual ~Secrets() = default;
    virtual QString Encrypt(const QString& plain) = 0;
    virtual QString Decrypt(const QString& encrypted) = 0;

    /// Where the key lies, when it lies in files.
    virtual QStringList Files() const { return {}; }
};

/// The encrypted form is one line of at least this many characters; only the host can read it.
constexpr int shortestEncryptedForm = 32;

QString vxEncryptEx(const QString& plain);
QString vxDecryptEx(const QString& encrypted);
