/*
 * Paints one total for each column in view and shows a total that is cut off as a tooltip.
 * Positions come from the header and texts from the model, so the footer keeps no state of its own
 * and must be repainted when either changes.
 */
#include "platform/widgets/grid/grid_footer.h"

#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"

namespace datagrid {

GridFooter::GridFooter(const GridModel& model, const GridHeader& header, QWidget* parent)
    : QWidget(parent), model(model), header(header)
{
}

bool GridFooter::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const int column = header.ColumnAt(help->x()); column >= 0)
        TipCutText(*this, *help, header.AreaOf(column, 0, height()), model.FooterAt(column).text);
    // Handled even where there is no column, so the parent gets no tooltip request.
    return true;
}

void GridFooter::paintEvent(QPaintEvent*)
{
    CellPainter painter(this, palette(), font());
    painter.Plate(rect().adjusted(0, 0, 1, 0));
    // Frozen columns come last in this list and so cover those scrolled beneath them.
    for (const int column : header.ColumnsInView()) {
        const QRect area = header.AreaOf(column, 0, height());
        const Cell cell = model.FooterAt(column);
        painter.Plate(area);
        painter.PlateText(area, cell.text, cell.Alignment(), true);
    }
    // Drawn last, as the plates would paint over it.
    painter.fillRect(0, 0, width(), 1, palette().color(QPalette::Mid));
}

} // namespace datagrid
