#pragma once

#include <QString>

#include <optional>

struct ComputerInfo
{
    QString ipAddress;
    QString macAddress;
    QString volumeSerialNo;
    QString computerName;
};

/// Who is logged in, and where.
class Session
{
public:
    virtual ~Session() = default;
    virtual int OperatorNo() = 0;
    virtual ComputerInfo Computer() = 0;
    virtual void WriteOperateLog(int type, const QString& title, const QString& text) = 0;
};

int vxGetOperatorNo();
ComputerInfo vxGetComputerInfo();

/// An entry in the audit trail of what operators did.
void WriteOperateLog(int type, const QString& title, const QString& text);

/// The entry for an operation that has already happened, whose outcome a failed write must neither undo nor hide:
/// the failure goes to the log file with the entry, and comes back as the words that tell the operator of it, to be
/// told beside the outcome. Nothing when the entry was written.
[[nodiscard]] std::optional<QString> TryWriteOperateLog(int type, const QString& title, const QString& text);

QString ExecutablePath();

/// Without a closing separator.
QString ExecutableFolder();

/// The ini file beside the executable that has its base name.
QString ExecutableIniPath();
