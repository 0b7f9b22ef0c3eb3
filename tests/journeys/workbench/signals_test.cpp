// Each test starts itself again in a further process, which plays the workbench that a logout ends with signals.

#include "platform/host/host.h"
#include "support/confirmation_user.h"
#include "support/desk.h"
#include "support/grid_user.h"
#include "support/swap_desk.h"
#include "support/this_test_again.h"
#include "support/user.h"
#include "workbench/app/dialog_prompts.h"
#include "workbench/app/end_without_window.h"
#include "workbench/app/file_log.h"
#include "workbench/app/main_window.h"
#include "workbench/app/signal_ending.h"

#include <QCloseEvent>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest-spi.h>

#include <csignal>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

constexpr auto waiting = "waiting for the dealer";
constexpr auto askedToClose = "asked to close";

/// Set in the further process: the database that both share, and the part it plays.
constexpr auto sharedDatabase = "DERIVDESK_SHARED_DB";
constexpr auto roleVariable = "DERIVDESK_ROLE";

/// The workbench's own log beside the shared database, in place of the desk's, so that it outlives the process.
class LogToFile
{
public:
    explicit LogToFile(Desk& desk) : log(desk.DatabasePath() + ".log", desk.clock), desk(desk)
    {
        CurrentHost().log = &log;
    }
    ~LogToFile() { CurrentHost().log = &desk.log; }
    Q_DISABLE_COPY_MOVE(LogToFile)

    /// As the program has it, once the application has gone.
    void WriteLateSignals() { workbench::WriteLateSignals(log); }

private:
    workbench::FileLog log;
    Desk& desk;
};

/// The texts of a workbench's log, without time and level.
QStringList LogLinesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines << line.section("] ", 1);
    return lines;
}

void SayWaiting()
{
    std::printf("%s\n", waiting);
    std::fflush(stdout);
}

/// This very test, in a further process that shares the desk's database.
class FurtherWorkbench : public ThisTestAgain
{
public:
    /// `ignored` are ignored when it starts, as nohup and a shell's background jobs leave them.
    FurtherWorkbench(Desk& desk, int role, std::initializer_list<int> ignored = {})
        : ThisTestAgain({{sharedDatabase, desk.DatabasePath()}, {roleVariable, QString::number(role)}},
                        [ignored = std::vector<int>(ignored)] {
                            for (const int signal : ignored)
                                std::signal(signal, SIG_IGN);
                        }),
          logPath(desk.DatabasePath() + ".log")
    {
    }

    /// False when it ended first.
    bool WaitForTheDealer() { return WaitFor(waiting); }

    /// Until the signals sent have been handled or thrown away, rather than waiting for the process to look.
    void WaitUntilDelivered()
    {
        QFile status(Text("/proc/{}/status", Id()));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (!status.open(QIODevice::ReadOnly))
                    return true;
                const QByteArray text = status.readAll();
                status.close();
                return !QRegularExpression(R"(ShdPnd:\s*0*[1-9a-f])").match(QString::fromLatin1(text)).hasMatch();
            },
            60'000));
    }

    /// Whether it ended of itself with exit code 0.
    bool EndedWell() { return EndedWith(0); }

    /// The texts of its log, without time and level.
    QStringList LogLines() const { return LogLinesOf(logPath); }

private:
    const QString logPath;
};

/// What the dealer began on the executed deals before the signal came; each takes the deal's lock.
struct Operation
{
    const char* name;
    const char* button;
    const char* deal;
    const char* cancelled; ///< how the log names the box or dialog that the end cancels
};

constexpr Operation operations[] = {
    {"question before booking a matched deal", "btnDeal", "M1",
     "关闭工作台，取消“确认”：对编号为[M1]的成交记录进行成交处理吗？"},
    {"dialog that matches a deal to an instruction", "btnMatch", "M2", "关闭工作台，取消“匹配”：匹配成交回报[M2] "},
};

