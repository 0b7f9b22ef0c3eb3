/*
 * Sends a grid's rows to a preview, a printer or files, whole or one group at a time. The three
 * public operations share ForEachGroup, which filters the data set to a group, calls the
 * operation's own step and stops when that step answers false. Preview and Print first require
 * printable columns and an open data set, and set title and footer before each output. Export
 * saves the whole grid first, because that is how the file name is obtained.
 */
#include "module/frame/query/view_output.h"

#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/host/clock.h"
#include "platform/host/printers.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"
#include "platform/widgets/grid/data_grid.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// Pairs fields and values by position; a missing value counts as an empty text. A text field must
// equal its value as a whole, commas included, while for other fields the value is a list of
// alternatives: "3,5" takes the rows that hold 3 or 5.
bool IsInGroup(const Record& row, const QList<ViewOutput::GroupField>& fields, const QStringList& values)
{
    for (int index = 0; index < fields.size(); ++index) {
        const Value actual = row[fields[index].name];
        const QString wanted = values.value(index);
        const auto equals = [&](const QString& number) { return actual == Value(number); };
        if (fields[index].isText ? actual.AsString() != wanted : std::ranges::none_of(wanted.split(u','), equals))
            return false;
    }
    return true;
}

// The values are joined without a separator, and characters unfit for file names become "_":
// `report.xls` with the values `A/1` and `B` gives `report_A_1B.xls`.
QString GroupFile(const QFileInfo& whole, const QStringList& values)
{
    static const QRegularExpression notInFileNames(R"([\\/:*?"<>|\x00-\x1f])");
    const QString name = whole.completeBaseName() + "_" + values.join("").replace(notInFileNames, "_");
    return whole.dir().filePath(whole.suffix().isEmpty() ? name : name + "." + whole.suffix());
}

bool SetUpPrinter(QPageLayout::Orientation orientation)
{
    try {
        if (QPrinter* printer = HostPrinters().Current())
            printer->setPageOrientation(orientation);
    } catch (const std::exception& error) {
        // Failing to preset the orientation is only reported; SetUp still runs, and its answer
        // decides whether printing goes on.
        AppMsgBox(ErrorText(error));
    }
    return HostPrinters().SetUp();
}

} // namespace

void ViewOutput::Preview()
{
    if (!HasPrintableColumns())
        return;
    if (!IsOpen())
        return AppMsgWarn("请点击刷新后再执行打印预览操作！");
    ForEachGroup([this](const QStringList&) {
        PreparePrintHeader();
        PrintDBGridEh.Preview();
        return false;
    });
}

void ViewOutput::Print()
{
    if (!HasPrintableColumns())
        return;
    try {
        if (HostPrinters().Names().isEmpty())
            return AppMsgBox("您没有安装打印机，请安装后再打印！");
        if (!IsOpen())
            return AppMsgWarn("请点击刷新后再执行打印操作！");
        // The view may be deleted while the printer is being set up, and this output with it. The
        // local pointer tells, so it is tested before any member is used again.
        const QPointer<TDBGridEh> grid = PrintDBGridEh.grid;
        if (!SetUpPrinter(PrintDBGridEh.orientation) || !grid)
            return;
        // Takes over the orientation chosen in the setup, for this print and as the preset of the
        // next one.
        if (const QPrinter* printer = HostPrinters().Current())
            PrintDBGridEh.orientation = printer->pageLayout().orientation();
        ForEachGroup([this](const QStringList&) {
            PreparePrintHeader();
            PrintDBGridEh.Print();
            return true;
        });
    } catch (const std::exception& error) {
        // Unwinding has already cleared a group filter by the time this message shows.
        AppMsgStop("执行打印操作异常：" + ErrorText(error));
    }
}

bool ViewOutput::Export(const QString& proposal)
{
    TDBGridEh* grid = PrintDBGridEh.grid;
    if (!grid->SaveGrid(proposal))
        return false;
    if (!HasGroups())
        return true;

    const QFileInfo whole(grid->GetSaveFileName());
    // With groups, the whole file served only to settle the name and folder; the group files take
    // its place.
    QFile::remove(whole.filePath());
    bool written = true;
    // The assignment both keeps the result for the caller and ends the loop at the first file that
    // fails.
    ForEachGroup([&](const QStringList& values) { return written = grid->SaveGridAs(GroupFile(whole, values)); });
    return written;
}

bool ViewOutput::HasPrintableColumns() const
{
    const Columns columns = PrintDBGridEh.grid->GetColumns();
    const auto anyWithout = [&](column::Option option) {
        return std::ranges::any_of(columns, [=](const GridColumn& it) { return !it.options.testFlag(option); });
    };
    return anyWithout(column::Hidden) && anyWithout(column::NotPrinted);
}

bool ViewOutput::IsOpen() const
{
    const TVxDataSet* dataSet = PrintDBGridEh.grid->DataSet();
    return dataSet && dataSet->Active();
}

void ViewOutput::PreparePrintHeader()
{
    if (!PrintTitle.isEmpty())
        PrintDBGridEh.title = PrintTitle;
    PrintDBGridEh.pageFooter = {.left = "打印人:" + vxGetOperatorName(vxGetOperatorNo()),
                                .center = "第&[page]页",
                                .right = "打印日期:" + GetFormatedDate(vxGetDate())};
}

void ViewOutput::ForEachGroup(const std::function<bool(const QStringList&)>& visit)
{
    // The host may delete the screen under a dialog that a group's output opens, and the view with its grid and this
    // output go along: so the loop works on copies, and stops when the grid is gone.
    const QPointer<TDBGridEh> grid = PrintDBGridEh.grid;
    const QPointer<TVxDataSet> dataSet = grid->DataSet();
    if (!HasGroups() || !dataSet) {
        // The single visit gets an empty list, and a filter that is already on the data set stays,
        // since the guard below is not set up yet.
        visit({});
        return;
    }
    // Clears the filter on every way out, an exception from a visit included, provided the data
    // set still exists.
    const auto unfilter = qScopeGuard([dataSet] {
        if (dataSet)
            dataSet->SetFilter({});
    });
    const QList<GroupField> fields = PrintGroupFields;
    const QList<QStringList> groups = PrintGroupValues;
    for (const QStringList& values : groups) {
        dataSet->SetFilter([fields, values](const Record& row) { return IsInGroup(row, fields, values); });
        // Emptiness is asked first, so a group without rows is skipped without ending the loop.
        // The grid is tested after the visit, before the next turn uses the data set.
        if ((!dataSet->IsEmpty() && !visit(values)) || !grid)
            return;
    }
}
