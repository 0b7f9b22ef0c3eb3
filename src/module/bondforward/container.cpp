/*
 * Builds the bond forward desk, a form with a confirmation page and a quote page, and opens it
 * when one of two system parameters is on. FormCreate settles which pages are offered. The screen
 * of a page is made and docked on first need, by ConfirmationScreen or RefreshQuoteScreen, so its
 * pointer stays null until then. Showing the form or changing the page reloads the current screen.
 * Host notices enter at HandleMessage and are passed on by their type, whichever page is in front,
 * while shortcuts go to the screen of the current page.
 */
#include "module/bondforward/container.h"

#include "module/bondforward/confirmation/confirmation_screen.h"
#include "module/bondforward/params.h"
#include "module/bondforward/quotes/quote_screen.h"
#include "module/bondforward/quotes/screen_settings.h"
#include "module/bondforward/rights.h"
#include "module/exports.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/screen_helpers.h"
#include "platform/base/text.h"
#include "platform/host/messages.h"
#include "platform/host/prompts.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"

#include <QKeyEvent>
#include <QLabel>

namespace bondforward {
namespace {

bool IsDeskEnabled()
{
    return GetSysParameterBool(param::BondForwardConfirmation) || GetSysParameterBool(param::ClickQuotes);
}

// The parameter alone is not enough: the operator needs the right to send quotes too. So the desk
// can open through ClickQuotes and still offer him no page.
bool OffersQuotes()
{
    return MaySendQuotes() && GetSysParameter(param::ClickQuotes, "0") != "0";
}

} // namespace

TCDBTradeForm::TCDBTradeForm(QWidget* owner)
    : TVXForm(owner, "CDBTradeForm", "标准债券远期", Style::MdiChild), pgMain(Make<TPageControl>("pgMain")),
      tsCDBDeal(pgMain->AddPage("tsCDBDeal", "标准债券远期确认")),
      tscdbSend(pgMain->AddPage("tscdbSend", "标准债券远期报价")),
      lblNoneRights(Make<QLabel>("lblNoneRights", "没有权限操作银行间交易业务，请联系系统管理员。"))
{
    lblNoneRights->setAlignment(Qt::AlignCenter);
    setLayout(Column({Grow(pgMain), Grow(lblNoneRights)}));
    resize(880, 480);
    // Connected after the pages have been added, so that adding them cannot start a refresh.
    Connect(pgMain, &TPageControl::PageChanged, this, &TCDBTradeForm::pgMainChange);
}

void TCDBTradeForm::FormCreate()
{
    pgMain->SetPageVisible(tscdbSend, OffersQuotes());
    pgMain->SetPageVisible(tsCDBDeal, GetSysParameterBool(param::BondForwardConfirmation));
    SelectFirstVisiblePage();
}

void TCDBTradeForm::SelectFirstVisiblePage()
{
    // The quote page is the fallback even when it is hidden itself, which is why the next line
    // tests the chosen page again. With both pages hidden, `any` is false and the label takes the
    // place of the page control.
    QWidget* first = pgMain->IsPageVisible(tsCDBDeal) ? tsCDBDeal : tscdbSend;
    const bool any = pgMain->IsPageVisible(first);
    pgMain->setCurrentWidget(first);
    pgMain->setVisible(any);
    lblNoneRights->setVisible(!any);
}

void TCDBTradeForm::FormShow()
{
    pgMainChange();
}

void TCDBTradeForm::pgMainChange()
{
    // SelectFirstVisiblePage hides pgMain when no page is offered, and then no screen may be made.
    // isHidden tells of that explicit hiding; isVisible would also be false while the form itself
    // is not shown yet.
    if (pgMain->isHidden())
        return;
    if (pgMain->currentWidget() == tsCDBDeal)
        ConfirmationScreen()->RefreshInstrInfo(Refresh::ByDealer);
    else
        RefreshQuoteScreen();
}

void TCDBTradeForm::HandleMessage(WindowMessage& message)
{
    // An arrived notice is routed even while the desk is not showing, an activated one only while
    // it is. A notice that GetMessage does not find is replaced by a default TvxMsg, so
    // RouteNotice needs no test for it.
    if (message.number == wm::NoticeArrived || (message.number == wm::NoticeActivated && IsShowing()))
        RouteNotice(message, GetMessage(message.WParam).value_or(TvxMsg()));
    else
        TVXForm::HandleMessage(message);
}

void TCDBTradeForm::RouteNotice(const WindowMessage& message, const TvxMsg& notice)
{
    if (IsOneOf(notice.MsgType, NoticeType::InstructionChanges) && notice.MsgSubType == NoticeSubType::BondForward) {
        TfrmCDBTrade* screen = ConfirmationScreen();
        // An arriving notice leaves the operator on his page; an activated one brings the
        // confirmations forward before their screen gets the message.
        if (message.number == wm::NoticeActivated && pgMain->IsPageVisible(tsCDBDeal))
            pgMain->setCurrentWidget(tsCDBDeal);
        SendMessage(screen, message.number, message.WParam, message.LParam);
    } else if (notice.MsgType == NoticeType::Quote && IsOneOf(notice.MsgSubType, {"71", "72", "73", "74", "75"})
               && OffersQuotes()) {
        RouteQuoteNotice(message);
    }
}

void TCDBTradeForm::RouteQuoteNotice(const WindowMessage& message)
{
    // Makes the screen, since the message below needs a receiver.
    if (!quoteScreen)
        RefreshQuoteScreen();
    if (quotes::setting::ChangePage.Read() == "2" && pgMain->IsPageVisible(tscdbSend))
        pgMain->setCurrentWidget(tscdbSend);
    SendMessage(quoteScreen, message.number, message.WParam, message.LParam);
}

bool TCDBTradeForm::FormKeyDown(const QKeyEvent& key)
{
    // Null while the page's screen has not been made, and then the key is dropped. The cast gives
    // both branches the common type QWidget*.
    QWidget* screen = pgMain->currentWidget() == tsCDBDeal ? static_cast<QWidget*>(confirmation) : quoteScreen;
    if (screen && IsInFront())
        PostMessage(screen, wm::Shortcut, key.key(), key.modifiers().toInt());
    return false;
}

TfrmCDBTrade* TCDBTradeForm::ConfirmationScreen()
{
    if (!confirmation) {
        // release() ends the smart pointer's ownership; the member is a plain pointer to the
        // docked form.
        confirmation = CreateForm<TfrmCDBTrade>(nullptr).release();
        DockFormInTabSheet(confirmation, tsCDBDeal);
    }
    return confirmation;
}

void TCDBTradeForm::RefreshQuoteScreen()
{
    if (!quoteScreen) {
        quoteScreen = CreateForm<quotes::TFrmCDBSend>(nullptr).release();
        DockFormInTabSheet(quoteScreen, tscdbSend);
    }
    quoteScreen->RefreshInstructions(quotes::Marks::Clear);
}

} // namespace bondforward

QWidget* DoCDBTrade(QWidget* owner, const QString&)
{
    // Stays null when the desk is not enabled, so the caller must expect that.
    QWidget* desk = nullptr;
    Guarded([&] {
        if (bondforward::IsDeskEnabled())
            desk = OpenScreen<bondforward::TCDBTradeForm>(owner);
        else
            AppMsgBox("标准债券远期模块未开通, 无法执行当前操作！");
    });
    return desk;
}
