/*
 * Joins the grid's model, scroller, editor and mouse handling to a Qt scroll area. Qt's events go
 * in through the overridden handlers to these collaborators, and the model reports its changes
 * back through the observer methods, which move the editor and ask for repainting. Where a change
 * affects both, the editor is finished before the view moves and updated after it, so that it is
 * placed by the new geometry. Painting itself is left to PaintGridWindow, which reads the state
 * afresh.
 */
#include "module/reportgrid/view/zt_grid.h"

#include "module/reportgrid/model/grid_messages.h"
#include "module/reportgrid/view/cell_format_dialog.h"
#include "module/reportgrid/view/grid_keyboard.h"
#include "module/reportgrid/view/inplace_edit.h"
#include "module/reportgrid/view/row_info_dialog.h"
#include "module/reportgrid/view/window_painter.h"
#include "platform/host/frame.h"
#include "platform/host/guard.h"

#include <QApplication>
#include <QPainter>

namespace reportgrid {
namespace {

/// How far the selection frame reaches beyond its cells.
constexpr int frameReach = 3;

} // namespace

TCustomZTGrid::TCustomZTGrid(QWidget* parent, ComponentState state) : QAbstractScrollArea(parent), state(state)
{
    setFocusPolicy(Qt::StrongFocus);
    // Composed text, as for Chinese, reaches inputMethodEvent only with this attribute.
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Brings move events while no button is held, too.
    viewport()->setMouseTracking(true);
    resize(TCustomZTGrid::sizeHint());
    // Comes last, so that the model reports nothing to a half-prepared window.
    model.SetObserver(this);
}

TCustomZTGrid::~TCustomZTGrid()
{
    // Must run here, while the members and the child widgets still exist; the base destructor
    // deletes the children after the members are gone.
    editor.Dispose();
}

QSize TCustomZTGrid::sizeHint() const
{
    const Sheet& sheet = model.sheet;
    // The height is capped at maxColCount rows, so a long sheet does not ask for an endless
    // window.
    return {sheet.ColCount() * sheet.Lines(Axis::Col).DefaultSize(),
            std::min(sheet.RowCount(), maxColCount) * sheet.Lines(Axis::Row).DefaultSize()};
}

bool TCustomZTGrid::HasFocus() const
{
    const QWidget* focused = QApplication::focusWidget();
    return focused == this || (focused && isAncestorOf(focused));
}

void TCustomZTGrid::SetColCount(int count)
{
    // The box only informs; the count goes on to the model either way.
    if (count > maxColCount && InDesignState())
        ShowErrorBox("网格列数不能超过256。");
    model.SetCount(Axis::Col, count);
}

void TCustomZTGrid::GoTo(TGridCoord cell)
{
    const TGridCoord before = model.Current();
    // A cell inside a merged block leads to the block's top left cell. Clicking within the block
    // that is already current therefore fires no OnClick.
    if (model.FocusCell(model.sheet[cell].MergeRect.TopLeft()) && model.Current() != before)
        model.events.OnClick();
}

void TCustomZTGrid::DragSelectionTo(TGridCoord cell)
{
    if (!model.sheet.settings.Has(goRangeSelect))
        return GoTo(cell);
    editor.Finish();
    model.MoveAnchor(cell);
    scroller.Reveal(cell);
    editor.Update();
}

void TCustomZTGrid::ShowCellPropDialog(int tab)
{
    editor.Finish();
    const auto dialog = NewDialog<TfrmZTCellProp>(model, this);
    dialog->SetTab(tab < 0 ? cellPropTab : tab);
    // The dialog runs its own event loop and may be deleted in it, so the pointer is tested before
    // any further use. The tab is remembered even after a cancel.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return;
    cellPropTab = dialog->Tab();
    if (accepted)
        model.events.AfterSetCellProp(model.Selection());
}

void TCustomZTGrid::ShowRowInfoDialog(int row)
{
    const auto dialog = NewDialog<TfrmZTRowInfo>(model.sheet, row, this);
    if (dialog->exec() == QDialog::Accepted)
        model.sheet.SetRowInfo(row, dialog->RowInfo());
}

TInplaceEdit* TCustomZTGrid::CreateInplaceEdit()
{
    return new TInplaceEdit(*this);
}

bool TCustomZTGrid::CanShowEditor() const
{
    const GridSettings& settings = model.sheet.settings;
    // All of these must hold. An editor that is always shown is spared the focus test, but not the
    // one for a read-only cell.
    return settings.Has(goEditing) && !settings.Has(goRowSelect) && editor.EditorMode() && !InDesignState()
           && isVisible() && (settings.Has(goAlwaysShowEditor) || HasFocus()) && !model.sheet[model.Current()].ReadOnly;
}

QString TCustomZTGrid::GetEditMask(TGridCoord cell) const
{
    // Stays empty, which means no mask, unless a handler fills it in.
    QString editMask;
    model.events.OnGetEditMask(cell.X, cell.Y, editMask);
    return editMask;
}

void TCustomZTGrid::InvalidateCells(const TGridRect& cells)
{
    // The selection frame and its handle reach up to 3 pixels outside the cells; without the
    // margin, remains of an old frame would stay on the screen.
    viewport()->update(Geometry().RangePixelRect(cells).adjusted(-frameReach, -frameReach, frameReach, frameReach));
}

void TCustomZTGrid::LayoutChanged()
{
    const GridSettings& settings = model.sheet.settings;
    const auto policy = [&](TScrollStyle bar) {
        return settings.ScrollBars & bar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    // Scroll bars and frame change the size of the viewport, so they are set before the scroller
    // refits, and the editor is placed after that.
    setHorizontalScrollBarPolicy(policy(ssHorizontal));
    setVerticalScrollBarPolicy(policy(ssVertical));
    setFrameStyle(settings.BorderStyle == bsNone ? NoFrame
                  : model.preferences.Ctl3D      ? StyledPanel | Sunken
                                                 : Box | Plain);
    scroller.Refit();
    editor.Update();
    viewport()->update();
}

void TCustomZTGrid::BeforeReshape()
{
    // A gesture and an open editor both refer to cells by their present position, so both end
    // before rows or columns change.
    mouse.Cancel();
    editor.Finish();
}

void TCustomZTGrid::OptionsChanged()
{
    if (!editor.EditorMode() && model.sheet.settings.Has(goAlwaysShowEditor))
        editor.OpenEditor();
}

void TCustomZTGrid::CurrentCellChanged(bool show)
{
    editor.Finish();
    // The cell may become current without being scrolled to; the editor is updated in both cases.
    if (show)
        scroller.Reveal(model.Current());
    editor.Update();
    SelectionChanged();
}

void TCustomZTGrid::SelectionChanged()
{
    // With automatic updating off, a series of changes does not ask for a repaint at each step.
    if (model.AutoUpdate())
        viewport()->update();
}

void TCustomZTGrid::TopLeftChanged()
{
    editor.Update();
    viewport()->update();
    model.events.OnTopLeftChanged();
}

void TCustomZTGrid::scrollContentsBy(int, int)
{
    // Replaces the base's handling: the window is painted anew at its new position, and the editor
    // follows.
    viewport()->update();
    Guarded([this] { editor.Update(); });
}

void TCustomZTGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    Quietly([&] { PaintGridWindow(painter, *this); });
}

bool TCustomZTGrid::viewportEvent(QEvent* event)
{
    bool used = false;
    Guarded([&] {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            used = HandleMouse(static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::Wheel:
            // Marked as used, so that the scroll area does not scroll a second time by itself.
            used = true;
            mouse.Wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            break;
        case QEvent::Resize:
        case QEvent::Show:
            LayoutChanged();
            break;
        case QEvent::Hide:
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
            // The button's release may never arrive once the window is hidden, blocked or
            // inactive, so the gesture is dropped here.
            mouse.Cancel();
            break;
        default:
            break;
        }
    });
    return used || QAbstractScrollArea::viewportEvent(event);
}

bool TCustomZTGrid::HandleMouse(const QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    const bool left = event.button() == Qt::LeftButton;
    if (event.type() == QEvent::MouseMove)
        mouse.Move(point, event.modifiers());
    else if (event.type() == QEvent::MouseButtonPress && left)
        mouse.LeftPress(point, event.modifiers());
    else if (event.type() == QEvent::MouseButtonRelease && left)
        mouse.LeftRelease(point);
    else if (event.type() == QEvent::MouseButtonDblClick && left)
        mouse.DoubleClick(point);
    else if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::RightButton)
        mouse.RightPress(point);
    // What a grid in design state has no use for goes on to the form's designer.
    return !InDesignState() || mouse.Current().IsSizing();
}

