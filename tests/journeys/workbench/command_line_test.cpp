/*
 * Runs the built derivdesk executable in child processes and judges it by exit code, standard
 * output, standard error and the files it leaves. A temporary folder stands in for the user's data
 * folder, so runs within one test share the desk that the first of them made. The remaining tests
 * call RunWorkbench and FileLog inside the test process, where dialogs can be scripted and threads
 * started. Failures are brought about through the system itself: /dev/full, a pipe without a
 * reader, and a file size limit. In the test process the limit and the redirected standard error
 * last for a scope and are then put back.
 */
#include "support/desk.h"
#include "support/dialog_scripts.h"
#include "workbench/app/file_log.h"
#include "workbench/app/options.h"
#include "workbench/app/program.h"

#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened reads as empty, so a missing log or letter shows up as a failed
// comparison with the expected text.
QByteArray ContentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// No file grows past this many bytes, as though the disk were full: a write is cut at the limit, and the next one
/// fails. Only the process is affected.
void LimitFileSizes(rlim_t bytes)
{
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, "File too
    // large". An ignored signal stays ignored across exec, so this also holds for a program
    // started after the call.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard limit stays as it was, so that an ordinary process may
    // raise the soft one again, as ~FileSizeLimit does.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// LimitFileSizes, meanwhile.
class FileSizeLimit
{
public:
    // The usual action has to be saved here, before LimitFileSizes ignores the signal a second
    // time without keeping what it replaced.
    explicit FileSizeLimit(rlim_t bytes) : usualSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        // Read before the limit is lowered, or the destructor would put back the lowered one.
        getrlimit(RLIMIT_FSIZE, &usual);
        LimitFileSizes(bytes);
    }
    ~FileSizeLimit()
    {
        // The limit goes first: with the signal's usual action back and the limit still in force,
        // a write on another thread could end the process.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualSignal);
    }
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    void (*usualSignal)(int);
    rlimit usual = {};
};

/// What the process writes on standard error meanwhile. Into a pipe, which no file size limit cuts.
class StandardErrorCaught
{
public:
    StandardErrorCaught() : usual(dup(STDERR_FILENO))
    {
        // Non-blocking at both ends: reading the emptied pipe cannot hang, and a writer that fills
        // it gets an error instead of waiting for a reader, which comes only in Said().
        pipe2(ends, O_NONBLOCK);
        dup2(ends[1], STDERR_FILENO);
    }
    ~StandardErrorCaught() { Said(); }
    Q_DISABLE_COPY_MOVE(StandardErrorCaught)

