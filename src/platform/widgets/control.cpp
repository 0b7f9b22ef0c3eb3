/*
 * Helpers for focus, labels and colours, plus the run of a control's validation and the hourglass
 * cursor. Constructing a Validating control starts the application-wide EditWatcher, which later
 * calls Validate when focus or a button press moves on. Focus set through TrySetFocus goes to that
 * watcher too, so that its record of entered controls stays right.
 */
#include "platform/widgets/control.h"

#include "platform/host/guard.h"
#include "platform/widgets/edit_watcher.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>

namespace {

constexpr const char* helpKeywordProperty = "HelpKeyword";

/// Swaps the hourglass for the arrow while a modal window is open.
class DialogWatcher : public QObject
{
public:
    DialogWatcher() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Hide events of windows that were not recorded here are ignored. With two dialogs nested,
        // closing the inner one keeps the arrow, and closing the outer one brings the hourglass
        // back.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isModal()) {
            dialogs.insert(watched);
            QApplication::changeOverrideCursor(Qt::ArrowCursor);
        } else if (event->type() == QEvent::Hide && dialogs.remove(watched) && dialogs.isEmpty()) {
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        }
        // The filter only observes; returning true would stop the window from being shown or
        // hidden.
        return false;
    }

private:
    QSet<QObject*> dialogs;
};

} // namespace

QString HelpKeyword(const QWidget* control)
{
    return control->property(helpKeywordProperty).toString();
}

void SetHelpKeyword(QWidget* control, const QString& keyword)
{
    control->setProperty(helpKeywordProperty, keyword);
}

bool CanFocus(const QWidget* control)
{
    return control && control->isEnabled() && control->isVisible();
}

void TrySetFocus(QWidget* control)
{
    // A form that is about to appear can already be told where its focus starts.
    if (!control || !control->isEnabled() || !control->isVisibleTo(FormOf(control)))
        return;
    // In an open window, a control that is hidden there cannot take the focus now.
    if (control->window()->isVisible() && !control->isVisible())
        return;
    EditWatcher::FocusUnchecked(control);
}

QWidget* FormOf(const QWidget* control)
{
    auto* form = const_cast<QWidget*>(control);
    // A dialog docked inside another window is no window itself, hence the second test. A widget
    // without a parent is a window, so the loop ends before it reaches null.
    while (!form->isWindow() && !qobject_cast<QDialog*>(form))
        form = form->parentWidget();
    return form;
}

QString LabelOf(const QWidget* control)
{
    for (const QLabel* label : FormOf(control)->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text().remove(u':').remove(u'：').trimmed();
    return {};
}

void ShowReadOnly(QWidget* edit, bool readOnly)
{
    // The normal colour is taken from the application, not from the edit, whose own palette may
    // already be grey.
    const QPalette standard = QApplication::palette(edit);
    QPalette palette = edit->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, standard.color(readOnly ? QPalette::Window : QPalette::Base));
    edit->setPalette(palette);
}

void SetTextColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    // Labels, edits and buttons draw their text with different roles, so all three are set.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    control->setPalette(palette);
}

QColor TextColor(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}

int ToBgr(const QColor& color)
{
    // Red 255, green 128, blue 0 gives 128 * 256 + 255 = 33023.
    return color.blue() << 16 | color.green() << 8 | color.red();
}

QColor FromBgr(int bgr)
{
    // Shifts bind tighter than the mask: 33023 gives red 255, green 128, blue 0. Bits above the
    // lowest 24 are dropped.
    return {bgr & 0xff, bgr >> 8 & 0xff, bgr >> 16 & 0xff};
}

Validating::Validating()
{
    EditWatcher::Start();
}

Validating::~Validating() = default;

bool Validating::Validate()
{
    // Asked again by its own rule: the run that is under way decides.
    if (running)
        return true;

    // The rule may destroy the control, after which no member may be touched. A class derived from
    // Validating must also be a QObject, or this pointer is null and running is not reset.
    const QPointer<QObject> alive = dynamic_cast<QObject*>(this);
    bool valid = false;
    running = true;
    // The result starts as false and is set only at the end, so a rule that raises counts as
    // failed. OnValidate is not asked when the own limits fail.
    Guarded([&] { valid = CheckOwnLimits() && (!OnValidate || OnValidate()); });
    if (alive)
        running = false;
    return valid;
}

WaitCursor::WaitCursor() : dialogWatcher(std::make_unique<DialogWatcher>())
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    // Undoes the one override pushed by the constructor; the watcher, a member, goes after it.
    QApplication::restoreOverrideCursor();
}
