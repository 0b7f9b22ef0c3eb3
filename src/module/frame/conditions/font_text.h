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
