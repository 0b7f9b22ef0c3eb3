#pragma once

#include <QtGlobal>

class QDialog;
class QWidget;

/// The host's main window, as far as the module's windows must fit into it.
class HostFrame
{
public:
    virtual ~HostFrame() = default;
    virtual QWidget* MainWindow() = 0;

    /// The window in front inside the host; null when the host has no frame to put screens in.
    virtual QWidget* ActiveWindow() = 0;

    /// Takes a screen into the MDI area, where it is deleted when it is closed.
    virtual void AddMdiChild(QWidget* screen) = 0;

    /// Whether the user is working in the host: in its main window or in a top-level window of the module.
    virtual bool IsActive() = 0;

    virtual int ZoomPercent() = 0;
    virtual bool UsesSkin() = 0;

    /// Whether the host decides by its own frame which screen is in front (see GetActiveFormHandle).
    virtual bool RunsFrame() = 0;
    virtual bool IsPrynTradeProcess() = 0;
};

/// A window's number, for the places where a window travels as text or in a message; 0 for none.
using WindowHandle = quintptr;
WindowHandle HandleOf(const QWidget* window);

/// Null when no living widget has that handle.
QWidget* WindowOf(WindowHandle handle);

/// The window that stands for the whole application. The module gives it back as it found it when it is unloaded.
WindowHandle& ApplicationHandle();

WindowHandle GetMainWindowHandleEx();
WindowHandle VxGetActiveWindow();
void AddMdiChild(QWidget* screen);
bool IsMainFormActive();
int GetZoomSize();
bool GetSkinValueEx();
bool GetAppFrameEx();
bool IsPrynTradeProcess();

/// Holds the handle of the top dialog in front, for the module and its siblings in the process; "0" for none.
inline constexpr const char* topDialogVariable = "G_HANDLE";

/// The window that a modal dialog opened now is to stay above: the top dialog in front, or, where there is none, the
/// window that the dialog is opened from. Raises when the variable holds no number.
QWidget* DialogOwner();

/// Shows the dialog modally, then hands the work back to the window that it belongs to: the window system does not
/// always do that, and a screen in a window of its own would be left behind the main window.
int ExecAbove(QDialog& dialog);
