#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

/// Decides when controls are validated. It notes each control that the user enters, and checks it when he turns to
/// another control of the same form. A control that he left by way of another window thus stays due.
class EditWatcher : public QObject
{
public:
    static void Start();

    /// Validates what is due in the target's form, the target itself excepted. A control that fails gets the focus.
    static bool MayTurnTo(QWidget* target);

    /// Focuses the control, and lets off the others in its form.
    static void FocusUnchecked(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    static QList<QPointer<QWidget>> ControlsBeside(const QWidget* target);
    static bool IsChecking(const QWidget* target);
    static void Enter(QWidget* widget);
    static bool RefusesFocus(QWidget* widget, Qt::FocusReason reason);
    static bool RefusesPress(QWidget* widget);
};
