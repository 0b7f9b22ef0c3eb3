#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// A real server on a free loopback port, with a folder of its own, for as long as this lives.
class LoopbackServer
{
public:
    /// "ftp" lets user "desk" in with `password`. "sftp" lets the running user in by the key in .ssh/ of its folder,
    /// which then serves as his home. "http" keeps each POST, and behaves as the path says: /oa, /esb, /esb-refuse,
    /// /hangup, /stall, /redirect, /nonsense or a status code.
    explicit LoopbackServer(const QString& kind);
    ~LoopbackServer();

    static constexpr const char* password = "twenty-one-characters";

    int Port() const { return port; }
    QString Url(const QString& path) const;
    QString Path(const QString& name) const { return folder.filePath(name); }
    QByteArrayList Posts() const;

private:
    QTemporaryDir folder;
    QProcess process;
    int port = 0;
};

/// Empty when it is not there.
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
