#include "platform/host/session.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/host.h"
#include "platform/host/log.h"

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
    try {
        WriteOperateLog(type, title, text);
        return std::nullopt;
    } catch (const std::exception& error) {
        const QString failure = "写入操作日志失败：" + ErrorText(error);
        vxWriteLog(Text("{}\r\n{}\r\n{}", failure, title, text));
        return failure;
    }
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
    return ExecutableFolder() + "/" + QFileInfo(ExecutablePath()).completeBaseName() + ".ini";
}
