#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

/// The timer of a list that refreshes itself. Its handler runs inside the guard, and a tick is skipped while the
/// handler still runs, while a message box or any modal dialog is open, while a Hold lives, and once its window has
/// been closed under the module's code and waits to be deleted.
class TTimer : public QObject
{
    Q_OBJECT

public:
    /// Starts disabled.
    TTimer(QObject* owner, const QString& name, int milliseconds, std::function<void()> handler);

    void SetEnabled(bool enabled);
    bool Enabled() const;

    /// 0 keeps it from running, enabled or not.
    void SetInterval(int milliseconds);
    int Interval() const;

    /// What happens when the interval has passed; nothing when it is not running.
    void Tick();

    class Hold
    {
    public:
        explicit Hold(TTimer& timer);
        ~Hold();
        Q_DISABLE_COPY_MOVE(Hold)

    private:
        QPointer<TTimer> timer;
    };

private:
    void Restart();

    QTimer clock;
    std::function<void()> handler;
    int interval;
    bool enabled = false;
    int holds = 0;
};
