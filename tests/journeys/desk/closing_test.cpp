// A screen closed while one of its dialogs is open: by a message, the library unloading, or the desk that docks it.
// The code that opened the dialog goes on after it, and must leave alone what has gone.

#include "platform/base/text.h"
#include "platform/host/host.h"
#include "platform/host/messages.h"
#include "platform/host/settings.h"
#include "support/confirmation_user.h"
#include "support/executed_deals.h"
#include "support/swap_desk.h"
#include "support/user.h"
#include "workbench/app/dialog_prompts.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

class ClosedUnderADialog : public ExecutedDealsTest, public ConfirmationUser
{
protected:
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        const char* exportName;
        std::function<void()> open;
        /// What the dealer does in the dialog once the screen has gone; otherwise it is cancelled.
        DialogScripts::Script confirm;
    };

    /// The quote entry: the quote is sent and its dialog accepted. Without an instruction it names the portfolio.
    void SendQuote(QDialog& dialog)
    {
        if (Find(&dialog, "FundCombox1")->isVisible()) {
            Enter(&dialog, "FundCombox1", known::FundName);
            Enter(&dialog, "CombiCombox1", known::CombiName);
        }
        Enter(&dialog, "fmLocalTrader", known::Trader);
        desk.Answer(true);
        Click(&dialog, "btndealSend");
    }

    void Run(const Case& closing)
    {
        closing.prepare();
        const QPointer<QWidget> opened = desk.OpenScreen(closing.exportName);
        ASSERT_TRUE(opened) << closing.name;
        screen = opened;
        desk.OnDialog([&](QDialog& dialog) {
            const QPointer<QDialog> open = &dialog;
            opened->close();
            Settle();
            if (open && closing.confirm)
                closing.confirm(*open);
        });
        closing.open();
        Settle();
        EXPECT_FALSE(opened) << closing.name;

        // The desk goes on: the screen opens afresh.
        screen = desk.OpenScreen(closing.exportName);
        EXPECT_TRUE(screen) << closing.name;
        Screenshot(desk.frame.MainWindow(), QString("closed_under_dialog_") + closing.name);
        delete screen;
    }
};

TEST_F(ClosedUnderADialog, ItsCallerLeavesTheScreenAlone)
{
    const auto onQuotes = [this] { ChoosePage(screen, "标准债券远期报价"); };
    const Case cases[] = {
        {"batch summary", [this] { AddBond(1, "1"); }, "DoViewCDBRealDeal", [this] { Click(screen, "miAutoMatch"); }},
        {"quote without instruction",
         [this] {
             desk.Insert("tbankyspquotation",
                         {{"vc_inter_code", known::Contract}, {"en_sale_price1", 100.86}, {"en_sale_amount1", 8e6}});
         },
         "DoCDBTrade",
         [=, this] {
             onQuotes();
             Click(screen, "btnNoInstr");
         },
         [this](QDialog& dialog) { SendQuote(dialog); }},
        {"quote of an instruction", [this] { desk.AddInstruction({.number = 7, .amount = 1'000'000}); }, "DoCDBTrade",
         [=, this] {
             onQuotes();
             Click(screen, "vxbtbtnDialogue");
         },
         [this](QDialog& dialog) { SendQuote(dialog); }},
        {"deal entry", [this] { AddProfitSwap(desk, {.number = 12}); }, "ProfitSwapDeal",
         [this] {
             Select(12);
             Click(screen, "btnConfirm");
         },
         [](QDialog& dialog) { Click(&dialog, "btnOk"); }},
    };
    for (const Case& closing : cases)
        Run(closing);
}

TEST_F(ClosedUnderADialog, ARollBackLeavesTheScreenAlone)
{
    AddProfitSwap(desk, {.number = 12});
    BookSwapDeal(desk, 12);
    const QPointer<QWidget> opened = screen = desk.OpenScreen("ProfitSwapDeal");
    Click(screen, "ckbExecuted");
    Select(12);
    desk.prompts.meanwhile = [&](const Prompt&) {
        if (opened)
            opened->close();
        Settle();
    };
    Click(screen, "BtnRollBack");
    EXPECT_FALSE(opened);
    EXPECT_EQ(desk.LastMessage(), "收益互换成交回溯成功");
}

