#pragma once

// What a user does to windows, with real input events. Each raises when its control is missing, hidden or disabled.

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QKeySequence>
#include <QWidget>

/// Lets posted events, layouts and deferred deletions happen.
void Settle();

/// Brings the widget's window to the front, so that focus changes are real.
void Activate(QWidget* widget);

/// The component of that name; a visible one before a hidden one.
template <class Component = QWidget>
Component* Find(const QObject* root, const QString& name)
{
    Component* found = nullptr;
    for (QObject* child : root->findChildren<QObject*>(name)) {
        auto* component = dynamic_cast<Component*>(child);
        if (component && (!found || (child->isWidgetType() && static_cast<QWidget*>(child)->isVisible())))
            found = component;
    }
    if (!found)
        throw Error(Text("There is no component {} of that kind", name));
    return found;
}

/// Presses a button, check box or radio button with the mouse, or chooses a menu item.
void Click(const QObject* root, const QString& name);

/// Focuses the edit, selector or spin edit and replaces its text. The focus stays there.
void Type(const QObject* root, const QString& name, const QString& text);

/// Types and then leaves with the tab key.
void Enter(const QObject* root, const QString& name, const QString& text);

/// Sends the key to whatever has the focus in the widget's window, shortcuts included.
void Press(QWidget* widget, const QKeySequence& key);

/// Clicks the tab with this caption, in whichever visible page control has it.
void ChoosePage(const QObject* root, const QString& caption);

/// The text of an edit, a label or a button.
QString TextOf(const QObject* root, const QString& name);

/// Saves NAME.png in the folder that DERIVDESK_SHOTS names; nothing without that variable.
void Screenshot(QWidget* widget, const QString& name);

/// The text of a PDF file, read by an independent program; pages end with a form feed.
QString PdfText(const QString& path);
