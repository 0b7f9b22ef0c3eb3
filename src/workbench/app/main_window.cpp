#include "workbench/app/main_window.h"

#include "platform/base/dates.h"
#include "platform/host/calendar.h"
#include "platform/host/database.h"
#include "platform/host/guard.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"
#include "workbench/app/instruction_dialog.h"
#include "workbench/app/notice_pane.h"
#include "workbench/app/screen_area.h"
#include "workbench/app/screens.h"
#include "workbench/host/workbench.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace workbench {
namespace {

/// The operator who logged in: number and name.
QString OperatorText()
{
    return Text("{} {}", vxGetOperatorNo(), vxGetOperatorName(vxGetOperatorNo())).trimmed();
}

} // namespace

MainWindow::MainWindow(Workbench& bench)
    : area(new ScreenArea),
      noticePane(new NoticePane(bench.GetNotices(), std::bind_front(&MainWindow::PostToScreens, this)))
{
    setObjectName("frmWorkbench");
    // Two desks side by side, each for its own dealer, are told apart by this.
    setWindowTitle("银行间衍生品交易台 - " + OperatorText());
    setCentralWidget(area);
    resize(1366, 740);
    FitToScreen();

    auto* dock = new QDockWidget("通知");
    dock->setObjectName("pnlNotices");
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    dock->setTitleBarWidget(new QWidget); // the list's header says what it is
    dock->setWidget(noticePane);
    addDockWidget(Qt::BottomDockWidgetArea, dock);

    ApplicationHandle() = HandleOf(this);
    module.emplace();
    BuildMenus(dock->toggleViewAction());
    BuildStatusBar();
}

// The module's windows run its code, so they go before it does; as children they would only go after.
MainWindow::~MainWindow()
{
    CloseScreens();
    for (const QPointer<QWidget>& screen : std::exchange(openScreens, {}))
        delete screen;
    module.reset();
    ApplicationHandle() = 0;
}

QWidget* MainWindow::OpenScreen(const QString& exportName)
{
    // A screen that was just closed is hidden, and about to be deleted.
    QPointer<QWidget> screen = openScreens.value(exportName);
    if (!screen || screen->isHidden()) {
        screen = openScreens[exportName] = module->OpenScreen(exportName, this);
        if (screen)
            ListInWindowMenu(exportName, screen);
    }
    if (screen)
        area->BringToFront(screen);
    return screen;
}

void MainWindow::PollNotices()
{
    noticePane->Poll();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(CloseScreens());
}

// Restored from maximised, the window takes back its normal geometry, which need not fit the screen that it is on now.
// The window system tells the new state and the new size one after the other, in either order.
void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState
        && static_cast<const QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized) {
        fitAfterResize = true;
        FitToScreen();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (std::exchange(fitAfterResize, false) && windowState() == Qt::WindowNoState)
        FitToScreen();
}

void MainWindow::FitToScreen()
{
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    const QSize margins = frame.size() - size();
    frame.setSize(frame.size().boundedTo(available.size()));
    frame.moveTo(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()),
                 std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    resize(frame.size() - margins);
    move(frame.topLeft());
}

// The screens' own buttons use Alt with a letter, so the menus have no such key.
void MainWindow::BuildMenus(QAction* showNotices)
{
    QMenu* system = menuBar()->addMenu("系统");
    AddCommand(system, "mnuExit", "退出", [this] { close(); })->setShortcut(Qt::CTRL | Qt::Key_Q);

    QMenu* trading = menuBar()->addMenu("交易");
    AddCommand(trading, "mnuPlaceInstruction", "下达标准债券远期指令",
               [this] { ShowInstructionDialog(*module, this); });
    for (const ScreenEntry& screen : screens) {
        if (module->Has(screen.exportName)) {
            AddCommand(trading, QString("mnu") + screen.exportName, screen.caption,
                       [this, screen] { OpenScreen(screen.exportName); });
        }
    }

    windows = menuBar()->addMenu("窗口");
    showNotices->setObjectName("mnuNotices");
    windows->addAction(showNotices);
    AddCommand(windows, "mnuCloseAll", "全部关闭", [this] { CloseScreens(); });
    windows->addSeparator();
}

// A screen in a window of its own has no tab, so this is where the dealer finds it again.
void MainWindow::ListInWindowMenu(const QString& exportName, QWidget* screen)
{
    QAction* item =
        AddCommand(windows, "mnuWindow" + exportName, screen->windowTitle(), [this, screen = QPointer(screen)] {
            if (screen)
                area->BringToFront(screen);
        });
    connect(screen, &QObject::destroyed, item, &QObject::deleteLater);
}

void MainWindow::BuildStatusBar()
{
    const auto show = [this](const QString& name, const QString& text) {
        auto* label = new QLabel(text);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setContentsMargins(8, 0, 8, 0);
        statusBar()->addPermanentWidget(label);
    };
    show("lblOperator", "操作员: " + OperatorText());
    show("lblBusinessDate", "业务日期: " + GetFormatedDate(vxGetInitDate()));
    show("lblDatabase", "数据库: " + vxGetDbName());
}

QAction* MainWindow::AddCommand(QMenu* menu, const QString& name, const QString& caption, std::function<void()> work)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    Connect(action, &QAction::triggered, this, std::move(work));
    return action;
}

void MainWindow::PostToScreens(int windowMessage, qint64 handle)
{
    for (const QPointer<QWidget>& screen : std::as_const(openScreens))
        if (screen)
            PostMessage(screen, windowMessage, handle);
}

bool MainWindow::CloseScreens()
{
    const QList<QPointer<QWidget>> open = openScreens.values();
    return std::all_of(open.begin(), open.end(), [](const QPointer<QWidget>& screen) {
        return !screen || screen->isHidden() || screen->close();
    });
}

} // namespace workbench
