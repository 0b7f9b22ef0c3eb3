#pragma once

#include "module/instruction/trading/stopwatch.h"
#include "platform/base/text.h"
#include "platform/host/log.h"

namespace placement {

/// Log lines that say how long it has been since this was made.
class TimedLog
{
public:
    qint64 Elapsed() const { return GetElapsedMs(start); }
    void Write(const QString& step, int level = 1) const { vxWriteLog(level, Text("{}，耗时{}毫秒", step, Elapsed())); }

private:
    qint64 start = GetPerfCounter();
};

} // namespace placement
