#include "platform/host/library.h"
#include "support/desk.h"
#include "support/user.h"
#include "workbench/app/screens.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTimer>

#include <dlfcn.h>

namespace {

/// Mostly for the sanitizers: nothing of a screen may outlive it, and nothing in the host may point into the library.
class Unloading : public DeskTest, public testing::WithParamInterface<workbench::ScreenEntry>
{
protected:
    Unloading() : DeskTest(Desk::Contents::Demo)
    {
        desk.CancelOtherDialogs();
        desk.prompts.meanwhile = [this](const Prompt& prompt) {
            if (prompt.kind == Prompt::Kind::YesNo || prompt.kind == Prompt::Kind::OkCancel)
                desk.Answer(true);
        };
        QObject::connect(&menuCloser, &QTimer::timeout, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        menuCloser.start();
    }

    /// Uses every control of the kind, opening the screen anew when one of them has closed it.
    template <class Control>
    void UseEach(auto use)
    {
        for (qsizetype index = 0;; ++index) {
            if (!screen)
                screen = desk.OpenScreen(GetParam().exportName);
            ASSERT_TRUE(screen);
            Control* control = screen->findChildren<Control*>().value(index);
            if (!control)
                return;
            SCOPED_TRACE(control->objectName().toStdString());
            use(*control);
            Settle();
        }
    }

    QPointer<QWidget> screen;
    QTimer menuCloser;
};

TEST_P(Unloading, AScreenOnWhichEverythingWasPressedLeavesNothingBehind)
{
    if (!desk.Module().Has(GetParam().exportName))
        GTEST_SKIP() << "The area is not built";
    const QWidgetList before = QApplication::allWidgets();

    UseEach<QTabBar>([](QTabBar& tabs) {
        for (int page = tabs.count() - 1; page >= 0; --page, Settle())
            tabs.setCurrentIndex(page);
    });
    UseEach<QAction>([](QAction& action) { action.trigger(); });
    UseEach<QAbstractButton>([](QAbstractButton& button) { button.click(); });

    desk.Unload();
    EXPECT_EQ(dlopen(QFile::encodeName(LibraryPath("derivdesk")), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_THAT(QApplication::allWidgets(), testing::IsSubsetOf(before));

    // The host goes on, with the fonts that the module has left in Qt's caches.
    QLabel label("标准债券远期");
    label.setFont(QFont("宋体", 9));
    label.grab();
    screen = desk.OpenScreen(GetParam().exportName);
    EXPECT_TRUE(screen);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Unloading, testing::ValuesIn(workbench::screens),
                         [](const auto& test) { return test.param.exportName; });

} // namespace
