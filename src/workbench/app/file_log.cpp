#include "workbench/app/file_log.h"

#include "platform/base/text.h"

#include <QFileInfo>

namespace workbench {

FileLog::FileLog(const QString& path, const Clock& clock, qint64 maxBytes)
    : path(path), clock(clock), maxBytes(maxBytes)
{
}

void FileLog::Write(int level, const QString& text)
{
    const QByteArray line = Text("{} [{}] {}\n", clock.Now().toString("yyyy-MM-dd HH:mm:ss.zzz"), level, text).toUtf8();

    const QMutexLocker lock(&mutex);
    if (QFileInfo(path).size() > maxBytes) {
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
    }
    // Opened for each line and written in one piece: other workbenches may be writing, or setting aside, the same file.
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner))
        file.write(line);
}

} // namespace workbench
