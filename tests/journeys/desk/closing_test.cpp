// A screen closed while one of its dialogs is open: by a message, the library unloading, or the desk that docks it.
// The code that opened the dialog goes on after it, and must leave alone what has gone.

#include "support/confirmation_user.h"
#include "support/executed_deals.h"
#include "support/swap_desk.h"
#include "support/user.h"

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

} // namespace
