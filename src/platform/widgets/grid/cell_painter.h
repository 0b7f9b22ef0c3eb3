#pragma once

#include "platform/widgets/grid/cell.h"

#include <QPainter>
#include <QPalette>

class QHelpEvent;

namespace datagrid {

/// The room on either side of a cell's text.
int CellPadding(const QFontMetrics& metrics);

/// The height of a row, in the list as in its header and footer.
int RowHeight(const QFontMetrics& metrics);

/// What a cell needs to show the text whole.
int CellWidth(const QFontMetrics& metrics, const QString& text);

/// Answers a request for a tool tip with the whole text of a cell that is too narrow for it.
void TipCutText(QWidget& canvas, const QHelpEvent& request, const QRect& area, const QString& text);

/// Paints the cells of the list, its header and its footer, in the colours of a widget.
class CellPainter : public QPainter
{
public:
    explicit CellPainter(QWidget* canvas, const QPalette& palette, const QFont& font);

    /// The style's colours must be valid.
    void Body(const QRect& area, const Cell& cell, const CellStyle& style);

    /// The ground and the lines of a header or footer cell.
    void Plate(const QRect& area);
    void PlateText(const QRect& area, const QString& text, Qt::Alignment alignment, bool bold = false);
    void SortMark(const QRect& area, Qt::SortOrder order);
    void Outline(const QRect& area, const QColor& color);

private:
    void Ground(const QRect& area, const QColor& color, const QColor& lines);
    void Write(const QRect& area, const QString& text, Qt::Alignment alignment, const QColor& color, bool bold);
    void Box(const QRect& area, bool ticked);

    QPalette palette;
    QFont plainFont;
    QFont boldFont;
    int padding;
};

} // namespace datagrid
