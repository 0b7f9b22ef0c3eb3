// The test starts itself again in a further process, which plays the workbench that a logout ends with a signal.

#include "platform/host/host.h"
#include "support/desk.h"
#include "support/grid_user.h"
#include "support/user.h"
#include "workbench/app/dialog_prompts.h"
#include "workbench/app/main_window.h"
#include "workbench/app/signal_ending.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

namespace {

constexpr auto waiting = "waiting for the dealer";

/// What the dealer began on the executed deals before the signal came; each takes the deal's lock.
struct Operation
{
    const char* name;
    const char* button;
    const char* deal;
};

constexpr Operation operations[] = {
    {"question before booking a matched deal", "btnDeal", "M1"},
    {"dialog that matches a deal to an instruction", "btnMatch", "M2"},
};

/// The workbench with a real box or dialog open, until the signal has it cancelled.
void Dealer(const QString& database, const Operation& operation)
{
    Desk desk(database, known::Dealer);
    workbench::MainWindow window(desk.Workbench());
    const workbench::SignalEnding ending(window);
    workbench::DialogPrompts boxes;
    CurrentHost().prompts = &boxes;
    const auto scriptedAgain = qScopeGuard([&] { CurrentHost().prompts = &desk.prompts; });
    window.show();

    desk.OnDialog([](QDialog& dialog) {
        const QPointer<QDialog> open = &dialog;
        std::printf("%s\n", waiting);
        std::fflush(stdout);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 60'000)) << "never cancelled";
    });
    QWidget* deals = window.OpenScreen("DoViewCDBRealDeal");
    ASSERT_TRUE(deals);
    auto* list = Find<TDBGridEh>(deals, "DBGridEh");
    ClickRow(list, RowWith(list, "vc_deal_no", operation.deal));
    desk.clock.Advance(std::chrono::minutes(1));
    Click(deals, operation.button);

    // The window may have gone while the code returned from the box, with nothing left to quit.
    if (window.isVisible())
        QApplication::exec();
    EXPECT_FALSE(window.isVisible());
}

TEST(EndedBySignal, CancelsWhatIsOpenAndGivesBackTheLocksBeforeItQuits)
{
    if (const QString database = qEnvironmentVariable("DERIVDESK_SHARED_DB"); !database.isEmpty())
        return Dealer(database, operations[qEnvironmentVariableIntValue("DERIVDESK_ROLE")]);

    for (int role = 0; role < int(std::size(operations)); ++role) {
        const Operation& operation = operations[role];
        Desk desk;
        desk.AddInstruction({.number = 7});
        desk.AddImportedDeal(1, 500, 7);
        desk.AddImportedDeal(2, 500);
        // Status and lock flag of each deal.
        const auto deals = [&] {
            QStringList states;
            for (const Record& row :
                 desk.Select("select c_status, c_lock_flag from tbankrealdeal order by l_serial_no"))
                states << row.String("c_status") + "/" + row.String("c_lock_flag");
            return states;
        };
        const QStringList before = deals();
        ASSERT_THAT(before, ElementsAre("2/0", "1/0"));

        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DERIVDESK_SHARED_DB", desk.DatabasePath());
        environment.insert("DERIVDESK_ROLE", QString::number(role));
        QProcess dealer;
        dealer.setProcessEnvironment(environment);
        dealer.setProcessChannelMode(QProcess::MergedChannels);
        dealer.start(QCoreApplication::applicationFilePath(),
                     {Text("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
        QByteArray output;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                output += dealer.readAll();
                return output.contains(waiting) || dealer.state() == QProcess::NotRunning;
            },
            120'000));
        ASSERT_TRUE(output.contains(waiting)) << operation.name << output.data();
        EXPECT_THAT(deals().join(" "), Contains("/1")) << operation.name << ": the lock is not held";

        kill(pid_t(dealer.processId()), SIGTERM);
        EXPECT_TRUE(dealer.waitForFinished(120'000));
        output += dealer.readAll();
        EXPECT_TRUE(dealer.exitStatus() == QProcess::NormalExit && dealer.exitCode() == 0)
            << operation.name << output.data();
        EXPECT_EQ(deals(), before) << operation.name;
    }
}

} // namespace
