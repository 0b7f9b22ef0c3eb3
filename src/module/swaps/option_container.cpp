#include "module/exports.h"
#include "module/instruction/trading/screen_helpers.h"
#include "module/swaps/confirmation_screen.h"
#include "platform/host/messages.h"
#include "platform/host/rights.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <array>

namespace swaps {
namespace {

const char* const optionMenu = "9629";

template <class Screen>
ConfirmationScreen* Create()
{
    return CreateForm<Screen>(nullptr).release();
}

struct Page
{
    const char* name;
    const char* caption;
    const char* subRight;
    ConfirmationScreen* (*create)();
};

constexpr std::array pages = {
    Page{"tsSwaptionDeal", "利率互换期权确认", "1", Create<TfrmSwaptionDeal>},
    Page{"tsSwaptionExecDeal", "利率互换期权行权确认", "3", Create<TfrmSwaptionExecDeal>},
    Page{"tsSwaptionSxDeal", "利率上下限期权确认", "2", Create<TfrmSwaptionSxDeal>},
};

/// The interest rate option desk: the pages that the operator may use. A page's screen is made when the page is first
/// shown, and refreshed each time.
class TfrmSwaptionDealEx : public TVXForm
{
public:
    explicit TfrmSwaptionDealEx(QWidget* owner) : TVXForm(owner, "frmSwaptionDealEx", "利率期权确认", Style::Normal)
    {
        for (const Page& page : pages)
            pgMain->AddPage(page.name, page.caption);
        lblNoneRights->setAlignment(Qt::AlignCenter);
        setLayout(Column({Grow(pgMain), Grow(lblNoneRights)}));
        // A window of its own is bounded by the screen that the workbench stands on, frame included.
        const QScreen* place = owner ? owner->screen() : screen();
        resize(QSize(1100, 600).boundedTo(place->availableGeometry().size() - QSize(24, 48)));
        Connect(pgMain, &TPageControl::PageChanged, this, &TfrmSwaptionDealEx::pgMainChange);
    }

private:
    void FormCreate() override
    {
        const QString held = MenuRight(optionMenu);
        const auto isHeld = [&](const Page& page) { return held.contains(page.subRight); };
        for (int index = 0; index < pgMain->count(); ++index)
            pgMain->SetPageVisible(pgMain->widget(index), isHeld(pages[index]));

        const auto first = std::ranges::find_if(pages, isHeld);
        const bool any = first != pages.end();
        if (any)
            pgMain->setCurrentIndex(int(first - pages.begin()));
        pgMain->setVisible(any);
        lblNoneRights->setVisible(!any);
    }

    void FormShow() override { pgMainChange(); }

    void pgMainChange()
    {
        if (pgMain->isHidden())
            return;
        const int index = pgMain->currentIndex();
        if (!screens[index]) {
            screens[index] = pages[index].create();
            DockFormInTabSheet(screens[index], pgMain->currentWidget());
        }
        screens[index]->RefreshInstrInfo();
    }

    bool FormKeyDown(const QKeyEvent& key) override
    {
        if (!pgMain->isHidden())
            PostMessage(screens[pgMain->currentIndex()], wm::Shortcut, key.key(), key.modifiers().toInt());
        return false;
    }

    /// A notice is taken from the host, but reaches no screen.
    void HandleMessage(WindowMessage& message) override
    {
        if (message.number == wm::NoticeArrived || message.number == wm::NoticeActivated)
            GetMessage(message.WParam);
        else
            TVXForm::HandleMessage(message);
    }

    TPageControl* pgMain = Make<TPageControl>("pgMain");
    QLabel* lblNoneRights = Make<QLabel>("lblNoneRights", "没有权限操作利率互换期权确认，请联系系统管理员。");
    std::array<ConfirmationScreen*, pages.size()> screens = {};
};

} // namespace
} // namespace swaps

QWidget* SwaptionDeal(QWidget* owner, const QString&)
{
    return OpenScreen<swaps::TfrmSwaptionDealEx>(owner);
}
