#include "workbench/app/file_log.h"

#include "platform/base/text.h"

#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace workbench {
namespace {

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Why the line is not at the file's end; nothing when it is there, whole. A piece that was written goes again. A file
/// that has grown beyond `maxBytes` is set aside first.
std::optional<QString> Appended(const QString& path, const QByteArray& line, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // Another workbench may set the file aside between its opening and its lock: the line then goes into the new one.
    for (int tries = 0;; ++tries) {
        const int file = open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0)
            return std::strerror(errno);
        const auto closed = qScopeGuard([file] { close(file); });

        // Other workbenches append to the same file, and take this lock too: no line of theirs can follow a piece of
        // this one before it is cut off again, so that cutting the file back to its size loses nothing of theirs; and
        // only one of them sets a full file aside, once.
        while (flock(file, LOCK_EX) != 0)
            if (errno != EINTR)
                return std::strerror(errno);
        struct stat before = {};
        if (fstat(file, &before) != 0)
            return std::strerror(errno);
        if (tries < 3) {
            struct stat named = {};
            const bool current = stat(name.constData(), &named) == 0 && SameFile(named, before);
            if (!current)
                continue;
            if (before.st_size > maxBytes) {
                // In place of the one before, at once.
                std::rename(name.constData(), (name + ".old").constData());
                continue;
            }
        }

        for (qsizetype done = 0; done < line.size();) {
            const ssize_t written = write(file, line.constData() + done, line.size() - done);
            if (written > 0) {
                done += written;
            } else if (written < 0 && errno == EINTR) {
                continue;
            } else {
                const QString reason = written < 0 ? std::strerror(errno) : "nothing was written";
                [[maybe_unused]] const int cut = ftruncate(file, before.st_size);
                return reason;
            }
        }
        return std::nullopt;
    }
}

} // namespace

FileLog::FileLog(const QString& path, const Clock& clock, qint64 maxBytes)
    : path(path), clock(clock), maxBytes(maxBytes)
{
}

void FileLog::Write(int level, const QString& text)
{
    const QByteArray line = Text("{} [{}] {}\n", clock.Now().toString("yyyy-MM-dd HH:mm:ss.zzz"), level, text).toUtf8();

    const QMutexLocker lock(&mutex);
    // Opened for each line and written in one piece: other workbenches may be writing, or setting aside, the same file.
    const std::optional<QString> failure = Appended(path, line, maxBytes);
    if (!failure)
        failing = false;
    // Once, rather than for every line that is lost on a full disk, with each step of the dealer's.
    else if (!std::exchange(failing, true))
        std::fputs(
            Text("derivdesk: Cannot write to the log {}: {}. Its lines are lost until one can be written again.\n",
                 path, *failure)
                .toLocal8Bit()
                .constData(),
            stderr);
}

} // namespace workbench