/// The workbench with a real box or dialog open, until the signals have it cancelled. More come while its screens are
/// deleted and the library unloads, and after the end has let the signals go.
void Dealer(const QString& database, const Operation& operation)
{
    Desk desk(database, known::Dealer);
    LogToFile log(desk);
    workbench::DialogPrompts boxes;
    CurrentHost().prompts = &boxes;
    const auto scriptedAgain = qScopeGuard([&] { CurrentHost().prompts = &desk.prompts; });
    {
        // As the program has it: the window goes before its ending.
        auto window = std::make_unique<workbench::MainWindow>(desk.Workbench());
        const workbench::SignalEnding ending(*window);
        QObject::connect(window.get(), &QObject::destroyed, [] { raise(SIGHUP); });
        window->show();

        desk.OnDialog([](QDialog& dialog) {
            const QPointer<QDialog> open = &dialog;
            SayWaiting();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 60'000)) << "never cancelled";
        });
        QWidget* deals = window->OpenScreen("DoViewCDBRealDeal");
        ASSERT_TRUE(deals);
        auto* list = Find<TDBGridEh>(deals, "DBGridEh");
        ClickRow(list, RowWith(list, "vc_deal_no", operation.deal));
        desk.clock.Advance(std::chrono::minutes(1));
        Click(deals, operation.button);

        // The window may have gone while the code returned from the box, with nothing left to quit.
        if (window->isVisible())
            QApplication::exec();
        EXPECT_FALSE(window->isVisible());
        window.reset();
    }
    raise(SIGINT);
    log.WriteLateSignals();
}

TEST(EndedBySignal, CancelsWhatIsOpenAndGivesBackTheLocksBeforeItQuits)
{
    if (const QString database = qEnvironmentVariable(sharedDatabase); !database.isEmpty())
        return Dealer(database, operations[qEnvironmentVariableIntValue(roleVariable)]);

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

        FurtherWorkbench dealer(desk, role);
        ASSERT_TRUE(dealer.WaitForTheDealer()) << operation.name << dealer.output.data();
        EXPECT_THAT(deals().join(" "), Contains("/1")) << operation.name << ": the lock is not held";

        // A logout sends several in a row.
        dealer.Send(SIGTERM);
        dealer.Send(SIGHUP);
        EXPECT_TRUE(dealer.EndedWell()) << operation.name << dealer.output.data();
        EXPECT_EQ(deals(), before) << operation.name;

        // One began the end, whichever came first; the others, the one while the library unloaded and the one after
        // the ending had gone, are only told.
        const QStringList lines = dealer.LogLines();
        EXPECT_EQ(lines.filter(QRegularExpression("^收到信号(1|15)，关闭工作台$")).size(), 1) << operation.name;
        EXPECT_EQ(lines.filter(QRegularExpression("^收到信号(1|15)，工作台已在关闭中$")).size(), 2) << operation.name;
        EXPECT_EQ(lines.value(lines.size() - 2), "收到信号2，工作台已在关闭中") << operation.name;
        EXPECT_THAT(lines.filter("收到信号"), SizeIs(4)) << operation.name << lines.join("\n").toStdString();
        const QStringList cancelled = lines.filter("关闭工作台，取消");
        EXPECT_TRUE(cancelled.size() == 1 && cancelled[0].startsWith(operation.cancelled))
            << operation.name << lines.join("\n").toStdString();
        EXPECT_EQ(lines.value(lines.size() - 1), "工作台已关闭") << operation.name << lines.join("\n").toStdString();
    }
}

/// The workbench with nothing open, in this window, until a signal ends it.
void IdleDealer(const QString& database, const std::function<std::unique_ptr<QWidget>(Desk&)>& made)
{
    Desk desk(database, known::Dealer);
    LogToFile log(desk);
    {
        std::unique_ptr<QWidget> window = made(desk);
        const workbench::SignalEnding ending(*window);
        window->show();
        QTimer::singleShot(0, [] { SayWaiting(); });
        QApplication::exec();
        window.reset();
    }
    log.WriteLateSignals();
}

TEST(EndedBySignal, KeepsIgnoringWhatWasIgnoredWhenItStarted)
{
    if (const QString database = qEnvironmentVariable(sharedDatabase); !database.isEmpty())
        return IdleDealer(database,
                          [](Desk& desk) { return std::make_unique<workbench::MainWindow>(desk.Workbench()); });

    Desk desk;
    FurtherWorkbench dealer(desk, 0, {SIGHUP, SIGINT});
    ASSERT_TRUE(dealer.WaitForTheDealer()) << dealer.output.data();
    dealer.Send(SIGHUP);
    dealer.Send(SIGINT);
    // Taken over, they would be in the pipe before this.
    dealer.WaitUntilDelivered();
    dealer.Send(SIGTERM);
    EXPECT_TRUE(dealer.EndedWell()) << dealer.output.data();
    EXPECT_THAT(dealer.LogLines().filter("信号"), ElementsAre("收到信号15，关闭工作台")) << dealer.output.data();
}

