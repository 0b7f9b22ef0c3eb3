#pragma once

#include <QColor>
#include <QFont>

struct ColouredFont
{
    QFont font;
    QColor colour = Qt::black;
};

/// Name, size, a flag each for bold, italic, underline and strike-out, and the colour: "宋体,12,1000,255".
QString FontToText(const ColouredFont& font, QChar separator);

/// An empty text leaves the font as it is. Raises when the size or the colour is no number.
void TextToFont(ColouredFont& font, const QString& text, QChar separator);

/// A colour as it is stored: red in the lowest byte, blue in the third.
int ColourToInt(const QColor& colour);
QColor IntToColour(int colour);
