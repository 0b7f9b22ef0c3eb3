/*
 * Edits the text of the current cell in a plain text box that lies on the grid's viewport.
 * LoadCell must run first: it copies the cell and picks the mask, number check or length limit
 * that later input is held to. Typed, pasted and composed text then goes through Insert, and
 * deletion through Erase, both of which ask EditCanModify before they write. Keys that lead out of
 * the cell are handed to the grid's KeyDown instead.
 */
#include "module/reportgrid/view/inplace_edit.h"

#include "module/reportgrid/model/cell_formats.h"
#include "module/reportgrid/model/cell_values.h"
#include "module/reportgrid/model/grid_messages.h"
#include "module/reportgrid/paint/drawing.h"
#include "module/reportgrid/paint/style_controls.h"
#include "module/reportgrid/view/grid_keyboard.h"
#include "module/reportgrid/view/number_input.h"
#include "module/reportgrid/view/zt_grid.h"
#include "platform/base/dates.h"
#include "platform/host/guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace reportgrid {
namespace {

QString MaskOf(const TCustomZTGrid& grid, TGridCoord cell)
{
    switch (grid.Model().sheet[cell].DataStyle) {
    case dsText:
        return grid.GetEditMask(cell);
    case dsDate:
        return "9999/99/99;1; ";
    case dsTime:
        return "00:00:00;1; ";
    default:
        return {};
    }
}

} // namespace

TInplaceEdit::TInplaceEdit(TCustomZTGrid& grid) : QPlainTextEdit(grid.viewport()), grid(grid)
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    setViewportMargins(2, 0, 2, 0);
    // Both would change the text behind the back of the mask and the number check.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    hide();
}

void TInplaceEdit::LoadCell()
{
    const GridModel& model = grid.Model();
    // Wherever the current cell lies in a merged block, the block's top left cell is the one
    // edited.
    const TGridCoord current = model.CurrentBlock().TopLeft();
    cell = model.sheet[current];
    QString text = GetEditText(model, current);

    // A formula fits neither a mask nor a number.
    const bool editsValue = cell.ShowForeText && !IsFormulaText(cell.BackText);
    const QString pattern = editsValue ? MaskOf(grid, current) : QString();
    editMask = pattern.isEmpty() ? std::nullopt : std::optional(EditMask(pattern));
    checksNumber = editsValue && cell.DataStyle == dsNumber;
    maxLength = cell.ShowForeText ? grid.GetEditMaxLength(current) : 0;
    if (checksNumber && cell.ThousandSep)
        text = RemoveThousandSeparators(text);
    if (editMask && cell.DataStyle == dsDate)
        text.replace(u'-', ProcessFormats().dateSeparator);

    loadedText = editMask ? editMask->Shown(text) : text;
    // Undo would bring back text without asking the mask.
    setUndoRedoEnabled(!editMask);
    setPlainText(loadedText);
    if (!text.isEmpty())
        Deselect();

    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(cell.Color));
    setPalette(colors);
    ShowIn(this, FontOf(cell));
    // With goTabs the Tab key reaches HandleKey and so the grid; without it Qt moves the focus
    // before a key press is seen here.
    setTabChangesFocus(!model.sheet.settings.Has(goTabs));
}

std::optional<QString> TInplaceEdit::Value() const
{
    return editMask ? editMask->Value(toPlainText()) : toPlainText();
}

void TInplaceEdit::ValidateError()
{
    ShowInfoBox("请输入正确格式的数据。");
}

bool TInplaceEdit::EditCanModify() const
{
    return grid.EditorCanModify();
}

bool TInplaceEdit::IsAllSelected() const
{
    // An empty text counts as selected in full, so Left and Right leave an empty editor at once.
    return textCursor().selectionEnd() - textCursor().selectionStart() == toPlainText().size();
}

void TInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    Guarded([&] { HandleKey(*event); });
}

// Gives the key that the grid is to handle in place of the editor, or nothing. Left and Home leave
// when the whole text is selected or the caret is at the start, and Home then acts as Left; Right
// and End mirror this at the end. With the caret in the middle of "1234" they stay in the editor.
// Insert goes to the grid without Shift or Ctrl, since with them it pastes or copies.
std::optional<int> TInplaceEdit::KeyForGrid(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool plain = !(modifiers & Qt::ControlModifier);
    const QTextCursor caret = textCursor();
    const auto when = [](bool passes, int key) { return passes ? std::optional(key) : std::nullopt; };
    switch (event.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape:
        return event.key();
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return when(!(modifiers & Qt::AltModifier), event.key());
    case Qt::Key_Insert:
        return when(plain && !(modifiers & Qt::ShiftModifier), event.key());
    case Qt::Key_Home:
    case Qt::Key_Left:
        return when(plain && (IsAllSelected() || (!caret.hasSelection() && caret.atStart())), Qt::Key_Left);
    case Qt::Key_End:
    case Qt::Key_Right:
        return when(plain && (IsAllSelected() || (!caret.hasSelection() && caret.atEnd())), Qt::Key_Right);
    default:
        return std::nullopt;
    }
}