/// A window that refuses its first close, as a screen might that does not want to lose what the dealer typed. It gives
/// in to the next, so that an end which asks again still ends, and is caught counting.
class Reluctant : public QWidget
{
public:
    Reluctant() { setWindowTitle("不肯关闭的窗口"); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        std::printf("%s\n", askedToClose);
        std::fflush(stdout);
        event->setAccepted(std::exchange(refused, true));
    }

private:
    bool refused = false;
};

TEST(EndedBySignal, AsksOnceAndEndsAnywayWhenTheWindowRefusesToClose)
{
    if (const QString database = qEnvironmentVariable(sharedDatabase); !database.isEmpty())
        return IdleDealer(database, [](Desk&) { return std::make_unique<Reluctant>(); });

    Desk desk;
    FurtherWorkbench dealer(desk, 0);
    ASSERT_TRUE(dealer.WaitForTheDealer()) << dealer.output.data();
    dealer.Send(SIGTERM);
    EXPECT_TRUE(dealer.EndedWell()) << dealer.output.data();
    EXPECT_EQ(dealer.output.count(askedToClose), 1) << dealer.output.data();
    EXPECT_THAT(dealer.LogLines(), ElementsAre("收到信号15，关闭工作台",
                                               "关闭工作台，“不肯关闭的窗口”拒绝关闭，仍然退出", "工作台已关闭"));
}

/// The window closed as Alt+F4 closes it, and signals once the ending has gone, while the database and the display
/// are still on their way out.
TEST(EndedBySignal, NoSignalCutsShortTheEndOfAWindowClosedAsUsual)
{
    if (const QString database = qEnvironmentVariable(sharedDatabase); !database.isEmpty()) {
        Desk desk(database, known::Dealer);
        LogToFile log(desk);
        {
            auto window = std::make_unique<workbench::MainWindow>(desk.Workbench());
            const workbench::SignalEnding ending(*window);
            window->show();
            QTimer::singleShot(0, window.get(), &QWidget::close);
            QApplication::exec();
            window.reset();
        }
        raise(SIGTERM);
        raise(SIGHUP);
        log.WriteLateSignals();
        return;
    }

    Desk desk;
    FurtherWorkbench dealer(desk, 0);
    EXPECT_TRUE(dealer.EndedWell()) << dealer.output.data();
    EXPECT_THAT(dealer.LogLines(),
                ElementsAre("收到信号15，工作台已在关闭中", "收到信号1，工作台已在关闭中", "工作台已关闭"));
}

/// Deal M1 asked about for booking, and swap instruction 9 ticked meanwhile: as its lock is read back, the process
/// ends as Qt ends it when the display goes, with exit(1) from inside the box's loop.
void DealerWhoseDisplayGoes(const QString& database)
{
    Desk desk(database, known::Dealer);
    const LogToFile log(desk);
    workbench::DialogPrompts boxes;
    CurrentHost().prompts = &boxes;
    auto window = std::make_unique<workbench::MainWindow>(desk.Workbench());
    const workbench::EndWithoutWindow lastResort(*window);
    window->show();
    const ConfirmationUser swaps{window->OpenScreen("ProfitSwapDeal")};
    QWidget* deals = window->OpenScreen("DoViewCDBRealDeal");
    ASSERT_TRUE(swaps.screen && deals);

    desk.OnDialog([&](QDialog&) {
        desk.wire->beforeStatement = [&](const QString& sql) {
            if (!sql.contains("select c_lock_flag from tinstruction"))
                return;
            std::printf(
                "held %s %s\n",
                qPrintable(desk.Fetch("select c_lock_flag from tbankrealdeal where vc_deal_no = 'M1'").AsString()),
                qPrintable(desk.Fetch("select min(c_lock_flag) from tinstruction where l_daily_instruction_no = 9")
                               .AsString()));
            std::fflush(stdout);
            std::exit(1);
        };
        swaps.ToggleLock(9);
    });
    auto* list = Find<TDBGridEh>(deals, "DBGridEh");
    ClickRow(list, RowWith(list, "vc_deal_no", "M1"));
    Click(deals, "btnDeal");
    ADD_FAILURE() << "it went on";
}

