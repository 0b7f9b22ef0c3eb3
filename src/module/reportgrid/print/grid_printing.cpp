/*
 * Takes a grid from its sheet to paper, preview or page setup, all over one list of pages.
 * Paginate rebuilds that list from the sheet, and both printing and every refresh of the preview
 * paginate first, so the page indexes given to DrawPage belong to the latest pagination. Page
 * setup replaces the sheet's settings only when accepted, then refreshes. The dialogs run their
 * own event loop, in which the grid's window can be closed, so after exec() members are touched
 * only if the widget still lives.
 */
#include "module/reportgrid/print/grid_printing.h"

#include "module/reportgrid/model/grid_messages.h"
#include "module/reportgrid/print/device_metrics.h"
#include "module/reportgrid/print/page_painter.h"
#include "module/reportgrid/print/page_setup_dialog.h"
#include "module/reportgrid/print/preview_window.h"
#include "platform/host/frame.h"
#include "platform/host/guard.h"
#include "platform/host/printers.h"

#include <QApplication>
#include <QPointer>
#include <QPrinter>
#include <QScopeGuard>

namespace reportgrid {
namespace {

bool RequirePrinter()
{
    const bool installed = IsPrinterInstalled();
    if (!installed)
        ShowInfoBox("本机没有安装打印机。");
    return installed;
}

} // namespace

GridPrinting::GridPrinting(GridModel& grid, QWidget* widget)
    : grid(grid), widget(widget), zoomIndex(TfrmZTGridPreview::firstZoomIndex)
{
    const DeviceMetrics& metrics = DeviceMetrics::Current();
    grid.sheet.pageInfo.common = DefaultPageInfo(metrics, PrinterPageSize(metrics));
}

void GridPrinting::Paginate()
{
    pages = reportgrid::Paginate(grid.sheet);
}

int GridPrinting::DrawPage(QPainter& painter, int pageIndex)
{
    return PaintPageCells(painter, grid, pages.at(pageIndex));
}

void GridPrinting::Print()
{
    if (!RequirePrinter())
        return;
    const DeviceMetrics metrics = DeviceMetrics::Measure();
    Paginate();
    const TCommonPageInfo& page = grid.sheet.pageInfo.common;
    const int count = int(pages.size());
    // Page numbers count from 0 here. With 5 pages, a stored range of 3 to 9 becomes 3 to 4, and
    // one of 7 to 9 becomes {7, 4}, which holds no page.
    const Span range = page.printAll ? Span{0, count - 1} : Span{page.fromPage, std::min(page.toPage, count - 1)};
    // PrepareJob stands last, so an empty range or an absent printer starts no job.
    if (range.IsEmpty() || !HostPrinters().Current() || !HostPrinters().PrepareJob("Marlox ZTGrid 打印任务"))
        return;

    QPrinter& printer = *HostPrinters().Current();
    LoadPaper(printer, PaperOf(page), metrics);
    // The margins are the report's own; the printer is shared with the lists, which keep theirs.
    const auto restore = qScopeGuard([&printer, wasFull = printer.fullPage()] { printer.setFullPage(wasFull); });
    printer.setFullPage(true);

    // Declared after the guard, so that a throw ends the painter before the full-page setting is
    // put back.
    QPainter painter;
    const auto require = [](bool done) {
        if (!done)
            throw EInvalidGridOperation("打印失败，请检查打印机。");
    };
    require(painter.begin(&printer));
    // From here one layout unit covers 1 / Ratio device pixels: at a ratio of 0.2, 100 units take
    // 500 pixels.
    painter.scale(1 / metrics.Ratio(Axis::Col), 1 / metrics.Ratio(Axis::Row));
    for (int index = range.first; index <= range.last; ++index) {
        // begin() has already opened the first sheet; a newPage() before it would put out a blank
        // one.
        require(index == range.first || printer.newPage());
        // The count is that of all pages, not of the chosen range, so a partial print gets the
        // tails only if it reaches the grid's last page.
        PaintPage(painter, page, {index, count, true}, std::bind_front(&GridPrinting::DrawPage, this));
    }
    require(painter.end());
}

void GridPrinting::PrintPreview()
{
    if (!RequirePrinter() || preview)
        return;
    WatchedPtr<TfrmZTGridPreview> window;
    if (!Quietly([&] { window = NewDialog<TfrmZTGridPreview>(*this, DialogOwner()); })) {
        ShowErrorBox("创建打印预览窗口异常！");
        return;
    }
    // This goes with the grid when the grid's window is closed under the preview.
    const QPointer<QWidget> alive = widget;
    preview = window.get();
    const auto forget = qScopeGuard([this, &alive] {
        if (alive)
            preview = nullptr;
    });
    window->SetZoomIndex(zoomIndex);
    RefreshPreview();
    window->exec();
    if (alive && window)
        zoomIndex = window->ZoomIndex();
}

void GridPrinting::PageSetup()
{
    if (!RequirePrinter())
        return;
    const auto dialog = NewDialog<TfrmZTPageSetup>(
        grid.sheet.pageInfo, [this] { return PrinterSetup(); }, DialogOwner());
    dialog->SetTab(pageSetupTab);
    const QPointer<QWidget> alive = widget;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!alive || !dialog)
        return;
    // The tab is remembered even when the dialog was cancelled.
    pageSetupTab = dialog->Tab();
    if (!accepted)
        return;
    grid.sheet.pageInfo = dialog->Settings();
    RefreshPreview();
}

bool GridPrinting::PrinterSetup()
{
    return RequirePrinter() && HostPrinters().SetUp();
}

void GridPrinting::RefreshPreview()
{
    Paginate();
    if (preview)
        preview->ShowPages(grid.sheet.pageInfo.common, int(pages.size()));
}

QWidget* GridPrinting::DialogOwner() const
{
    if (preview)
        return preview;
    return widget->isVisible() ? widget->window() : QApplication::activeWindow();
}

} // namespace reportgrid