void TInplaceEdit::HandleKey(QKeyEvent& event)
{
    // The loaded text comes back before the grid is given Escape, so the grid finds the text as it
    // was before the edit.
    if (event.key() == Qt::Key_Escape)
        setPlainText(loadedText);
    if (const std::optional<int> key = KeyForGrid(event)) {
        KeyDown(grid, *key, event.modifiers());
        return;
    }

    int key = event.key();
    grid.Model().events.OnKeyDown(key, event.modifiers());
    if (key == 0 || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return;
    if (key == Qt::Key_F2) {
        Deselect();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Enter();
    } else if (event.matches(QKeySequence::Cut)) {
        if (EditCanModify() && textCursor().hasSelection()) {
            copy();
            Erase(false);
        }
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        Erase(key == Qt::Key_Backspace);
    } else if (IsTypedText(event)) {
        Type(event.text());
    } else {
        // What is left moves the caret, copies, pastes or undoes; any other change would pass by the checks.
        const bool mayWrite = EditCanModify() && (!editMask || event.matches(QKeySequence::Paste));
        if (mayWrite || event.text().isEmpty() || event.matches(QKeySequence::Copy)
            || event.matches(QKeySequence::SelectAll))
            QPlainTextEdit::keyPressEvent(&event);
    }
}

void TInplaceEdit::Enter()
{
    grid.Editor().Toggle();
    if (IsAllSelected())
        Deselect();
    else
        selectAll();
}

void TInplaceEdit::Type(const QString& text)
{
    if (text == "\b")
        return Erase(true);
    for (QChar c : text) {
        if (grid.EditorAcceptsKey(c))
            Insert(c, !checksNumber);
        else
            QApplication::beep();
    }
}

void TInplaceEdit::Erase(bool backwards)
{
    if (!EditCanModify())
        return;
    QTextCursor caret = textCursor();
    // With the caret at 3, Backspace takes the range 2 to 3, and under a mask the caret ends at 2.
    // At the start of the text the range is empty.
    if (!caret.hasSelection())
        caret.movePosition(backwards ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter,
                           QTextCursor::KeepAnchor);
    if (editMask)
        Take(EditState{editMask->Erased(toPlainText(), caret.selectionStart(), caret.selectionEnd()),
                       caret.selectionStart()});
    else
        caret.removeSelectedText();
}

void TInplaceEdit::Insert(const QString& text, bool replacesSelection)
{
    if (!EditCanModify())
        return;
    const int from = textCursor().selectionStart();
    // When the selection is not replaced, the text goes in at its start: with "34" selected in
    // "1234", typing 5 gives "12534" to check.
    const int to = replacesSelection ? textCursor().selectionEnd() : from;
    if (editMask) {
        std::optional state = EditState{editMask->Erased(toPlainText(), from, to), from};
        // One refused character empties the state for good, so under a mask a paste goes in whole
        // or not at all.
        for (QChar c : text)
            state = state ? editMask->Typed(*state, c) : state;
        return Take(state);
    }
    // The checks see the text as it would become: with maxLength 5, pasting "xy" after "abcd"
    // would make 6 characters, so nothing is inserted.
    const EditState state{toPlainText().replace(from, to - from, text), from + int(text.size())};
    if (checksNumber)
        Take(CheckNumberInput(state, cell));
    else if (maxLength <= 0 || state.text.size() <= maxLength)
        insertPlainText(text);
}

void TInplaceEdit::Take(const std::optional<EditState>& state)
{
    if (!state)
        return;
    QTextCursor caret = textCursor();
    caret.select(QTextCursor::Document);
    // Written through the cursor, as setPlainText would wipe the undo history.
    caret.insertText(state->text);
    caret.setPosition(state->caret);
    setTextCursor(caret);
}

void TInplaceEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // The base class would insert committed text past the checks, so it gets an event without it,
    // and Type enters that text below. Under a mask, text still being composed is not shown.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    if (!editMask)
        QPlainTextEdit::inputMethodEvent(&composing);
    Guarded([&] { Type(event->commitString()); });
}

void TInplaceEdit::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        Guarded([&] { Insert(source->text(), true); });
}

void TInplaceEdit::mousePressEvent(QMouseEvent* event)
{
    // The first click of the two may have gone to the grid, which then laid the editor under the mouse.
    if (event->button() == Qt::LeftButton && grid.Mouse().TakeRecentClick())
        mouseDoubleClickEvent(event);
    else
        QPlainTextEdit::mousePressEvent(event);
}

void TInplaceEdit::mouseDoubleClickEvent(QMouseEvent*)
{
    // The base class is not called, so a double click does not select a word.
    Guarded([this] { grid.Model().events.OnDblClick(); });
}

void TInplaceEdit::wheelEvent(QWheelEvent* event)
{
    Guarded([&] { grid.Mouse().Wheel(event->angleDelta().y()); });
}

void TInplaceEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    Guarded([this] { grid.Editor().FocusLeft(); });
}

} // namespace reportgrid
