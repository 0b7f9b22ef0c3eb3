#pragma once

#include "workbench/host/module.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>
#include <optional>

namespace workbench {

class NoticePane;
class ScreenArea;
class Workbench;

/// The workbench's window. For as long as it lives, it is the host's frame and keeps the module loaded.
class MainWindow : public QMainWindow
{
public:
    /// Raises when the module cannot be loaded.
    explicit MainWindow(Workbench& bench);
    ~MainWindow() override;

    /// Calls the export, or brings its screen to the front when that is open. Null when the module refused.
    QWidget* OpenScreen(const QString& exportName);

    /// Picks up new notices now, without waiting for the timer.
    void PollNotices();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Moves and shrinks the window, with its frame, into its screen's available geometry.
    void FitToScreen();

    void BuildMenus(QAction* showNotices);
    void BuildStatusBar();
    void ListInWindowMenu(const QString& exportName, QWidget* screen);

    /// A menu item named `name`, whose work runs inside the guard.
    QAction* AddCommand(QMenu* menu, const QString& name, const QString& caption, std::function<void()> work);

    void PostToScreens(int windowMessage, qint64 handle);

    /// False when one of them refuses.
    bool CloseScreens();

    ScreenArea* area;
    QMenu* windows = nullptr;
    NoticePane* noticePane;
    std::optional<Module> module;
    QMap<QString, QPointer<QWidget>> openScreens; ///< by export
    bool fitAfterResize = false;
};

} // namespace workbench
