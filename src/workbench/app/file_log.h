#pragma once

#include "platform/host/clock.h"
#include "platform/host/log.h"

#include <QFile>
#include <QMutex>

namespace workbench {

/// Appends to a file, which it makes with the first line and which only its owner may read. A file that has grown
/// beyond `maxBytes` is set aside as FILE.old, in place of the one before. A line is written whole or not at all; the
/// first that is not is said on standard error, and the next again once a line has gone through.
class FileLog : public Log
{
public:
    FileLog(const QString& path, const Clock& clock, qint64 maxBytes = 20'000'000);

    void Write(int level, const QString& text) override;
    QStringList Files() const override { return {path, path + ".old"}; }

private:
    const QString path;
    const Clock& clock;
    const qint64 maxBytes;
    QMutex mutex;
    bool failing = false; ///< the last line was not written
};

} // namespace workbench
