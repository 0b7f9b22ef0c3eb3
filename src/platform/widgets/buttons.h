#pragma once

#include "platform/host/guard.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

/// A push button that does nothing while the control being edited fails its validation. It is no default button
/// unless it is made one.
class TVxButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TVxButton(const QString& caption = {}, QWidget* parent = nullptr);

    /// Off for a button that abandons the input, such as 取消.
    void SetCausesValidation(bool on) { causesValidation = on; }
    bool CausesValidation() const { return causesValidation; }

signals:
    /// Clicked, by mouse or keyboard, with all input valid.
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool causesValidation = true;
};

/// Its `toggled` is sent also when code sets it.
class TVxCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;
};

TVxButton* Button(const QString& name, const QString& caption);

/// One that neither validates nor is blocked.
TVxButton* CancelButton(const QString& name, const QString& caption);

TVxCheckBox* CheckBox(const QString& name, const QString& caption, bool checked = false);

/// The narrow arrow beside a button.
QToolButton* DropDownButton(const QString& name);

/// Opens the menu at the anchor's left edge, just below it, and returns at once.
void PopUpBelow(QMenu* menu, const QWidget* anchor);

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption);

/// A key of one screen. It works while that screen is the one in front, also when the focus is on its container's
/// tabs, and never clashes with the same key of another screen or page.
QAction* AddShortcut(QWidget* screen, const QString& name, const QKeySequence& key);

/// `OnClick(btnQuery, this, &TfrmCDBTrade::btnQueryClick)`, guarded. A check box's or radio button's handler runs on
/// every change, also one made by code.
template <class Control, class Context, class Handler>
void OnClick(Control* control, Context* context, Handler handler)
{
    if constexpr (std::is_base_of_v<TVxButton, Control>)
        Connect(control, &TVxButton::Click, context, handler);
    else if constexpr (std::is_base_of_v<QAction, Control>)
        Connect(control, &QAction::triggered, context, handler);
    else if constexpr (std::is_base_of_v<QPushButton, Control> || std::is_base_of_v<QToolButton, Control>)
        Connect(control, &QAbstractButton::clicked, context, handler);
    else
        Connect(control, &QAbstractButton::toggled, context, handler);
}
