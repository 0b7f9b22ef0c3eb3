#pragma once

#include <QPointer>

#include <utility>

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
/// always do that, and a screen in a window of its own would be left behind the main window. Rejected when the dialog
/// was deleted while it was open, with the window that it belongs to; the dialog is not touched after it has closed.
/// Rejected at once, unseen, for a dialog of a window whose deletion waits.
int ExecAbove(QDialog& dialog);

/// Owns a widget made with new, as a unique_ptr would, but gives way to the widget's parent. A window may close and be
/// deleted while one of its dialogs is open, from inside the dialog's event loop (a message, the library unloading, a
/// screen that closes itself): it then takes the dialog with it, and this has nothing left to delete. So a dialog that
/// has a parent is never made on the stack nor held by a unique_ptr, and whoever reads it after it was shown asks first
/// whether it is still there.
template <class Widget>
class WatchedPtr
{
public:
    WatchedPtr() = default;
    explicit WatchedPtr(Widget* widget) : widget(widget) {}
    WatchedPtr(WatchedPtr&& other) noexcept : widget(other.release()) {}

    /// From a pointer to a derived widget.
    template <class Other>
    WatchedPtr(WatchedPtr<Other>&& other) noexcept : widget(other.release())
    {
    }

    WatchedPtr& operator=(WatchedPtr&& other) noexcept
    {
        reset(other.release());
        return *this;
    }

    ~WatchedPtr() { reset(); }

    Widget* get() const { return widget.data(); }
    Widget* operator->() const { return widget.data(); }
    Widget& operator*() const { return *widget; }
    explicit operator bool() const { return !widget.isNull(); }

    Widget* release() { return std::exchange(widget, nullptr).data(); }
    void reset(Widget* other = nullptr) { delete std::exchange(widget, other).data(); }

private:
    QPointer<Widget> widget;
};

/// A modal dialog, which its parent may take along while it is open: `ExecAbove(*NewDialog<ColumnChooser>(grid))`.
template <class Dialog, class... Arguments>
WatchedPtr<Dialog> NewDialog(Arguments&&... arguments)
{
    return WatchedPtr<Dialog>(new Dialog(std::forward<Arguments>(arguments)...));
}
