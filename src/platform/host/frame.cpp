#include "platform/host/frame.h"

#include "platform/base/numbers.h"
#include "platform/host/guard.h"
#include "platform/host/host.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

WindowHandle HandleOf(const QWidget* window)
{
    return reinterpret_cast<WindowHandle>(window);
}

QWidget* WindowOf(WindowHandle handle)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (HandleOf(widget) == handle)
            return widget;
    return nullptr;
}

WindowHandle& ApplicationHandle()
{
    static WindowHandle handle = 0;
    return handle;
}

WindowHandle GetMainWindowHandleEx()
{
    return HandleOf(CurrentHost().frame->MainWindow());
}

WindowHandle VxGetActiveWindow()
{
    return HandleOf(CurrentHost().frame->ActiveWindow());
}

void AddMdiChild(QWidget* screen)
{
    CurrentHost().frame->AddMdiChild(screen);
}

bool IsMainFormActive()
{
    return CurrentHost().frame->IsActive();
}

int GetZoomSize()
{
    return CurrentHost().frame->ZoomPercent();
}

bool GetSkinValueEx()
{
    return CurrentHost().frame->UsesSkin();
}

bool GetAppFrameEx()
{
    return CurrentHost().frame->RunsFrame();
}

bool IsPrynTradeProcess()
{
    return CurrentHost().frame->IsPrynTradeProcess();
}

QWidget* DialogOwner()
{
    const QString text = qEnvironmentVariable(topDialogVariable, "0");
    const auto handle = ParseInteger(text);
    if (QWidget* dialog = WindowOf(WindowHandle(handle ? *handle : StrToInt(text))))
        return dialog;
    // For a moment after a box has closed Qt knows no active window, but the host still does.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* inHost = CurrentHost().frame->ActiveWindow();
    return inHost ? inHost->window() : CurrentHost().frame->MainWindow();
}

int ExecAbove(QDialog& dialog)
{
    if (IsDeletionHeld(&dialog))
        return QDialog::Rejected;
    const QPointer<QWidget> owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const int answer = dialog.exec();
    if (owner && owner->isVisible())
        owner->activateWindow();
    return answer;
}
