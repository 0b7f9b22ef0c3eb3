/*
 * Converts the grid's colours and fonts to and from Qt's, and draws lines, frames and text with
 * them. DrawText builds a pixel-sized font, has LayOutLines break and align the lines, then shifts
 * the whole text vertically and draws it clipped.
 */
#include "module/reportgrid/paint/drawing.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTextLayout>

namespace reportgrid {
namespace {

/// How much of a Chinese character's square lies above the baseline.
constexpr double ascentShare = 0.88;

/// A point size would be converted by the device's resolution, on top of the painter's scale.
QFont LayoutFont(const TextFont& font)
{
    QFont scalable = ToQFont(font);
    // At 96 dots per inch, 9 points become 12 pixels.
    scalable.setPixelSize(
        std::max(1, qRound(font.size * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72)));
    scalable.setHintingPreference(QFont::PreferNoHinting);
    return scalable;
}

/// Gives the text's height. Lines follow each other closely, so that a form fits whichever font stands in.
int LayOutLines(QTextLayout& layout, int width, TextPlacement placement)
{
    QTextOption option;
    option.setWrapMode(placement.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    const int square = layout.font().pixelSize();
    int height = 0;
    layout.beginLayout();
    // Each line takes the character square plus one pixel. At 12 pixels the baselines lie at 11,
    // 24 and so on; taking off the font's own ascent puts them there whatever the font.
    for (QTextLine line; (line = layout.createLine()).isValid(); height += square + 1) {
        line.setLineWidth(width);
        // The remainder by 3 is the column: 0 left, 1 centre, 2 right. Text wider than the area
        // gives a negative offset and sticks out on the left unless left-aligned.
        line.setPosition({(width - line.naturalTextWidth()) * (placement.align % 3) / 2,
                          height + qRound(square * ascentShare) - line.ascent()});
    }
    layout.endLayout();
    return height;
}

} // namespace

QColor ToQColor(TColor color)
{
    // The high bit marks a system colour, which is looked up in the current palette. Otherwise red
    // is the lowest byte, so 0x0000FF is pure red.
    if (color & 0x80000000)
        return QGuiApplication::palette().color(color == clWindow       ? QPalette::Base
                                                : color == clWindowText ? QPalette::Text
                                                                        : QPalette::Button);
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

TColor ToTColor(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QFont ToQFont(const TextFont& font)
{
    QFont result(QStringList{font.name, QGuiApplication::font().family()}, std::max(1, font.size));
    result.setBold(font.style & fsBold);
    result.setItalic(font.style & fsItalic);
    result.setUnderline(font.style & fsUnderline);
    result.setStrikeOut(font.style & fsStrikeOut);
    return result;
}

TextFont ToTextFont(const QFont& font, TColor color)
{
    const TFontStyles style = font.bold() * fsBold | font.italic() * fsItalic | font.underline() * fsUnderline
                              | font.strikeOut() * fsStrikeOut;
    // Qt reports a point size of -1 for a font sized in pixels, which becomes 1 here.
    return {std::clamp(font.pointSize(), 1, maxFontSize), style, color, font.family()};
}

TextFont FontOf(const TCellInfo& cell)
{
    return {cell.FontSize, cell.FontStyle, cell.FontColor, cell.FontName};
}

void DrawLine(QPainter& painter, QPoint from, QPoint to, int width, TPenStyle style)
{
    constexpr std::array styles = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
                                   Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    width = std::max(1, width);
    // An odd width needs its centre in the middle of a pixel: width 1 at 9 is drawn at 9.5 and
    // fills pixel 9. An even width is centred between two pixels.
    const double centre = width % 2 * 0.5;
    painter.setPen(QPen(Qt::black, width, styles.at(style), Qt::SquareCap));
    painter.drawLine(QLineF(from, to).translated(centre, centre));
}

void DrawFrame(QPainter& painter, const QRect& rect, int width, const QColor& color)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, color);
    painter.fillRect(rect.left(), rect.bottom() + 1 - width, rect.width(), width, color);
    painter.fillRect(rect.left(), rect.top(), width, rect.height(), color);
    painter.fillRect(rect.right() + 1 - width, rect.top(), width, rect.height(), color);
}

QRect DrawText(QPainter& painter, const QRect& area, const QString& text, const TextFont& font, TextPlacement placement)
{
    if (text.isEmpty() || (placement.clip && area.isEmpty()))
        return area;
    // A text layout holds a single paragraph and breaks at line separators, not at newlines.
    QTextLayout layout(QString(text).remove(u'\r').replace(u'\n', QChar::LineSeparator), LayoutFont(font));
    const int height = LayOutLines(layout, area.width(), placement);
    // The quotient by 3 is the row: 0 top, 1 middle, 2 bottom. A text 13 high in an area 40 high
    // moves down 13 for the middle and 27 for the bottom.
    const QRect placed = area.adjusted(0, (area.height() - height) * (placement.align / 3) / 2, 0, 0);

    painter.save();
    if (placement.clip)
        painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(ToQColor(font.color));
    layout.draw(&painter, placed.topLeft());
    painter.restore();
    return placed;
}

} // namespace reportgrid
