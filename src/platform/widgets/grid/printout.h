#pragma once

#include "platform/widgets/grid/grid_printer.h"
#include "platform/widgets/grid/listing.h"
#include "platform/widgets/grid/page_breaks.h"

class QPainter;

namespace datagrid {

/// A grid on paper. It measures in points and is the same on every device, so the preview shows what is printed.
class Printout
{
public:
    /// Takes the rows as they are now.
    explicit Printout(const TPrintDBGridEh& settings);

    /// Breaks the pages for a printable area of that size.
    void LayOut(const QSizeF& area);
    int PageCount() const { return int(pages.size()); }

    /// The painter's unit must be a point, and its origin the corner of the printable area.
    void Paint(QPainter& painter, int page) const;

    /// Lays out for the device's paper and paints every page; raises when the device fails.
    void Render(QPagedPaintDevice& device);

    /// On the host's current printer; false when there is none or the user cancels.
    bool Print();

    TPrintDBGridEh settings;

private:
    void MeasureColumns();
    QStringList Captions(const Run& columns) const;
    double HeadingHeight() const;
    void PaintHeading(QPainter& painter, int page) const;
    void PaintLine(QPainter& painter, const TPrintDBGridEh::Line& line, double top, int page) const;
    void PaintTable(QPainter& painter, const PagePart& part) const;
    QString Expanded(QString text, int page) const;

    Listing listing;
    QFont bodyFont;
    QList<double> widths;
    int headerRows = 1;

    QSizeF size;
    double scale = 1; ///< of the table alone
    QList<PagePart> pages;
};

} // namespace datagrid
