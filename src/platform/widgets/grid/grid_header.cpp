/*
 * Lets the first shown columns stand still while the others scroll, which QHeaderView itself does
 * not know. AreaOf and ColumnAt translate between columns and places on the screen, and
 * viewportEvent shifts the mouse to match. Titles are painted in two passes, the frozen ones over
 * the scrolling ones.
 */
#include "platform/widgets/grid/grid_header.h"

#include "platform/widgets/grid/bands.h"
#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/grid_model.h"

namespace datagrid {

GridHeader::GridHeader(const GridModel& model) : QHeaderView(Qt::Horizontal), gridModel(model)
{
    constexpr int narrowest = 12;
    setMinimumSectionSize(narrowest);
    setSectionsClickable(true);
}

// Hidden columns do not count: with two frozen and widths of 80, 50 (hidden) and 120, the result
// is 200. If that leaves no room in the viewport for scrolling columns, it is 0.
int GridHeader::FrozenWidth() const
{
    int width = 0;
    for (int column = 0, left = frozenCount; column < count() && left > 0; ++column)
        if (!isSectionHidden(column)) {
            width += sectionSize(column);
            --left;
        }
    return width < viewport()->width() ? width : 0;
}

// At offset 200, a section at position 300 is drawn at 100 if it scrolls and at 300 if it is
// frozen.
QRect GridHeader::AreaOf(int column, int top, int height) const
{
    return {sectionPosition(column) - (IsFrozen(column) ? 0 : offset()), top, sectionSize(column), height};
}

int GridHeader::ColumnAt(int x) const
{
    // logicalIndexAt adds the offset itself, so it is taken off beforehand over the frozen part:
    // at offset 200, x 30 is passed as -170 and found at 30.
    return logicalIndexAt(x < FrozenWidth() ? x - offset() : x);
}

QList<int> GridHeader::ColumnsInView() const
{
    QList<int> scrolling;
    QList<int> frozen;
    for (const int column : ShownColumns())
        if (const QRect area = AreaOf(column, 0, 1); area.right() >= 0 && area.left() < viewport()->width())
            (IsFrozen(column) ? frozen : scrolling) << column;
    // The order matters to whoever paints from this list: what comes later covers what came
    // before.
    return scrolling + frozen;
}

int GridHeader::TitleWidth(int column) const
{
    // Room for the sort mark is included even when the column is not sorted, so that sorting does
    // not cut the title.
    return CellWidth(fontMetrics(), OwnTitle(gridModel.GetColumns().value(column).caption)) + MarkWidth();
}

QSize GridHeader::sizeHint() const
{
    return {length(), HeaderRows(Captions(ShownColumns())) * (RowHeight(fontMetrics()) + 2)};
}

void GridHeader::paintEvent(QPaintEvent*)
{
    CellPainter painter(viewport(), palette(), font());
    painter.Plate(viewport()->rect().adjusted(0, 0, 1, 0));
    // Columns out of view are included, because a title may span several and is centred over all
    // of them; PaintTitles skips what is wholly outside.
    QList<int> scrolling;
    QList<int> frozen;
    for (const int column : ShownColumns())
        (IsFrozen(column) ? frozen : scrolling) << column;
    PaintTitles(painter, scrolling);
    PaintTitles(painter, frozen);
}

/// QHeaderView believes that all columns scroll, so over a frozen one it is told where that would be now.
bool GridHeader::viewportEvent(QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return QHeaderView::viewportEvent(event);
    // On release, buttons() no longer contains the released button, so that event is tested by its
    // type.
    const bool dragging = event->type() == QEvent::MouseButtonRelease
                          || (event->type() == QEvent::MouseMove && mouse->buttons() != Qt::NoButton);
    // The shift found at the press is kept until the button is released. Otherwise a column being
    // resized would jump by the offset when the pointer crosses the edge of the frozen part.
    if (!dragging)
        pointerShift = mouse->position().x() < FrozenWidth() ? offset() : 0;
    QMouseEvent shifted(mouse->type(), mouse->position() - QPointF(pointerShift, 0), mouse->globalPosition(),
                        mouse->button(), mouse->buttons(), mouse->modifiers());
    return QHeaderView::viewportEvent(&shifted);
}

QList<int> GridHeader::ShownColumns() const
{
    QList<int> columns;
    for (int column = 0; column < count(); ++column)
        if (!isSectionHidden(column))
            columns << column;
    return columns;
}

QStringList GridHeader::Captions(const QList<int>& columns) const
{
    QStringList captions;
    for (const int column : columns)
        captions << gridModel.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return captions;
}

void GridHeader::PaintTitles(CellPainter& painter, const QList<int>& columns)
{
    // Counted over all shown columns, not just those passed in, so that both passes divide the
    // height alike.
    const int rows = HeaderRows(Captions(ShownColumns()));
    const int rowHeight = height() / rows;
    const TVxDataSet* dataSet = gridModel.DataSet();
    // No column is -1, so the data set is used below only when there is one.
    const int sorted = dataSet ? gridModel.ColumnOf(dataSet->SortField()) : -1;

    for (const auto& [text, cells] : LayOutTitles(Captions(columns), rows)) {
        const auto areaOf = [&, &cells = cells](int place) {
            return AreaOf(columns[place], cells.top() * rowHeight, cells.height() * rowHeight);
        };
        // The places are indexes into this pass's columns, not column numbers; joining the first
        // and last areas covers those between.
        QRect area = areaOf(cells.left()) | areaOf(cells.right());
        if (!area.intersects(viewport()->rect()))
            continue;
        painter.Plate(area);
        // Only a title that reaches the bottom row can carry the mark, not a band above several
        // columns.
        if (cells.bottom() == rows - 1 && columns[cells.left()] == sorted) {
            painter.SortMark({area.right() - MarkWidth() - 2, area.top(), MarkWidth(), area.height()},
                             dataSet->SortOrder());
            area.setRight(area.right() - MarkWidth());
        }
        painter.PlateText(area, text, Qt::AlignCenter);
    }
}

} // namespace datagrid
