#include "platform/host/own_files.h"

#include "platform/host/database.h"
#include "platform/host/host.h"
#include "platform/host/log.h"
#include "platform/host/secrets.h"
#include "platform/host/session.h"

#include <QFileInfo>

#include <algorithm>

namespace {

/// Empty for a file that is not there.
QString Canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

QStringList FilesOfHost()
{
    const Host& host = CurrentHost();
    QStringList files;
    if (host.secrets)
        files << host.secrets->Files();
    if (host.database)
        files << host.database->Files();
    if (host.log)
        files << host.log->Files();
    return files;
}

} // namespace

bool IsOwnFile(const QString& path)
{
    const QString file = Canonical(path);
    if (file.isEmpty())
        return false;
    if (const QFileInfo info(file);
        info.suffix().compare("ini", Qt::CaseInsensitive) == 0 && info.path() == Canonical(ExecutableFolder()))
        return true;
    return std::ranges::any_of(FilesOfHost(), [&](const QString& own) { return Canonical(own) == file; });
}
