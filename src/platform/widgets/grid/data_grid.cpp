#include "platform/widgets/grid/data_grid.h"

#include "platform/host/guard.h"
#include "platform/host/prompts.h"
#include "platform/widgets/grid/cell_editor.h"
#include "platform/widgets/grid/column_chooser.h"
#include "platform/widgets/grid/grid_export.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"
#include "platform/widgets/grid/row_follower.h"
#include "platform/widgets/grid/row_selection.h"

using namespace datagrid;

namespace {

/// The row to which a key moves the cursor; nothing for a key that does not.
std::optional<int> RowAfterKey(int key, int row, int page, int last)
{
    switch (key) {
    case Qt::Key_Up:
        return row - 1;
    case Qt::Key_Down:
        return row + 1;
    case Qt::Key_PageUp:
        return row - page;
    case Qt::Key_PageDown:
        return row + page;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return std::nullopt;
    }
}

bool IsTyping(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text().front().isPrint()
           && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

TDBGridEh::TDBGridEh(TVxDataSet* dataSet, const Columns& columns)
    : selection(std::make_unique<RowSelection>()), follower(new RowFollower(*this, *gridModel)),
      editor(new CellEditor(*this, *gridModel))
{
    gridModel->style = [this](const Record& row, const QString& field) {
        return OnCellStyle ? OnCellStyle(row, field) : CellStyle();
    };
    Connect(header, &QHeaderView::sectionClicked, this, &TDBGridEh::SortByColumn);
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
    if (DataSet())
        DataSet()->disconnect(this);
    gridModel->SetDataSet(dataSet);
    if (dataSet) {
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
    RowsChanged();
    follower->ChangeEnded();
}

Columns TDBGridEh::GetColumns() const
{
    return gridModel->GetColumns();
}

void TDBGridEh::SetColumns(const Columns& columns)
{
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
    gridModel->readOnly = on;
    editor->FollowCell();
}

bool TDBGridEh::PostEdit()
{
    return editor->Post();
}

bool TDBGridEh::SaveGrid(const QString& proposal)
{
    const std::optional<QString> path = AskSaveFile(proposal, "工作簿 (*.xlsx);;文本文件 (*.txt)");
    return path && SaveGridAs(*path);
}

bool TDBGridEh::SaveGridAs(const QString& path)
{
    if (!Export(*this, path))
        return false;
    savedFile = path;
    return true;
}

QString TDBGridEh::GetSaveFileName() const
{
    return savedFile;
}

bool TDBGridEh::edit(const QModelIndex& index, EditTrigger trigger, QEvent*)
{
    return trigger == AllEditTriggers && editor->Begin(index);
}

void TDBGridEh::currentChanged(const QModelIndex& current, const QModelIndex&)
{
    viewport()->update();
    if (!follower->IsMoving() && current.isValid() && DataSet())
        DataSet()->MoveTo(current.row());
}

void TDBGridEh::updateGeometries()
{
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
    pressedCell = {};
    const QModelIndex index = indexAt(event->pos());
    if (!PostEdit() || !index.isValid())
        return;
    if (event->button() == Qt::LeftButton) {
        pressedCell = index;
        Pick(index, event->modifiers());
    } else if (!IsSelected(gridModel->RowAt(index.row()))) {
        Pick(index, Qt::NoModifier);
    }
    pressedRow = gridModel->RowAt(index.row());
}

/// Dragging selects nothing: an operation works on rows that were picked on purpose.
void TDBGridEh::mouseMoveEvent(QMouseEvent*) {}

void TDBGridEh::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = std::exchange(pressedCell, {});
    // A reload between press and release may have put another row under the pointer.
    if (!index.isValid() || index != indexAt(event->pos()) || gridModel->RowAt(index.row()) != pressedRow)
        return;
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
        editor->Begin(index);
    emit clicked(index);
}

void TDBGridEh::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !index.isValid() || !PostEdit())
        return;
    if (index != currentIndex())
        Pick(index, Qt::NoModifier);
    if (gridModel->CanEdit(index)) {
        // The first click has already turned a check box.
        if (gridModel->GetColumns()[index.column()].IsCheckBox())
            return;
        editor->Begin(index);
    }
    emit RowDoubleClicked();
}

void TDBGridEh::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    const int key = event->key();
    const int last = gridModel->rowCount() - 1;
    if (!current.isValid())
        return event->ignore();

    if (const auto row = RowAfterKey(key, current.row(), RowsInView(), last)) {
        if (event->modifiers() == Qt::ControlModifier && (key == Qt::Key_PageUp || key == Qt::Key_PageDown))
            return event->ignore();
        if (PostEdit())
            Pick(current.siblingAtRow(std::clamp(*row, 0, last)), event->modifiers() & Qt::ShiftModifier);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        setCurrentIndex(moveCursor(key == Qt::Key_Left ? MoveLeft : MoveRight, Qt::NoModifier));
        scrollTo(currentIndex());
    } else if (event->matches(QKeySequence::SelectAll)) {
        selection->PickAll(*DataSet());
        viewport()->update();
        emit SelectionChanged();
    } else if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(current.data().toString());
    } else if (!EditByKey(current, *event)) {
        event->ignore();
    }
}

void TDBGridEh::focusInEvent(QFocusEvent* event)
{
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
    if (std::exchange(*automaticFields, names) == names)
        return;
    ShowColumns(columns);
    follower->PlaceCursor();
    emit ColumnsMade();
}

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
    if (!DataSet() || !PostEdit())
        return;
    const GridColumn clicked = gridModel->GetColumns()[column];
    if (!clicked.IsNamed(DataSet()->SortField()))
        DataSet()->SortBy(clicked.field);
    else if (DataSet()->SortOrder() == Qt::AscendingOrder)
        DataSet()->SortBy(clicked.field, Qt::DescendingOrder);
    else
        DataSet()->SortBy({});
    Relayout();
}

void TDBGridEh::Pick(const QModelIndex& index, Qt::KeyboardModifiers modifiers)
{
    if (!gridModel->RowAt(index.row()))
        return;
    selection->Pick(*DataSet(), index.row(), modifiers);
    ScrollToRow(index.row());
    setCurrentIndex(index);
    viewport()->update();
    emit SelectionChanged();
}

/// The space bar turns a check box; F2, Enter and typing open any other cell.
bool TDBGridEh::EditByKey(const QModelIndex& index, const QKeyEvent& event)
{
    if (gridModel->GetColumns()[index.column()].IsCheckBox())
        return event.key() == Qt::Key_Space && editor->Begin(index);
    const bool opens = event.key() == Qt::Key_F2 || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!(opens || IsTyping(event)))
        return false;
    if (editor->isHidden() && !editor->Begin(index))
        return false;
    if (!opens)
        editor->insert(event.text());
    return true;
}