TEST(EndedWithoutItsWindow, GivesBackTheLocksThatItHeld)
{
    if (const QString database = qEnvironmentVariable(sharedDatabase); !database.isEmpty())
        return DealerWhoseDisplayGoes(database);

    Desk desk;
    desk.AddInstruction({.number = 7});
    desk.AddImportedDeal(1, 500, 7);
    AddProfitSwap(desk, {.number = 9});
    const auto locks = [&] {
        return desk.Select("select c_lock_flag from tbankrealdeal").value(0).String("c_lock_flag") + "/"
               + desk.Fetch("select max(nvl(c_lock_flag, '0')) from tinstruction where l_daily_instruction_no = 9")
                     .AsString();
    };
    ASSERT_EQ(locks(), "0/0");

    FurtherWorkbench dealer(desk, 0);
    EXPECT_TRUE(dealer.EndedWith(1)) << dealer.output.data();
    EXPECT_THAT(dealer.output.data(), Contains("held 1 1"));
    EXPECT_EQ(locks(), "0/0");
    EXPECT_THAT(dealer.LogLines().filter("工作台"),
                ElementsAre("工作台未关闭窗口就结束了，交还了锁定：指令[9]、标准债券远期成交[M1]"));
}

TEST(ThisTestAgain, SignalsNothingOnceTheFurtherProcessHasGone)
{
    if (qEnvironmentVariableIsSet(roleVariable))
        return;

    // A stray kill(0, …) reaches the whole process group, ctest among it: SIGURG does nothing there by default.
    const std::function<void(ThisTestAgain&)> ends[] = {[](ThisTestAgain& again) { again.Finished(); },
                                                        [](ThisTestAgain& again) { again.Kill(); }};
    for (const auto& end : ends) {
        ThisTestAgain again({{roleVariable, "0"}});
        end(again);
        EXPECT_NONFATAL_FAILURE(again.Send(SIGURG), "no further process");
    }
}