void TCustomZTGrid::keyPressEvent(QKeyEvent* event)
{
    Guarded([&] {
        // Commands come first; text is typed only when KeyDown did not use the key. A key that
        // neither uses stays unaccepted, and Qt offers it to the parent.
        event->setAccepted(KeyDown(*this, event->key(), event->modifiers())
                           || (IsTypedText(*event) && TypeInto(*this, event->text())));
    });
}

void TCustomZTGrid::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed has an empty commit string and is passed over; only finished text
    // is typed.
    if (!event->commitString().isEmpty())
        Guarded([&] { TypeInto(*this, event->commitString()); });
}

void TCustomZTGrid::focusInEvent(QFocusEvent*)
{
    viewport()->update();
    Guarded([this] { editor.Update(); });
}

void TCustomZTGrid::focusOutEvent(QFocusEvent*)
{
    Guarded([this] { editor.FocusLeft(); });
}

bool TCustomZTGrid::focusNextPrevChild(bool next)
{
    const GridSettings& settings = model.sheet.settings;
    // On false, Qt delivers Tab to keyPressEvent as an ordinary key, which lets it move between
    // cells instead of widgets.
    return !(settings.Has(goTabs) && !settings.Has(goRowSelect)) && QAbstractScrollArea::focusNextPrevChild(next);
}

} // namespace reportgrid
