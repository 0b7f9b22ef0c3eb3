#include "platform/widgets/grid/grid_footer.h"

#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"

namespace datagrid {

GridFooter::GridFooter(const GridModel& model, const GridHeader& header, QWidget* parent)
    : QWidget(parent), model(model), header(header)
{
}

void GridFooter::paintEvent(QPaintEvent*)
{
    CellPainter painter(this, palette(), font());
    painter.Plate(rect().adjusted(0, 0, 1, 0));
    for (const int column : header.ColumnsInView()) {
        const QRect area = header.AreaOf(column, 0, height());
        const Cell cell = model.FooterAt(column);
        painter.Plate(area);
        painter.PlateText(area, cell.text, cell.Alignment(), true);
    }
    painter.fillRect(0, 0, width(), 1, palette().color(QPalette::Mid));
}

} // namespace datagrid
