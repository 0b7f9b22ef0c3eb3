#include "support/desk.h"
#include "workbench/app/file_log.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray ContentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Runs the real executable, with no display.
class CommandLine : public testing::Test
{
protected:
    struct Outcome
    {
        int code;
        QString output;
        QString errors;
    };

    /// Where its standard output goes.
    enum class Output { Read, FullDevice, PipeWithoutReader };

    Outcome Run(const QStringList& arguments, Output output = Output::Read) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            environment.remove(name);
        environment.insert("XDG_DATA_HOME", folder.path());

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([output] {
            int ends[2] = {-1, -1};
            if (output == Output::FullDevice)
                dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
            else if (output == Output::PipeWithoutReader && pipe(ends) == 0 && close(ends[0]) == 0)
                dup2(ends[1], STDOUT_FILENO);
        });
        process.start(QCoreApplication::applicationDirPath() + "/derivdesk", arguments);
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QStringList Files() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
};

TEST_F(CommandLine, MakesTheDemoDeskAndRunsStatementsOnIt)
{
    EXPECT_EQ(Run({"--sql", "update tsysparameter set vc_value = '产品' where l_serial_no = 60077"}).code, 0);
    EXPECT_TRUE(QFile::exists(folder.filePath("derivdesk/desk.db")));

    const Outcome query = Run({"--sql", R"( SELECT l_serial_no, null, vc_value, 600/1000 from tsysparameter
                                             where l_serial_no in (60077, 61020) order by 1)"});
    EXPECT_EQ(query.output, "60077\t\t产品\t0.6\n61020\t\t公司\t0.6\n");

    const Outcome failure = Run({"--sql", "select * from tnowhere"});
    EXPECT_EQ(failure.code, 1);
    EXPECT_THAT(failure.errors.toLower(), Contains("tnowhere"));

    const Outcome stranger = Run({"--operator", "77", "--sql", "select 1 from dual"});
    EXPECT_EQ(stranger.code, 1);
    EXPECT_THAT(stranger.errors, Contains("操作员77不存在"));
}

TEST_F(CommandLine, FailsWhenItsAnswerCannotBeWritten)
{
    ASSERT_EQ(Run({"--sql", "select 1 from dual"}).code, 0);
    const std::tuple<QStringList, Output, const char*> cases[] = {
        {{"--sql", "select vc_value from tsysparameter"}, Output::FullDevice, "No space left on device"},
        {{"--sql", "select vc_value from tsysparameter"}, Output::PipeWithoutReader, "Broken pipe"},
        {{"--help"}, Output::FullDevice, "No space left on device"},
    };
    for (const auto& [arguments, output, reason] : cases) {
        const Outcome outcome = Run(arguments, output);
        EXPECT_EQ(outcome.code, 1) << arguments.join(' ').toStdString() << " " << reason;
        EXPECT_THAT(outcome.errors, Contains(Text("Cannot write to standard output: {}", reason)));
    }
}

TEST_F(CommandLine, RemovesTheDraftThatAKilledStartLeftBesideTheDesk)
{
    ASSERT_EQ(Run({"--sql", "select 1 from dual"}).code, 0);
    const QString draft = folder.filePath("derivdesk/.derivdesk-Killed");
    ASSERT_TRUE(QDir().mkpath(draft));
    QFile(draft + "/new.db").open(QIODevice::WriteOnly);

    EXPECT_EQ(Run({"--sql", "select 1 from dual"}).code, 0);
    EXPECT_FALSE(QFileInfo::exists(draft));
}

TEST_F(CommandLine, ExplainsWhatIsWrongAndMakesNothing)
{
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{"--colour"}, 2, "Unknown option 'colour'"},
        {{"--db"}, 2, "Missing value after '--db'"},
        {{"--db", ""}, 2, "--db is empty"},
        {{"desk.db"}, 2, "Unexpected argument 'desk.db'"},
        {{"--operator", "me"}, 2, "not 'me'"},
        {{"--open", "LibraryProc"}, 2, "The screens are DoCDBTrade"},
        {{"--sql", "a", "--sql", "b"}, 2, "more than once"},
        {{"--sql", "a", "--open", "DoCDBTrade"}, 2, "cannot go with --open"},
        {{}, 1, "There is no display"},
        {{"--help"}, 0, "--operator N"},
    };
    for (const auto& [arguments, code, text] : cases) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.code, code) << text;
        EXPECT_THAT(code == 0 ? outcome.output : outcome.errors, Contains(text));
    }
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(CommandLine, LeavesAForeignFileUntouched)
{
    QFile letter(folder.filePath("letter.txt"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("Dear dealer");
    letter.close();

    const Outcome outcome = Run({"--db", letter.fileName(), "--sql", "delete tfundinfo"});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_THAT(outcome.errors, Contains("letter.txt"));
    EXPECT_EQ(ContentsOf(letter.fileName()), "Dear dealer");
    EXPECT_THAT(Files(), ElementsAre("letter.txt"));
}

TEST(FileLog, AppendsAndSetsAFullFileAside)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("desk.log");
    const ScriptedClock clock;
    workbench::FileLog log(path, clock, 50);
    for (const char* text : {"一", "二", "三"})
        log.Write(5, text);

    EXPECT_EQ(ContentsOf(path + ".old"), "2026-03-11 10:00:00.000 [5] 一\n2026-03-11 10:00:00.000 [5] 二\n");
    EXPECT_EQ(ContentsOf(path), "2026-03-11 10:00:00.000 [5] 三\n");
    EXPECT_FALSE(QFile::permissions(path) & QFile::ReadOther);
}

/// No file grows past this many bytes meanwhile, as though the disk were full: a write is cut at the limit, and the
/// next one fails. Only the process is affected.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : usualSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limited = {bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualSignal);
    }
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit usual = {};
    void (*usualSignal)(int);
};

