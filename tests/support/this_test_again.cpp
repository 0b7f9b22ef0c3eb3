/*
 * Runs the current test a second time in a process of its own, steers it by signals and gathers
 * what it prints. The test must read its variables before it creates one of these, or the further
 * process would start another in turn.
 */
#include "support/this_test_again.h"

#include "platform/base/text.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

void SendSignal(const QProcess& process, int signal)
{
    // Its id is 0 before it started, once it ended and when it failed to start: kill(0, …) would signal the whole
    // process group, ctest among it.
    const auto id = pid_t(process.processId());
    if (process.state() == QProcess::NotRunning || id <= 0) {
        ADD_FAILURE() << "Signal " << signal << " sent to no further process";
        return;
    }
    kill(id, signal);
}

ThisTestAgain::ThisTestAgain(const QMap<QString, QString>& variables, std::function<void()> inChild)
{
    // This is null outside a running test, so the object has to be made within one.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables.asKeyValueRange())
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (inChild)
        process.setChildProcessModifier(std::move(inChild));
    process.start(QCoreApplication::applicationFilePath(),
                  {Text("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
}

ThisTestAgain::~ThisTestAgain()
{
    if (process.state() != QProcess::NotRunning)
        process.kill();
    process.waitForFinished();
}

bool ThisTestAgain::WaitFor(const char* said)
{
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            output += process.readAll();
            // The end of the process also ends the wait, so a child that dies early does not cost
            // the full two minutes. Output accumulates: words that came before an earlier wait
            // count too.
            return output.contains(said) || process.state() == QProcess::NotRunning;
        },
        120'000));
    return output.contains(said);
}

void ThisTestAgain::Send(int signal)
{
    SendSignal(process, signal);
}

void ThisTestAgain::Kill()
{
    process.kill();
    process.waitForFinished();
}

bool ThisTestAgain::EndedWith(int code)
{
    EXPECT_TRUE(process.waitForFinished(120'000));
    output += process.readAll();
    // A process that a signal ended made no normal exit, so the answer is false whatever its code.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == code;
}

QByteArray ThisTestAgain::Finished()
{
    process.waitForFinished(120'000);
    return output += process.readAll();
}
