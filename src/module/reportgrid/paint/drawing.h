#pragma once

// The grid's colours, pens and fonts in Qt's terms. All drawing is in layout units; whoever draws on paper or in
// the preview scales the painter once.

#include "module/reportgrid/model/page_info.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace reportgrid {

QColor ToQColor(TColor color);
TColor ToTColor(const QColor& color);

/// Sized in points, for controls and the font dialog.
QFont ToQFont(const TextFont& font);
TextFont ToTextFont(const QFont& font, TColor color);

TextFont FontOf(const TCellInfo& cell);

/// A black line that covers whole pixels at scale 1.
void DrawLine(QPainter& painter, QPoint from, QPoint to, int width, TPenStyle style);

/// A frame that lies just inside the rectangle.
void DrawFrame(QPainter& painter, const QRect& rect, int width, const QColor& color);

struct TextPlacement
{
    TAlignMode align = taTopLeft;
    bool wrap = false;
    bool clip = true;
};

/// Gives the area with its top moved down to where the text begins.
QRect DrawText(QPainter& painter, const QRect& area, const QString& text, const TextFont& font,
               TextPlacement placement);

} // namespace reportgrid
