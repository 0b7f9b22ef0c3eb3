/*
 * Finds the address and login of the two file servers. Each is looked up in an ini file first, and
 * a missing user name there sends the search to the table TADJUNCTLISTSET; the two sources are
 * never mixed. Passwords from an ini file pass through ConvertStoredPassword, which may also
 * rewrite the file, so reading the settings can have a side effect.
 */
#include "module/cashtransfer/channels/file_servers.h"

#include "platform/base/error.h"
#include "platform/base/ini_file.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/host/log.h"
#include "platform/host/secrets.h"
#include "platform/host/session.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace cashtransfer {
namespace {

constexpr int defaultPort = 111;

// The argument list begins with the program's own name, so a size of 1 means that no parameter was
// given. Only such a start may rewrite passwords in the ini files.
bool StartedWithoutParameters()
{
    return QCoreApplication::arguments().size() <= 1;
}

RSSH ServerOf(const Record& row)
{
    return {row.String("vc_ip"), row.Integer("l_port"), row.String("vc_user"), row.String("vc_passwd")};
}

QString PlatformIniPath()
{
    const bool isGenerationProcess = QFileInfo(ExecutablePath()).fileName().contains("资金划拨指令生成");
    return isGenerationProcess ? ExecutableFolder() + "/VxServerInfo.ini" : ExecutableIniPath();
}

} // namespace

QString ConvertStoredPassword(IniFile& ini, const QString& section, const QString& key, bool mayRewrite)
{
    const QString stored = ini.ReadString(section, key);
    // Length alone decides: a shorter value is taken as plain text, anything else is decrypted.
    if (stored.size() >= shortestEncryptedForm)
        return vxDecryptEx(stored);
    // Failing to store the encrypted form is only logged. The plain password is already at hand,
    // so a read-only ini file does not stop the transfer.
    try {
        if (mayRewrite)
            ini.WriteString(section, key, vxEncryptEx(stored));
    } catch (const std::exception& error) {
        vxWriteLog(0, Text("配置项{}未能加密保存：{}", key, ErrorText(error)));
    }
    return stored;
}

RSSH GetUploadFileSettings()
{
    const QString section = "UpLoadFile";
    IniFile ini(ExecutableFolder() + "/attachmentsetup.ini");
    const QString user = ini.ReadString(section, "UserName");
    // The descending order makes row 1 win over row 0 when both have a port above 0.
    if (user.isEmpty())
        return ServerOf(SelectFirst(" select t.* from TADJUNCTLISTSET t where t.l_serial_no in (0, 1) and t.l_port > 0"
                                    " order by t.l_serial_no desc"));
    return {ini.ReadString(section, "HostIp", "127.0.0.1"), ini.ReadInteger(section, "HostPort", defaultPort), user,
            ConvertStoredPassword(ini, section, "UserPwd", StartedWithoutParameters())};
}

PlatformFileServer GetTALVENWebSettings()
{
    const QString section = "TALVENWEB";
    IniFile ini(PlatformIniPath());
    const QString user = ini.ReadString(section, "UserName");
    if (user.isEmpty()) {
        const Record row = SelectFirst(" select t.* from TADJUNCTLISTSET t where t.l_serial_no = 3");
        return {ServerOf(row), row.String("vc_path")};
    }

    RSSH server{ini.ReadString(section, "IP"), ini.ReadInteger(section, "PORT", defaultPort), user,
                ConvertStoredPassword(ini, section, "PassWord", StartedWithoutParameters())};
    // The address may carry its own port, which then overrides PORT: "files:2222" becomes host
    // "files" and port 2222. The earlier port is passed along as the fallback for a text that is
    // no number. With no colon, or more than one, the address stays whole.
    if (const QStringList parts = server.host.split(u':'); parts.size() == 2) {
        server.host = parts[0];
        server.port = StrToIntNE(parts[1], server.port);
    }
    return {server, ini.ReadString(section, "Directory")};
}

} // namespace cashtransfer
