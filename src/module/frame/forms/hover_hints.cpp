/*
 * Polls the cursor on a timer and shows a hint once it has rested for a second. Each tick compares
 * the cursor with the last one and either shows, hides or restarts the wait.
 */
#include "module/frame/forms/hover_hints.h"

#include "platform/host/clock.h"
#include "platform/host/guard.h"

#include <QApplication>
#include <QCursor>
#include <QToolTip>

namespace {

constexpr int tickMilliseconds = 100;
constexpr int dwellMilliseconds = 1000;
constexpr int widest = 280;
constexpr QPoint offset(14, 12);

} // namespace

HoverHints::HoverHints(const QStringList& names) : names(names), window(nullptr, Qt::ToolTip)
{
    window.setPalette(QToolTip::palette());
    window.setBackgroundRole(QPalette::ToolTipBase);
    window.setForegroundRole(QPalette::ToolTipText);
    window.setFrameShape(QFrame::Box);
    window.setMargin(2);
    window.setWordWrap(true);
    window.setMaximumWidth(widest);

    timer.callOnTimeout([this] { Quietly([this] { HintTimerTimer(QCursor::pos()); }); });
    timer.start(tickMilliseconds);
}

void HoverHints::HintTimerTimer(QPoint cursor)
{
    QWidget* control = QApplication::widgetAt(cursor);
    // The exchange stores the new position and returns the old one, so equality means no movement
    // since the last tick.
    if (std::exchange(lastCursor, cursor) == cursor) {
        if (GetTickCount() - movedAt < dwellMilliseconds)
            window.hide();
        else if (control && names.contains(control->objectName()) && !control->toolTip().isEmpty())
            ShowHint(control->toolTip(), cursor);
    } else if (!window.isVisible()) {
        // Only movement without a visible hint restarts the wait. Within the hinted control
        // movedAt stays old, so the hint follows at the next still tick.
        lastControl = control;
        movedAt = GetTickCount();
    } else if (control != lastControl) {
        lastControl = control;
        window.hide();
    }
}

void HoverHints::ShowHint(const QString& hint, QPoint cursor)
{
    window.setText(hint);
    window.adjustSize();
    // The offset keeps the hint from under the cursor, where widgetAt would find it instead of the
    // control.
    window.move(cursor + offset);
    window.show();
}
