/*
 * Writes a font and its colour as family, point size, style digits and BGR colour, and reads such
 * a text back; both directions rely on the same column order.
 */
#include "module/frame/conditions/font_text.h"

#include "platform/base/text.h"
#include "platform/widgets/control.h"

QString FontToText(const ColouredFont& coloured, QChar separator)
{
    const QFont& font = coloured.font;
    QString styles;
    // Bold and underlined gives `1010`.
    for (const bool style : {font.bold(), font.italic(), font.underline(), font.strikeOut()})
        styles += style ? u'1' : u'0';
    return Join(separator, font.family(), font.pointSize(), styles, ToBgr(coloured.colour));
}

void TextToFont(ColouredFont& coloured, const QString& text, QChar separator)
{
    if (text.isEmpty())
        return;
    const QStringList columns = text.split(separator);
    const int size = StrToInt(columns.value(1));
    // Padding keeps the four index reads below in range: `1` is read as `1000`, bold only.
    const QString styles = columns.value(2).leftJustified(4, u'0');
    coloured.colour = FromBgr(StrToInt(columns.value(3)));

    QFont& font = coloured.font;
    font.setFamily(columns.value(0));
    // A font sized in pixels reports -1 points, which setPointSize does not accept, so the former
    // size stays.
    if (size > 0)
        font.setPointSize(size);
    font.setBold(styles[0] == u'1');
    font.setItalic(styles[1] == u'1');
    font.setUnderline(styles[2] == u'1');
    font.setStrikeOut(styles[3] == u'1');
}
