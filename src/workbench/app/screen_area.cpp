/*
 * Shows screens as tabs and serves as the current host's frame for as long as it lives. A screen
 * can also have a window of its own; separateWindow holds the one last used, or null when a tab or
 * the main window was. Opening, raising and focus changes update it, and ActiveWindow reads it.
 */
#include "workbench/app/screen_area.h"

#include "platform/host/host.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTabBar>

namespace workbench {

ScreenArea::ScreenArea() : previousFrame(std::exchange(CurrentHost().frame, this))
{
    setViewMode(TabbedView);
    setDocumentMode(true);
    setTabsClosable(true);
    findChild<QTabBar*>()->setExpanding(false);
    setBackground(palette().dark().color().lighter(135));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(qApp, &QApplication::focusChanged, this, &ScreenArea::FollowFocus);
}

ScreenArea::~ScreenArea()
{
    // The base destructors can still move the focus while they take the tabs down, and FollowFocus
    // must not run on an object already partly destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    CurrentHost().frame = previousFrame;
}

void ScreenArea::BringToFront(QWidget* screen)
{
    if (auto* tab = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) {
        separateWindow = nullptr;
        setActiveSubWindow(tab);
        return;
    }
    separateWindow = screen;
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    screen->setWindowState(screen->windowState() & ~Qt::WindowMinimized);
    screen->raise();
    screen->activateWindow();
}

// Not simply Qt's active window: there is none for a moment after a box has closed, and that is just when a screen
// puts the focus on the field to be corrected.
QWidget* ScreenArea::ActiveWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (separateWindow && separateWindow->isVisible())
        return separateWindow;
    const QMdiSubWindow* tab = currentSubWindow();
    return tab && tab->widget() ? tab->widget() : window();
}

void ScreenArea::AddMdiChild(QWidget* screen)
{
    QMdiSubWindow* tab = addSubWindow(screen, Qt::FramelessWindowHint);
    tab->setWindowIcon({});
    // Without this, a deleted screen would leave its empty tab behind.
    connect(screen, &QObject::destroyed, tab, &QObject::deleteLater);
    separateWindow = nullptr;
    tab->showMaximized();
}

bool ScreenArea::IsActive()
{
    return QApplication::activeWindow() != nullptr;
}

void ScreenArea::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    if (subWindowList().isEmpty())
        QPainter(viewport()).drawText(viewport()->rect(), Qt::AlignCenter, "请从“交易”菜单打开业务窗口");
}

void ScreenArea::FollowFocus()
{
    QWidget* active = QApplication::activeWindow();
    // With no active window, or a modal one, the last value stays, which ActiveWindow relies on
    // just after a box closes.
    if (active && !active->isModal())
        separateWindow = active == window() ? nullptr : active;
}

} // namespace workbench

WindowHandle GetActiveFormHandle()
{
    return VxGetActiveWindow();
}
