/*
 * Turns a row and a field into a point on the grid and sends real mouse and key events there, so
 * that the grid reacts as it would to a user. Clicks go through Reach, which prepares the grid and
 * raises if the cell cannot be shown, and then Settle. The reading functions take the grid's own
 * display text from the data set and need no visible cell.
 */
#include "support/grid_user.h"

#include <QTest>

namespace {

// Empty when no visible column is free of editing.
QString PlainField(const TDBGridEh* grid)
{
    for (const GridColumn& column : grid->GetColumns())
        if (grid->IsColumnVisible(column.field) && !column.options.testFlag(column::Editable))
            return column.field;
    return {};
}

QPoint Reach(TDBGridEh* grid, int row, const QString& field)
{
    Activate(grid);
    const QModelIndex index = grid->IndexOf(row, field.isEmpty() ? PlainField(grid) : field);
    // A hidden cell has no rectangle, so the click would silently land somewhere else.
    if (!index.isValid() || !grid->isVisible() || grid->isColumnHidden(index.column()))
        throw Error(Text("{} shows no row {} with a column {}", grid->objectName(), row, field));
    grid->setFocus(Qt::MouseFocusReason);
    // Must precede visualRect, whose coordinates are those of the viewport as it is scrolled now.
    grid->scrollTo(index);
    return grid->visualRect(index).center();
}

void ClickAt(TDBGridEh* grid, QPoint point, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, point);
    Settle();
}

} // namespace

void ClickRow(TDBGridEh* grid, int row, Qt::KeyboardModifiers modifiers)
{
    ClickAt(grid, Reach(grid, row, {}), modifiers);
}

void DoubleClickRow(TDBGridEh* grid, int row, const QString& field)
{
    const QPoint point = Reach(grid, row, field);
    ClickAt(grid, point);
    // The second half of the gesture: the first click was sent whole, and both hit the same point.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, point);
    Settle();
}

void EnterOnRow(TDBGridEh* grid, int row)
{
    ClickRow(grid, row);
    Press(grid, Qt::Key_Return);
}

void ClickCell(TDBGridEh* grid, int row, const QString& field)
{
    ClickAt(grid, Reach(grid, row, field));
}

QString CellText(const TDBGridEh* grid, int row, const QString& field)
{
    return grid->DisplayText(field, grid->DataSet()->At(row));
}

QStringList ColumnTexts(const TDBGridEh* grid, const QString& field)
{
    QStringList texts;
    for (const Record& row : *grid->DataSet())
        texts << grid->DisplayText(field, row);
    return texts;
}

int RowWith(const TDBGridEh* grid, const QString& field, const QString& text)
{
    // Compares the whole text, not a part of it; -1 means no match.
    const int row = int(ColumnTexts(grid, field).indexOf(text));
    if (row < 0)
        throw Error(Text("{} shows no row with {} = {}", grid->objectName(), field, text));
    return row;
}
