/*
 * Cells are placed, sized and painted from three things: the header's column positions, one common
 * row height and the scroll bars, of which the vertical one counts rows and the horizontal one
 * pixels. New columns or a new font lead to SizeColumns(), which sets the header's sections and
 * ends in Relayout(); that places the header and footer, sets the scroll ranges and repaints. The
 * flags `sizing` and `placing` keep the view from reacting to its own changes. `fitted` remembers
 * which widths the grid chose itself, as only those may grow later.
 */
#include "platform/widgets/grid/grid_view.h"

#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/grid_footer.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"

namespace datagrid {
namespace {

constexpr int sampledRows = 60;
constexpr int widestFitInCharacters = 24;

CellStyle Resolved(CellStyle style, bool selected, const QColor& rowColor, const QPalette& palette)
{
    // A selected row is painted in reverse: red text becomes white on red, while black or unset
    // text becomes white on the highlight colour. A cell with a background of its own keeps its
    // normal look even when selected.
    if (selected && !style.background.isValid()) {
        const bool coloured = style.text.isValid() && style.text != Qt::black;
        return {Qt::white, coloured ? style.text : palette.color(QPalette::Active, QPalette::Highlight), style.bold};
    }
    return {style.text.isValid() ? style.text : palette.color(QPalette::Text),
            style.background.isValid() ? style.background : rowColor, style.bold};
}

} // namespace

// Members are initialised in the order of their declaration, so the model must stay declared
// before the header, and both before the footer, which uses them.
GridView::GridView()
    : gridModel(new GridModel(this)), header(new GridHeader(*gridModel)),
      footer(new GridFooter(*gridModel, *header, this))
{
    setHorizontalHeader(header);
    verticalHeader()->hide();
    // Otherwise the style's minimum could raise the row height that FollowFont() sets.
    verticalHeader()->setMinimumSectionSize(1);
    setModel(gridModel);
    setHorizontalScrollMode(ScrollPerPixel);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)->hide(); // the corner beside the headers
    setTabKeyNavigation(false);
    setAutoScroll(false);
    // The font size is still 0 here. FollowFont() divides by the former size only for existing
    // columns, and there are none yet.
    FollowFont();

    // A title is for sorting; QTableView would move the current row to the top.
    disconnect(header, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(header, SIGNAL(sectionEntered(int)), this, nullptr);
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Sizes set by the grid itself are no choice of the user, and a width of 0 comes from
        // hiding a column.
        if (sizing || width == 0)
            return;
        // Room that the last column merely fills is not its own width.
        if (!header->stretchLastSection() || header->sectionPosition(column) + width < header->length()) {
            gridModel->SetWidth(column, width);
            // A width set by hand is no longer the grid's own, so SizeColumns() will not widen it.
            fitted.remove(gridModel->GetColumns()[column].field);
        }
        Relayout();
    });
}

QRect GridView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || isColumnHidden(index.column()))
        return {};
    return header->AreaOf(index.column(), (index.row() - verticalScrollBar()->value()) * RowPitch(), RowPitch());
}

QModelIndex GridView::indexAt(const QPoint& point) const
{
    // Division rounds towards zero, so without this a point just above the viewport would hit the
    // top row.
    if (point.y() < 0)
        return {};
    return gridModel->index(verticalScrollBar()->value() + point.y() / RowPitch(), header->ColumnAt(point.x()));
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (!index.isValid())
        return;
    ScrollToRow(index.row());
    if (isColumnHidden(index.column()) || header->IsFrozen(index.column()))
        return;
    const QRect area = visualRect(index);
    const int pastRightEdge = std::max(0, area.right() + 1 - viewport()->width());
    // Scrolls right by what is cut off, but never so far that the column's left edge slips under
    // the frozen ones. In a viewport of 300 with 50 frozen, a column from 280 to 380 moves by 80;
    // one starting at 20 gives -30 and scrolls back.
    horizontalScrollBar()->setValue(header->offset() + std::min(pastRightEdge, area.left() - header->FrozenWidth()));
}

void GridView::ScrollToRow(int row)
{
    // Moves as little as possible: with 10 rows in view and row 25 wanted, a top row of 3 becomes
    // 16, and one of 20 stays. RowsInView() is at least 1, which keeps the lower bound from
    // passing the upper.
    verticalScrollBar()->setValue(std::clamp(verticalScrollBar()->value(), row - RowsInView() + 1, row));
}

