/*
 * Looks a server up in the user's known_hosts file by comparing its name with the first word of
 * each line, plain or hashed.
 */
#include "workbench/libraries/ferrowind/known_hosts.h"

#include "platform/base/text.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>

namespace workbench {
namespace {

constexpr int sshPort = 22;

/// A hashed name is "|1|salt|hash".
bool Names(const QByteArray& entry, const QByteArray& name)
{
    const QList<QByteArray> parts = entry.split('|');
    if (parts.size() != 4)
        return entry.split(',').contains(name);
    // The hash is an HMAC-SHA1 of the name with the decoded salt as its key.
    return QMessageAuthenticationCode::hash(name, QByteArray::fromBase64(parts[2]), QCryptographicHash::Sha1)
           == QByteArray::fromBase64(parts[3]);
}

} // namespace

QString KnownHostsPath()
{
    return QDir::homePath() + "/.ssh/known_hosts";
}

bool IsKnownSshHost(const QString& host, int port)
{
    // Port 22 is looked up as "host", port 2222 as "[host]:2222".
    const QByteArray name = (port == sshPort ? host : Text("[{}]:{}", host, port)).toUtf8();
    QFile file(KnownHostsPath());
    // An unreadable file counts as having no hosts.
    const QList<QByteArray> lines = file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    return std::ranges::any_of(lines, [&](const QByteArray& line) { return Names(line.split(' ').first(), name); });
}

} // namespace workbench
