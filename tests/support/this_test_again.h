#pragma once

// A test that needs a process of its own to die, or to be told something by signals, starts itself again: the further
// process runs the same test, which reads from its variables the part it plays there.

#include <QMap>
#include <QProcess>

#include <functional>

/// Fails the test, and sends nothing, when the process is not running.
void SendSignal(const QProcess& process, int signal);

class ThisTestAgain
{
public:
    /// `inChild` runs in the further process before it starts, as signals' dispositions are set there.
    explicit ThisTestAgain(const QMap<QString, QString>& variables, std::function<void()> inChild = {});
    ~ThisTestAgain();
    Q_DISABLE_COPY_MOVE(ThisTestAgain)

    /// Until it has said this; false when it ended first.
    bool WaitFor(const char* said);

    /// Fails the test when it has ended.
    void Send(int signal);
    void Kill();

    /// Whether it ended of itself with this exit code.
    bool EndedWith(int code);

    /// All that it has said, once it has ended.
    QByteArray Finished();

    qint64 Id() const { return process.processId(); }

    QByteArray output;

private:
    QProcess process;
};
