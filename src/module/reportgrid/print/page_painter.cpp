/*
 * Paints one page from the outside in: header and footer strips, titles on the first page, the
 * cells through a callback, and tails on the last page. PaintPage works in unscaled paper
 * coordinates, while PaintPageCells moves and scales the painter for the cells and undoes this
 * before it returns. The bottom it gives is turned back into paper coordinates, because PaintPage
 * may hang the tails directly below it. PrintedCells only decides colours and states; the drawing
 * itself is left to its base class.
 */
#include "module/reportgrid/print/page_painter.h"

#include "module/reportgrid/paint/cell_painter.h"
#include "module/reportgrid/paint/drawing.h"
#include "platform/host/clock.h"

#include <QScopeGuard>

namespace reportgrid {
namespace {

constexpr int printedTextInset = 2;

class PrintedCells : public CellPainter
{
public:
    PrintedCells(QPainter& painter, GridModel& grid, int lineWidth)
        : CellPainter(painter, grid, {lineWidth, lineWidth}, printedTextInset)
    {
    }

private:
    Look LookOf(TGridCoord cell, BandKind region) const override
    {
        const TZTGridDrawState state = region == titleBand    ? gdsTitle
                                       : region == frozenBand ? gdsFixed
                                                              : TZTGridDrawState();
        // Monochrome printing sets no background at all, so neither the title colour nor the
        // stripes reach the paper.
        if (grid.sheet.pageInfo.monoPrint)
            return Look{.textColor = clBlack, .state = state};
        return Look{.background = region == titleBand ? grid.sheet.settings.TitleColor : StripedColor(cell),
                    .state = state};
    }

