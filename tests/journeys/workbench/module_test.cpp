/*
 * Loads and unloads the derivdesk module under different settings, executable names and
 * neighbouring libraries, and observes its log lines, messages and effects on process-wide state.
 * Module() loads it and Unload() lets it go; what a test sets up applies to whichever of the two
 * comes next.
 */
#include "platform/base/dates.h"
#include "platform/base/ini_file.h"
#include "platform/host/frame.h"
#include "platform/host/host.h"
#include "platform/host/library.h"
#include "support/desk.h"

#include <dlfcn.h>

namespace {

class ModuleLoading : public DeskTest
{
protected:
    // The temporary folder's random name might contain "proc".
    ModuleLoading()
    {
        // With a bare executable name, the ini files beside it are sought in the current folder.
        QDir::setCurrent(desk.Path(""));
        CurrentHost().executablePath = "derivdesk";
    }
    // The current folder belongs to the whole process and is restored for the tests that follow.
    ~ModuleLoading() override { QDir::setCurrent(startFolder); }

    void SetLogLevel(const QString& file, int level)
    {
        IniFile(desk.Path(file)).WriteString("common", "LogLevel", ToText(level));
    }

    static bool IsLoaded()
    {
        // RTLD_NOLOAD finds a loaded library without loading it, but adds a reference, which has
        // to be released or the module would outlast Unload().
        void* handle = dlopen(QFile::encodeName(LibraryPath("derivdesk")), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

    // Initialised before the constructor's body changes the folder.
    const QString startFolder = QDir::currentPath();
};

TEST_F(ModuleLoading, LogsEnterAndLeaveOnceFromLevelThree)
{
    SetLogLevel("derivdesk.ini", 3);
    desk.Module();
    EXPECT_TRUE(IsLoaded());
    EXPECT_THAT(desk.log.Lines(), ElementsAre("VxSyncBar Enter"));

    desk.Unload();
    EXPECT_FALSE(IsLoaded());
    EXPECT_THAT(desk.log.Lines(), ElementsAre("VxSyncBar Enter", "VxSyncBar Leave"));
}

TEST_F(ModuleLoading, SetsTheFormatsAndGivesTheApplicationHandleBack)
{
    ProcessFormats() = {};
    ApplicationHandle() = 7;
    desk.Module();
    EXPECT_EQ(DateToStr(QDate(2026, 3, 9)) + " " + TimeToStr(QTime(9, 5)), "2026-03-09 09:05:00");

    // Changed while the module is loaded: unloading must bring back the 7 found on loading.
    ApplicationHandle() = 8;
    desk.Unload();
    EXPECT_EQ(std::exchange(ApplicationHandle(), 0), 7u);
}

TEST_F(ModuleLoading, NeedsTheLogLibraryOnlyWhenItHasSomethingToSay)
{
    SetLogLevel("derivdesk.ini", 2);
    desk.RemoveLibrary("ardenfell.dll");
    desk.Module();
    EXPECT_THAT(desk.Messages(), IsEmpty());

    // Raised after loading, so only leaving has something to log and misses the library.
    SetLogLevel("derivdesk.ini", 3);
    desk.Unload();
    EXPECT_THAT(desk.Messages(), ElementsAre("ardenfell.dll不存在"));
}

TEST_F(ModuleLoading, ReportsALogLibraryWithoutItsExport)
{
    SetLogLevel("derivdesk.ini", 3);
    // The file is there and loads, but lacks the function.
    desk.ReplaceLibrary("ardenfell.dll", "glimmet.dll");
    desk.Module();
    EXPECT_THAT(desk.Messages(), ElementsAre("vxwritelog函数不存在"));
}

TEST_F(ModuleLoading, ServerProcessesReadTheSharedIniFile)
{
    SetLogLevel("VxServerInfo.ini", 5);
    // Case and ".exe" do not matter, but "boldrick2" is another name; "CashProcessor" counts for
    // its "proc".
    const std::pair<const char*, bool> cases[] = {{"derivdesk", false},
                                                  {"Boldrick.exe", true},
                                                  {"boldrick", true},
                                                  {"boldrick2", false},
                                                  {"CashProcessor", true}};
    for (const auto& [executable, logs] : cases) {
        const qsizetype before = desk.log.Lines().size();
        CurrentHost().executablePath = executable;
        desk.Module();
        desk.Unload();
        // Enter and Leave make two lines.
        EXPECT_EQ(desk.log.Lines().size() - before, logs ? 2 : 0) << executable;
    }
}

} // namespace
