#pragma once

#include <QPointer>

class QWidget;

namespace workbench {

/// Gives back the flags that are still listed (HeldFlag) at the end of the process, however it ends short of a crash.
/// When the process ends without the window's end having let the module's code return, through exit() from inside an
/// event loop, as Qt ends it when its display goes, or by leaving with the window still there, the log says that the
/// workbench ended without its window, and what it gave back. After the window's close, a signal's end among them,
/// only what an operation failed to give back is left, and the log names it. A give-back that fails here too is named
/// as well. A crash or SIGKILL still leaves them: nothing of the process runs then.
///
/// It uses the host's database and log, and so must not outlive them. One at a time.
class EndWithoutWindow
{
public:
    explicit EndWithoutWindow(QWidget& window);
    ~EndWithoutWindow();
    Q_DISABLE_COPY_MOVE(EndWithoutWindow)

private:
    static void AtExit();

    /// Whatever is still held, and the line that says so; nothing when the window went and nothing was held.
    void GiveBack();

    QPointer<QWidget> window;
};

} // namespace workbench
