#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

/// Shows the tool tip of certain controls when the cursor rests on them. The Pryn trading process, which embeds the
/// module's windows, shows none by itself.
class HoverHints
{
public:
    /// `names` are the controls that have a hint; the list must live as long as the timer runs.
    explicit HoverHints(const QStringList& names);

    /// What the timer does every 100 ms, with the cursor's place on the screen.
    void HintTimerTimer(QPoint cursor);

    const QLabel& HintWindow() const { return window; }

private:
    void ShowHint(const QString& hint, QPoint cursor);

    const QStringList& names;
    QLabel window;
    QTimer timer;
    QPoint lastCursor;
    qint64 movedAt = 0;
    QPointer<QWidget> lastControl;
};
