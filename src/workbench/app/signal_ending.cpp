#include "workbench/app/signal_ending.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/log.h"

#include <QApplication>
#include <QDialog>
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

// The handler's end of the pipe and the event loop's; -1 while no SignalEnding lives.
int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, endingSignals.size()> previousActions;

// Next to nothing is safe inside a signal handler: it only wakes the event loop, which does the work.
void WakeEventLoop(int signal)
{
    const int savedErrno = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

} // namespace

SignalEnding::SignalEnding(QWidget& window) : window(window), steps(new QTimer(this))
{
    if (pipeEnds[0] >= 0)
        throw Error("The workbench already ends on signals.");
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw Error(Text("Cannot make a pipe for the signals: {}", std::strerror(errno)));

    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char number = 0;
        while (read(pipeEnds[0], &number, 1) == 1)
            Quietly([&] { Begin(number); });
    });
    connect(steps, &QTimer::timeout, this, [this] { Step(); });
    steps->setInterval(stepInterval);

    struct sigaction action = {};
    action.sa_handler = WakeEventLoop;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t index = 0; index < endingSignals.size(); ++index)
        sigaction(endingSignals[index], &action, &previousActions[index]);
}

SignalEnding::~SignalEnding()
{
    for (std::size_t index = 0; index < endingSignals.size(); ++index)
        sigaction(endingSignals[index], &previousActions[index], nullptr);
    delete findChild<QSocketNotifier*>();
    for (int& end : pipeEnds)
        close(std::exchange(end, -1));
}

void SignalEnding::Begin(int signal)
{
    if (steps->isActive())
        return;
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
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    // The code that asked still runs, on its way back; the locks that it took go only as it returns.
    if (InGuardedCall() || closing)
        return;
    closing = true;
    bool closed = false;
    Guarded([&] { closed = window.close(); });
    closing = false;
    if (closed) {
        steps->stop();
        QCoreApplication::quit();
    }
}

} // namespace workbench
