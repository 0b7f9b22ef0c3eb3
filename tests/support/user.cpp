/*
 * Drives widgets by name with synthetic mouse and key events, and reads back what they show. Input
 * first makes sure that the control can be used, then sends the events, then lets their
 * consequences run through Settle, so the next step of a test sees a finished state. Settle also
 * carries out deferred deletions, so a widget pointer from before a call may be dangling after it.
 */
#include "support/user.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace {

QWidget* Usable(const QObject* root, const QString& name)
{
    QWidget* control = Find(root, name);
    // Comes before the check, because pending events may still show or enable the control.
    Activate(control);
    if (!control->isVisible() || !control->isEnabled())
        throw Error(Text("{} is {}", name, control->isVisible() ? "disabled" : "hidden"));
    return control;
}

} // namespace

void Settle()
{
    // Handling one event often posts another, hence several rounds. Deferred deletions are asked
    // for by type, since processEvents leaves them waiting.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Activate(QWidget* widget)
{
    Settle();
    if (QApplication::activeWindow() != widget->window()) {
        widget->window()->activateWindow();
        Settle();
    }
}

void Click(const QObject* root, const QString& name)
{
    if (auto* item = root->findChild<QAction*>(name)) {
        if (!item->isEnabled() || !item->isVisible())
            throw Error(Text("{} cannot be chosen", name));
        item->trigger();
    } else {
        QWidget* control = Usable(root, name);
        // A check box or radio button reacts on its indicator and label, not on the empty space
        // beside them; in a wide one the centre may miss both.
        const bool hasIndicator = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        // The focus moves before the press, so that whatever the previous field does on losing it
        // has happened when the click arrives.
        if (control->focusPolicy() & Qt::ClickFocus)
            control->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(control, Qt::LeftButton, {},
                          QPoint(hasIndicator ? 6 : control->width() / 2, control->height() / 2));
    }
    Settle();
}

void Type(const QObject* root, const QString& name, const QString& text)
{
    QWidget* control = Usable(root, name);
    QLineEdit* edit =
        qobject_cast<QLineEdit*>(control) ? static_cast<QLineEdit*>(control) : control->findChild<QLineEdit*>();
    if (!edit)
        throw Error(Text("{} takes no text", name));
    edit->setFocus(Qt::MouseFocusReason);
    Settle();
    edit->selectAll();
    QWidget* receiver = edit->focusProxy() ? edit->focusProxy() : edit;
    QTest::keyClick(receiver, Qt::Key_Delete);
    for (const QChar character : text) {
        // For ASCII the key code is that of the capital, so "a" is sent as Key_A with the text
        // "a". Other characters, such as Chinese ones, have no such code and travel as text alone.
        const auto key = character.unicode() < 0x80 ? Qt::Key(character.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, receiver, key, QString(character), Qt::NoModifier);
    }
    Settle();
}

void Enter(const QObject* root, const QString& name, const QString& text)
{
    Type(root, name, text);
    Press(Find(root, name), Qt::Key_Tab);
}

void Press(QWidget* widget, const QKeySequence& key)
{
    // An open popup takes the keyboard, so it comes before the focused widget.
    QWidget* receiver = QApplication::activePopupWidget();
    if (!receiver) {
        Activate(widget);
        receiver = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
    }
    QTest::keyClick(receiver, key[0].key(), key[0].keyboardModifiers());
    Settle();
}

void ChoosePage(const QObject* root, const QString& caption)
{
    for (QTabBar* bar : root->findChildren<QTabBar*>())
        for (int tab = 0; tab < bar->count(); ++tab)
            if (bar->isVisible() && bar->isTabVisible(tab) && bar->tabText(tab) == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
                return Settle();
            }
    throw Error(Text("There is no page {}", caption));
}

QString TextOf(const QObject* root, const QString& name)
{
    // A component without a text property gives an empty string, not an error.
    return Find(root, name)->property("text").toString();
}

void Screenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("DERIVDESK_SHOTS");
    if (folder.isEmpty())
        return;
    Settle();
    QDir().mkpath(folder);
    widget->grab().save(folder + "/" + name + ".png");
}

QString PdfText(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw Error(Text("pdftotext cannot read {}", path));
    return QString::fromUtf8(reader.readAllStandardOutput());
}