// The host's boxes return to code that goes on with its screen: the operation that was asked for, the refresh after its
// result, the guards that give the screen back its timer and cursor. A docked screen's box belongs to the host's main
// window, so it stays open, and is answered, after the screen has gone.
TEST_F(ClosedUnderADialog, TheCodeAfterAHostBoxOutlivesTheScreen)
{
    const struct
    {
        const char* name;
        std::function<void()> prepare;
        const char* exportName;
        const char* box;
        std::function<void()> act;
        /// What was done all the same, the question having been answered.
        std::function<void()> outcome = [] {};
    } cases[] = {
        {"question before loading the default layout", [this] { desk.Answer(true); }, "DoViewCDBRealDeal", "缺省的布局",
         [this] { Find<QAction>(screen, "mnuDefaultLayout")->trigger(); }},
        {"question before setting an instruction done",
         [this] {
             desk.AddInstruction({.number = 9, .amount = 1000, .dealt = 950});
             vxSetOpConfig("CDBTrade", "edtCompletePercent", "80");
             desk.Answer(true);
         },
         "DoCDBTrade", "已完成状态",
         [this] {
             Select(9);
             Click(screen, "btnSetDone");
         },
         [this] { EXPECT_THAT(desk.SentNotices(), SizeIs(1)); }},
        {"result of a confirmation on the desk that docks it", [this] { desk.AddInstruction({.number = 8}); },
         "DoCDBTrade", "确认操作成功", [this] { Confirm(8, 400); },
         [this] { EXPECT_THAT(desk.Requests("svc_cdb_deal"), SizeIs(1)); }},
    };
    for (const auto& closing : cases) {
        closing.prepare();
        const QPointer<QWidget> opened = screen = desk.OpenScreen(closing.exportName);
        ASSERT_TRUE(opened) << closing.name;
        desk.prompts.shown.clear();
        desk.prompts.meanwhile = [&](const Prompt& prompt) {
            if (opened && prompt.text.contains(closing.box))
                opened->close();
            Settle();
        };
        closing.act();
        desk.prompts.meanwhile = nullptr;
        Settle();
        EXPECT_FALSE(opened) << closing.name;
        closing.outcome();
    }
}

// Closed under a box, the desk hears no more of the host, even with a message still waiting for it when the code
// returns, and then goes at once: its confirmation screen raises the refresh flags as it goes.
TEST_F(ClosedUnderADialog, TheDeskAnswersNothingMoreAndGoesOnceTheCodeHasReturned)
{
    const auto flags = [this] {
        QString raised;
        for (const int type : {5, 9, 10, 11, 318, 319})
            raised += desk.Module().Export<bool()>(Text("MsgIsDeal_{}_50054", type))() ? "1" : "0";
        return raised;
    };
    desk.AddInstruction({.number = 9, .amount = 1000, .dealt = 950});
    vxSetOpConfig("CDBTrade", "edtCompletePercent", "80");
    const QPointer<QWidget> opened = screen = desk.OpenScreen("DoCDBTrade");
    ASSERT_TRUE(opened);
    desk.Deliver(opened, wm::NoticeArrived, {.MsgType = "10", .MsgSubType = "50054", .MsgParameter = "9|1"});
    ASSERT_EQ(flags(), "110111");

    desk.Answer(true);
    desk.prompts.meanwhile = [&](const Prompt& prompt) {
        if (!opened || !prompt.text.contains("已完成状态"))
            return;
        opened->close();
        Settle();
        desk.Deliver(opened, wm::NoticeArrived, {.MsgType = "5", .MsgSubType = "50054", .MsgParameter = "9|1"});
        EXPECT_EQ(flags(), "110111");
        PostMessage(opened, wm::Show);
    };
    Select(9);
    Click(screen, "btnSetDone");
    desk.prompts.meanwhile = nullptr;
    Settle();
    EXPECT_FALSE(opened);
    EXPECT_EQ(flags(), "111111");
}

// The option desk is a window of its own, so the host's box after a rollback is the desk's. Closed under the box, the
// desk cancels it at once, and the rollback that was done stays done.
TEST_F(ClosedUnderADialog, AWindowOfItsOwnCancelsTheBoxThatItOpened)
{
    AddSwaption(desk, {.number = 1});
    BookSwapDeal(desk, 1);
    workbench::DialogPrompts boxes;
    Prompts* const scripted = std::exchange(CurrentHost().prompts, &boxes);
    const auto restore = qScopeGuard([&] { CurrentHost().prompts = scripted; });

    const QPointer<QWidget> options = desk.OpenScreen("SwaptionDeal");
    ASSERT_TRUE(options);
    ChoosePage(options, "利率互换期权确认");
    screen = Find<QTabWidget>(options, "pgMain")->currentWidget();
    Click(screen, "ckbExecuted");
    Select(1);
    QString shown;
    desk.OnDialog([&](QDialog& box) {
        const QPointer<QDialog> open = &box;
        shown = static_cast<QMessageBox&>(box).text();
        options->close();
        Settle();
        EXPECT_FALSE(open && open->isVisible());
    });
    Click(screen, "BtnRollBack");
    Settle();
    EXPECT_EQ(shown, "利率互换期权成交回溯成功！");
    EXPECT_FALSE(options);
    EXPECT_THAT(desk.Requests("svc_IRO_dealRB"), SizeIs(1));
}

} // namespace
