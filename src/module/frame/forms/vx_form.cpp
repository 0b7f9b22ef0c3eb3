#include "module/frame/forms/vx_form.h"

#include "module/frame/forms/host_window.h"
#include "module/frame/forms/hover_hints.h"
#include "platform/base/text.h"
#include "platform/host/messages.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/timer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr int screenMargin = 4;

int HostZoomPercent()
{
    int percent = 100;
    Quietly([&] { percent = GetZoomSize(); });
    return percent;
}

void SetOwnerWindow(QWidget* form, QWidget* owner)
{
    if (owner != form->parentWidget())
        form->setParent(owner, form->windowFlags());
}

/// A screen fills its frame or page, so it wants less margin than the style gives to a dialog.
void TightenMargins(QWidget* screen)
{
    const int usual = screen->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, screen);
    if (QLayout* layout = screen->layout(); layout && layout->contentsMargins().left() == usual)
        layout->setContentsMargins(screenMargin, screenMargin, screenMargin, screenMargin);
}

void DropHandlers(QObject* component)
{
    if (auto* control = dynamic_cast<Validating*>(component)) {
        control->OnValidate = nullptr;
    } else if (auto* grid = qobject_cast<TDBGridEh*>(component)) {
        grid->OnCellStyle = nullptr;
        grid->OnValidateCell = nullptr;
    } else if (auto* timer = qobject_cast<TTimer*>(component)) {
        timer->SetEnabled(false);
    }
}

QWidget* FrameAround(QWidget* form)
{
    auto* subWindow = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    return subWindow && !form->isWindow() ? subWindow : form;
}

} // namespace

class TVXForm::KeyPreview : public QObject
{
public:
    explicit KeyPreview(TVXForm* form) : form(form) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key that a control leaves unhandled comes by again for each parent, but no longer spontaneous.
        if (event->type() != QEvent::KeyPress || !event->spontaneous() || !watched->isWidgetType()
            || !form->isAncestorOf(static_cast<QWidget*>(watched)))
            return false;
        bool swallowed = true;
        Guarded([&] { swallowed = form->FormKeyDown(*static_cast<QKeyEvent*>(event)); });
        return swallowed;
    }

private:
    TVXForm* form;
};

/// The host's frame around a docked screen deletes itself when the screen is closed, and would take the screen along.
class TVXForm::FrameWatch : public QObject
{
public:
    FrameWatch(TVXForm* form, QWidget* frame) : QObject(form), form(form), frame(frame)
    {
        frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == frame && event->type() == QEvent::DeferredDelete && InGuardedCall()
            && form->parentWidget() == frame)
            form->HoldDeletion();
        return false;
    }

private:
    TVXForm* form;
    QWidget* frame;
};

TVXForm::TVXForm(QWidget* owner, const QString& name, const QString& caption, Style style)
    : TZoomForm(owner), formStyle(style), keyPreview(std::make_unique<KeyPreview>(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    if (style != Style::Dialog)
        setWindowFlags(Qt::Window);
    if (IsPrynTradeProcess())
        hoverHints = std::make_unique<HoverHints>(HintNames);
}

TVXForm::~TVXForm()
{
    // The controls outlive what their handlers work on, and go on signalling while they are hidden and destroyed.
    for (QObject* component : findChildren<QObject*>()) {
        disconnect(component, nullptr, this, nullptr);
        DropHandlers(component);
    }
}

void TVXForm::FinishCreation()
{
    const bool top = IsTopForm();
    if (QWidget* mainWindow = top ? WindowOf(GetMainWindowHandleEx()) : nullptr)
        SetOwnerWindow(this, mainWindow);
    if (formStyle != Style::Dialog)
        TightenMargins(this);

    SetResolutionRate(HostZoomPercent());
    SetAutoResolution(false);
    if (GetSkinValueEx())
        ApplySkin(this, top || formStyle != Style::MdiChild);

    FormCreate();
    TabInLayoutOrder(this);
}

bool TVXForm::IsTopForm()
{
    // A host without a frame has no place for a screen but a window of its own.
    if (formStyle == Style::MdiChild && !IsPrynTradeProcess() && VxGetActiveWindow() == 0) {
        formStyle = Style::Normal;
        if (isVisible())
            hide();
    }
    return false;
}

void TVXForm::ShowAsScreen()
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (formStyle == Style::MdiChild)
        AddMdiChild(this);
    if (QWidget* frame = FrameAround(this); frame != this)
        new FrameWatch(this, frame);
    if (!closed)
        show();
}

bool TVXForm::ShowModal()
{
    return exec() == Accepted;
}

