/*
 * Filters the application's events to validate a control before the user moves on from it. Focus
 * and key events mark a control as entered; MayTurnTo then validates the entered controls of the
 * same form and, on failure, puts the focus back. Tab and similar moves are checked as the focus
 * arrives, mouse moves at the press, and a TVxButton asks for itself on its click. Rules may open
 * message boxes or destroy widgets, so pointers are guarded and a check under way blocks a second
 * one.
 */
#include "platform/widgets/edit_watcher.h"

#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

namespace {

Validating* AsValidating(QWidget* widget)
{
    return dynamic_cast<Validating*>(widget);
}

/// The validating control that the widget is, or is a part of.
QWidget* ControlAround(QWidget* widget)
{
    // The window itself is still tested, but the search does not go on to the window's owner.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (AsValidating(widget))
            return widget;
    return nullptr;
}

bool HoldsFocus(QWidget* control)
{
    return ControlAround(control->window()->focusWidget()) == control;
}

} // namespace

void EditWatcher::Start()
{
    // The application owns the watcher and deletes it; the guarded pointer then turns null, so a
    // later application gets a new one.
    static QPointer<EditWatcher> watcher;
    if (!watcher) {
        watcher = new EditWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

QList<QPointer<QWidget>> EditWatcher::ControlsBeside(const QWidget* target)
{
    const QWidget* form = FormOf(target);
    QList<QPointer<QWidget>> controls;
    // Controls of a dialog docked inside this form belong to that dialog and are left out.
    for (QWidget* widget : form->findChildren<QWidget*>())
        if (AsValidating(widget) && FormOf(widget) == form)
            controls << widget;
    return controls;
}

bool EditWatcher::IsChecking(const QWidget* target)
{
    return std::ranges::any_of(ControlsBeside(target), [](QWidget* control) { return AsValidating(control)->running; });
}

bool EditWatcher::MayTurnTo(QWidget* target)
{
    if (IsChecking(target))
        return false;

    // Moving to a part of a control does not mean leaving that control.
    const QWidget* own = ControlAround(target);
    for (const QPointer<QWidget>& control : ControlsBeside(target)) {
        Validating* rule = AsValidating(control);
        // The rule is null when an earlier rule in this loop destroyed the control.
        if (!rule || control == own || !(rule->entered || HoldsFocus(control)))
            continue;
        // A control that cannot be focused or takes no input passes unasked, as the user could not
        // correct it.
        const bool valid = !CanFocus(control) || !rule->TakesInput() || rule->Validate();
        // The rule destroyed its own control, so there is nothing to focus and the move is
        // refused.
        if (!control)
            return false;
        if (!valid) {
            FocusUnchecked(control);
            return false;
        }
        // A control that passed is not asked again until it is re-entered, unless it still has the
        // focus.
        rule->entered = HoldsFocus(control);
    }
    return true;
}

void EditWatcher::FocusUnchecked(QWidget* control)
{
    for (QWidget* other : ControlsBeside(control))
        AsValidating(other)->entered = false;
    Enter(control);
    // If a child already has the focus, it stays there: setFocus on a date picker would jump from
    // its edit to its check box.
    if (!HoldsFocus(control) || !control->isAncestorOf(QApplication::focusWidget()))
        control->setFocus();
}

void EditWatcher::Enter(QWidget* widget)
{
    if (Validating* control = AsValidating(ControlAround(widget)))
        control->entered = true;
}

bool EditWatcher::RefusesFocus(QWidget* widget, Qt::FocusReason reason)
{
    const auto* button = qobject_cast<TVxButton*>(widget);
    const bool returned =
        reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    // Coming back from another window, a popup or a menu is no move between controls, and focus
    // changes made during a running check must not start another.
    const bool exempt = returned || (button && !button->CausesValidation()) || IsChecking(widget);

    if (!exempt && reason != Qt::MouseFocusReason) {
        const QPointer<QWidget> alive = widget;
        // A failed check has already moved the focus back, and a rule may have moved it elsewhere;
        // in both cases this event is out of date and is swallowed.
        if (!MayTurnTo(widget) || !alive || !widget->hasFocus())
            return true;
    } else if (!exempt && !button) {
        // The press that follows does the checking, as it can still be swallowed. After the wheel there is none.
        QTimer::singleShot(0, widget, [widget] {
            if (widget->hasFocus())
                MayTurnTo(widget);
        });
    }
    // Reached also when a mouse check is still to come, so the new control already counts as
    // entered.
    Enter(widget);
    return false;
}

bool EditWatcher::RefusesPress(QWidget* widget)
{
    // A TVxButton asks when it is released, so that no message box can come between its press and its release.
    if (qobject_cast<TVxButton*>(widget))
        return false;
    // Qt moves the focus before it delivers the press. This catches presses on an inner part, such
    // as a viewport, of the widget that has the focus.
    const QWidget* focus = widget->window()->focusWidget();
    const bool tookFocus = focus && focus->isAncestorOf(widget) && FormOf(focus) == FormOf(widget);
    // Returning true swallows the press, so a plain button or check box does not react when the
    // check fails.
    return (tookFocus || qobject_cast<QAbstractButton*>(widget)) && !MayTurnTo(widget);
}

bool EditWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        return RefusesFocus(widget, static_cast<QFocusEvent*>(event)->reason());
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return widget->isEnabled() && RefusesPress(widget);
    case QEvent::KeyPress:
        // Typing marks the control again if it passed a check while keeping the focus.
        Enter(widget);
        return false;
    default:
        return false;
    }
}
