#include "module/cashtransfer/channels/attachments.h"
#include "module/cashtransfer/channels/talven2_info.h"
#include "module/cashtransfer/channels/talven2_log.h"
#include "module/cashtransfer/codes.h"
#include "module/cashtransfer/paths.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/clock.h"

#include <QTemporaryDir>

namespace cashtransfer {
namespace {

constexpr const char* uploadFailed = "指令附件上传服务器出错：";

/// The path that the work gives; empty, and logged, when it fails.
QString Attempt(const char* failure, const std::function<QString()>& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        WriteTALVEN2Log(0, failure + ErrorText(error));
        return {};
    }
}

void UploadBill(TCmdTALVEN2Info& info, const QString& file)
{
    const QString name = FileNameOf(file);
    info.BillPath = UploadAttachment(file, name);
    info.billNames = name;
}

void UploadInterbankBill(TCmdTALVEN2Info& info)
{
    const QString sql =
        "select a.vc_path from tinterfacepath a where a.c_interface_type = '8' and a.c_interface_subtype = 'e' ";
    WriteTALVEN2Log(0, "获取银行间文件路径：" + sql);
    const Record setting = SelectFirst(sql);
    if (!setting)
        throw Error("银行间文件路径获取为空");
    WriteTALVEN2Log(0, "银行间文件路径：sBillPath = " + setting.String("vc_path"));
    if (!StaysInFolder(info.BillPath))
        throw Error(LeavesFolderText(info.BillPath));
    UploadBill(info, FolderOf(setting.String("vc_path")) + info.BillPath);
}

/// The file's path on the platform's server; empty when it did not get there.
QString CopyBetweenServers(const QString& folder, const QString& name)
{
    const QTemporaryDir privateFolder;
    const QString file = Attempt("指令附件下载出错：", [&] {
        if (!privateFolder.isValid())
            throw Error(privateFolder.errorString());
        return DownloadAttachment(folder, name, privateFolder.path());
    });
    return file.isEmpty() ? QString() : Attempt(uploadFailed, [&] { return UploadAttachment(file, name); });
}

/// The files that were attached to the settlement lie on the attachment server.
void CopyListedAttachments(TCmdTALVEN2Info& info)
{
    info.BillPath.clear();
    const bool inEighthGroup = IsOneOf(ToText(info.businFlagNo), {"73432", "73433", "72558", "72559"});
    const QString sql =
        Sql("select s_svr_path, s_file_name || s_file_ext adjunctlist from tadjunctlist t where t.s_group_id = {}",
            Join("_", inEighthGroup ? 8 : 7, vxGetStrDate(), info.SerialNo));
    WriteTALVEN2Log(0, "SQL：" + sql);

    QStringList paths, names;
    for (const Record& attachment : SelectAll(sql)) {
        const QString name = attachment.String("adjunctlist");
        if (!StaysInFolder(name) || name.contains(u'|')) {
            WriteTALVEN2Log(0, LeavesFolderText(name));
            continue;
        }
        paths << CopyBetweenServers(attachment.String("s_svr_path"), name);
        names << name;
    }
    info.BillPath = paths.join(u'|');
    info.billNames = names.join(u'|');
}

} // namespace

void UploadAttachments(TCmdTALVEN2Info& info)
{
    try {
        if (info.Market == market::Interbank)
            UploadInterbankBill(info);
        else if (info.businClass == businclass::OtherOffExchange)
            CopyListedAttachments(info);
        else
            UploadBill(info, info.BillPath);
    } catch (const std::exception& error) {
        WriteTALVEN2Log(0, uploadFailed + ErrorText(error));
        // The platform could not fetch a path of this machine, and has no business knowing it.
        info.BillPath.clear();
        info.billNames.clear();
    }
}

} // namespace cashtransfer
