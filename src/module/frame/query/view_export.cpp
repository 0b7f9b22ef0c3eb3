/*
 * Exports a data view, either through the view's own dialog or straight into the day's folder. The
 * second way creates the folder, exports and then writes a log entry.
 */
#include "module/frame/query/view_export.h"

#include "module/frame/query/base_view_data.h"
#include "platform/base/text.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"

#include <QDir>

namespace {

constexpr int exportFolderParameter = 40705;
constexpr int exportLogType = 9;

} // namespace

QString ExportFolder()
{
    const QString date = ToText(vxGetInitDate());
    QString folder = GetSysParameter(exportFolderParameter, "-1");
    // An unset parameter comes back as "-1" and is treated like an empty one.
    if (folder == "-1" || folder.isEmpty())
        return Text("{}/导出文件/{}/", ExecutableFolder(), date);
    // Lower case comes first, so that the placeholder is found however it is written: on 20240315,
    // "D:\Out\#DATE#" becomes "d:/out/20240315" and then gets its closing "/".
    folder = folder.toLower().replace("#date#", date).replace(u'\\', u'/');
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void ExportView(TfmBaseViewData& view)
{
    if (view.ShowExportDlg) {
        view.Export({});
        return;
    }
    const QString folder = ExportFolder();
    // Missing parent folders are created too, and a folder that already exists is no failure.
    if (!QDir().mkpath(folder))
        return AppMsgStop(Text("创建目录{} 失败", folder));
    if (view.Export(folder) != 1)
        return;
    // The files are written by now, so the entry's failure is told as a warning, not as a failed export.
    const auto logFailure = TryWriteOperateLog(
        exportLogType, view.ExportFileName + "导出",
        Text("{}导出了{},查询条件:,导出时间:{},数据量:{}", vxGetOperatorNo(), view.ExportFileName,
             vxGetSysDateTime().toString("yyyy-MM-dd HH:mm:ss"), view.DataSet() ? view.DataSet()->RecordCount() : 0));
    if (logFailure)
        AppMsgWarn(*logFailure);
}
