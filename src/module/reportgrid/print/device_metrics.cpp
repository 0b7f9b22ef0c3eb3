/*
 * Measures screen and printer resolution and converts paper sizes between printer dots,
 * millimetres and layout units. Current serves the stored measurement and Measure replaces it,
 * while PaperOf and LoadPaper carry the paper from and to a printer using the metrics they are
 * given.
 */
#include "module/reportgrid/print/device_metrics.h"

#include "module/reportgrid/model/grid_messages.h"
#include "platform/host/printers.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>

namespace reportgrid {
namespace {

constexpr QSize a4At180Dpi(1488, 2104);

// Both Current and Measure return a reference into this, so a new measurement shows through
// references already held.
std::optional<DeviceMetrics> measured;

} // namespace

QSize DeviceMetrics::LayoutSize(QSize printerDots) const
{
    // At 96 over 180 dots per inch, 1488 by 2104 dots become 794 by 1122 units.
    return {qRound(printerDots.width() * Ratio(Axis::Col)), qRound(printerDots.height() * Ratio(Axis::Row))};
}

const DeviceMetrics& DeviceMetrics::Current()
{
    return measured ? *measured : Measure();
}

const DeviceMetrics& DeviceMetrics::Measure()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Stored before the printer is asked, so the default 180 dots per inch stay in force when
    // there is no usable printer.
    measured =
        DeviceMetrics{.screenDpi = {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())}};
    if (IsPrinterInstalled()) {
        if (const QPrinter* printer = HostPrinters().Current(); printer && printer->resolution() > 0)
            measured->printerDpi = {printer->logicalDpiX(), printer->logicalDpiY()};
        else
            ShowInfoBox("没有设置默认打印机，建议退出并设置默认打印机后再重新登录！");
    }
    return *measured;
}

bool IsPrinterInstalled()
{
    return !HostPrinters().Names().isEmpty();
}

QSize PrinterPageSize(const DeviceMetrics& metrics)
{
    if (const QPrinter* printer = HostPrinters().Current())
        return PaperOf(*printer, metrics).size;
    // The A4 constant is in dots at 180 per inch, so it is converted with the default printer
    // resolution and not with that in metrics.
    return DeviceMetrics{.screenDpi = metrics.screenDpi}.LayoutSize(a4At180Dpi);
}

TCommonPageInfo DefaultPageInfo(const DeviceMetrics& metrics, QSize pageSize)
{
    // At 96 dots per inch a millimetre is 4 units, which makes the side margins 76 and the top and
    // bottom ones 100.
    const int across = metrics.ScreenMillimetre(Axis::Col);
    const int down = metrics.ScreenMillimetre(Axis::Row);
    return {.pageWidth = pageSize.width(),
            .pageHeight = pageSize.height(),
            .leftMargin = 19 * across,
            .topMargin = 25 * down,
            .rightMargin = 19 * across,
            .bottomMargin = 25 * down,
            .titleHeight = 10 * down,
            .header = {.gap = 5 * down},
            .footer = {.gap = 5 * down}};
}

Paper PaperOf(const TCommonPageInfo& page)
{
    return {page.orientation, page.paperSize, {page.pageWidth, page.pageHeight}};
}

Paper PaperOf(const QPrinter& printer, const DeviceMetrics& metrics)
{
    const QPageLayout layout = printer.pageLayout();
    const Orientation orientation =
        layout.orientation() == QPageLayout::Landscape ? Orientation::Landscape : Orientation::Portrait;
    if (layout.pageSize().id() != QPageSize::Custom)
        return {orientation, layout.pageSize().windowsId(),
                metrics.LayoutSize(layout.fullRectPixels(metrics.printerDpi.X).size())};

    // By the same whole-dot millimetre as LoadPaper, so that a size comes back as it went.
    const QSizeF millimetres = layout.fullRect(QPageLayout::Millimeter).size();
    return {orientation, userDefinedPaper,
            metrics.LayoutSize({qRound(millimetres.width() * metrics.PrinterMillimetre(Axis::Col)),
                                qRound(millimetres.height() * metrics.PrinterMillimetre(Axis::Row))})};
}

void LoadPaper(QPrinter& printer, const Paper& paper, const DeviceMetrics& metrics)
{
    const auto millimetres = [&](Axis axis, int units) {
        // Rounded to a tenth of a millimetre. At 96 and 180 dots per inch, 373 units become 99.9
        // mm; PaperOf turns that into 699 dots and again 373 units.
        return qRound(units / metrics.Ratio(axis) * 10 / metrics.PrinterMillimetre(axis)) / 10.0;
    };
    const bool landscape = paper.orientation == Orientation::Landscape;
    const QSizeF turned(millimetres(Axis::Col, paper.size.width()), millimetres(Axis::Row, paper.size.height()));
    const QPageSize::PageSizeId standard = QPageSize::id(paper.code);
    // A standard code decides alone and the given size is ignored. A custom size is handed over
    // upright, because the orientation set next turns it; without the transposing, a landscape
    // sheet would be turned twice.
    printer.setPageSize(standard != QPageSize::Custom
                            ? QPageSize(standard)
                            : QPageSize(landscape ? turned.transposed() : turned, QPageSize::Millimeter));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace reportgrid
