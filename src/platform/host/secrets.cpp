#include "platform/host/secrets.h"

#include "platform/host/host.h"

QString vxEncryptEx(const QString& plain)
{
    return CurrentHost().secrets->Encrypt(plain);
}

QString vxDecryptEx(const QString& encrypted)
{
    return CurrentHost().secrets->Decrypt(encrypted);
}
