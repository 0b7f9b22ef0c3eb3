/*
 * Drives a handler from a QTimer that runs only while the timer is enabled and its interval is
 * above 0. A timeout goes to Tick(), which may skip it; a skipped tick is not made up for later.
 */
#include "platform/widgets/timer.h"

#include "platform/host/guard.h"
#include "platform/host/prompts.h"

#include <QApplication>

TTimer::TTimer(QObject* owner, const QString& name, int milliseconds, std::function<void()> handler)
    : QObject(owner), handler(std::move(handler)), interval(milliseconds)
{
    setObjectName(name);
    connect(&clock, &QTimer::timeout, this, &TTimer::Tick);
}

void TTimer::SetEnabled(bool on)
{
    // Setting the same state again leaves the clock alone, so repeated calls do not put off the
    // next tick.
    if (std::exchange(enabled, on) != on)
        Restart();
}

bool TTimer::Enabled() const
{
    return enabled;
}

void TTimer::SetInterval(int milliseconds)
{
    if (std::exchange(interval, milliseconds) != milliseconds)
        Restart();
}

int TTimer::Interval() const
{
    return interval;
}

void TTimer::Tick()
{
    if (!clock.isActive() || holds > 0 || IsPromptOpen() || QApplication::activeModalWidget() || IsDeletionHeld(this))
        return;
    // Bars a second tick if the handler runs an event loop.
    const Hold running(*this);
    Guarded(handler);
}

void TTimer::Restart()
{
    if (enabled && interval > 0)
        clock.start(interval);
    else
        clock.stop();
}

TTimer::Hold::Hold(TTimer& held) : timer(&held)
{
    ++timer->holds;
}

TTimer::Hold::~Hold()
{
    // Null when the timer was deleted during the hold, by its own handler for instance.
    if (timer)
        --timer->holds;
}
