// Qt's own shortcuts belong to a window or to the focus. A screen is neither: it shares its window with other screens
// and pages that use the same keys, and the focus may be on the tabs around it.

#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The widget itself counts as well. The walk ends at the window, so parentWidget() is never
// followed beyond the top.
QMdiSubWindow* SubWindowAround(QWidget* widget)
{
    for (; !widget->isWindow(); widget = widget->parentWidget())
        if (auto* subWindow = qobject_cast<QMdiSubWindow*>(widget))
            return subWindow;
    return nullptr;
}

// Whether the keys typed at `focus` are meant for this screen. A screen outside any MDI area needs
// only to be visible, enabled and in the same window.
bool IsInFrontFor(QWidget* screen, QWidget* focus)
{
    if (!screen->isVisible() || !screen->isEnabled() || screen->window() != focus->window())
        return false;
    const QMdiSubWindow* own = SubWindowAround(screen);
    if (!own || !own->mdiArea())
        return true;
    // With the focus inside a subwindow, that one must be the screen's own. With the focus outside
    // them all, as on the tabs, the area's current subwindow decides.
    const QMdiSubWindow* focused = SubWindowAround(focus);
    return own == (focused ? focused : own->mdiArea()->currentSubWindow());
}

class ShortcutDispatcher : public QObject
{
public:
    static ShortcutDispatcher& Instance()
    {
        // The dispatcher is a child of the application and goes with it; the QPointer is then
        // null, and the next call makes and installs a new one.
        static QPointer<ShortcutDispatcher> instance;
        if (!instance) {
            instance = new ShortcutDispatcher(qApp);
            qApp->installEventFilter(instance);
        }
        return *instance;
    }

    void Add(QAction* action)
    {
        // Actions die with their screens and leave null pointers behind; clearing them here keeps
        // the list from growing.
        actions.removeAll(nullptr);
        actions << action;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ShortcutOverride ahead of the key press. Accepting it keeps Qt's own shortcuts
        // from taking the key, so that the press arrives here too. The test for a widget is what
        // allows the cast below.
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Without the keypad flag, a key on the number pad matches the same shortcut as its twin.
        QAction* action = Find(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())),
                               static_cast<QWidget*>(watched));
        if (!action)
            return false;
        event->accept();
        // A key held down triggers once; its repeats are swallowed, not passed on.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            action->trigger();
        return true;
    }

private:
    using QObject::QObject;

    /// Of several screens in front, the innermost one around the focus wins.
    QAction* Find(const QKeySequence& key, QWidget* focus) const
    {
        QAction* found = nullptr;
        QWidget* around = nullptr;
        for (QAction* action : actions) {
            if (!action || !action->isEnabled() || action->shortcut() != key)
                continue;
            auto* screen = qobject_cast<QWidget*>(action->parent());
            if (!screen || !IsInFrontFor(screen, focus))
                continue;
            // With screen A around screen B around the focus, B wins in either order: after A it
            // replaces it, and before A it stays, since B is no ancestor of A. A screen that does
            // not surround the focus is only a fallback, the first added being kept.
            if (screen->isAncestorOf(focus) && (!around || around->isAncestorOf(screen))) {
                around = screen;
                found = action;
            } else if (!found) {
                found = action;
            }
        }
        return found;
    }

    QList<QPointer<QAction>> actions;
};

} // namespace

QAction* AddShortcut(QWidget* screen, const QString& name, const QKeySequence& key)
{
    // The screen has to be the action's parent, because Find() reads it from there.
    auto* action = Make<QAction>(name, screen);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    ShortcutDispatcher::Instance().Add(action);
    return action;
}