bool GridView::IsRowInView(int row) const
{
    const int top = verticalScrollBar()->value();
    return row >= top && row < top + RowsInView();
}

void GridView::Relayout()
{
    updateGeometries();
    viewport()->update();
    header->viewport()->update();
    footer->update();
}

void GridView::ShowColumns(const Columns& columns)
{
    {
        // Widths that the header announces while its sections are remade must not be stored in the
        // new columns.
        const QScopedValueRollback ours(sizing, true);
        gridModel->SetColumns(columns);
    }
    SizeColumns();
}

void GridView::SizeColumns()
{
    const QScopedValueRollback ours(sizing, true);
    footerOwed = !FooterSeen();
    const bool hasRows = bool(gridModel->RowAt(0));
    for (int i = 0; i < gridModel->columnCount(); ++i) {
        const GridColumn& column = gridModel->GetColumns()[i];
        // The check leaves out the spare room for numbers that sizeHintForColumn() adds, so an
        // amount can grow into that room before the column is widened again.
        int width = column.width;
        // A width that only fits the rows seen first would cut a longer name later, beside room to spare.
        if (width <= 0 || (hasRows && IsFitted(column) && ContentWidth(i, {}) > width))
            width = sizeHintForColumn(i);
        header->setSectionHidden(i, !column.IsVisible());
        header->resizeSection(i, width);
        // Without rows the width is only shown, not stored, so the column is fitted properly once
        // rows arrive.
        if (hasRows && width != column.width) {
            fitted[column.field] = width;
            gridModel->SetWidth(i, width);
        }
    }
    Relayout();
}

bool GridView::IsFitted(const GridColumn& column) const
{
    const auto given = fitted.constFind(column.field);
    // A width from elsewhere differs from the remembered one, which ends the fitting without
    // touching `fitted`.
    return given != fitted.cend() && *given == column.width;
}

bool GridView::ShowsFooter() const
{
    return footerOn && std::ranges::any_of(gridModel->GetColumns(), [](const GridColumn& column) {
               return column.IsVisible() && column.footer.kind != Footer::Kind::None;
           });
}

void GridView::FitFooter()
{
    if (footerOwed && FooterSeen())
        SizeColumns();
}

/// A total is summed over all rows, so it is only worth its width where it will be painted.
bool GridView::FooterSeen() const
{
    return isVisible() && ShowsFooter();
}

int GridView::RowsInView() const
{
    return std::max(1, viewport()->height() / RowPitch());
}

/// Replaces QTableView's, which leaves no room for a footer.
void GridView::updateGeometries()
{
    // Changing the margins or scroll ranges can resize the viewport, which would call this method
    // again.
    if (placing)
        return;
    const QScopedValueRollback once(placing, true);
    const int headerHeight = header->sizeHint().height();
    const int footerHeight = ShowsFooter() ? RowPitch() + 2 : 0;
    setViewportMargins(0, headerHeight, 0, footerHeight);

    // Read only after the margins are set, since they move and shrink the viewport.
    const QRect body = viewport()->geometry();
    header->setGeometry(body.left(), body.top() - headerHeight, body.width(), headerHeight);
    footer->setGeometry(body.left(), body.bottom() + 1, body.width(), footerHeight);

    horizontalScrollBar()->setRange(0, std::max(0, header->length() - body.width()));
    horizontalScrollBar()->setPageStep(body.width());
    horizontalScrollBar()->setSingleStep(2 * RowPitch());
    // Counted in rows: 100 rows with 10 in view give 0 to 90, where the last row stands at the
    // bottom.
    verticalScrollBar()->setRange(0, std::max(0, gridModel->rowCount() - RowsInView()));
    verticalScrollBar()->setPageStep(RowsInView());
    // Called directly because the offsets must follow even when no scroll value has changed.
    GridView::scrollContentsBy(0, 0);
}

void GridView::scrollContentsBy(int, int)
{
    header->setOffset(horizontalScrollBar()->value());
    verticalHeader()->setOffset(verticalScrollBar()->value() * RowPitch());
    // Everything is repainted, as shifting the painted pixels would drag the frozen columns along.
    viewport()->update();
    header->viewport()->update();
    footer->update();
}

