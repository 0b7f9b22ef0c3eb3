#pragma once

#include "module/frame/forms/vx_form.h"

class QLabel;
class TPageControl;
struct TvxMsg;

namespace bondforward {

class TfrmCDBTrade;

namespace quotes {
class TFrmCDBSend;
}

/// The bond forward desk: the pages that the operator may use, each with a screen that is made when it is first
/// needed. It routes the host's notices and shortcuts to them.
class TCDBTradeForm : public TVXForm
{
public:
    explicit TCDBTradeForm(QWidget* owner);

protected:
    void FormCreate() override;
    void FormShow() override;
    bool FormKeyDown(const QKeyEvent& key) override;
    void HandleMessage(WindowMessage& message) override;

private:
    void SelectFirstVisiblePage();
    void pgMainChange();
    void RouteNotice(const WindowMessage& message, const TvxMsg& notice);
    void RouteQuoteNotice(const WindowMessage& message);
    TfrmCDBTrade* ConfirmationScreen();
    void RefreshQuoteScreen();

    TPageControl* pgMain;
    QWidget* tsCDBDeal;
    QWidget* tscdbSend;
    QLabel* lblNoneRights;
    TfrmCDBTrade* confirmation = nullptr;
    quotes::TFrmCDBSend* quoteScreen = nullptr;
};

} // namespace bondforward
