#include "workbench/app/signal_ending.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/log.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace workbench {
namespace {

constexpr std::array endingSignals = {SIGTERM, SIGINT, SIGHUP};
constexpr std::chrono::milliseconds stepInterval(20);

// The handler's end of the pipe and the event loop's; -1 before the first SignalEnding and after WriteLateSignals.
int pipeEnds[2] = {-1, -1};
std::array<bool, endingSignals.size()> taken = {}; ///< not ignored when the program started
bool living = false;
bool signalled = false; ///< a line in the log says so: the last says then that the end is complete

// Next to nothing is safe inside a signal handler: it only wakes the event loop, which does the work.
void WakeEventLoop(int signal)
{
    const int savedErrno = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

bool Ignores(const struct sigaction& action)
{
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

/// Its title and what it said, on one line: the dealer who finds a deal still open reads here what he was asked.
QString Described(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().trimmed().isEmpty())
            texts << label->text().simplified();
    return texts.isEmpty() ? Text("“{}”", window.windowTitle())
                           : Text("“{}”：{}", window.windowTitle(), texts.join(u' '));
}

} // namespace

SignalEnding::SignalEnding(QWidget& window) : window(&window), steps(new QTimer(this))
{
    if (living || pipeEnds[0] >= 0)
        throw Error("The workbench already ends on signals.");
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw Error(Text("Cannot make a pipe for the signals: {}", std::strerror(errno)));
    living = true;

    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { ReadSignals(); });
    connect(steps, &QTimer::timeout, this, [this] { Step(); });
    steps->setInterval(stepInterval);

    struct sigaction action = {};
    action.sa_handler = WakeEventLoop;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t index = 0; index < endingSignals.size(); ++index) {
        struct sigaction previous = {};
        sigaction(endingSignals[index], nullptr, &previous);
        taken[index] = !Ignores(previous);
        if (taken[index])
            sigaction(endingSignals[index], &action, nullptr);
    }
}

SignalEnding::~SignalEnding()
{
    // The window has gone, or is about to: a signal from now on cannot begin anything.
    ended = true;
    ReadSignals();
    signalled = begun;
    // The handler stays, and the pipe keeps what comes, until WriteLateSignals.
    delete findChild<QSocketNotifier*>();
    living = false;
}

void WriteLateSignals(Log& log)
{
    if (pipeEnds[0] < 0)
        return;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t index = 0; index < endingSignals.size(); ++index)
        if (taken[index])
            sigaction(endingSignals[index], &ignore, nullptr);

    char number = 0;
    while (read(pipeEnds[0], &number, 1) == 1) {
        log.Write(0, Text("收到信号{}，工作台已在关闭中", int(number)));
        signalled = true;
    }
    if (std::exchange(signalled, false))
        log.Write(0, "工作台已关闭");
    for (int& end : pipeEnds)
        close(std::exchange(end, -1));
}

void SignalEnding::ReadSignals()
{
    char number = 0;
    while (read(pipeEnds[0], &number, 1) == 1)
        Quietly([&] { Begin(number); });
}

void SignalEnding::Begin(int signal)
{
    if (std::exchange(begun, true) || ended) {
        vxWriteLog(Text("收到信号{}，工作台已在关闭中", signal));
        return;
    }
    vxWriteLog(Text("收到信号{}，关闭工作台", signal));
    steps->start();
    Step();
}

// Runs on a timer, inside whichever event loop is innermost: that of a box, of a dialog, or the application's.
void SignalEnding::Step()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    // One at a time: the code after a box may well ask again, or say that it gave up.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (std::exchange(cancelled, modal) != modal)
            vxWriteLog(Text("关闭工作台，取消{}", Described(*modal)));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    // The code that asked still runs, on its way back; the locks that it took go only as it returns.
    if (ended || InGuardedCall() || closing || !window)
        return;
    closing = true;
    bool closed = false;
    Guarded([&] { closed = window->close(); });
    closing = false;
    ended = true;
    // Asked once. A workbench left running after a logout is soon killed outright, and keeps its locks for good; ended
    // now, it deletes the screen that refused, whose destructors give them back. Hence exit rather than quit, which
    // would ask every window again and give up at the first that refuses.
    if (!closed)
        vxWriteLog(Text("关闭工作台，“{}”拒绝关闭，仍然退出", window ? window->windowTitle() : QString()));
    QCoreApplication::exit(EXIT_SUCCESS);
}

} // namespace workbench
