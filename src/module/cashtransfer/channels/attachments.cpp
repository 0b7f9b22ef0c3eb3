/*
 * Moves attachments between this machine and two file servers: instruction files come down, and
 * files for the platform go up. Each public function reads its server's settings afresh, raises on
 * the first empty one it requires, and then hands a single move to MoveFile. An upload first
 * passes SendableFile, which settles both whether the file may go and by which path. Failures
 * travel as exceptions, so a returned path means that the move reported success.
 */
#include "module/cashtransfer/channels/attachments.h"

#include "module/cashtransfer/channels/file_servers.h"
#include "module/cashtransfer/params.h"
#include "module/cashtransfer/paths.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/clock.h"
#include "platform/host/log.h"
#include "platform/host/own_files.h"
#include "platform/host/settings.h"

#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace cashtransfer {
namespace {

constexpr int downloadSeconds = 120;
constexpr int uploadSeconds = 60;

void Require(const QString& setting, const char* missing)
{
    if (setting.isEmpty())
        throw Error(missing);
}

void RequireLogin(const RSSH& server)
{
    Require(server.user, "连接服务端的用户名为空");
    Require(server.password, "连接服务端的密码为空");
}

// Both routes take the same three arguments, so a system parameter can choose between them at each
// move without the callers knowing. Any code but 0 becomes an exception carrying the route's own
// error text.
void MoveFile(const char* function, const RSSH& server, const FileMove& move)
{
    const auto route = GetSysParameterBool(param::HostMovesFiles) ? OpenProcSSHDownload : transfer_library::Call;
    if (const FileMoveResult result = route(function, server, move); result.code != 0)
        throw Error(result.error);
}

void FtpDownloadFile(const RSSH& server, const QString& remoteFile, const QString& localFolder, const QString& name)
{
    MoveFile(transfer_library::download, server, {remoteFile, localFolder, name, downloadSeconds});
}

void FtpUploadFile(const RSSH& server, const QString& localFile, const QString& remoteFolder, const QString& name)
{
    MoveFile(transfer_library::upload, server, {localFile, remoteFolder, name, uploadSeconds});
}

/// Their files look regular, but the kernel makes them up from the machine's state as they are read.
bool IsOnKernelFileSystem(const QString& path)
{
    static const QSet<QByteArray> kernels = {"proc",     "sysfs",       "debugfs", "tracefs",  "securityfs",
                                             "configfs", "cgroup",      "cgroup2", "efivarfs", "pstore",
                                             "bpf",      "binfmt_misc", "fusectl", "selinuxfs"};
    return kernels.contains(QStorageInfo(path).fileSystemType());
}

/// The path by which the file may leave this machine: with its links resolved, so that what goes is what was
/// checked. A path comes from a database row, so it may name anything here.
QString SendableFile(const QString& localFile)
{
    const QFileInfo file(LocalPath(localFile));
    if (!file.exists())
        throw Error("指令附件不存在");
    // From here on the resolved path is the one that counts: a link is judged by its target, and
    // that target is what gets returned. Checking the name as given would let a link to a key file
    // pass as an ordinary attachment.
    const QString path = file.canonicalFilePath();
    if (!QFileInfo(path).isFile() || IsOnKernelFileSystem(path))
        throw Error(Text("指令附件[{}]不是普通文件，不予上传", localFile));
    if (IsOwnFile(path))
        throw Error(Text("指令附件[{}]是本系统的密钥或配置文件，不予上传", localFile));
    return path;
}

} // namespace

QString DownloadAttachment(const QString& serverFolder, const QString& name, const QString& privateFolder)
{
    vxWriteLog(0, Text("sBillPath:{},sBillName:{}", serverFolder, name));
    const RSSH server = GetUploadFileSettings();
    Require(server.host, "连接服务端的IP为空");
    RequireLogin(server);

    // The local name is fixed, so two downloads into one folder would aim at the same path. That
    // is why the caller has to bring a folder of its own.
    const QString localName = "ToTALVEN2.0.tmp";
    vxWriteLog(5, "开始下载文件");
    FtpDownloadFile(server, serverFolder + "\\" + name, privateFolder, localName);
    vxWriteLog(5, "文件下载成功");
    return privateFolder + "/" + localName;
}

QString UploadAttachment(const QString& localFile, const QString& name)
{
    vxWriteLog(5, Text("sBillPath:{},sBillName:{}", localFile, name));
    // Comes before the settings are read, so a refused file ends the upload before any server is
    // looked up.
    const QString file = SendableFile(localFile);
    const auto [server, directory] = GetTALVENWebSettings();
    RequireLogin(server);
    Require(directory, "服务端存放文件的目录为空");

    vxWriteLog(5, Text("sIP = {},iHostPort{}", server.host, server.port));
    // The date and time of the upload become two folder levels under the configured directory,
    // which keeps equal names from different times apart. The same folder is used for the upload
    // and for the returned path.
    const QString folder = Join("/", directory, vxGetStrDate(), vxGetStrTime());
    vxWriteLog(5, "开始上传文件sDirectory=" + folder);
    FtpUploadFile(server, file, folder, name);
    vxWriteLog(5, "文件上传成功sBillName=" + name);
    return folder + "/" + name;
}

} // namespace cashtransfer