    std::optional<TColor> LineColor(Axis axis, BandKind region) const override
    {
        if (!grid.sheet.pageInfo.printGridLines)
            return std::nullopt;
        // Title and fixed bands get black lines whatever goVertLine and goHorzLine say; these two
        // decide only about the body.
        if (region != bodyBand)
            return clBlack;
        return grid.sheet.settings.Has(axis == Axis::Col ? goVertLine : goHorzLine) ? clSilver : grid.preferences.Color;
    }
};

/// Its right and bottom edges are the last grid lines; the other two are added outside.
void FrameBlock(QPainter& painter, const QRect& block, int lineWidth)
{
    // A block from x 0 to 99 with a line width of 2 is framed from -2 to 99.
    DrawFrame(painter, block.adjusted(-lineWidth, -lineWidth, 0, 0), lineWidth, Qt::black);
}

void PaintConjunction(QPainter& painter, const std::optional<QRect>& line, const QString& word)
{
    if (!line)
        return;
    DrawText(painter, line->adjusted(1, 1, -1, -1), word, {.style = fsBold}, {.align = taLeft});
    FrameBlock(painter, *line, 1);
}

enum class Edge { Top, Bottom };

void PaintStrip(QPainter& painter, const TCommonPageInfo& page, PagePlace place, Edge edge)
{
    const bool isHeader = edge == Edge::Top;
    const PageStrip& strip = isHeader ? page.header : page.footer;
    // The showInPreview choice matters only on screen; a strip with a size is always printed.
    if (strip.size <= 0 || !(place.printing || strip.showInPreview))
        return;
    const QRect margins = page.MarginRect();
    // QRect::bottom() is the last row inside, hence the + 1. Margins from y 100 to 899 and a
    // footer of 50 give a strip from 850 to 899.
    const QRect area(margins.x(), isHeader ? margins.y() : margins.bottom() + 1 - strip.size, margins.width(),
                     strip.size);

    // The texts take consecutive alignments, starting from the left one of their edge, so this
    // relies on the order of TAlignMode.
    int align = isHeader ? taTopLeft : taBottomLeft;
    for (const THeader& text : strip.texts) {
        DrawText(painter, area,
                 ExpandPageMacros(text.content, page.startPageNo + place.index, place.count, vxGetSysDateTime()),
                 text.font, {.align = TAlignMode(align++), .clip = false});
    }

    if (strip.lineWidth <= 0)
        return;
    const int outwards = isHeader ? -1 : 1;
    // Lines start at the edge facing the cells and move into the strip, two units apart. A header
    // ending at 150 with a line width of 3 gets lines at 149 and 144; a footer starting at 850
    // gets them at 851 and 856.
    int y = (isHeader ? area.bottom() + 1 : area.y()) + outwards * (strip.lineWidth / 2);
    for (int lines = strip.doubleLine ? 2 : 1; lines > 0; --lines, y += outwards * (strip.lineWidth + 2))
        DrawLine(painter, {area.left(), y}, {area.right(), y}, strip.lineWidth, strip.lineStyle);
}

/// The main title is centred; all others come in threes: left, centre, right.
void PaintTitles(QPainter& painter, const Titles& titles, Span which, const QRect& area)
{
    for (int index = which.first; index <= which.last; ++index) {
        const TTitle& title = titles[index];
        // Index 5 gives (5 - 1) % 3 = 1, the middle of the second row. Tails keep their index in
        // the whole list, so firstTail - 1 must be a multiple of 3 for their rows to begin at the
        // left.
        DrawText(painter, area.adjusted(0, title.distance, 0, 0), title.content, title.font,
                 {.align = index == 0 ? taTop : TAlignMode((index - 1) % 3)});
    }
}

} // namespace

void PaintPage(QPainter& painter, const TCommonPageInfo& page, PagePlace place, const TDrawPageEvent& drawCells)
{
    const QRect content = page.ContentRect();
    PaintStrip(painter, page, place, Edge::Top);
    PaintStrip(painter, page, place, Edge::Bottom);
    if (place.index == 0)
        PaintTitles(painter, page.titles, {0, firstTail - 1},
                    {content.x(), content.y() + page.spaceAboveTitles, content.width(), page.titleHeight});

    // Without a callback the cells count as having no height, and tails that follow the grid start
    // at the top of the content.
    const int cellsBottom = drawCells ? drawCells(painter, place.index) : content.y();

    if (place.index == place.count - 1) {
        const int top =
            page.tailPosition == TailPosition::AfterGrid ? cellsBottom : content.bottom() + 1 - page.tailHeight;
        PaintTitles(painter, page.titles, {firstTail, int(page.titles.size()) - 1},
                    {content.x(), top, content.width(), page.tailHeight});
    }
}

int PaintPageCells(QPainter& painter, GridModel& grid, const PageDrawInfo& info)
{
    const TZTGridPageInfo& options = grid.sheet.pageInfo;
    const int lineWidth = grid.sheet.settings.GridLineWidth;
    const double scale = options.common.scale / 100.0;
    // Room for the titles is left on every page whose band.Y is 0, though only the page with index
    // 0 shows them; pages side by side thus start their rows at the same height.
    const QPoint origin =
        options.common.ContentRect().topLeft() + QPoint(0, info.band.Y == 0 ? options.common.TitleRoom() : 0);

    painter.save();
    const auto restore = qScopeGuard([&] { painter.restore(); });
    // Moving comes before scaling, so that the origin stays in paper units and the scale shrinks
    // the cells only.
    painter.translate(origin);
    painter.scale(scale, scale);

    PrintedCells cells(painter, grid, lineWidth);
    for (const Region& region : RegionsOf(info.bands))
        cells.PaintRegion(region);
    PaintConjunction(painter, info.topConjunction, options.topConjunction);
    PaintConjunction(painter, info.bottomConjunction, options.bottomConjunction);
    if (options.printGridLines && !info.Block().isEmpty())
        FrameBlock(painter, info.Block(), lineWidth);
    // With the origin at 150, a bottom of 401 and a scale of 50 %, this gives 150 + 201 = 351.
    return origin.y() + qRound(info.Bottom() * scale);
}

QString ExpandPageMacros(const QString& text, int pageNumber, int pageCount, const QDateTime& now)
{
    const QHash<QChar, QString> values = {{u'P', QString::number(pageNumber)},
                                          {u'C', QString::number(pageCount)},
                                          {u'D', now.toString("yyyy年MM月dd日")},
                                          {u'T', now.toString("HH:mm")}};
    QString result;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // A lone "&" at the end of the text is kept. The character after an "&" is consumed with
        // it, so "&&P" comes out as "&P", and "&p" works like "&P".
        if (text[index] == u'&' && index + 1 < text.size()) {
            const QChar letter = text[++index];
            result += values.value(letter.toUpper(), letter);
        } else {
            result += text[index];
        }
    }
    return result;
}

} // namespace reportgrid
