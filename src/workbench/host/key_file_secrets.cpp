/*
 * Seals text with libsodium's secretbox and stores it as Base64 of the nonce followed by the
 * sealed bytes, which are the MAC and the ciphertext. Both directions read the key file afresh,
 * and text sealed under one key cannot be opened under another, so the file must be kept with the
 * passwords.
 */
#include "workbench/host/key_file_secrets.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/session.h"

#include <QFile>
#include <QTemporaryFile>

#include <sodium.h>

namespace workbench {
namespace {

constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;

uchar* Bytes(QByteArray& array)
{
    return reinterpret_cast<uchar*>(array.data());
}

QByteArray RandomBytes(qsizetype count)
{
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

QString KeyPath()
{
    return ExecutableFolder() + "/derivdesk.key";
}

QByteArray Key()
{
    if (sodium_init() < 0)
        throw Error("加密库无法初始化");

    // A temporary file is private from the start, and renaming it fails when another process was first.
    QFile file(KeyPath());
    // The process that loses the rename keeps auto-removal on, so its own key vanishes and it
    // reads the winner's below.
    if (QTemporaryFile fresh(file.fileName());
        !file.exists() && fresh.open() && fresh.write(RandomBytes(crypto_secretbox_KEYBYTES)) > 0 && fresh.flush())
        fresh.setAutoRemove(!fresh.rename(file.fileName()));

    const QByteArray key = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A file that cannot be opened gives zero bytes and fails here too.
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw Error(Text("无法读取密钥文件{}", file.fileName()));
    return key;
}

} // namespace

QString KeyFileSecrets::Encrypt(const QString& plain)
{
    QByteArray key = Key();
    QByteArray text = plain.toUtf8();
    // A nonce must not repeat under the same key. It is no secret, so it travels in front of the
    // sealed text.
    QByteArray nonce = RandomBytes(nonceSize);
    QByteArray sealed(macSize + text.size(), 0);
    crypto_secretbox_easy(Bytes(sealed), Bytes(text), text.size(), Bytes(nonce), Bytes(key));
    return QString::fromLatin1((nonce + sealed).toBase64());
}

QString KeyFileSecrets::Decrypt(const QString& encrypted)
{
    QByteArray key = Key();
    QByteArray stored = QByteArray::fromBase64(encrypted.toLatin1());
    // With a 24-byte nonce and a 16-byte MAC, 45 stored bytes hold 5 of text. Shorter input is
    // clamped to zero here and refused by the size test before anything is opened.
    QByteArray text(std::max<qsizetype>(stored.size() - nonceSize - macSize, 0), 0);
    if (stored.size() < nonceSize + macSize
        || crypto_secretbox_open_easy(Bytes(text), Bytes(stored) + nonceSize, stored.size() - nonceSize, Bytes(stored),
                                      Bytes(key))
               != 0)
        throw Error("保存的密码无法解密，请重新设置");
    return QString::fromUtf8(text);
}

QStringList KeyFileSecrets::Files() const
{
    return {KeyPath()};
}

} // namespace workbench
