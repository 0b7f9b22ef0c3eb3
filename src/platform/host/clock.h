#pragma once

#include <QDateTime>

/// May be read from any thread.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;

    /// Microseconds since some moment well in the past; never goes back.
    virtual qint64 Counter() const = 0;
};

QDateTime vxGetSysDateTime();
int vxGetDate();
int vxGetTime();

/// "20260309"
QString vxGetStrDate();

/// "093000"
QString vxGetStrTime();

/// The clock's counter in microseconds, and in milliseconds.
qint64 PerformanceCounter();
qint64 GetTickCount();

/// Whether enough time has passed since the tick of the last manual refresh to allow another.
bool CheckRefreshInterval(qint64 lastTick);
