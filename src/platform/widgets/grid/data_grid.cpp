/*
 * Ties a table view to a data set and leaves the work to helpers for the model, selection, cursor,
 * editor and input. Signals of the data set, connected in SetDataSet, bring the rows, columns,
 * selection and cursor up to date; in the other direction, currentChanged moves the data set to
 * the row that the user reaches. Changes to the columns build a whole new table and hand it to
 * ShowColumns, so each of them works on what GetColumns returns at that moment.
 */
#include "platform/widgets/grid/data_grid.h"

#include "platform/host/guard.h"
#include "platform/host/prompts.h"
#include "platform/widgets/grid/cell_editor.h"
#include "platform/widgets/grid/column_chooser.h"
#include "platform/widgets/grid/grid_export.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_input.h"
#include "platform/widgets/grid/grid_model.h"
#include "platform/widgets/grid/row_follower.h"
#include "platform/widgets/grid/row_selection.h"

#include <QPointer>

using namespace datagrid;

// The input handler holds references to the selection and the editor, so both must stay declared
// before it in the class.
TDBGridEh::TDBGridEh(TVxDataSet* dataSet, const Columns& columns)
    : selection(std::make_unique<RowSelection>()), follower(new RowFollower(*this, *gridModel)),
      editor(new CellEditor(*this, *gridModel)),
      input(std::make_unique<GridInput>(*this, *gridModel, *selection, *editor))
{
    // OnCellStyle is looked up at each call, so a handler can be set or replaced at any time after
    // construction.
    gridModel->style = [this](const Record& row, const QString& field) {
        return OnCellStyle ? OnCellStyle(row, field) : CellStyle();
    };
    Connect(header, &QHeaderView::sectionClicked, this, &TDBGridEh::SortByColumn);
    // Columns come before the data set: this settles whether they are automatic, which RowsChanged
    // needs to know when SetDataSet calls it.
    SetColumns(columns);
    SetDataSet(dataSet);
}

TDBGridEh::~TDBGridEh()
{
    // What is still being typed is dropped, and a data set that is a child must not call back while it dies.
    SetReadOnly(true);
    if (DataSet())
        DataSet()->disconnect(this);
}

TVxDataSet* TDBGridEh::DataSet() const
{
    return gridModel->DataSet();
}

void TDBGridEh::SetDataSet(TVxDataSet* dataSet)
{
    // The lambdas below have the grid as their context, so this drops them too. Without it,
    // setting the same data set twice would run each handler twice.
    if (DataSet())
        DataSet()->disconnect(this);
    gridModel->SetDataSet(dataSet);
    if (dataSet) {
        // A data set that dies first is replaced by null, which takes the same path: nothing is
        // connected, but selection, rows and cursor are still updated.
        connect(dataSet, &QObject::destroyed, this, [this] { SetDataSet(nullptr); });
        Connect(dataSet, &TVxDataSet::RowsChanged, this, &TDBGridEh::RowsChanged);
        connect(dataSet, &TVxDataSet::ValuesChanged, this, [this] {
            gridModel->ForgetFooters();
            Relayout();
        });
        connect(dataSet, &TVxDataSet::AfterScroll, this, [this] {
            selection->FollowCurrent(*DataSet());
            follower->RowMoved();
        });
        connect(dataSet, &TVxDataSet::DataChanged, this, [this] { follower->ChangeEnded(); });
    }
    selection->Reset();
    // The data set may have been loaded before it was attached, so its rows are taken in now and
    // not at its next signal.
    RowsChanged();
    follower->ChangeEnded();
}

Columns TDBGridEh::GetColumns() const
{
    return gridModel->GetColumns();
}

void TDBGridEh::SetColumns(const Columns& columns)
{
    // An empty list means automatic columns that are still to be made, no value means declared
    // ones. Since the list starts empty, fields A and B differ from it and MakeColumnsFromFields
    // makes two columns.
    automaticFields = columns.isEmpty() ? std::optional(QStringList()) : std::nullopt;
    ShowColumns(columns);
    MakeColumnsFromFields();
    follower->PlaceCursor();
}

void TDBGridEh::SetColumnVisible(const QString& field, bool visible)
{
    SetOption(field, column::Hidden, !visible);
}

bool TDBGridEh::IsColumnVisible(const QString& field) const
{
    const int column = gridModel->ColumnOf(field);
    return column >= 0 && gridModel->GetColumns()[column].IsVisible();
}

void TDBGridEh::SetColumnSelectable(const QString& field, bool selectable)
{
    SetOption(field, column::NotSelectable, !selectable);
}

// Offering clears both Hidden and NotSelectable, withdrawing sets both. Each call replaces the
// column table once.
void TDBGridEh::OfferColumn(const QString& field, bool offered)
{
    SetColumnVisible(field, offered);
    SetColumnSelectable(field, offered);
}

