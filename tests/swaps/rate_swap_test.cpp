/*
 * Drives the rate swap screen through clicks, page changes and keys, and checks the grids,
 * messages and service requests that result. Each test that needs instructions seeds them on the
 * desk before opening the screen. Deals come either from the screen's own booking or from
 * BookSwapDeal before it opens. SQL run while the screen is open leaves its list out of step with
 * the tables.
 */
#include "module/swaps/swap_container.h"
#include "platform/host/messages.h"
#include "support/swap_screen_fixture.h"

namespace {

using swaps::TSwapDealExForm;

class RateSwaps : public SwapScreenTest
{
protected:
    void Open(TSwapDealExForm::Mode mode = TSwapDealExForm::Mode::RateSwap)
    {
        ASSERT_TRUE(screen = OpenScreen<TSwapDealExForm>(nullptr, mode));
    }
};

TEST_F(RateSwaps, BooksASwapAndRollsItBack)
{
    AddRateSwap(desk, {.number = 5});
    Open();
    ChoosePage(screen, "利率互换业务确认");
    Click(screen, "ckbExecuted");
    Book(5);
    library.opensDialogs = false;
    Take(5);
    // Both actions reach the same entry function with the mode passed twice, as an argument and as
    // the first parameter field: 3 from Book, 4 from Take.
    EXPECT_THAT(library.calls, ElementsAre(DealEntryCall{"SwapdealInstr", "3", "3|5|1|||||||", 1},
                                           DealEntryCall{"SwapdealInstr", "4", "4|5|1|||||||", 1}));

    Click(screen, "BtnRollBack");
    EXPECT_THAT(desk.Messages(), ElementsAre("利率互换成交回溯成功！"));
    EXPECT_THAT(desk.Requests("svc_IRS_dealRB"), ElementsAre(TvxPackage()
                                                                 .Add("l_operator_no", known::Dealer)
                                                                 .Add("l_date", today)
                                                                 .Add("l_daily_instruction_no", 5)
                                                                 .Add("l_index_daily_modify", 1)
                                                                 .Add("c_exchange_type", "1")));
    EXPECT_TRUE(Deals()->DataSet()->IsEmpty());

    Click(screen, "chkShowRollBack");
    EXPECT_THAT(ColumnTexts(Deals(), "C_STATUS"), ElementsAre("已回溯"));
    EXPECT_EQ(Deals()->OnCellStyle(Deals()->DataSet()->Current(), "C_STATUS").text, QColor(Qt::red));
    EXPECT_FALSE(OffersRollBack());
    Screenshot(screen, "rate-swaps");
}

TEST_F(RateSwaps, ShowsAFixedAndAFloatingLeg)
{
    // The missing pay date must show as an empty cell, unlike the fixed leg's fields that do not
    // apply, which read N/A.
    AddRateSwap(desk, {.number = 1, .terms = {{"l_rival_first_pay_date", {}}}});
    BookSwapDeal(desk, 1);
    AddRateSwap(desk, {.number = 2});
    desk.Execute("update tinstructionstock set vc_inter_code = '900901YH' where l_daily_instruction_no = 2");
    Open();
    Click(screen, "ckbExecuted");
    EXPECT_THAT(Listed(), ElementsAre("1"));
    // Both grids must format alike: a balance of 50,000,000 shows in units of ten thousand as
    // 5,000.00, and a rate of 0.0185 as 1.8500%.
    for (const TDBGridEh* grid : {Instructions(), Deals()})
        ExpectCells(grid, {{"EN_BALANCE", "5,000.00"},
                           {"EN_OWNER_RATE", "1.8500%"},
                           {"C_OWNER_CALC_METHOD", "N/A"},
                           {"L_OWNER_FIRST_RATE_DATE", "N/A"},
                           {"EN_RIVAL_RATE", "5BPS"},
                           {"C_RIVAL_CALC_METHOD", "复利"},
                           {"L_RIVAL_FIRST_RATE_DATE", "2026-03-11"},
                           {"L_RIVAL_FIRST_PAY_DATE", ""}});
}

TEST_F(RateSwaps, RollsBackNoDealThatHasChangedOrIsListedAmongPastDays)
{
    AddRateSwap(desk, {.number = 1});
    BookSwapDeal(desk, 1);
    Open();
    Click(screen, "ckbExecuted");
    // The status changes behind the open screen, so the click must be refused before any request
    // reaches the service.
    desk.Execute("update trateexchangereceipt set c_status = '5'");
    Click(screen, "BtnRollBack");
    EXPECT_THAT(desk.Messages(), ElementsAre("当前成交不是有效成交，不能做按成交回溯操作！"));
    EXPECT_THAT(desk.Requests("svc_IRS_dealRB"), IsEmpty());

    // The deal becomes valid again but moves to yesterday, so its status is no longer what
    // withholds the rollback.
    AddRateSwap(desk, {.number = 1, .date = yesterday});
    desk.Execute(
        Sql("update trateexchangereceipt set c_status = '2', l_date = {}, l_input_date = {}", yesterday, yesterday));
    QueryDays(yesterday, yesterday);
    EXPECT_THAT(ColumnTexts(Deals(), "C_STATUS"), ElementsAre("有效"));
    EXPECT_FALSE(OffersRollBack());
}

TEST_F(RateSwaps, AContainerOfAnUnknownModeStaysEmpty)
{
    // With no grids to fill, a notice and F5 must both pass without a message.
    Open(TSwapDealExForm::Mode(2));
    desk.Deliver(screen, wm::NoticeActivated, {.MsgType = "9", .MsgSubType = "80"});
    Press(screen, Qt::Key_F5);
    EXPECT_THAT(screen->findChildren<TDBGridEh*>(), IsEmpty());
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

} // namespace
