// A test starts itself again in further processes: a start that makes a database and is killed while it writes, a
// program that such a start runs meanwhile, and a workbench that is killed while it writes into its database.

#include "platform/base/text.h"
#include "support/this_test_again.h"
#include "workbench/database/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using workbench::Database;

constexpr auto roleVariable = "DERIVDESK_DRAFT_ROLE";
constexpr auto folderVariable = "DERIVDESK_DRAFT_FOLDER";
constexpr auto writing = "writing the draft";

QDateTime Now()
{
    return {QDate(2026, 3, 9), QTime(9, 30, 5)};
}

/// Everything in the folder, hidden entries and symbolic links too.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList Drafts(const QString& folder)
{
    return QDir(folder).entryList({".derivdesk-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

/// This very test in a further process, in the role given.
class FurtherProcess : public ThisTestAgain
{
public:
    explicit FurtherProcess(const QString& role, const QString& folder = {})
        : ThisTestAgain({{roleVariable, role}, {folderVariable, folder}})
    {
    }
};

/// Says what each of the process's descriptors is open on.
void ShowDescriptors()
{
    for (const QFileInfo& descriptor :
         QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        std::printf("descriptor %s: %s\n", qPrintable(descriptor.fileName()), qPrintable(descriptor.symLinkTarget()));
}

/// Makes a database in the folder and stops for good once its draft is being written, with the descriptors that a
/// program which it runs there is given.
void StoppedWriter(const QString& folder)
{
    Database::Create(QDir(folder).filePath("desk.db"), Database::Contents::Reference, []() -> QDateTime {
        FurtherProcess program("descriptors");
        std::printf("%s", program.Finished().data());
        std::printf("%s\n", writing);
        std::fflush(stdout);
        for (;;)
            pause();
    });
}

TEST(DraftFolders, AStartRemovesTheDraftOfAKilledStartButNotOfOneThatIsWriting)
{
    const QString role = qEnvironmentVariable(roleVariable);
    if (role == "descriptors")
        return ShowDescriptors();
    if (role == "writer")
        return StoppedWriter(qEnvironmentVariable(folderVariable));

    const QTemporaryDir folder;
    FurtherProcess writer("writer", folder.path());
    ASSERT_TRUE(writer.WaitFor(writing)) << writer.output.data();
    const QStringList drafts = Drafts(folder.path());
    ASSERT_EQ(drafts.size(), 1) << Entries(folder.path()).join(" ").toStdString();
    EXPECT_THAT(writer.output.data(), Not(HasSubstr(".derivdesk-"))) << "A program that it runs holds no draft";

    Database::Create(folder.filePath("other.db"), Database::Contents::Reference, Now);
    EXPECT_EQ(Entries(folder.path()), QStringList({drafts[0], "other.db"})) << "The draft that is written stays";

    writer.Kill();
    Database::Create(folder.filePath("desk.db"), Database::Contents::Reference, Now);
    EXPECT_EQ(Entries(folder.path()), QStringList({"desk.db", "other.db"}));
    EXPECT_EQ(Database(folder.filePath("desk.db"), Now).Select("select * from dual").Count(), 1);
}

void Write(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("contents");
}

constexpr auto written = "written into the desk";

/// Writes an instruction into a database and stops for good before it closes it.
void KilledWorkbench(const QString& path)
{
    Database::Create(path, Database::Contents::Reference, Now);
    Database database(path, Now);
    database.Execute("insert into tinstruction (l_date, l_daily_instruction_no, vc_summary)"
                     " values (20260309, 1, 'of the deleted desk')");
    std::printf("%s\n", written);
    std::fflush(stdout);
    for (;;)
        pause();
}

TEST(DraftFolders, ADeskMadeAfreshTakesInNothingThatADeletedOneLeft)
{
    if (qEnvironmentVariable(roleVariable) == "killed")
        return KilledWorkbench(QDir(qEnvironmentVariable(folderVariable)).filePath("desk.db"));

    const QTemporaryDir folder;
    const QString path = folder.filePath("desk.db");
    FurtherProcess workbench("killed", folder.path());
    ASSERT_TRUE(workbench.WaitFor(written)) << workbench.output.data();
    workbench.Kill();
    ASSERT_EQ(Entries(folder.path()), QStringList({"desk.db", "desk.db-shm", "desk.db-wal"}));
    Write(path + "-journal");
    ASSERT_TRUE(QFile::remove(path));

    Database::Create(path, Database::Contents::Reference, Now);
    EXPECT_EQ(Entries(folder.path()), QStringList{"desk.db"});
    EXPECT_EQ(Database(path, Now).Select("select count(*) from tinstruction").At(0, 0).AsInteger(), 0);
}

TEST(DraftFolders, OnlyFoldersNamedAsDraftsAreRemovedAndNoLinkIsFollowed)
{
    const QTemporaryDir folder, elsewhere;
    const QDir here(folder.path());
    const QString kept = elsewhere.filePath("kept.db");
    Write(kept);
    const auto makeFolder = [&](const QString& name, std::initializer_list<const char*> files) {
        ASSERT_TRUE(here.mkdir(name));
        for (const char* file : files)
            Write(here.filePath(name + "/" + file));
    };

    // Drafts of an older workbench have no lock file, nor has one whose start was killed before it made it.
    makeFolder(".derivdesk-Old123", {"new.db"});
    makeFolder(".derivdesk-Dead45", {"lock", "new.db", "new.db-wal"});
    QFile::link(kept, here.filePath(".derivdesk-Dead45/new.db-shm"));
    // A folder in a draft makes it none of ours.
    makeFolder(".derivdesk-Sub789", {"lock", "note.txt"});
    makeFolder(".derivdesk-Sub789/sub", {"keep.txt"});
    makeFolder(".derivdesk-Bare12", {});
    makeFolder(".derivdesk-Bare12/sub", {});
    makeFolder(".derivdesk-Trap90", {});
    QFile::link(kept, here.filePath(".derivdesk-Trap90/lock"));
    QFile::link(elsewhere.path(), here.filePath(".derivdesk-Link67"));
    Write(here.filePath(".derivdesk-Plain8"));
    for (const char* name : {".derivdesk-Short", ".derivdesk-Longer1", ".derivdesk-Da-sh1", "derivdesk-Abc123"})
        makeFolder(name, {"new.db"});

    Database::Create(here.filePath("desk.db"), Database::Contents::Reference, Now);
    EXPECT_EQ(Entries(here.path()),
              QStringList({".derivdesk-Bare12", ".derivdesk-Da-sh1", ".derivdesk-Link67", ".derivdesk-Longer1",
                           ".derivdesk-Plain8", ".derivdesk-Short", ".derivdesk-Sub789", ".derivdesk-Trap90",
                           "derivdesk-Abc123", "desk.db"}));
    EXPECT_EQ(Entries(here.filePath(".derivdesk-Sub789")), QStringList({"lock", "note.txt", "sub"}));
    EXPECT_EQ(Entries(here.filePath(".derivdesk-Sub789/sub")), QStringList{"keep.txt"});
    EXPECT_EQ(Entries(here.filePath(".derivdesk-Bare12")), QStringList{"sub"}) << "It is given no lock file";
    EXPECT_EQ(Entries(here.filePath(".derivdesk-Trap90")), QStringList{"lock"}) << "Its lock file is a link";
    EXPECT_EQ(Entries(elsewhere.path()), QStringList{"kept.db"});
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "contents");
}

} // namespace
