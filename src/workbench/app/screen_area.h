#pragma once

#include "platform/host/frame.h"

#include <QMdiArea>
#include <QPointer>

namespace workbench {

/// The MDI area, with a tab for each screen. It is the current host's frame for as long as it lives.
class ScreenArea : public QMdiArea, public HostFrame
{
public:
    ScreenArea();
    ~ScreenArea() override;

    /// A screen in this area, or one in a window of its own.
    void BringToFront(QWidget* screen);

    QWidget* MainWindow() override { return window(); }
    QWidget* ActiveWindow() override;
    void AddMdiChild(QWidget* screen) override;
    bool IsActive() override;
    int ZoomPercent() override { return 100; }
    bool UsesSkin() override { return true; }
    bool RunsFrame() override { return true; }
    bool IsPrynTradeProcess() override { return false; }

private:
    void paintEvent(QPaintEvent* event) override;
    void FollowFocus();

    HostFrame* const previousFrame;
    QPointer<QWidget> separateWindow; ///< the one that the user last worked in, unless he has come back to ours
};

} // namespace workbench

/// The module looks this up in the executable.
extern "C" WindowHandle GetActiveFormHandle();
