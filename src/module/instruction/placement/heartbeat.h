#pragma once

#include "module/instruction/records/batch_records.h"
#include "platform/data/connection.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace placement {

/// While it lives, a thread stamps pending instructions at each interval, so that the server does not take them for
/// abandoned while the user-interface thread waits for them to take effect. It has its own connection.
class TMyThread
{
public:
    static constexpr std::chrono::seconds defaultInterval{30};

    /// An interval of 0 is the default.
    TMyThread(const QList<IN_INSTR_INTERACTION>& instructions, bool isPreset, std::chrono::milliseconds interval);
    ~TMyThread();
    Q_DISABLE_COPY_MOVE(TMyThread)

    /// Returns when the thread has ended.
    void Stop();

private:
    void Execute();
    void TimerProc(std::unique_ptr<Connection>& connection) const;

    const QString keyList; ///< "(number,modify number)", joined by ","
    const bool isPreset;
    const std::chrono::milliseconds interval;

    std::mutex mutex;
    std::condition_variable stopRequested;
    bool stopping = false;
    std::thread thread;
};

} // namespace placement