/// What the process writes on standard error meanwhile. Into a pipe, which no file size limit cuts.
class StandardErrorCaught
{
public:
    StandardErrorCaught() : usual(dup(STDERR_FILENO))
    {
        pipe2(ends, O_NONBLOCK);
        dup2(ends[1], STDERR_FILENO);
    }
    ~StandardErrorCaught() { Said(); }
    Q_DISABLE_COPY_MOVE(StandardErrorCaught)

    QString Said()
    {
        if (usual >= 0) {
            dup2(usual, STDERR_FILENO);
            close(std::exchange(usual, -1));
            close(ends[1]);
            char piece[4096];
            for (ssize_t size = 0; (size = read(ends[0], piece, sizeof piece)) > 0;)
                said.append(piece, size);
            close(ends[0]);
        }
        return QString::fromLocal8Bit(said);
    }

private:
    int usual;
    int ends[2] = {-1, -1};
    QByteArray said;
};

TEST(FileLog, LeavesNoPieceOfALineThatDidNotFitAndSaysSoOnce)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("desk.log");
    const ScriptedClock clock;
    workbench::FileLog log(path, clock);
    const auto lines = [&] { return QString::fromUtf8(ContentsOf(path)).split(u'\n', Qt::SkipEmptyParts); };
    StandardErrorCaught errors;

    log.Write(5, "一");
    {
        const FileSizeLimit full(ContentsOf(path).size() + 10);
        log.Write(5, QString(200, u'长'));
        log.Write(5, "长");
    }
    EXPECT_THAT(lines(), ElementsAre("2026-03-11 10:00:00.000 [5] 一"));
    log.Write(5, "二");
    {
        const FileSizeLimit full(0);
        log.Write(5, "三");
    }
    log.Write(5, "四");

    const QStringList said = errors.Said().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_THAT(said, ElementsAre(Contains(path), Contains(path))) << said.join(u'\n').toStdString();
    EXPECT_THAT(said.value(0), Contains("File too large"));
    EXPECT_THAT(lines(), ElementsAre(Contains("] 一"), Contains("] 二"), Contains("] 四")));
}

} // namespace
