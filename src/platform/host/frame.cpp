#include "platform/host/frame.h"

#include "platform/host/host.h"

#include <QApplication>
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
