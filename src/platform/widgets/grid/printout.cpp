/*
 * Turns a snapshot of a grid into pages, measured in points, and paints them on a preview or a
 * printer. The constructor takes the rows and measures the columns once; LayOut then derives the
 * scale and the page parts from the printable area, and must run before Paint. Render does both
 * for a device, and Print wraps it with the host's printer. Heading and page footer keep their
 * full size, as the scale shrinks just the table.
 */
#include "platform/widgets/grid/printout.h"

#include "platform/base/error.h"
#include "platform/host/printers.h"
#include "platform/host/prompts.h"
#include "platform/widgets/grid/bands.h"
#include "platform/widgets/grid/data_grid.h"

#include <QPrinter>

namespace datagrid {
namespace {

constexpr double pointsPerInch = 72;
constexpr int bodySize = 9;
constexpr int defaultTitleSize = 15;
constexpr double lineHeight = 15;
constexpr double padding = 3;
constexpr double ruleWidth = 0.4;
const QColor plateColor(0xEC, 0xEC, 0xEC);

/// Sized in the painter's units, and unhinted so that a text is as wide at any resolution.
QFont PaperFont(QFont font, int points)
{
    // The painters are scaled to points, so a pixel of the font is a point on paper. A size in
    // points would be scaled by the resolution once more.
    font.setPixelSize(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

QFont TitleFont(const QFont& chosen)
{
    // A font whose size was never set gets the default size and bold. One with its own size keeps
    // its weight.
    if (!(chosen.resolveMask() & QFont::SizeResolved))
        return Bold(PaperFont(chosen, defaultTitleSize));
    // pointSize() is -1 for a font that was sized in pixels.
    return PaperFont(chosen, chosen.pointSize() > 0 ? chosen.pointSize() : chosen.pixelSize());
}

double TitleHeight(const TPrintDBGridEh& settings)
{
    if (settings.title.isEmpty())
        return 0;
    return QFontMetricsF(TitleFont(settings.titleFont)).size(0, settings.title).height() + 2 * padding;
}

double HeightOf(const TPrintDBGridEh::Line& line)
{
    // An empty line takes no room. Otherwise the padding is a gap between the line and the table.
    return (line.left + line.center + line.right).isEmpty() ? 0 : lineHeight + padding;
}

void PaintCell(QPainter& painter, const QRectF& area, const QString& text, Qt::Alignment alignment)
{
    painter.drawRect(area);
    const QRectF inside = area.adjusted(padding, 0, -padding, 0);
    painter.drawText(
        inside, alignment.toInt() | Qt::TextSingleLine,
        QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, inside.width(), Qt::TextSingleLine));
}

} // namespace

// headerRows is computed from the listing, so the listing must stay declared before it. It covers
// all columns, which gives each page the same header depth.
Printout::Printout(const TPrintDBGridEh& settings)
    : settings(settings), listing(*settings.grid, column::NotPrinted),
      bodyFont(PaperFont(settings.grid->font(), bodySize)),
      headerRows(HeaderRows(Captions({0, int(listing.columns.size())})))
{
    MeasureColumns();
}

/// Over all rows: on paper a cut amount cannot be looked up.
void Printout::MeasureColumns()
{
    const QFontMetricsF plain(bodyFont);
    const QFontMetricsF bold(Bold(bodyFont));
    for (int column = 0; column < listing.columns.size(); ++column) {
        double widest = bold.horizontalAdvance(OwnTitle(listing.columns[column].caption));
        for (int line = 0; line < listing.LineCount(); ++line) {
            const QString text = listing.At(line, column).text;
            // Measuring is slow over many rows, so a text is skipped when even 9 points per
            // character would not exceed the widest so far: 5 characters count as 45 and are not
            // measured against 60.
            if (text.size() * bodySize > widest)
                widest = std::max(widest, (listing.IsFooter(line) ? bold : plain).horizontalAdvance(text));
        }
        // A widest text of 40.3 gives 41 + 6 + 2 = 49. The spare 2 keep a text that just fits from
        // being elided.
        widths << std::ceil(widest) + 2 * padding + 2;
    }
}

void Printout::LayOut(const QSizeF& area)
{
    size = area;
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Only ever shrinks: columns of 1000 on a width of 500 give 0.5, while a narrow table stays at
    // 1.
    scale = settings.fitToPageWidth && total > size.width() ? size.width() / total : 1;

    const auto roomForLines = [&](bool headed) {
        const double forTable = size.height() - HeightOf(settings.pageFooter) - (headed ? HeadingHeight() : 0);
        // Room in the table's own units, before scaling. With 682 points left, a scale of 0.5 and
        // two header rows it is 1364 - 30 = 1334, enough for 88 lines of 15.
        return forTable / scale - headerRows * lineHeight;
    };
    pages = BreakIntoPages({widths, listing.LineCount(), lineHeight, size.width() / scale, roomForLines(true),
                            roomForLines(settings.titleOnAllPages)});
}

void Printout::Paint(QPainter& painter, int page) const
{
    const PagePart& part = pages[page];
    // Must agree with the heights given to BreakIntoPages in LayOut. All pages across the first
    // run of lines count as first pages.
    const bool headed = settings.titleOnAllPages || part.lines.first == 0;
    painter.save();
    painter.setPen(QPen(Qt::black, ruleWidth));
    if (headed)
        PaintHeading(painter, page);
    PaintLine(painter, settings.pageFooter, size.height() - lineHeight, page);

    const double width =
        scale * std::accumulate(widths.begin() + part.columns.first, widths.begin() + part.columns.End(), 0.0);
    // Moved before scaling, since the offsets are in points of the page and not in the table's
    // units.
    painter.translate(settings.centered ? std::max(0.0, size.width() - width) / 2 : 0, headed ? HeadingHeight() : 0);
    painter.scale(scale, scale);
    PaintTable(painter, part);
    painter.restore();
}

void Printout::Render(QPagedPaintDevice& device)
{
    const double margin = settings.marginMm;
    // Orientation and margins are set first, because the printable area read next depends on both
    // and is the device's own answer.
    device.setPageOrientation(settings.orientation);
    device.setPageMargins({margin, margin, margin, margin}, QPageLayout::Millimeter);
    LayOut(device.pageLayout().paintRect(QPageLayout::Point).size());

    QPainter painter;
    if (!painter.begin(&device))
        throw Error("无法开始打印");
    // At 600 dots per inch a point becomes 600 / 72, about 8.33 device units.
    painter.scale(device.logicalDpiX() / pointsPerInch, device.logicalDpiY() / pointsPerInch);
    for (int page = 0; page < PageCount(); ++page) {
        // The first page is already there when the painter begins, so a new one is asked for from
        // the second on.
        if (page > 0 && !device.newPage())
            throw Error("打印未能完成");
        Paint(painter, page);
    }
    if (!painter.end())
        throw Error("打印未能完成");
}

bool Printout::Print()
{
    Printers& printers = HostPrinters();
    if (!printers.Current()) {
        AppMsgBox("您没有安装打印机，请安装后再打印！");
        return false;
    }
    if (!printers.PrepareJob(settings.title))
        return false;
    QPrinter& printer = *printers.Current();
    // Puts the printer's own page layout back on every way out, also when Render raises.
    const auto restore = qScopeGuard([&printer, before = printer.pageLayout()] { printer.setPageLayout(before); });
    Render(printer);
    return true;
}

QStringList Printout::Captions(const Run& columns) const
{
    QStringList captions;
    for (int column = columns.first; column < columns.End(); ++column)
        captions << listing.columns[column].caption;
    return captions;
}

double Printout::HeadingHeight() const
{
    return TitleHeight(settings) + HeightOf(settings.subtitle);
}

void Printout::PaintHeading(QPainter& painter, int page) const
{
    const double height = TitleHeight(settings);
    painter.setFont(TitleFont(settings.titleFont));
    painter.drawText(QRectF(0, 0, size.width(), height), Qt::AlignCenter, Expanded(settings.title, page));
    PaintLine(painter, settings.subtitle, height, page);
}

void Printout::PaintLine(QPainter& painter, const TPrintDBGridEh::Line& line, double top, int page) const
{
    const QRectF area(0, top, size.width(), lineHeight);
    painter.setFont(bodyFont);
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft, Expanded(line.left, page));
    painter.drawText(area, Qt::AlignCenter, Expanded(line.center, page));
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignRight, Expanded(line.right, page));
}

