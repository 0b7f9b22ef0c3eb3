#pragma once

#include <QPointer>

class QWidget;

namespace workbench {

/// Gives back the flags that the module still holds (HeldFlag) when the process ends without the window's end having
/// let the module's code return: through exit() from inside an event loop, as Qt ends it when its display goes, or by
/// leaving with the window still there. Then the log says that the workbench ended without its window, and what it
/// gave back. A crash or SIGKILL still leaves them: nothing of the process runs then.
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
