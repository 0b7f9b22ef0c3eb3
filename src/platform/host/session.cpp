/*
 * Thin free functions over the current host: operator, computer and audit log come from its
 * session, while the folder and ini paths are derived from its executable path on each call.
 */
#include "platform/host/session.h"

#include "platform/host/guard.h"
#include "platform/host/host.h"

#include <QFileInfo>

int vxGetOperatorNo()
{
    return CurrentHost().session->OperatorNo();
}

ComputerInfo vxGetComputerInfo()
{
    return CurrentHost().session->Computer();
}

void WriteOperateLog(int type, const QString& title, const QString& text)
{
    CurrentHost().session->WriteOperateLog(type, title, text);
}

std::optional<QString> TryWriteOperateLog(int type, const QString& title, const QString& text)
{
    return TryAfterOutcome("写入操作日志失败", title + "\r\n" + text, [&] { WriteOperateLog(type, title, text); });
}

QString ExecutablePath()
{
    return CurrentHost().executablePath;
}

QString ExecutableFolder()
{
    return QFileInfo(ExecutablePath()).absolutePath();
}

QString ExecutableIniPath()
{
    // completeBaseName drops just the last suffix, so /app/trade.v2.exe gives /app/trade.v2.ini.
    return ExecutableFolder() + "/" + QFileInfo(ExecutablePath()).completeBaseName() + ".ini";
}
