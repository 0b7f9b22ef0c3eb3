#pragma once

#include <QObject>

class QTimer;
class QWidget;

namespace workbench {

/// Ends the workbench on SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in its terminal) as the close of its window does.
/// Every open menu, box and dialog is cancelled, the innermost first, so that the module's code that waits on them
/// returns and gives back its locks; only then is the window closed and the application told to quit. The signals get
/// their former handling back when this goes. One at a time.
class SignalEnding : public QObject
{
public:
    explicit SignalEnding(QWidget& window);
    ~SignalEnding() override;
    Q_DISABLE_COPY_MOVE(SignalEnding)

private:
    void Begin(int signal);
    void Step();

    QWidget& window;
    QTimer* steps;
    bool closing = false;
};

} // namespace workbench
