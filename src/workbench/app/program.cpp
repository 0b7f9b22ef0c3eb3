#include "workbench/app/program.h"

#include "platform/host/guard.h"
#include "workbench/app/dialog_prompts.h"
#include "workbench/app/end_without_window.h"
#include "workbench/app/file_log.h"
#include "workbench/app/main_window.h"
#include "workbench/app/options.h"
#include "workbench/app/signal_ending.h"
#include "workbench/database/draft_folder.h"
#include "workbench/host/appearance.h"
#include "workbench/host/installed_printers.h"
#include "workbench/host/workbench.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace workbench {
namespace {

constexpr int usageError = 2;

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void Complain(const QString& text)
{
    Print(stderr, "derivdesk: " + text + "\n");
}

/// An answer that was not written whole is no success.
[[noreturn]] void Unanswered()
{
    const int reason = errno;
    throw Error(Text("Cannot write to standard output: {}", std::strerror(reason)));
}

void Answer(const QString& text)
{
    if (std::fputs(text.toLocal8Bit().constData(), stdout) < 0)
        Unanswered();
}

/// Writes what is still in standard output's buffer.
void AnswerEnds()
{
    if (std::fflush(stdout) != 0)
        Unanswered();
}

class SystemClock : public Clock
{
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    qint64 Counter() const override
    {
        return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    }
};

/// The real clock and log, which outlive the application: the end of the process is written to the log too.
struct Surroundings
{
    explicit Surroundings(const Options& options) : log(options.databasePath + ".log", clock) {}

    SystemClock clock;
    FileLog log;
};

/// The workbench on the real clock, log, printers and dialogs.
class LiveHost
{
public:
    /// Raises when the desk cannot be opened, or made, with an error that names it.
    LiveHost(const Options& options, Clock& clock, Log& log)
    try : clock(clock), bench({.executablePath = QCoreApplication::applicationFilePath(),
                               .libraryFolder = DefaultLibraryFolder(),
                               .clock = &clock,
                               .log = &log,
                               .printers = &printers,
                               .prompts = &prompts},
                              CreatedWhenAbsent(options.databasePath), options.operatorNo) {
    } catch (const DatabaseError& error) {
        throw Error(NamingTheDesk(options.databasePath, ErrorText(error)));
    }

    Workbench& Bench() { return bench; }

private:
    /// SQLite's own reasons name no file; the workbench's own name it once.
    static QString NamingTheDesk(const QString& path, const QString& reason)
    {
        return Names(reason, path) ? reason
                                   : Text("Cannot open the desk {}: {}", QFileInfo(path).absoluteFilePath(), reason);
    }

    static bool Names(const QString& reason, const QString& path)
    {
        return reason.contains(path) || reason.contains(QFileInfo(path).absoluteFilePath());
    }

    QString CreatedWhenAbsent(const QString& path) const
    {
        const QFileInfo file(path);
        if (file.exists()) {
            // A first start that was killed while another one made the desk left its draft behind.
            RemoveAbandonedDrafts(file.absolutePath());
            return path;
        }
        try {
            if (!QDir().mkpath(file.absolutePath()))
                throw Error(Text("Cannot make the folder {}.", file.absolutePath()));
            Database::Create(path, Database::Contents::Demo, [this] { return clock.Now(); });
        } catch (const std::exception& error) {
            // Not a DatabaseError, which the constructor would take for a desk that would not open.
            const QString reason = ErrorText(error);
            throw Error(Names(reason, path) ? "No desk was made: " + reason
                                            : Text("No desk was made at {}: {}", file.absoluteFilePath(), reason));
        }
        return path;
    }

    const Clock& clock;
    InstalledPrinters printers;
    DialogPrompts prompts;
    Workbench bench;
};

bool IsQuery(const QString& sql)
{
    return sql.contains(
        QRegularExpression(R"(^([\s(]|--.*\n|/\*[\s\S]*?\*/)*+select\b)", QRegularExpression::CaseInsensitiveOption));
}

void PrintRows(const Rows& rows)
{
    for (int row = 0; row < rows.Count(); ++row) {
        QStringList cells;
        for (int column = 0; column < rows.ColumnCount(); ++column)
            cells << rows.At(row, column).AsString();
        Answer(cells.join(u'\t') + "\n");
    }
}

int RunSql(const Options& options, int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    Surroundings surroundings(options);
    LiveHost host(options, surroundings.clock, surroundings.log);
    Database& db = host.Bench().Db();
    if (IsQuery(*options.sql))
        PrintRows(db.Select(*options.sql));
    else
        Print(stderr, Text("Rows affected: {}\n", db.Execute(*options.sql)));
    AnswerEnds();
    return EXIT_SUCCESS;
}

/// Without a display Qt aborts, advising to reinstall the program.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    static QStringList warnings;
    if (type != QtFatalMsg) {
        warnings << text.trimmed();
        return;
    }
    Complain(Text("There is no display to open the workbench on ({}).\n"
                  "Start it from a desktop session, or use --sql, which needs none.",
                  warnings.value(0, text)));
    std::_Exit(EXIT_FAILURE);
}

int RunWindow(const Options& options, int argc, char** argv)
{
    Surroundings surroundings(options);
    int exitCode = EXIT_FAILURE;
    {
        const QtMessageHandler usualHandler = qInstallMessageHandler(ExplainMissingDisplay);
        const QApplication application(argc, argv);
        qInstallMessageHandler(usualHandler);
        SetUpAppearance();
        exitCode = RunWorkbench(options, surroundings.clock, surroundings.log);
    }
    WriteLateSignals(surroundings.log);
    return exitCode;
}

} // namespace

int RunWorkbench(const Options& options, Clock& clock, Log& log)
{
    std::optional<LiveHost> host;
    std::unique_ptr<MainWindow> window;
    try {
        host.emplace(options, clock, log);
        window = std::make_unique<MainWindow>(host->Bench());
    } catch (const std::exception& error) {
        // Started from a desktop menu, it has nobody to read its standard error.
        Complain(ErrorText(error));
        DialogPrompts().Show({.kind = Prompt::Kind::Stop, .text = ErrorText(error)});
        return EXIT_FAILURE;
    }
    const EndWithoutWindow lastResort(*window);
    const SignalEnding ending(*window);
    window->showMaximized();
    for (const QString& screen : options.screensToOpen)
        Guarded([&] { window->OpenScreen(screen); });
    const int exitCode = QApplication::exec();
    // The screens are deleted and the library unloads with the window, while a further signal only makes a log line,
    // up to the exit.
    window.reset();
    return exitCode;
}

int RunProgram(int argc, char** argv)
{
    // A write to a closed pipe (a terminal that went, a `| tee` that ended, Qt's warning that the display broke)
    // fails rather than ends the process, which then ends as it would have without the pipe: it gives back its locks.
    std::signal(SIGPIPE, SIG_IGN);

    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);

    Options options;
    try {
        options = ParseOptions(arguments);
    } catch (const std::exception& error) {
        Complain(ErrorText(error) + "\nSee derivdesk --help.");
        return usageError;
    }
    try {
        if (options.help) {
            Answer(Usage());
            AnswerEnds();
            return EXIT_SUCCESS;
        }
        // Qt gets the program's name only: it would take some values for options of its own.
        return options.sql ? RunSql(options, 1, argv) : RunWindow(options, 1, argv);
    } catch (const std::exception& error) {
        Complain(ErrorText(error));
        return EXIT_FAILURE;
    }
}

} // namespace workbench
