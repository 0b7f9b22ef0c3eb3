/*
 * Edits one grid cell at a time in a line edit laid over the viewport. Begin remembers row, field
 * and initial text, and Post closes the editor before Write validates and stores the entry. Keys,
 * loss of focus and a button's validation all end in Post, so an empty `row` is what makes a
 * repeated call harmless.
 */
#include "platform/widgets/grid/cell_editor.h"

#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/grid/grid_model.h"

namespace datagrid {
namespace {

/// The text itself when it is no number.
Value NumberFrom(const QString& text)
{
    const QString digits = vxCommaTrim(text).trimmed();
    if (const auto integer = ParseInteger(digits))
        return *integer;
    if (const auto number = ParseNumber(digits))
        return *number;
    return text.trimmed();
}

} // namespace

// As a child of the viewport it shares the coordinates of visualRect, which FollowCell uses.
CellEditor::CellEditor(TDBGridEh& grid, const GridModel& model) : QLineEdit(grid.viewport()), grid(grid), model(model)
{
    setObjectName("edtCell");
    hide();
}

bool CellEditor::Begin(const QModelIndex& index)
{
    // An entry still open elsewhere is written first, because the lines below overwrite its row
    // and field. If it is refused, the new cell does not open.
    if (!Post() || !model.CanEdit(index))
        return false;
    const GridColumn column = model.GetColumns()[index.column()];
    const Record target = model.RowAt(index.row());
    const Cell cell = ReadCell(column, target);
    if (column.IsCheckBox()) {
        // An empty text means unticked, so its emptiness is the new, toggled value.
        Write(target, column.field, cell.text.isEmpty(), false);
        return true;
    }
    if (!Guarded([&] { initialText = target.String(column.field); }))
        return false;
    // Scrolling comes before FollowCell, which takes the cell's position on the screen.
    grid.scrollTo(index);
    row = target;
    field = column.field;
    numeric = cell.kind == CellDisplay::Kind::Number;
    setAlignment(cell.Alignment());
    setText(initialText);
    selectAll();
    FollowCell();
    show();
    setFocus();
    return true;
}

bool CellEditor::Post()
{
    if (!row)
        return true;
    // Closed first: a refusal's message box takes the focus, which must not post again.
    const Record target = row;
    Close();
    // Close leaves text, field and initial text in place for this line. Unchanged text is not
    // written. The field is copied because Write holds the name by reference while it runs
    // callbacks that may open the editor again.
    return text() == initialText || Write(target, QString(field), numeric ? NumberFrom(text()) : text(), numeric);
}

void CellEditor::FollowCell()
{
    if (!row)
        return;
    const QModelIndex index = CellIndex();
    if (model.CanEdit(index))
        setGeometry(grid.visualRect(index));
    else
        Close();
}

/// A refusal stops the button that was pressed, and the cell is offered again with its old value.
bool CellEditor::CheckOwnLimits()
{
    // Taken before Post, which clears the row that the index is found by.
    const QModelIndex index = CellIndex();
    if (Post())
        return true;
    Begin(index);
    return false;
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        return Close();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Post();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Once posted, the key is left unaccepted and goes on to the parent, which can move the
        // row. After a refusal it stops here.
        event->setAccepted(!Post());
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void CellEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A button validates when it is released.
    const bool toButton = qobject_cast<TVxButton*>(QApplication::focusWidget());
    // Switching windows or opening a popup such as the context menu leaves the entry open.
    if (!toButton && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Post();
}

QModelIndex CellEditor::CellIndex() const
{
    return grid.IndexOf(model.DataSet() ? model.DataSet()->PositionOf(row) : -1, field);
}

void CellEditor::Close()
{
    // Cleared before the focus moves: the focus-out event that follows calls Post, which must find
    // nothing to write.
    row = {};
    if (window()->focusWidget() == this)
        grid.setFocus();
    hide();
}

bool CellEditor::Write(const Record& target, const QString& name, const Value& value, bool mustBeNumber)
{
    bool written = false;
    Guarded([&] {
        // The grid's own check comes first and thus also sees text that is no number.
        if (grid.OnValidateCell && !grid.OnValidateCell(target, name, value))
            return;
        if (mustBeNumber && value.IsText())
            return AppMsgWarn(Text("'{}'不是有效的数字", value.AsString()));
        if (!model.DataSet())
            return;
        model.DataSet()->Set(target, name, value);
        // Set after the store has succeeded and before the signal, so the result tells whether the
        // value was stored, not how its receivers fared.
        written = true;
        emit grid.CellEdited(target, name);
    });
    return written;
}

} // namespace datagrid