int TVXForm::exec()
{
    if (IsDeletionHeld(this))
        return Rejected;
    if (IsTopForm())
        return ExecOnTop();
    return BeginShow() ? QDialog::exec() : result();
}

int TVXForm::ExecOnTop()
{
    const QByteArray before = qgetenv(topDialogVariable);
    const QPointer<QWidget> parentControl = isWindow() ? nullptr : parentWidget();
    const QPointer<QWidget> formerOwner = parentWidget();
    const QPointer<TVXForm> alive = this;

    const QPointer<QWidget> owner = DialogOwner();
    if (owner && owner != this)
        SetOwnerWindow(this, owner);
    qputenv(topDialogVariable, QByteArray::number(HandleOf(this)));
    const auto restore = qScopeGuard([&] {
        before.isNull() ? qunsetenv(topDialogVariable) : qputenv(topDialogVariable, before);
        // The dialog in front must not take this one with it when it is destroyed.
        if (alive)
            SetOwnerWindow(this, formerOwner);
    });

    const int answer = BeginShow() ? QDialog::exec() : result();
    if (QWidget* back = parentControl ? parentControl.get() : owner.get(); back && back != this && back->isVisible())
        back->activateWindow();
    return answer;
}

bool TVXForm::BeginShow()
{
    if (std::exchange(shown, true))
        return true;
    closed = false;
    Guarded([this] {
        terms = CaptionTerms::Read();
        terms->ReplaceIn(this);
        FormShow();
    });
    shown = !closed;
    return shown;
}

void TVXForm::BeginClose()
{
    if (!std::exchange(closed, true))
        Guarded([this] { FormClose(); });
}

void TVXForm::setVisible(bool visible)
{
    // A window about to be deleted never comes back, be it by a message, by its opener or by a dialog of its own.
    if (visible && (IsDeletionHeld(this) || !BeginShow()))
        return;
    // The frame hides a screen that is minimised; restoring it is no new show.
    if (!visible && !isMinimized())
        shown = false;
    if (isWindow())
        QDialog::setVisible(visible);
    else
        QWidget::setVisible(visible);
}

void TVXForm::done(int result)
{
    const QPointer<QWidget> frame = FrameAround(this);
    const bool inFrame = frame != this;
    BeginClose();
    QDialog::done(result);
    if (inFrame && frame)
        frame->close();
}

void TVXForm::closeEvent(QCloseEvent* event)
{
    if (!isVisible())
        BeginClose();
    QDialog::closeEvent(event);
}

void TVXForm::showEvent(QShowEvent* event)
{
    // A dialog centres itself, which would tear a docked form from its place.
    if (isWindow())
        QDialog::showEvent(event);
}

void TVXForm::keyPressEvent(QKeyEvent* event)
{
    if (formStyle == Style::Dialog) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault() && !button->autoDefault() && ::CanFocus(button) && FormOf(button) == this)
                return button->click();
    event->ignore();
}

bool TVXForm::FormKeyDown(const QKeyEvent&)
{
    return false;
}

bool TVXForm::event(QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete && InGuardedCall()) {
        HoldDeletion();
        return true;
    }
    WindowMessage* message = WindowMessage::From(event);
    if (!message)
        return QDialog::event(event);
    // A window about to be deleted answers nothing: a notice would have it query and refresh for nobody.
    if (!IsDeletionHeld(this))
        Guarded([&] { HandleMessage(*message); });
    return true;
}

// A docked screen leaves the host's frame at once, and the frame goes with its tab.
void TVXForm::HoldDeletion()
{
    if (QWidget* frame = FrameAround(this); frame != this) {
        hide();
        setParent(nullptr, windowFlags());
        if (!frame->isHidden())
            frame->close();
    }
    DeleteAfterGuardedCalls(this);
}

void TVXForm::HandleMessage(WindowMessage& message)
{
    if (message.number == wm::Show && !IsShowing())
        show();
    if ((message.number == wm::MoveToOrigin || message.number == wm::FitToSize) && IsPrynTradeProcess()) {
        QWidget* frame = FrameAround(this);
        frame->move(0, 0);
        if (message.number == wm::FitToSize)
            frame->resize(int(message.WParam), int(message.LParam));
    }
}

bool TVXForm::CanFocus() const
{
    return ::CanFocus(this) && IsInActiveFrame(this);
}

bool TVXForm::IsShowing() const
{
    return shown && IsInActiveFrame(this);
}

bool TVXForm::IsInFront() const
{
    return IsMainFormActive() && CanFocus();
}

QString TVXForm::ReplaceTerms(const QString& text) const
{
    if (!terms)
        terms = CaptionTerms::Read();
    return terms->Replace(text);
}
