#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

/// A text that a control carries for its window; the query dialogs keep the control's condition in it.
QString HelpKeyword(const QWidget* control);
void SetHelpKeyword(QWidget* control, const QString& keyword);

/// Whether the control and all its parents are enabled and shown.
bool CanFocus(const QWidget* control);

/// Focuses it if it can be, without validating the control that is left.
void TrySetFocus(QWidget* control);

/// The dialog or screen that a control stands in, docked or not; else its window.
QWidget* FormOf(const QWidget* control);

/// The text of the label beside it, without the colon; empty when it has none.
QString LabelOf(const QWidget* control);

/// Greys the background of an edit that is read-only, and gives it back to one that is not.
void ShowReadOnly(QWidget* edit, bool readOnly);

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
    Validating();
    virtual ~Validating();

    /// The window's own rule, which shows its own message. It runs inside the guard; one that raises has failed.
    std::function<bool()> OnValidate;

    /// The control's own limits, then OnValidate.
    bool Validate();

protected:
    virtual bool CheckOwnLimits() { return true; }

    /// A control whose value the user cannot mend must not hold him.
    virtual bool TakesInput() const { return true; }

private:
    friend class EditWatcher;

    bool entered = false; ///< the user has been in it since it last passed
    bool running = false;
};

/// The hourglass for as long as it lives. A message box or dialog that opens meanwhile has the normal cursor.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)

private:
    std::unique_ptr<QObject> dialogWatcher;
};
