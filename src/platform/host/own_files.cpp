#include "platform/host/own_files.h"

#include "platform/host/database.h"
#include "platform/host/host.h"
#include "platform/host/log.h"
#include "platform/host/secrets.h"
#include "platform/host/session.h"

#include <QDir>

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// The file itself, whichever name or link leads to it; none for a file that is not there.
std::optional<std::pair<dev_t, ino_t>> Identity(const QString& path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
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
    const QDir beside(ExecutableFolder());
    // The name filter ignores case, as the settings' readers do.
    for (const QString& settings : beside.entryList({"*.ini"}, QDir::Files | QDir::Hidden))
        files << beside.filePath(settings);
    return files;
}

} // namespace

bool IsOwnFile(const QString& path)
{
    const auto file = Identity(path);
    return file && std::ranges::any_of(FilesOfHost(), [&](const QString& own) { return Identity(own) == file; });
}
