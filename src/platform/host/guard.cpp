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

/// Carries out the deletion of the windows released together. A window that has swallowed its deferred deletion once
/// has a later one folded away by Qt whenever any other event for it waits, which is ordinary; a release of its own
/// never is. Being itself deleted later, it runs when Qt would have deleted the windows: once the event loop that
/// released them has them in hand again, not in a loop that was begun since.
class Release : public QObject
{
public:
    explicit Release(QList<QPointer<QWidget>> windows) : windows(std::move(windows)) { Pending() << this; }
    ~Release() override { Pending().removeAll(this); }

    /// The releases still waiting: they are code of this library, as are the windows.
    static QList<Release*>& Pending()
    {
        static QList<Release*> pending;
        return pending;
    }

protected:
    bool event(QEvent* event) override
    {
        // Within a guarded call that began since, they stay held, and its end releases them again.
        if (event->type() == QEvent::DeferredDelete) {
            if (InGuardedCall())
                holdsWindows = true;
            else
                DeleteWindows();
        }
        return QObject::event(event);
    }

private:
    void DeleteWindows()
    {
        // Still held while they are destroyed, so that nothing of theirs shows or answers meanwhile.
        for (const QPointer<QWidget>& window : std::exchange(windows, {}))
            delete window.get();
        HeldWindows().removeAll(nullptr);
    }

    QList<QPointer<QWidget>> windows;
};

/// The deletions are posted, not carried out: the outermost guarded call may have been a handler that Qt's own code
/// called, and that goes on with the sender when the handler returns.
void ReleaseHeldWindows()
{
    QList<QPointer<QWidget>>& held = HeldWindows();
    held.removeAll(nullptr);
    holdsWindows = false;
    if (!held.isEmpty())
        (new Release(held))->deleteLater();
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

std::optional<QString> TryAfterOutcome(const QString& heading, const QString& detail, const std::function<void()>& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        const QString failure = heading + "：" + ErrorText(error);
        vxWriteLog(failure + "\r\n" + detail);
        return failure;
    }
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
    holdsWindows = false;
    qDeleteAll(std::exchange(Release::Pending(), {}));
}
