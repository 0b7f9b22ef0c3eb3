#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

/// A text that a control carries for its window; the query dialogs keep the control's condition in it.
QString HelpKeyword(const QWidget* control);
void SetHelpKeyword(QWidget* control, const QString& keyword);

/// Whether the control and all its parents are enabled and shown.
bool CanFocus(const QWidget* control);

/// Focuses it if it can be, without validating the control that is left.
void TrySetFocus(QWidget* control);

/// The colour of a label's or check box's text. It survives the skin.
void SetTextColor(QWidget* control, const QColor& color);
QColor TextColor(const QWidget* control);

/// Colours are stored as the decimal of 0x00BBGGRR.
int ToBgr(const QColor& color);
QColor FromBgr(int bgr);

/// A control that is checked when the user leaves it, whether he changed it or not, and before any button that he
/// presses takes effect. When the check fails the focus stays and the button does nothing. Switching windows, a
/// message box, and hiding or disabling the control do not count as leaving it.
class Validating
{
public:
    virtual ~Validating() = default;

    /// The window's own rule, which shows its own message. It runs inside the guard; one that raises has failed.
    std::function<bool()> OnValidate;

    /// The control's own limits, then OnValidate.
    bool Validate();

protected:
    virtual bool CheckOwnLimits() { return true; }
};

/// The hourglass for as long as it lives. A message box or dialog that opens meanwhile has the normal cursor.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};
