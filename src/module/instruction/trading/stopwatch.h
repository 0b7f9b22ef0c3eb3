#pragma once

#include "platform/host/clock.h"

inline qint64 GetPerfCounter()
{
    return PerformanceCounter();
}

/// The milliseconds between two readings of GetPerfCounter, rounded; an end of -1 is now.
inline qint64 GetElapsedMs(qint64 start, qint64 end = -1)
{
    return qRound64(double((end == -1 ? GetPerfCounter() : end) - start) / 1000);
}