void Printout::PaintTable(QPainter& painter, const PagePart& part) const
{
    QList<double> edges{0};
    // A column wider than the whole page is cut at its edge: 700 on a page of 500 gives the edges
    // 0 and 500, and the text is elided to that.
    for (int column = part.columns.first; column < part.columns.End(); ++column)
        edges << std::min(edges.last() + widths[column], size.width() / scale);
    const auto areaOf = [&](const QRect& cells) {
        // QRect's right() is the last column inside, so the closing edge is one further. Indexes
        // count from the part's first column, not the listing's.
        return QRectF(edges[cells.left()], cells.top() * lineHeight, edges[cells.right() + 1] - edges[cells.left()],
                      cells.height() * lineHeight);
    };
    const auto emphasise = [&](bool on) {
        painter.setFont(on ? Bold(bodyFont) : bodyFont);
        painter.setBrush(on ? QBrush(plateColor) : QBrush());
    };

    emphasise(true);
    // Takes the depth of the whole table's header, so that the lines start at the same height
    // whichever columns the page has.
    for (const Title& title : LayOutTitles(Captions(part.columns), headerRows))
        PaintCell(painter, areaOf(title.area), title.text, Qt::AlignCenter);
    for (int y = 0; y < part.lines.count; ++y) {
        emphasise(listing.IsFooter(part.lines.first + y));
        for (int x = 0; x < part.columns.count; ++x) {
            const Cell cell = listing.At(part.lines.first + y, part.columns.first + x);
            PaintCell(painter, areaOf({x, headerRows + y, 1, 1}), cell.text, cell.Alignment());
        }
    }
}

QString Printout::Expanded(QString text, int page) const
{
    // The closing bracket keeps the first pattern from matching inside the second. On the first of
    // three pages "&[page]/&[pages]" becomes "1/3".
    return text.replace("&[page]", QString::number(page + 1), Qt::CaseInsensitive)
        .replace("&[pages]", QString::number(PageCount()), Qt::CaseInsensitive);
}

} // namespace datagrid
