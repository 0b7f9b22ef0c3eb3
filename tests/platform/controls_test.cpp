/*
 * Drives the dialog controls with simulated keys and clicks as well as with setters, and checks
 * that what a user does and what the program does are told apart. Tests that need focus or a
 * visible window hand a layout to Show and send input afterwards, since keys go to whatever has
 * the focus. Signal spies are attached after Show, so they count just the changes made by the
 * test's own steps.
 */
#include "platform/widgets/buttons.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/selectors.h"
#include "platform/widgets/timer.h"
#include "support/desk.h"
#include "support/user.h"

namespace {

class Controls : public DeskTest
{
protected:
    // The tab order can be set once setLayout has made the controls children of the form, and the
    // form must be active before focusWidget returns one of them.
    void Show(QLayout* layout)
    {
        form.setLayout(layout);
        TabInLayoutOrder(&form);
        form.show();
        Activate(&form);
    }

    QDialog form;
};

TEST_F(Controls, TabWalksInTheOrderOfTheLayoutAndLabelsFollowTheirControls)
{
    auto* pages = Make<TPageControl>("pages");
    // The button and the pages are created before controls that stand above them, so the order of
    // creation would give another walk than the layout does.
    TVxButton* last = Button("last", "确定");
    pages->AddPage("page", "明细", Row({Edit("inner"), Edit("shown", {.readOnly = true})}));
    auto* date = Make<TVxDateTimePicker>("date", TVxDateTimePicker::Kind::Date, true);
    QGroupBox* group = Group("条件", Form({{"日期:", date}, {"基金:", Make<TFundCombox>("fund")}}, 2));
    TVxEdit* hidden = Edit("hidden");
    hidden->hide();
    Show(Column({Form({{"序号:", Edit("first")},
                       {"隐藏:", hidden},
                       {"方向:", Make<TVxComboBox>("side", QStringList{"1|买入"})},
                       {"状态:", Make<Tvxcheckcombo>("status")}},
                      2),
                 group, pages, Row({Stretch, last, DropDownButton("more")})}));
    Screenshot(&form, "controls");

    QStringList stops;
    for (int stop = 0; stop < 12; ++stop) {
        QWidget* focus = QApplication::focusWidget();
        // Focus may sit on an inner part of a control, which has no name or one that Qt starts
        // with qt_. Such a stop counts for its parent. A control with several parts then yields
        // repeats, which removeDuplicates drops; hence twelve presses for eight names.
        const bool isPart = focus->objectName().isEmpty() || focus->objectName().startsWith("qt_");
        stops << (isPart ? focus->parent() : focus)->objectName();
        Press(&form, Qt::Key_Tab);
    }
    stops.removeDuplicates();
    EXPECT_THAT(stops.mid(0, 8), ElementsAre("first", "side", "status", "date", "fund", "pages", "inner", "last"));

    const auto labels = form.findChildren<QLabel*>();
    const QLabel* label = *std::ranges::find(labels, hidden, &QLabel::buddy);
    EXPECT_FALSE(label->isVisible());
    hidden->show();
    EXPECT_TRUE(label->isVisible());
}

TEST_F(Controls, ANumberEditWritesAndReadsGroupedDigits)
{
    TVxEdit edit({.kind = EditKind::Float, .decimals = 2, .thousands = true});
    edit.SetNumber(1234567.005);
    EXPECT_EQ(edit.text(), "1,234,567.01");
    EXPECT_EQ(edit.AsString(), "1234567.01");
    EXPECT_EQ(edit.AsInteger(), 1234567);
}

TEST_F(Controls, CombosGoByCode)
{
    TVxComboBox side({"1|买入", "2|卖出"});
    EXPECT_EQ(side.AsString(), "");
    side.SetAsString("2");
    EXPECT_EQ(side.ItemText(), "2|卖出");
    // An unknown code clears the selection instead of keeping the earlier 2.
    side.SetAsString("3");
    EXPECT_EQ(side.currentIndex(), -1);

    auto* status = new Tvxcheckcombo({"1|未复核", "2|通过", "12|无效"});
    Show(Row({status}));
    const QSignalSpy changes(status, &Tvxcheckcombo::Changed);
    // Two codes in one call give one signal, and 12 is matched as a whole code, not as 1 and 2.
    status->SetValue("12,2");
    EXPECT_EQ(changes.size(), 1);

    status->showPopup();
    QAbstractItemView* list = status->view();
    // The first click adds 1 and the second takes 2 away, so {2, 12} ends as 1,12 in list order.
    // Each click signals once, 1 + 2 = 3 in all, and leaves the popup open.
    for (const int row : {0, 1})
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(status->GetValue(), "1,12");
    EXPECT_EQ(changes.size(), 3);
    Screenshot(list->window(), "check-combo-list");
    status->hidePopup();
}

TEST_F(Controls, APickerIsCheckedByTheUserAlone)
{
    EXPECT_TRUE(TVxDateTimePicker().Checked());
    EXPECT_EQ(TVxDateTimePicker(TVxDateTimePicker::Kind::Time).AsInteger(), 100000);

    auto* date = Make<TVxDateTimePicker>("date", TVxDateTimePicker::Kind::Date, true);
    Show(Row({date}));
    const QSignalSpy clicks(date, &TVxDateTimePicker::Clicked);
    EXPECT_THROW(date->SetAsInteger(20260230), Error);
    EXPECT_EQ(date->AsInteger(), today);
    date->SetAsInteger(20260102);
    EXPECT_FALSE(date->Checked());

    // Typing checks the box, with one Clicked for all eight digits; neither the setter above nor
    // SetChecked below emits it.
    Press(&form, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "20260203");
    EXPECT_EQ(date->AsInteger(), 20260203);
    EXPECT_TRUE(date->Checked());
    date->SetChecked(false);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(Controls, OnlyTheUserChangesThePageAloud)
{
    auto* pages = new TPageControl;
    pages->AddPage("first", "指令");
    QWidget* second = pages->AddPage("second", "成交");
    Show(Row({pages}));
    const QSignalSpy changes(pages, &TPageControl::PageChanged);

    // Neither a change by the program nor choosing the page already in front is reported.
    pages->setCurrentWidget(second);
    ChoosePage(&form, "成交");
    EXPECT_EQ(changes.size(), 0);
    ChoosePage(&form, "指令");
    Press(&form, Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(Controls, AShortcutReachesOnlyThePageAndScreenInFront)
{
    QStringList refreshed;
    const auto addKey = [&](QWidget* screen) {
        OnClick(AddShortcut(screen, "actRefresh", Qt::Key_F5), screen,
                [&, screen] { refreshed << screen->objectName(); });
    };
    auto* area = new QMdiArea;
    auto* pages = new TPageControl;
    addKey(pages->AddPage("confirm", "确认", Row({Edit("edit")})));
    addKey(pages->AddPage("quote", "报价", Row({})));
    QWidget* deals = Panel("deals", Row({Edit("dealNo")}));
    addKey(deals);
    QMdiSubWindow* container = area->addSubWindow(pages);
    QMdiSubWindow* other = area->addSubWindow(deals);
    Show(Row({area}));

    area->setActiveSubWindow(container);
    Press(&form, Qt::Key_F5);
    ChoosePage(&form, "报价");
    // With the focus on the tab bar, outside the page's own controls, F5 must still reach the page
    // in front.
    pages->tabBar()->setFocus();
    Press(&form, Qt::Key_F5);
    area->setActiveSubWindow(other);
    Press(&form, Qt::Key_F5);
    // The dialog has deals as its parent, yet F5 pressed in it must not refresh deals. The handler
    // is registered first because exec blocks until the dialog ends.
    desk.OnDialog([](QDialog& dialog) { Press(&dialog, Qt::Key_F5); });
    QDialog(deals).exec();
    EXPECT_THAT(refreshed, ElementsAre("confirm", "quote", "deals"));
}

TEST_F(Controls, ATimerNeverFiresUnderAQuestionAHoldOrItself)
{
    int ticks = 0;
    // The handler calls Tick on its own timer, so a timer that let itself in again would count
    // more than once.
    TTimer timer(nullptr, "timer", 3'600'000, [&] {
        ++ticks;
        timer.Tick();
    });
    timer.Tick();
    timer.SetEnabled(true);
    {
        const TTimer::Hold hold(timer);
        timer.Tick();
    }
    desk.prompts.meanwhile = [&](const Prompt&) { timer.Tick(); };
    AppMsgBox("请注意");
    desk.OnDialog([&](QDialog&) { timer.Tick(); });
    form.exec();
    EXPECT_EQ(ticks, 0);

    timer.Tick();
    // An interval of zero stops the timer, so the count stays at 1.
    timer.SetInterval(0);
    timer.Tick();
    EXPECT_EQ(ticks, 1);
}

TEST_F(Controls, TheHourglassGivesWayToADialog)
{
    {
        // The inner scope ends the wait cursor's life before the last check, which expects no
        // override cursor left behind.
        const WaitCursor wait;
        desk.OnDialog([](QDialog&) { EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor); });
        form.exec();
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
