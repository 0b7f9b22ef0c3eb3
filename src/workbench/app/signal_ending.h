#pragma once

#include <QObject>
#include <QPointer>

class Log;
class QTimer;
class QWidget;

namespace workbench {

/// Ends the workbench on SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in its terminal) as the close of its window does.
/// Every open menu, box and dialog is cancelled, the innermost first, so that the module's code that waits on them
/// returns and gives back its locks; only then is the window closed and the application told to quit. A signal that
/// was ignored when the program started (nohup, a shell's background job) stays ignored.
///
/// From the first signal on, a further one only makes a line in the log. So it should outlive the window: the screens
/// are deleted and the library unloaded with the window, and a logout sends its signals in a row. Once this has gone,
/// a signal changes nothing either, however the window was closed, and waits to be written by WriteLateSignals: the
/// teardown that follows (the database, its threads, the display) would otherwise be cut short by one. One at a time.
class SignalEnding : public QObject
{
public:
    explicit SignalEnding(QWidget& window);
    ~SignalEnding() override;
    Q_DISABLE_COPY_MOVE(SignalEnding)

private:
    void Begin(int signal);
    void Step();

    /// The signals that came since it last looked: the first begins the end, a further one only makes a log line.
    void ReadSignals();

    QPointer<QWidget> window;
    QTimer* steps;
    QPointer<QWidget> cancelled; ///< the box or dialog last told to go, which is written to the log once
    bool begun = false;
    bool closing = false;
    bool ended = false; ///< the window has closed, or refused once: from now on boxes are only cancelled
};

/// At the very end of the process, with the log still there: writes the signals that came after the ending went, and
/// then, when any signal was written, that the end is complete. From now to the exit they are ignored.
void WriteLateSignals(Log& log);

} // namespace workbench