void GridView::paintEvent(QPaintEvent* event)
{
    CellPainter painter(viewport(), palette(), font());
    const QList<int> columns = header->ColumnsInView();
    const int top = verticalScrollBar()->value();
    // Only rows touched by the event are painted: with top row 10, a pitch of 20 and a bottom of
    // 99, the last is row 14.
    const int last = std::min(top + event->rect().bottom() / RowPitch(), gridModel->rowCount() - 1);
    for (int position = top + event->rect().top() / RowPitch(); position <= last; ++position)
        PaintRow(painter, position, columns);
    if (const int edge = header->FrozenWidth(); edge > 0)
        painter.fillRect(edge - 1, 0, 1, (last + 1 - top) * RowPitch(), palette().color(QPalette::Dark));
}

void GridView::PaintRow(CellPainter& painter, int position, const QList<int>& columns)
{
    const Record row = gridModel->RowAt(position);
    const bool selected = ShowsSelected(row);
    const QColor base = palette().color(QPalette::Base);
    // The tint goes by the position in the list, so a row keeps its colour while scrolling.
    const QColor rowColor = tinted && position % 2 == 1 ? tint : base;
    const int top = (position - verticalScrollBar()->value()) * RowPitch();
    const QModelIndex current = currentIndex();

    for (const int column : columns) {
        const QRect area = header->AreaOf(column, top, RowPitch());
        const CellStyle style = Resolved(gridModel->StyleOf(row, column), selected, rowColor, palette());
        painter.Body(area, ReadCell(gridModel->GetColumns()[column], row), style);
        if (hasFocus() && current == gridModel->index(position, column) && gridModel->CanEdit(current))
            painter.Outline(area.adjusted(1, 1, -2, -2), style.text);
    }
    // This frame marks the data set's current record, which is asked for separately from the
    // view's current cell. The first test keeps an empty record from being framed.
    if (row && row == gridModel->CurrentRow())
        painter.Outline({0, top, std::min(header->length(), viewport()->width()), RowPitch()},
                        palette().color(QPalette::Active, QPalette::Highlight).darker(140));
}

void GridView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    FitFooter();
}

void GridView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FollowFont();
}

bool GridView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    TipCutText(*viewport(), *help, visualRect(index), index.data().toString());
    return true;
}

int GridView::sizeHintForColumn(int column) const
{
    // The width stays, and the next load may bring a larger amount.
    return std::max(header->TitleWidth(column), ContentWidth(column, "0,"));
}

int GridView::ContentWidth(int column, const QString& numberRoom) const
{
    const GridColumn& definition = gridModel->GetColumns()[column];
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics plain = fontMetrics();
    const QFontMetrics bold(boldFont);

    int width = definition.IsVisible() && FooterSeen() ? CellWidth(bold, gridModel->FooterAt(column).text) : 0;
    const int count = gridModel->rowCount();
    // At most 60 rows are measured. With 1000 rows these are rows 0 to 29, then 515, 532 and so on
    // up to 999; a list of 60 or fewer is measured whole. The 64-bit product keeps long lists from
    // overflowing.
    const int samples = std::min(count, sampledRows);
    for (int i = 0; i < samples; ++i) {
        // The first rows, which are seen at once, and as many from all over the rest.
        const Record row = gridModel->RowAt(i < samples / 2 ? i : int(qint64(count) * (i + 1) / samples) - 1);
        const Cell cell = ReadCell(definition, row);
        const QString room = cell.kind == CellDisplay::Kind::Number ? numberRoom : "";
        width = std::max(width, CellWidth(gridModel->StyleOf(row, column).bold ? bold : plain, cell.text + room));
    }
    // The limit grows with the font, 288 pixels at a size of 12. It does not hold for titles,
    // which sizeHintForColumn() compares afterwards.
    return std::min(width, widestFitInCharacters * fontSize);
}

int GridView::RowPitch() const
{
    return verticalHeader()->defaultSectionSize();
}

void GridView::FollowFont()
{
    const int before = std::exchange(fontSize, std::max(1, fontInfo().pixelSize()));
    header->setFont(font());
    verticalHeader()->setDefaultSectionSize(RowHeight(fontMetrics()));
    for (int i = 0; i < gridModel->columnCount(); ++i) {
        const GridColumn& column = gridModel->GetColumns()[i];
        // Widths keep their proportion to the font: 100 at size 12 becomes 133 at size 16.
        const int width = qRound(double(column.width) * fontSize / before);
        // Must come before SetWidth(), because IsFitted() compares the remembered width with the
        // column's old one.
        if (IsFitted(column))
            fitted[column.field] = width;
        gridModel->SetWidth(i, width);
    }
    SizeColumns();
}

} // namespace datagrid