void TDBGridEh::ReplaceCaptions(const std::function<QString(const QString&)>& replace)
{
    Columns columns = GetColumns();
    for (GridColumn& column : columns)
        column.caption = replace(column.caption);
    ShowColumns(columns);
}

bool TDBGridEh::SelectFields()
{
    return ChooseColumns(*this);
}

Arrangement TDBGridEh::GetArrangement() const
{
    return {PlacesOf(GetColumns()), FontSize(), FrozenColumns(), DataSet() ? DataSet()->SortField() : QString(),
            DataSet() ? DataSet()->SortOrder() : Qt::AscendingOrder};
}

// The data set is sorted again only when field or order differ. Without a data set the sort in the
// arrangement is dropped, not kept for a later one.
void TDBGridEh::Arrange(const Arrangement& arrangement)
{
    header->SetFrozenCount(arrangement.frozenColumns);
    ShowColumns(Arranged(GetColumns(), arrangement, FontSize()));
    follower->PlaceCursor();
    if (DataSet()
        && (DataSet()->SortField() != arrangement.sortField || DataSet()->SortOrder() != arrangement.sortOrder))
        DataSet()->SortBy(arrangement.sortField, arrangement.sortOrder);
}

QModelIndex TDBGridEh::IndexOf(int position, const QString& field) const
{
    return gridModel->index(position, gridModel->ColumnOf(field));
}

QString TDBGridEh::DisplayText(const QString& field) const
{
    return DisplayText(field, gridModel->CurrentRow());
}

QString TDBGridEh::DisplayText(const QString& field, const Record& row) const
{
    // A field without a column has index -1, for which value() returns the fallback: a column that
    // carries only the field's name.
    return ReadCell(gridModel->GetColumns().value(gridModel->ColumnOf(field), {field}), row).text;
}

QString TDBGridEh::FooterText(const QString& field) const
{
    const int column = gridModel->ColumnOf(field);
    return column < 0 ? QString() : gridModel->FooterAt(column).text;
}

void TDBGridEh::SetFooterVisible(bool visible)
{
    footerOn = visible;
    Relayout();
    FitFooter();
}

bool TDBGridEh::FooterVisible() const
{
    return footerOn;
}

void TDBGridEh::SetFrozenColumns(int count)
{
    header->SetFrozenCount(count);
    Relayout();
}

int TDBGridEh::FrozenColumns() const
{
    return header->FrozenCount();
}

// Colours change no sizes, so a repaint is enough here and in SetEvenRowColor, without a new
// layout.
void TDBGridEh::SetHighlight(bool on)
{
    tinted = on;
    viewport()->update();
}

bool TDBGridEh::Highlight() const
{
    return tinted;
}

void TDBGridEh::SetEvenRowColor(const QColor& color)
{
    tint = color;
    viewport()->update();
}

QColor TDBGridEh::EvenRowColor() const
{
    return tint;
}

// The menu is held by a QPointer: once it is deleted elsewhere, a right-click finds null and
// passes on to the parent widget.
void TDBGridEh::SetPopupMenu(QMenu* menu)
{
    popupMenu = menu;
}

QMenu* TDBGridEh::PopupMenu() const
{
    return popupMenu;
}

void TDBGridEh::SetMultiSelect(bool on)
{
    selection->SetMultiple(on);
    viewport()->update();
}

QList<Record> TDBGridEh::SelectedRows() const
{
    return DataSet() ? selection->SelectedRows(*DataSet()) : QList<Record>();
}

bool TDBGridEh::IsSelected(const Record& row) const
{
    return DataSet() && selection->Contains(*DataSet(), row);
}

void TDBGridEh::SelectCurrentOnly()
{
    selection->Reset();
    viewport()->update();
}

void TDBGridEh::SetReadOnly(bool on)
{
    // The flag is set first, because the editor then looks at its cell again and gives up what is
    // being typed if the grid has become read-only.
    gridModel->readOnly = on;
    editor->FollowCell();
}

bool TDBGridEh::PostEdit()
{
    return editor->Post();
}

// True only when a file was chosen, the grid still exists and the export succeeded. The tests must
// keep this order, since SaveGridAs uses members of the grid.
bool TDBGridEh::SaveGrid(const QString& proposal)
{
    // The screen may go, and the grid with it, while the dealer chooses the file.
    const QPointer alive(this);
    const std::optional<QString> path = AskSaveFile(proposal, "工作簿 (*.xlsx);;文本文件 (*.txt)");
    return path && alive && SaveGridAs(*path);
}

