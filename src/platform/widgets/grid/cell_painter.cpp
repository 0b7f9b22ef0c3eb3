/*
 * Measures and paints grid cells. The free functions derive padding, height and width from the
 * font, so that they scale with it; Body, Plate and PlateText build on Ground for the background
 * and lines and on Write for the text. CellWidth and Write have to agree on the padding, or fitted
 * columns would cut their text.
 */
#include "platform/widgets/grid/cell_painter.h"

namespace datagrid {

int CellPadding(const QFontMetrics& metrics)
{
    return std::max(3, metrics.height() / 4);
}

// A font 16 pixels high gives a row of 20, one of 12 a row of 16.
int RowHeight(const QFontMetrics& metrics)
{
    return metrics.height() + std::max(4, metrics.height() / 4);
}

int CellWidth(const QFontMetrics& metrics, const QString& text)
{
    // Write gives up one pixel to the line on the right; the other absorbs rounding.
    constexpr int lineAndRounding = 2;
    return metrics.horizontalAdvance(text) + 2 * CellPadding(metrics) + lineAndRounding;
}

void TipCutText(QWidget& canvas, const QHelpEvent& request, const QRect& area, const QString& text)
{
    QFont widest = canvas.font();
    // Measured in bold, the wider case, because the cell's style is not known here. A plain text
    // that barely fits may therefore get a tip as well.
    widest.setBold(true);
    const bool cut = !text.isEmpty() && CellWidth(QFontMetrics(widest), text) > area.width();
    // The tag makes the tip rich text, which wraps long lines, and escaping keeps a "<" in the
    // data visible. An empty text hides a tip that is showing.
    QToolTip::showText(request.globalPos(), cut ? "<qt>" + text.toHtmlEscaped() + "</qt>" : QString(), &canvas, area);
}

CellPainter::CellPainter(QWidget* canvas, const QPalette& palette, const QFont& font)
    : QPainter(canvas), palette(palette), plainFont(font), boldFont(font), padding(CellPadding(QFontMetrics(font)))
{
    boldFont.setBold(true);
}

void CellPainter::Body(const QRect& area, const Cell& cell, const CellStyle& style)
{
    Ground(area, style.background, style.background.darker(111));
    if (cell.kind == CellDisplay::Kind::CheckBox)
        Box(area, !cell.text.isEmpty());
    else
        Write(area, cell.text, cell.Alignment(), style.text, style.bold);
}

void CellPainter::Plate(const QRect& area)
{
    const QColor color = palette.color(QPalette::Window);
    Ground(area, color, color.darker(120));
}

void CellPainter::PlateText(const QRect& area, const QString& text, Qt::Alignment alignment, bool bold)
{
    Write(area, text, alignment, palette.color(QPalette::WindowText), bold);
}

void CellPainter::SortMark(const QRect& area, Qt::SortOrder order)
{
    const double half = area.width() * 0.4;
    // The y axis points down, so a negative rise puts the tip on top. At width 10, ascending, the
    // base lies 2.4 below the middle and the tip 2.4 above it.
    const double rise = order == Qt::AscendingOrder ? -half * 0.6 : half * 0.6;
    const QPointF middle = QRectF(area).center();
    save();
    setRenderHint(Antialiasing);
    setPen(Qt::NoPen);
    setBrush(palette.color(QPalette::Active, QPalette::Highlight));
    drawPolygon(QPolygonF({middle + QPointF(-half, -rise), middle + QPointF(half, -rise), middle + QPointF(0, rise)}));
    restore();
}

void CellPainter::Outline(const QRect& area, const QColor& color)
{
    setPen(color);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
    // shrinking.
    drawRect(area.adjusted(0, 0, -1, -1));
}

void CellPainter::Ground(const QRect& area, const QColor& color, const QColor& lines)
{
    fillRect(area, color);
    // The lines take the last pixel column and row inside the area, so adjoining cells show a
    // single line between them.
    fillRect(area.right(), area.top(), 1, area.height(), lines);
    fillRect(area.left(), area.bottom(), area.width(), 1, lines);
}

void CellPainter::Write(const QRect& area, const QString& text, Qt::Alignment alignment, const QColor& color, bool bold)
{
    if (text.isEmpty())
        return;
    // The font is set first, since the eliding below measures with the painter's current font.
    setFont(bold ? boldFont : plainFont);
    setPen(color);
    const QRect inside = area.adjusted(padding, 0, -padding - 1, -1);
    drawText(inside, alignment.toInt() | Qt::TextSingleLine,
             fontMetrics().elidedText(text, Qt::ElideRight, inside.width(), Qt::TextSingleLine));
}

void CellPainter::Box(const QRect& area, bool ticked)
{
    // A row 20 pixels high gets a box of 12, centred in the cell. The tick's points are fractions
    // of that side and its pen a seventh of it, so the mark grows with the font.
    const int side = area.height() * 3 / 5;
    const QRect box(area.left() + (area.width() - side) / 2, area.top() + (area.height() - side) / 2, side, side);
    fillRect(box, palette.color(QPalette::Base));
    Outline(box, palette.color(QPalette::Dark));
    if (!ticked)
        return;
    const auto at = [&](double x, double y) { return QPointF(box.left() + x * side, box.top() + y * side); };
    save();
    setRenderHint(Antialiasing);
    setPen(QPen(palette.color(QPalette::Text), side / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawPolyline(QPolygonF({at(0.24, 0.52), at(0.43, 0.72), at(0.77, 0.28)}));
    restore();
}

} // namespace datagrid
