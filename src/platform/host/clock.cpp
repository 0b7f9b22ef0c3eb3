/*
 * Derives dates, times and ticks from the host's clock, as integers or strings of digits.
 */
#include "platform/host/clock.h"

#include "platform/base/dates.h"
#include "platform/host/host.h"
#include "platform/host/settings.h"

QDateTime vxGetSysDateTime()
{
    return CurrentHost().clock->Now();
}

int vxGetDate()
{
    return DateTimeToInt(vxGetSysDateTime().date());
}

int vxGetTime()
{
    return TimeToInt(vxGetSysDateTime().time());
}

QString vxGetStrDate()
{
    return QString::number(vxGetDate());
}

QString vxGetStrTime()
{
    // As an integer, 09:30:00 is 93000; the padding restores the leading zero.
    return QString::number(vxGetTime()).rightJustified(6, u'0');
}

qint64 PerformanceCounter()
{
    return CurrentHost().clock->Counter();
}

qint64 GetTickCount()
{
    return PerformanceCounter() / 1000;
}

bool CheckRefreshInterval(qint64 lastTick)
{
    // The ticks are milliseconds and the setting is in seconds, so lastTick must come from
    // GetTickCount.
    return GetTickCount() - lastTick >= 1000LL * GetSysParameterInt(param::MinRefreshSeconds, 1);
}
