/*
 * Notices each modal window as it is shown and queues Play for it on the event loop, where the
 * next script or the fallback drives it. An exception from a script becomes a test failure instead
 * of unwinding through Qt's event loop.
 */
#include "support/dialog_scripts.h"

#include "support/user.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <gtest/gtest.h>

DialogScripts::DialogScripts()
{
    qApp->installEventFilter(this);
}

DialogScripts::~DialogScripts()
{
    EXPECT_EQ(scripts.size(), 0) << "An expected dialog never opened";
}

bool DialogScripts::eventFilter(QObject* watched, QEvent* event)
{
    // A spontaneous show comes from the window system, such as a restored window, and must not use
    // up a second script.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    // Delayed until the dialog's own loop runs; with the dialog as context, the call is dropped if
    // it is destroyed first.
    if (dialog && dialog->isWindow() && dialog->isModal() && !qobject_cast<QProgressDialog*>(dialog))
        QTimer::singleShot(0, dialog, [this, dialog] { Play(*dialog); });
    return false;
}

void DialogScripts::Play(QDialog& dialog)
{
    const QPointer<QDialog> alive(&dialog);
    if (scripts.isEmpty() && !otherwise) {
        EXPECT_TRUE(anyAllowed) << "An unexpected dialog: " << dialog.windowTitle().toStdString();
    } else {
        try {
            Activate(&dialog);
            (scripts.isEmpty() ? otherwise : scripts.takeFirst())(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // The qualified call bypasses an overridden done(), which could refuse to close and leave the
    // test hanging.
    if (alive && alive->isVisible())
        alive->QDialog::done(QDialog::Rejected);
}
