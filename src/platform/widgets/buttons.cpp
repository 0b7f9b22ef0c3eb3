/*
 * Builds buttons, check boxes and menu items, and makes a button's click depend on validation. A
 * press or Enter ends in Qt's clicked signal, whose handler asks EditWatcher before it emits
 * Click, so handlers belong on Click, not on clicked.
 */
#include "platform/widgets/buttons.h"

#include "platform/widgets/edit_watcher.h"
#include "platform/widgets/layout.h"

#include <QKeyEvent>
#include <QPointer>

TVxButton::TVxButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Inside a QDialog, Qt turns push buttons into auto-default ones, which Enter could then
    // trigger.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // A validation rule can run arbitrary code, which may destroy or disable this button, so
        // both are tested after the check and before Click is sent.
        const QPointer<TVxButton> alive = this;
        if ((!causesValidation || EditWatcher::MayTurnTo(this)) && alive && isEnabled())
            emit Click();
    });
}

void TVxButton::keyPressEvent(QKeyEvent* event)
{
    // Otherwise Enter on 取消 would reach the dialog, and press its default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

TVxButton* Button(const QString& name, const QString& caption)
{
    return Make<TVxButton>(name, caption);
}

TVxButton* CancelButton(const QString& name, const QString& caption)
{
    TVxButton* button = Button(name, caption);
    button->SetCausesValidation(false);
    return button;
}

TVxCheckBox* CheckBox(const QString& name, const QString& caption, bool checked)
{
    auto* box = Make<TVxCheckBox>(name, caption);
    box->setChecked(checked);
    return box;
}

QToolButton* DropDownButton(const QString& name)
{
    auto* button = Make<QToolButton>(name);
    button->setArrowType(Qt::DownArrow);
    button->setIconSize({8, 8});
    button->setFixedWidth(18);
    // A temporary text button is measured so that the arrow is at least as tall as its neighbour.
    button->setMinimumHeight(QPushButton("确定").sizeHint().height());
    return button;
}

void PopUpBelow(QMenu* menu, const QWidget* anchor)
{
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}
