#pragma once

#include "module/reportgrid/model/page_info.h"

#include <QSize>

class QPrinter;

namespace reportgrid {

/// How layout units, which are screen pixels, relate to millimetres and to the printer's dots.
struct DeviceMetrics
{
    PerAxis<int> screenDpi{96, 96};
    PerAxis<int> printerDpi{180, 180};

    /// A whole number of layout units: 4 at 96 dots per inch. Stored templates are measured in it.
    int ScreenMillimetre(Axis axis) const { return qRound(screenDpi[axis] / 25.4); }
    int PrinterMillimetre(Axis axis) const { return qRound(printerDpi[axis] / 25.4); }
    double Ratio(Axis axis) const { return double(screenDpi[axis]) / printerDpi[axis]; }

    QSize LayoutSize(QSize printerDots) const;

    /// The process's, as last measured.
    static const DeviceMetrics& Current();

    /// Measures again; tells the user when a printer is installed that cannot be asked.
    static const DeviceMetrics& Measure();
};

bool IsPrinterInstalled();

/// The paper of the current printer as it is turned, in layout units; A4 without one.
QSize PrinterPageSize(const DeviceMetrics& metrics);

TCommonPageInfo DefaultPageInfo(const DeviceMetrics& metrics, QSize pageSize);

/// A sheet of paper, as the page settings and the printer hand it to each other.
struct Paper
{
    Orientation orientation = Orientation::Portrait;
    int code = 0; ///< Unless it names a standard size, `size` counts.
    QSize size;   ///< In layout units, as it is turned.
};

Paper PaperOf(const TCommonPageInfo& page);
Paper PaperOf(const QPrinter& printer, const DeviceMetrics& metrics);
void LoadPaper(QPrinter& printer, const Paper& paper, const DeviceMetrics& metrics);

} // namespace reportgrid
