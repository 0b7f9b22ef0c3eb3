#pragma once

#include "module/reportgrid/model/cell.h"
#include "module/reportgrid/view/edit_mask.h"

#include <QPlainTextEdit>

namespace reportgrid {

class TCustomZTGrid;

/// The edit box that lies over the current cell. It keeps to the cell's mask or number limits key by key, and hands
/// the keys that move on to the grid.
class TInplaceEdit : public QPlainTextEdit
{
public:
    explicit TInplaceEdit(TCustomZTGrid& grid);

    /// Takes text, mask, colours and font from the grid's current cell.
    void LoadCell();

    /// What was typed; nothing when it does not fill the mask.
    std::optional<QString> Value() const;

    /// Says that the mask is not filled.
    void ValidateError();

    /// Puts the caret at the end.
    void Deselect() { moveCursor(QTextCursor::End); }

    /// A character, or Backspace as "\b".
    void Type(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void HandleKey(QKeyEvent& event);
    std::optional<int> KeyForGrid(const QKeyEvent& event) const;
    void Enter();
    void Erase(bool backwards);
    void Insert(const QString& text, bool replacesSelection);
    void Take(const std::optional<EditState>& state);
    bool IsAllSelected() const;
    bool EditCanModify() const;

    TCustomZTGrid& grid;
    TCellInfo cell;
    bool checksNumber = false;
    std::optional<EditMask> editMask;
    int maxLength = 0; ///< 0 for no limit.
    QString loadedText;
};

} // namespace reportgrid
