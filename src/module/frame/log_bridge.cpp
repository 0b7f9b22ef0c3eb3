#include "module/frame/log_bridge.h"

#include "platform/base/error.h"
#include "platform/base/ini_file.h"
#include "platform/host/library.h"
#include "platform/host/session.h"

#include <QFileInfo>

namespace {

using LogWriter = void(const char* text, const char* category, int flags);

QString iniFileName;
LogWriter* logWriter = nullptr;

bool UsesServerIni()
{
    const QString path = ExecutablePath().toUpper();
    // Executables need not have an extension.
    const bool mainTradingExecutable = path.contains("BOLDRICK.EXE") || QFileInfo(path).fileName() == "BOLDRICK";
    return mainTradingExecutable || path.contains("PROC");
}

void CallWriteLog(const QString& text)
{
    if (!logWriter) {
        const std::optional<Library> library = Library::Load("ardenfell.dll");
        if (!library)
            throw Error("ardenfell.dll不存在");
        logWriter = library->Find<LogWriter>("vxwritelog");
        if (!logWriter)
            throw Error("vxwritelog函数不存在");
    }
    logWriter(text.toUtf8().constData(), "", 0);
}

} // namespace

QString GetLogIniFileName()
{
    if (iniFileName.isEmpty())
        iniFileName = UsesServerIni() ? ExecutableFolder() + "/VxServerInfo.ini" : ExecutableIniPath();
    return iniFileName;
}

int GetLogLevel()
{
    return IniFile(GetLogIniFileName()).ReadInteger("common", "LogLevel");
}

void WriteLevelLog(int level, const QString& text)
{
    if (GetLogLevel() >= level)
        CallWriteLog(text);
}

void ResetLogBridge()
{
    iniFileName.clear();
    logWriter = nullptr;
}
