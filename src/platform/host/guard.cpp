#include "platform/host/guard.h"

#include "platform/base/error.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace {

// Each thread counts its own guarded calls. Only the user-interface thread holds windows, so only it reads the list.
thread_local int guardedDepth = 0;
thread_local bool holdsWindows = false;

QList<QPointer<QWidget>>& HeldWindows()
{
    static QList<QPointer<QWidget>> held;
    return held;
}

/// The deletions are posted, not carried out: the outermost guarded call may have been a handler that Qt's own code
/// called, and that goes on with the sender when the handler returns.
void ReleaseHeldWindows()
{
    QList<QPointer<QWidget>>& held = HeldWindows();
    held.removeAll(nullptr);
    holdsWindows = !held.isEmpty();
    for (const QPointer<QWidget>& window : held)
        window->deleteLater();
}

class GuardedScope
{
public:
    GuardedScope() { ++guardedDepth; }
    ~GuardedScope()
    {
        if (--guardedDepth == 0 && holdsWindows)
            ReleaseHeldWindows();
    }
    Q_DISABLE_COPY_MOVE(GuardedScope)
};

bool Run(const std::function<void()>& work, void (*onError)(const std::exception&)) noexcept
{
    const GuardedScope scope;
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        onError(error);
        return false;
    }
}

} // namespace

void LogError(const std::exception& error) noexcept
{
    vxWriteLog("未处理的异常: " + ErrorText(error));
}

void ReportError(const std::exception& error) noexcept
{
    LogError(error);
    Quietly([&] { AppMsgStop(ErrorText(error)); });
}

bool Guarded(const std::function<void()>& work) noexcept
{
    return Run(work, ReportError);
}

bool Quietly(const std::function<void()>& work) noexcept
{
    return Run(work, LogError);
}

bool InGuardedCall()
{
    return guardedDepth > 0;
}

void DeleteAfterGuardedCalls(QWidget* window)
{
    QList<QPointer<QWidget>>& held = HeldWindows();
    held.removeAll(nullptr);
    if (held.contains(window))
        return;
    held << window;
    holdsWindows = true;
    const QPointer<QWidget> alive = window;
    window->hide();
    // The innermost first, each of which ends its own event loop. A dialog may take others along as it closes.
    QList<QPointer<QWidget>> open;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isWindow() && child->isVisible())
            open.prepend(child);
    for (const QPointer<QWidget>& child : open) {
        if (!child || !alive)
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(child.get()))
            dialog->reject();
        else
            child->hide();
    }
}

bool IsDeletionHeld(const QObject* object)
{
    for (const QPointer<QWidget>& window : HeldWindows())
        for (const QObject* inside = object; inside; inside = inside->parent())
            if (inside == window)
                return true;
    return false;
}

void DeleteHeldWindows()
{
    for (const QPointer<QWidget>& window : std::exchange(HeldWindows(), {}))
        delete window.get();
}
