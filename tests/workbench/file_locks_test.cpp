// The test starts itself again in another process, which writes to its file as a plain SQLite program would.

#include "platform/base/text.h"
#include "platform/data/connection.h"
#include "workbench/database/dialect/sqlite.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <exception>
#include <functional>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using testing::AnyOf;
using testing::HasSubstr;
using workbench::dialect::Sqlite;

const QString writerVariable = "DERIVDESK_LOCKED_DB";

/// Runs `work` while every descriptor that the process has left but `spare` is taken, under a limit low enough to
/// take them quickly, and gives what it raised. Nothing else runs meanwhile: a sanitizer needs descriptors to check a
/// type or to report.
std::exception_ptr WithDescriptorsTaken(int spare, const std::function<void()>& work)
{
    rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    rlimit lowered = limit;
    lowered.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024);
    setrlimit(RLIMIT_NOFILE, &lowered);
    std::vector<int> taken;
    for (int descriptor; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(descriptor);
    for (; spare > 0 && !taken.empty(); --spare) {
        close(taken.back());
        taken.pop_back();
    }
    std::exception_ptr raised;
    try {
        work();
    } catch (...) {
        raised = std::current_exception();
    }
    for (const int descriptor : taken)
        close(descriptor);
    setrlimit(RLIMIT_NOFILE, &limit);
    return raised;
}

std::string Message(const std::exception_ptr& raised)
{
    try {
        std::rethrow_exception(raised);
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

/// Whether another process adds a row to the file, with no patience for a lock.
testing::AssertionResult WritesFromAnotherProcess(const QString& path)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(writerVariable, path);
    QProcess writer;
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::MergedChannels);
    writer.start(QCoreApplication::applicationFilePath(),
                 {Text("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
    writer.waitForFinished(-1);
    if (writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << writer.readAll().data();
}

TEST(FileLocks, AReadWithNoDescriptorToSpareLeavesNoLockBehind)
{
    if (const QString path = qEnvironmentVariable(writerVariable.toLatin1()); !path.isEmpty()) {
        sqlite3* plain = nullptr;
        sqlite3_open_v2(QFile::encodeName(path), &plain, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sqlite3_exec(plain, "insert into t values (2)", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(plain);
        EXPECT_EQ(sqlite3_close(plain), SQLITE_OK);
        return;
    }

    // As more descriptors are spared, they run out at the file's lock and, in the write-ahead log's mode, at the log,
    // its index and the index's lock in turn.
    for (const char* mode : {"delete", "wal"}) {
        for (int spare = 0; spare <= 4; ++spare) {
            SCOPED_TRACE(Text("journal mode {}, {} descriptors to spare", mode, spare).toStdString());
            const QTemporaryDir folder;
            const QString path = folder.filePath("t.db");
            QFile(path).open(QIODevice::WriteOnly);
            Sqlite(path).Run(Text("pragma journal_mode = {}; create table t (x); insert into t values (1)", mode));
            {
                Sqlite reader(path), other(path);
                reader.Run("begin");
                qint64 count = 0;
                const std::exception_ptr refusal = WithDescriptorsTaken(
                    spare, [&] { count = reader.Select("select count(*) from t", {"n"}).At(0, 0).AsInteger(); });
                if (refusal)
                    EXPECT_THAT(Message(refusal), AnyOf(HasSubstr("I/O"), HasSubstr("unable to open")))
                        << "Refused for want of a descriptor, not waited for as a lock held elsewhere";
                const bool read = count == 1;
                EXPECT_TRUE(read || spare < 4) << "With descriptors enough, the read is done";
                EXPECT_FALSE(read && spare == 0) << "A lock that cannot lie on the file's one description is refused";
                other.Run("begin immediate; rollback");
                if (reader.InTransaction())
                    reader.Run("commit");

                EXPECT_TRUE(WritesFromAnotherProcess(path)) << "Both connections are idle";
                EXPECT_EQ(reader.Select("select count(*) from t", {"n"}).At(0, 0).AsInteger(), 2);
            }
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.db"})
                << "The last one leaves no log";
        }
    }
}

} // namespace