bool TDBGridEh::SaveGridAs(const QString& path)
{
    // A false result can mean that the grid has been destroyed meanwhile, so no member may be
    // touched on this path. The name of the last successful export stays.
    if (!Export(*this, path))
        return false;
    savedFile = path;
    return true;
}

QString TDBGridEh::GetSaveFileName() const
{
    return savedFile;
}

// Qt passes AllEditTriggers when edit(index) is called from code. The triggers it derives from
// clicks and keys are refused, so these reach an editor only through the input handler.
bool TDBGridEh::edit(const QModelIndex& index, EditTrigger trigger, QEvent*)
{
    return trigger == AllEditTriggers && editor->Begin(index);
}

void TDBGridEh::currentChanged(const QModelIndex& current, const QModelIndex&)
{
    viewport()->update();
    // While the follower moves the cursor to the data set's row, that move must not be sent back
    // to the data set. An invalid index, as when no cell is current, leaves the data set where it
    // is.
    if (!follower->IsMoving() && current.isValid() && DataSet())
        DataSet()->MoveTo(current.row());
}

void TDBGridEh::updateGeometries()
{
    // The base class places everything first, since the open editor is then fitted to the new
    // position of its cell. Scrolling keeps the same order.
    GridView::updateGeometries();
    editor->FollowCell();
}

void TDBGridEh::scrollContentsBy(int dx, int dy)
{
    GridView::scrollContentsBy(dx, dy);
    editor->FollowCell();
}

void TDBGridEh::mousePressEvent(QMouseEvent* event)
{
    input->Press(event);
}

void TDBGridEh::mouseReleaseEvent(QMouseEvent* event)
{
    input->Release(event);
}

void TDBGridEh::mouseDoubleClickEvent(QMouseEvent* event)
{
    input->DoubleClick(event);
}

void TDBGridEh::keyPressEvent(QKeyEvent* event)
{
    // Without a row action Enter is the window's: a dialog's default button.
    input->Key(event, isSignalConnected(QMetaMethod::fromSignal(&TDBGridEh::RowDoubleClicked)));
}

void TDBGridEh::focusInEvent(QFocusEvent* event)
{
    // This goes past QAbstractItemView's handler, which can make a cell current when there is
    // none; through currentChanged, merely getting the focus would then move the data set.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    emit Entered();
}

void TDBGridEh::contextMenuEvent(QContextMenuEvent* event)
{
    if (popupMenu)
        popupMenu->popup(event->globalPos());
    else
        event->ignore();
}

// New columns must exist before SizeColumns gives them widths. Selected rows that the data set no
// longer lists are dropped at the end.
void TDBGridEh::RowsChanged()
{
    follower->RowsChanged();
    MakeColumnsFromFields();
    SizeColumns();
    if (DataSet())
        selection->DropUnlisted(*DataSet());
}

void TDBGridEh::MakeColumnsFromFields()
{
    if (!automaticFields || !DataSet())
        return;
    QStringList names;
    Columns columns;
    for (const FieldDef& field : DataSet()->Fields()) {
        names << field.name;
        columns << GridColumn{field.name, field.name};
    }
    // The new names are stored and the former ones compared. A reload with the same fields stops
    // here and keeps the user's widths and order; going from A, B to A, B, C makes all three
    // columns afresh.
    if (std::exchange(*automaticFields, names) == names)
        return;
    ShowColumns(columns);
    follower->PlaceCursor();
    // Sent when the columns are in place, so a handler can already hide or rename them. Such
    // changes leave automaticFields alone and last until the fields differ.
    emit ColumnsMade();
}

// Every column of that field is changed; a name that no column has leaves the table as it was.
void TDBGridEh::SetOption(const QString& field, column::Option option, bool on)
{
    Columns columns = GetColumns();
    for (GridColumn& column : columns)
        if (column.IsNamed(field))
            column.options.setFlag(option, on);
    ShowColumns(columns);
    follower->PlaceCursor();
}

/// Ascending, descending, and back to the order in which the rows were loaded.
void TDBGridEh::SortByColumn(int column)
{
    // What is being typed belongs to a cell of the present order, so it is written first. If it is
    // refused, the sort does not happen.
    if (!DataSet() || !PostEdit())
        return;
    // This is a copy because sorting can signal changed rows, and that may replace the column
    // table while the field name is still in use.
    const GridColumn clicked = gridModel->GetColumns()[column];
    if (!clicked.IsNamed(DataSet()->SortField()))
        DataSet()->SortBy(clicked.field);
    else if (DataSet()->SortOrder() == Qt::AscendingOrder)
        DataSet()->SortBy(clicked.field, Qt::DescendingOrder);
    else
        DataSet()->SortBy({});
    // The header reads the sort mark from the data set when it paints, so it has to be laid out
    // and drawn again.
    Relayout();
}
