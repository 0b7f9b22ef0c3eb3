/*
 * Keeps the heartbeat of pending instructions fresh from a background thread until it is stopped.
 * The constructor fixes the key list and starts Execute, which alternates between waiting out the
 * interval and calling TimerProc for one update. The flag `stopping`, guarded by the mutex, is how
 * Stop tells the thread to end; the destructor calls Stop too.
 */
#include "module/instruction/placement/heartbeat.h"

#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/log.h"

namespace placement {
namespace {

// A positive daily number takes precedence over the instruction number, and an instruction with
// neither is left out. Daily number 12 with modify number 1 gives "(12,1)".
QString KeyList(const QList<IN_INSTR_INTERACTION>& instructions)
{
    QStringList keys;
    for (const IN_INSTR_INTERACTION& each : instructions) {
        if (each.l_daily_instruction_no > 0)
            keys << Sql("({},{})", each.l_daily_instruction_no, each.l_index_daily_modify);
        else if (each.l_instruction_no > 0)
            keys << Sql("({},{})", each.l_instruction_no, each.l_index_modify_instruction);
    }
    return keys.join(u',');
}

} // namespace

TMyThread::TMyThread(const QList<IN_INSTR_INTERACTION>& instructions, bool isPreset, std::chrono::milliseconds interval)
    : keyList(KeyList(instructions)), isPreset(isPreset), interval(interval.count() == 0 ? defaultInterval : interval)
{
    vxWriteLog(5, "MyThread更新心跳包开始-->" + keyList);
    // Started in the constructor's body, when the members that Execute uses have been initialised.
    thread = std::thread(&TMyThread::Execute, this);
}

TMyThread::~TMyThread()
{
    Stop();
}

void TMyThread::Stop()
{
    // After an earlier Stop the thread is no longer joinable, so the destructor's call does
    // nothing.
    if (!thread.joinable())
        return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    // Ends the wait at once instead of after the interval. The lock is released before the join,
    // since the thread needs the mutex to leave its wait.
    stopRequested.notify_one();
    thread.join();
    vxWriteLog(5, "MyThread更新心跳包结束");
}

void TMyThread::Execute()
{
    const auto waitForStop = [this] {
        std::unique_lock lock(mutex);
        // Gives the value of `stopping`: false when the interval ran out, so the first beat comes
        // one full interval after the start.
        return stopRequested.wait_for(lock, interval, [this] { return stopping; });
    };
    // Opened at the first beat, which most calls never see.
    std::unique_ptr<Connection> connection;
    while (!waitForStop())
        TimerProc(connection);
}

void TMyThread::TimerProc(std::unique_ptr<Connection>& connection) const
{
    // An empty list would make the statement end in "in ()", which is not valid SQL.
    if (keyList.isEmpty())
        return;
    vxWriteLog(5, "Time--->TimerProc:" + keyList);
    const QString block =
        SqlBlock({Sql("update {} t set t.d_heart_beat=sysdate where t.c_instruction_status='b' and ({}) in ({})",
                      RawSql{isPreset ? "tpreinstruction" : "tinstruction"},
                      RawSql{isPreset ? "t.l_instruction_no,t.l_index_modify_instruction"
                                      : "t.l_daily_instruction_no,t.l_index_daily_modify"},
                      RawSql{keyList})});
    vxWriteLog(5, "Time--->sSql:" + block);
    try {
        if (!connection)
            connection = OpenConnection();
        Binds none;
        connection->Execute(block, none);
    } catch (const std::exception& error) {
        // An exception that left the thread's function would terminate the process. After a failed
        // opening the connection is still null, so the next beat tries again.
        vxWriteLog(1, Text("Time 报错--->sSql:{}] 异常信息:{}", block, ErrorText(error)));
    }
}

} // namespace placement