/// Whether the process has a handler of its own for the signal.
bool Catches(qint64 process, int signal)
{
    QFile status(Text("/proc/{}/status", process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QRegularExpressionMatch caught =
        QRegularExpression(R"(SigCgt:\s*([0-9a-f]+))").match(QString::fromLatin1(status.readAll()));
    return caught.hasMatch() && (caught.captured(1).toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
}

/// Started from a terminal that has since closed, or through a `| tee` that ended: the platform's warnings go nowhere.
TEST(EndedBySignal, EndsAsUsualWhenItsOutputHasNoReader)
{
    Desk desk;
    QProcess workbench;
    workbench.setChildProcessModifier([] {
        int ends[2] = {-1, -1};
        if (pipe(ends) == 0 && close(ends[0]) == 0) {
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
        }
    });
    // The test's offscreen platform warns on standard error as the window shows.
    workbench.start(QCoreApplication::applicationDirPath() + "/derivdesk", {"--db", desk.DatabasePath()});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return workbench.state() == QProcess::NotRunning || Catches(workbench.processId(), SIGTERM); }, 120'000));
    SendSignal(workbench, SIGTERM);
    EXPECT_TRUE(workbench.waitForFinished(120'000));
    EXPECT_EQ(workbench.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(workbench.exitCode(), 0);
    EXPECT_THAT(LogLinesOf(desk.DatabasePath() + ".log"), ElementsAre("收到信号15，关闭工作台", "工作台已关闭"));
}

/// A lock that an operation failed to give back, on a full disk or a database that another held, and the end of the
/// workbench after it.
struct LeftLock
{
    enum Ending { Closed, Signalled, ExitedWithItsWindow };

    const char* name;
    bool deal;         ///< deal M1's, after 成交处理 answered 否; else a refused tick's of swap instruction 9
    Ending ending;     ///< as Alt+F4 closes the window, SIGTERM, or exit(1) as Qt exits when the display goes
    bool stillFailing; ///< also at the end
    const char* told;  ///< in the log
};

constexpr LeftLock leftLocks[] = {
    {"deal, closed", true, LeftLock::Closed, false, "工作台关闭时交还了锁定：标准债券远期成交[M1]"},
    {"deal, signalled", true, LeftLock::Signalled, false, "工作台关闭时交还了锁定：标准债券远期成交[M1]"},
    {"deal, display gone", true, LeftLock::ExitedWithItsWindow, false,
     "工作台未关闭窗口就结束了，交还了锁定：标准债券远期成交[M1]"},
    {"deal, closed, failing again", true, LeftLock::Closed, true, "工作台关闭时未能交还锁定：标准债券远期成交[M1]"},
    {"swap, closed", false, LeftLock::Closed, false, "工作台关闭时交还了锁定：指令[9]"},
    {"swap, signalled", false, LeftLock::Signalled, false, "工作台关闭时交还了锁定：指令[9]"},
};

/// As the program has it, with the statement that gives a lock back failing.
void DealerWhoseLockIsLeft(const QString& database, const LeftLock& left)
{
    Desk desk(database, known::Dealer);
    LogToFile log(desk);
    {
        auto window = std::make_unique<workbench::MainWindow>(desk.Workbench());
        const workbench::EndWithoutWindow lastResort(*window);
        const workbench::SignalEnding ending(*window);
        window->show();
        desk.FailStatements("set c_lock_flag = '0'");
        if (left.deal) {
            QWidget* deals = window->OpenScreen("DoViewCDBRealDeal");
            ASSERT_TRUE(deals);
            auto* list = Find<TDBGridEh>(deals, "DBGridEh");
            ClickRow(list, RowWith(list, "vc_deal_no", "M1"));
            desk.Answer(false);
            Click(deals, "btnDeal");
        } else {
            const ConfirmationUser swaps{window->OpenScreen("ProfitSwapDeal")};
            ASSERT_TRUE(swaps.screen);
            swaps.ToggleLock(9);
        }
        if (!left.stillFailing)
            desk.FailStatements({});
        std::printf("left %s %s\n", qPrintable(desk.Fetch("select c_lock_flag from tbankrealdeal").AsString()),
                    qPrintable(desk.Fetch("select max(c_lock_flag) from tinstruction").AsString()));
        SayWaiting();
        if (left.ending == LeftLock::Closed)
            QTimer::singleShot(0, window.get(), &QWidget::close);
        if (left.ending == LeftLock::ExitedWithItsWindow)
            QTimer::singleShot(0, [] { std::exit(1); });
        QApplication::exec();
        window.reset();
    }
    log.WriteLateSignals();
}

TEST(EndedWithALockLeft, GivesItBackHoweverItEndsAndSaysSo)
{
    if (const QString database = qEnvironmentVariable(sharedDatabase); !database.isEmpty())
        return DealerWhoseLockIsLeft(database, leftLocks[qEnvironmentVariableIntValue(roleVariable)]);

    for (int role = 0; role < int(std::size(leftLocks)); ++role) {
        const LeftLock& left = leftLocks[role];
        Desk desk;
        desk.AddInstruction({.number = 7});
        desk.AddImportedDeal(1, 500, 7);
        AddProfitSwap(desk, {.number = 9, .header = {{"l_operator_no", known::SecondDealer}}});
        AddProfitSwap(desk, {.number = 9, .modifyNumber = 2, .header = {{"c_instruction_status", "5"}}});
        const auto locks = [&] {
            return desk.Fetch("select c_lock_flag from tbankrealdeal").AsString() + "/"
                   + desk.Fetch("select max(nvl(c_lock_flag, '0')) from tinstruction").AsString();
        };
        ASSERT_EQ(locks(), "0/0");

        FurtherWorkbench dealer(desk, role);
        if (left.ending == LeftLock::Signalled) {
            ASSERT_TRUE(dealer.WaitForTheDealer()) << left.name << dealer.output.data();
            dealer.Send(SIGTERM);
        }
        EXPECT_TRUE(dealer.EndedWith(left.ending == LeftLock::ExitedWithItsWindow ? 1 : 0))
            << left.name << dealer.output.data();
        EXPECT_THAT(dealer.output.data(), Contains(left.deal ? "left 1 " : "left 0 1")) << left.name;
        EXPECT_EQ(locks(), QString(left.stillFailing ? "1/0" : "0/0")) << left.name;
        const QStringList lines = dealer.LogLines();
        EXPECT_THAT(lines.filter("交还"), ElementsAre(left.told)) << left.name << lines.join("\n").toStdString();
        if (left.ending == LeftLock::Signalled)
            EXPECT_EQ(lines.value(lines.size() - 1), "工作台已关闭") << left.name;
    }
}

} // namespace
