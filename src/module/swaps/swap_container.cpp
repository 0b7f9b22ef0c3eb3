/*
 * Hosts the confirmation screen for one swap mode on a single page. The screen is made lazily:
 * Screen() creates and docks it on first use, which is normally the refresh that FormCreate
 * triggers. Host notices are passed on to it, as are keys.
 */
#include "module/swaps/swap_container.h"

#include "module/exports.h"
#include "module/instruction/trading/screen_helpers.h"
#include "module/swaps/profit_swap_screen.h"
#include "platform/host/messages.h"

#include <QKeyEvent>

namespace swaps {
namespace {

using Mode = TSwapDealExForm::Mode;

QString Caption(Mode mode)
{
    return mode == Mode::ProfitSwap ? "收益互换业务确认" : "利率互换业务确认";
}

WatchedPtr<ConfirmationScreen> CreateScreen(Mode mode, QWidget* owner)
{
    if (mode == Mode::RateSwap)
        return CreateForm<TfrmSwapDeal>(owner);
    if (mode == Mode::ProfitSwap)
        return CreateForm<TfrmProfitSwapDeal>(owner);
    return {};
}

} // namespace

TSwapDealExForm::TSwapDealExForm(QWidget* owner, Mode mode)
    : TVXForm(owner, "SwapDealExForm", Caption(mode), Style::MdiChild), mode(mode),
      pgMain(Make<TPageControl>("pgMain")), tsSwapDeal(pgMain->AddPage("tsSwapDeal", Caption(mode)))
{
    setLayout(Column({pgMain}));
    resize(1000, 560);
    // The page is added before this connection is made, so FormCreate calls pgMainChange itself
    // for the first refresh.
    Connect(pgMain, &TPageControl::PageChanged, this, &TSwapDealExForm::pgMainChange);
}

void TSwapDealExForm::FormCreate()
{
    pgMainChange();
}

void TSwapDealExForm::pgMainChange()
{
    if (Screen())
        screen->RefreshInstrInfo();
}

void TSwapDealExForm::HandleMessage(WindowMessage& message)
{
    if (message.number == wm::NoticeArrived || message.number == wm::NoticeActivated)
        SendMessage(Screen(), message.number, message.WParam, message.LParam);
    else
        TVXForm::HandleMessage(message);
}

bool TSwapDealExForm::FormKeyDown(const QKeyEvent& key)
{
    // Uses the field and not Screen(), so that a key press does not create the screen. The message
    // is posted, so it is handled after this method has returned.
    PostMessage(screen, wm::Shortcut, key.key(), key.modifiers().toInt());
    return false;
}

ConfirmationScreen* TSwapDealExForm::Screen()
{
    // The page is the screen's owner from creation, hence release().
    if (!screen && (screen = CreateScreen(mode, tsSwapDeal).release()))
        DockFormInTabSheet(screen, tsSwapDeal);
    return screen;
}

} // namespace swaps

QWidget* ProfitSwapDeal(QWidget* owner, const QString&)
{
    return OpenScreen<swaps::TSwapDealExForm>(owner, swaps::TSwapDealExForm::Mode::ProfitSwap);
}