    QString Said()
    {
        // The first call gives standard error back and drains the pipe. Later calls, the
        // destructor's among them, find `usual` at -1 and return the same text again.
        if (usual >= 0) {
            // This replaces one writing end of the pipe and the close below removes the other.
            // With no writer left, the read loop meets the end of the data.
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

/// 100,000 random bytes, always the same.
void WriteNoise(const QString& path)
{
    // 25,000 numbers of 4 bytes each make the 100,000 bytes.
    QList<quint32> noise(25'000);
    QRandomGenerator(36).fillRange(noise.data(), noise.size());
    QFile file(path);
    // A failed ASSERT leaves only this function, which must therefore return void; the calling
    // test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(noise.constData()), noise.size() * qsizetype(sizeof(quint32)));
}

// For the child process only. /dev/full opens like any file, but writes to it fail with ENOSPC. It
// takes the place of the pipe to QProcess, so Outcome::output stays empty.
void OutputToFullDevice()
{
    dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
}

// With the reading end closed before the program starts, a write raises SIGPIPE and, if the
// process survives that, fails with EPIPE. Run() expects a normal exit, so the program has to
// outlive the signal.
void OutputToPipeWithoutReader()
{
    int ends[2] = {-1, -1};
    if (pipe(ends) == 0 && close(ends[0]) == 0)
        dup2(ends[1], STDOUT_FILENO);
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

    /// `inChild` runs in its process before it starts.
    Outcome Run(const QStringList& arguments, const std::function<void()>& inChild = {}) const
    {
        // QT_QPA_PLATFORM goes as well: a platform such as offscreen would let the program start
        // without a display, and the case that expects "There is no display" would fail.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            environment.remove(name);
        // Without --db the desk lies below this folder, at derivdesk/desk.db, so the tests leave
        // the user's own desk alone.
        environment.insert("XDG_DATA_HOME", folder.path());

        QProcess process;
        process.setProcessEnvironment(environment);
        // Has to be set before start(). QProcess calls it in the child after connecting the
        // standard channels and before exec, so `inChild` can replace those channels and the test
        // process keeps its own.
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(QCoreApplication::applicationDirPath() + "/derivdesk", arguments);
        // False after two minutes, and also when the program could not be started. The test goes
        // on either way and returns what there is.
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // Names that begin with a dot are not listed, as QDir::Hidden is not asked for.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
};

TEST_F(CommandLine, MakesTheDemoDeskAndRunsStatementsOnIt)
{
    EXPECT_EQ(Run({"--sql", "update tsysparameter set vc_value = '产品' where l_serial_no = 60077"}).code, 0);
    EXPECT_TRUE(QFile::exists(folder.filePath("derivdesk/desk.db")));

    // The answer is read by a new process, so the update must have been saved. Columns are
    // separated by a tab and null is empty, hence two tabs in a row; 600/1000 gives 0.6 and not
    // the 0 of an integer division.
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
    // Makes the desk beforehand, so that in the cases below nothing but writing the answer is left
    // to fail.
    ASSERT_EQ(Run({"--sql", "select 1 from dual"}).code, 0);
    const std::tuple<QStringList, void (*)(), const char*> cases[] = {
        {{"--sql", "select vc_value from tsysparameter"}, OutputToFullDevice, "No space left on device"},
        {{"--sql", "select vc_value from tsysparameter"}, OutputToPipeWithoutReader, "Broken pipe"},
        {{"--help"}, OutputToFullDevice, "No space left on device"},
    };
    for (const auto& [arguments, output, reason] : cases) {
        const Outcome outcome = Run(arguments, output);
        EXPECT_EQ(outcome.code, 1) << arguments.join(' ').toStdString() << " " << reason;
        EXPECT_THAT(outcome.errors, Contains(Text("Cannot write to standard output: {}", reason)));
    }
}

/// A desk that cannot be had is named: at a start from a desktop menu, the dealer may not know where it lies.
TEST_F(CommandLine, NamesTheDeskThatItCannotOpenOrMake)
{
    const QString made = folder.filePath("made.db");
    ASSERT_EQ(Run({"--db", made, "--sql", "select 1 from dual"}).code, 0);
    WriteNoise(folder.filePath("random.db"));
    QFile cut(folder.filePath("cut.db"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The first half of a good desk: it begins as a desk should and ends too early, unlike the
    // noise, which is wrong from its first byte.
    cut.write(ContentsOf(made).first(QFileInfo(made).size() / 2));
    cut.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.db"));
    // A link to a file that does not exist: the name is taken, yet there is nothing to open behind
    // it.
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere.db"), folder.filePath("link.db")));

    for (const char* name : {"random.db", "cut.db", "folder.db", "link.db"}) {
        const Outcome outcome = Run({"--db", folder.filePath(name), "--sql", "select 1 from dual"});
        EXPECT_EQ(outcome.code, 1) << name;
        // Exactly once: the message must neither omit the path nor repeat it.
        EXPECT_EQ(outcome.errors.count(folder.filePath(name)), 1) << name << ": " << outcome.errors.toStdString();
    }

    // A first start on a disk that is full.
    const Outcome full =
        Run({"--db", folder.filePath("new/desk.db"), "--sql", "select 1 from dual"}, [] { LimitFileSizes(100'000); });
    EXPECT_EQ(full.code, 1);
    EXPECT_THAT(full.errors, Contains(Text("No desk was made at {}: ", folder.filePath("new/desk.db"))));
    // No desk that was only partly written may remain. A folder that does not exist lists as empty
    // too, so it does not matter whether "new" was made.
    EXPECT_THAT(QDir(folder.filePath("new")).entryList({"*.db"}), IsEmpty());
}

/// Started from a desktop menu, nobody reads its standard error.
TEST(RefusedStart, ShowsWhyInABoxAsWell)
{
    const QTemporaryDir folder;
    ScriptedClock clock;
    workbench::FileLog log(folder.filePath("desk.log"), clock);
    WriteNoise(folder.filePath("random.db"));

    for (const auto& [name, diskFull] : {std::pair{"random.db", false}, std::pair{"new/desk.db", true}}) {
        const QString path = folder.filePath(name);
        DialogScripts boxes;
        QString shown;
        // The script only notes the text. If no message box appears, `shown` stays empty and the
        // check for the path fails.
        boxes.Add([&](QDialog& box) {
            if (const auto* message = qobject_cast<QMessageBox*>(&box))
                shown = message->text();
        });
        // Caught before the start, so that what is said during it ends up in the pipe. The size
        // limit is optional because only the second case needs a full disk.
        StandardErrorCaught errors;
        std::optional<FileSizeLimit> full;
        if (diskFull)
            full.emplace(100'000);

        EXPECT_EQ(workbench::RunWorkbench({.databasePath = path}, clock, log), 1) << name;
        // Lifted before the checks, so that it covers the start alone and not what the test itself
        // may write.
        full.reset();
        EXPECT_THAT(shown, Contains(path)) << name;
        EXPECT_THAT(shown, Contains(diskFull ? "No desk was made" : "not a derivdesk database")) << name;
        EXPECT_THAT(errors.Said(), Contains(shown)) << name;
    }
}

TEST_F(CommandLine, RemovesTheDraftThatAKilledStartLeftBesideTheDesk)
{
    ASSERT_EQ(Run({"--sql", "select 1 from dual"}).code, 0);
    const QString draft = folder.filePath("derivdesk/.derivdesk-Killed");
    ASSERT_TRUE(QDir().mkpath(draft));
    // The temporary QFile closes at the end of the statement and leaves an empty file. The draft
    // is thus a folder with something in it, which a plain rmdir would not remove.
    QFile(draft + "/new.db").open(QIODevice::WriteOnly);

    EXPECT_EQ(Run({"--sql", "select 1 from dual"}).code, 0);
    EXPECT_FALSE(QFileInfo::exists(draft));
}

TEST_F(CommandLine, ExplainsWhatIsWrongAndMakesNothing)
{
    // Arguments, exit code, and a piece of the expected text. A command line that makes no sense
    // gives 2, a sound one that cannot be carried out gives 1, and help gives 0.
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
        // Help is an answer and goes to standard output; complaints go to standard error.
        EXPECT_THAT(code == 0 ? outcome.output : outcome.errors, Contains(text));
    }
    // Checked after all the runs, so a desk made by any one of them would show.
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(CommandLine, LeavesAForeignFileUntouched)
{
    QFile letter(folder.filePath("letter.txt"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("Dear dealer");
    // Closing writes out the buffered text, so the program finds the whole letter.
    letter.close();

    const Outcome outcome = Run({"--db", letter.fileName(), "--sql", "delete tfundinfo"});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_THAT(outcome.errors, Contains("letter.txt"));
    EXPECT_EQ(ContentsOf(letter.fileName()), "Dear dealer");
    // Nothing may be left beside the letter either.
    EXPECT_THAT(Files(), ElementsAre("letter.txt"));
}

TEST(FileLog, AppendsAndSetsAFullFileAside)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("desk.log");
    const ScriptedClock clock;
    // Each line takes 32 bytes. After the first the file has 32, below 50, so the second still
    // goes in and makes it 64. Now it is past the size: these two lines are set aside and the
    // third begins a new file. The size is a threshold, not a cap.
    workbench::FileLog log(path, clock, 50);
    for (const char* text : {"一", "二", "三"})
        log.Write(5, text);

    EXPECT_EQ(ContentsOf(path + ".old"), "2026-03-11 10:00:00.000 [5] 一\n2026-03-11 10:00:00.000 [5] 二\n");
    EXPECT_EQ(ContentsOf(path), "2026-03-11 10:00:00.000 [5] 三\n");
    EXPECT_FALSE(QFile::permissions(path) & QFile::ReadOther);
}

/// Workbenches that share the log, each through its own file, at the moment when it grows past its size: the file is
/// set aside once, and no line of any of them is lost.
TEST(FileLog, ManyWritersSetTheFileAsideOnceAndLoseNoLine)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("desk.log");
    const ScriptedClock clock;
    // 1,600 lines of 33 to 35 bytes, 55,120 bytes together: more than one file of 40,000 takes,
    // and less than two.
    constexpr int writers = 8;
    constexpr int linesEach = 200;
    // About 36 bytes a line: set aside once, after some 1,100 lines, and the rest stays well below the size again.
    constexpr qint64 size = 40'000;

    std::vector<std::thread> threads;
    for (int writer = 0; writer < writers; ++writer) {
        // `writer` is copied because the loop changes it. The rest is taken by reference and
        // outlives the threads, which are joined below.
        threads.emplace_back([&, writer] {
            workbench::FileLog log(path, clock, size);
            for (int line = 0; line < linesEach; ++line)
                log.Write(5, Text("w{}-{}", writer, line));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const QStringList lines =
        QString::fromUtf8(ContentsOf(path + ".old") + ContentsOf(path)).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), writers * linesEach);
    // Counted without repeats as well: a line written twice could otherwise make up for a lost
    // one.
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), writers * linesEach);
    EXPECT_GT(ContentsOf(path + ".old").size(), size);
}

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
        // The file has 32 bytes, so 10 more fit. The long line needs 629: the system takes its
        // first 10 bytes and refuses the rest, and the log has to remove that piece. The short
        // line needs 32 and does not fit either, but must not be reported again.
        const FileSizeLimit full(ContentsOf(path).size() + 10);
        log.Write(5, QString(200, u'长'));
        log.Write(5, "长");
    }
    EXPECT_THAT(lines(), ElementsAre("2026-03-11 10:00:00.000 [5] 一"));
    // A line that succeeds ends the silence, so the next failure is reported anew.
    log.Write(5, "二");
    {
        const FileSizeLimit full(0);
        log.Write(5, "三");
    }
    log.Write(5, "四");

    // One message for the two lines lost under the first limit, one for the line lost under the
    // second.
    const QStringList said = errors.Said().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_THAT(said, ElementsAre(Contains(path), Contains(path))) << said.join(u'\n').toStdString();
    EXPECT_THAT(said.value(0), Contains("File too large"));
    EXPECT_THAT(lines(), ElementsAre(Contains("] 一"), Contains("] 二"), Contains("] 四")));
}

} // namespace
