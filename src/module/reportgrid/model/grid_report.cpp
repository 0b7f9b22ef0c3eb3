/*
 * Loads a report template into the grid and fills it with data. The template comes from the inner
 * image or from the named file, as ZTInnerFormat decides. Activation first reloads the template
 * and then fills it, so data never lands on an earlier filling. Naming another file switches the
 * report off and replaces the inner image.
 */
#include "module/reportgrid/model/grid_report.h"

#include "module/reportgrid/model/filling.h"
#include "module/reportgrid/model/report_image.h"
#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/prompts.h"

#include <QFile>
#include <QFileInfo>

namespace reportgrid {
namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInvalidGridOperation(Text("无法打开文件{}：{}", path, file.errorString()));
    return file.readAll();
}

} // namespace

void GridReport::LoadReportFromStream(QByteArrayView image)
{
    const Sheet& now = grid.sheet;
    // The image is read completely before Load is called, so an error in reading leaves the grid
    // untouched. The present frozen counts are handed to the reader.
    grid.Load(ReadReportImage(image, {now.Lines(Axis::Col).Fixed(), now.Lines(Axis::Row).Fixed()}));
}

void GridReport::LoadReportFromFile(const QString& path)
{
    const SuspendedUpdates suspended(grid);
    LoadReportFromStream(ReadFile(path));
}

void GridReport::SetZTActive(bool on)
{
    if (std::exchange(active, on) == on)
        return;
    try {
        // Runs when switching off too, which replaces the filled cells with the bare template.
        ReloadTemplate();
    } catch (const Error& error) {
        active = false;
        ShowPrompt({Prompt::Kind::Stop, error.Message(), "出错"});
    }
    // Outside the try block, so an error in filling reaches the caller and the report stays
    // active.
    if (active)
        Fill();
}

void GridReport::ReloadTemplate()
{
    if (grid.sheet.settings.ZTInnerFormat) {
        if (ZTRPTFileStream.isEmpty())
            throw EInvalidGridOperation("报表格式文件数据为空！");
        LoadReportFromStream(ZTRPTFileStream);
        return;
    }
    if (fileName.isEmpty())
        throw EInvalidGridOperation("请首先设置报表格式文件(ZTReportFileName)属性！");
    if (!QFile::exists(fileName))
        throw EInvalidGridOperation(Text("报表格式文件{}不存在！", fileName));
    LoadReportFromFile(fileName);
}

void GridReport::Fill()
{
    const SuspendedUpdates suspended(grid);
    // The handler gets copies to change, so ZTExtInitData itself keeps its text for the next
    // filling.
    QString data = ZTExtInitData;
    int row = 0;
    QString flag = itemMacro;
    grid.events.OnLoadExtendedData(data, row, flag);
    LoadExtendedData(grid.sheet, data, row, flag);
    if (dataSet)
        LoadDataSetData(grid, *dataSet);
}

void GridReport::SetZTDataSet(TVxDataSet* value)
{
    // Must come before the exchange: if the report was active, this removes the old data set's
    // rows from the grid.
    SetZTActive(false);
    dataSet = value;
}

void GridReport::SetZTReportFileName(const QString& name)
{
    if (name == fileName)
        return;
    fileName = name;
    active = false;
    // Emptied before reading, so a failure leaves no image of the previous file behind.
    ZTRPTFileStream.clear();
    if (name.isEmpty()) {
        LoadDefaultFormat();
        return;
    }
    Quietly([&] {
        const QByteArray image = ReadFile(fileName);
        LoadReportFromStream(image);
        // Stored only once the grid has accepted it.
        ZTRPTFileStream = image;
    });
}

void GridReport::LoadDefaultFormat()
{
    try {
        // The blank report takes the same path as a file, so the inner image holds exactly the
        // bytes that were loaded.
        const QByteArray image = WriteReportImage(BlankReport());
        LoadReportFromStream(image);
        ZTRPTFileStream = image;
    } catch (const std::exception& error) {
        throw EInvalidGridOperation("[105]" + ErrorText(error));
    }
}

void GridReport::SetZTBookMark(int row)
{
    // Row 0 is the title and cannot be marked; marking the same row again does not move the
    // selection.
    if (row == bookMark || row <= 0 || row >= grid.sheet.RowCount())
        return;
    bookMark = row;
    grid.Select(grid.sheet.GetMergeRect(1, row), true);
}

bool GridReport::SaveInnerImage() const
{
    // NewOnly makes opening fail when the file exists, so it is never overwritten. Flushing here
    // lets a late write error count as failure.
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(ZTRPTFileStream) == ZTRPTFileStream.size()
           && file.flush();
}

QString GridReport::ZTDesigner()
{
    const auto fileIsThere = [this] { return QFile::exists(fileName) || SaveInnerImage(); };
    if (!fileIsThere()) {
        // The lambda reads fileName anew at each call, so the second try uses the bare name in the
        // working directory: "reports/a.zt" becomes "a.zt".
        fileName = QFileInfo(fileName).fileName();
        if (!fileIsThere())
            throw EInvalidGridOperation("无法创建文件" + fileName);
    }
    QStringList parts{"VxZTGrid Designer v1.02", fileName};
    if (dataSet && dataSet->Active()) {
        for (const FieldDef& field : dataSet->Fields())
            parts << field.name;
    }
    return parts.join(u'|');
}

void GridReport::SetZTDesigner(const QString& name)
{
    // The argument may refer to fileName itself, which is overwritten below, so the name is copied
    // first.
    const QString designed = name;
    if (designed == fileName)
        fileName = ".ZT"; // The same name must count as a change, since the file's content is new.
    SetZTReportFileName(designed);
}

} // namespace reportgrid
