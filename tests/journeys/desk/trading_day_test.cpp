/*
 * Follows one instruction through a whole day: placed, quoted, confirmed, joined by an imported
 * deal, then taken back step by step and cancelled. The helpers of the fixture open the right
 * screen and press the control, and Expect then compares the last message and the amounts in the
 * database. The steps build on one another, so each expected figure is the result of all the steps
 * before it.
 */
#include "support/confirmation_user.h"
#include "support/desk.h"
#include "workbench/app/main_window.h"

using namespace std::chrono_literals;

namespace {

// The number that the newly placed instruction is expected to get. It is not entered anywhere, so
// it depends on the demo contents.
constexpr int instruction = 1001;

class TradingDay : public DeskTest, public ConfirmationUser
{
protected:
    TradingDay() : DeskTest(Desk::Contents::Demo)
    {
        window.resize(1366, 740);
        window.show();
        desk.AgreeToEverything();
    }

    // The script is registered before the click, because the click is what opens the dialog.
    void InPlacementDialog(DialogScripts::Script script)
    {
        desk.OnDialog(std::move(script));
        Click(&window, "mnuPlaceInstruction");
    }

    // Sets the screen that the inherited dealer operations work on, so it has to run before any of
    // them. The clock moves on before the refresh, so the list is loaded at the new time.
    void OnDeskPage(const QString& page)
    {
        screen = window.OpenScreen("DoCDBTrade");
        ChoosePage(screen, page);
        desk.clock.Advance(1min);
        Refresh();
    }

    void OnImportedDeal(const QString& operation)
    {
        QWidget* deals = window.OpenScreen("DoViewCDBRealDeal");
        auto* list = Find<TDBGridEh>(deals, "DBGridEh");
        // M900 is the deal that the test adds with serial 900.
        ClickRow(list, RowWith(list, "vc_deal_no", "M900"));
        desk.clock.Advance(1min);
        Click(deals, operation);
    }

    /// The last message, the instruction's figures, and that every bond forward instruction of the desk adds up.
    void Expect(const QString& message, double entrusted, double dealt)
    {
        SCOPED_TRACE(message.toStdString());
        EXPECT_THAT(desk.LastMessage(), Contains(message));
        // The join on l_index_daily_modify picks the stock row belonging to the instruction's
        // present modification. Booked deals and open quotes are summed separately, with 0 when
        // there are none.
        for (const Record& row : desk.Select(R"(
                select b.l_daily_instruction_no, b.l_today_entrust_amount, b.l_today_deal_amount,
                       (select nvl(sum(d.en_balance / 100), 0) from tbankrealdeal d
                         where d.l_daily_instruction_no = b.l_daily_instruction_no
                           and d.c_status = '3' and d.c_cancel_flag = '0') l_booked,
                       (select nvl(sum(s.en_balance / 100), 0) from tbankconfirm s, tbankentrust q
                         where s.l_daily_instruction_no = b.l_daily_instruction_no
                           and q.l_entrust_serial_no = s.l_entrust_serial_no and q.c_entrust_status = '4') l_quoted
                  from tinstruction a, tinstructionstock b
                 where a.c_busin_class = '26' and a.c_instruction_status <> '2'
                   and b.l_daily_instruction_no = a.l_daily_instruction_no
                   and b.l_index_daily_modify = a.l_index_daily_modify)")) {
            const int number = row.Integer("l_daily_instruction_no");
            EXPECT_EQ(row["l_today_deal_amount"], row["l_booked"]) << number;
            // The other instructions are held only to their booked sums; the entrusted amount is
            // checked for this one alone.
            if (number != instruction)
                continue;
            // After the confirmation, for example, 200'000 booked and 300'000 quoted make 500'000
            // entrusted.
            EXPECT_EQ(row.Number("l_today_entrust_amount"), row.Number("l_booked") + row.Number("l_quoted"));
            EXPECT_EQ(row["l_today_entrust_amount"], entrusted);
            EXPECT_EQ(row["l_today_deal_amount"], dealt);
        }
    }

    Value LocksHeld()
    {
        return desk.Fetch(R"(select (select count(*) from tinstruction where c_lock_flag = '1')
                                  + (select count(*) from tbankrealdeal where c_lock_flag = '1') from dual)");
    }

    // Built after the base classes, whose desk it needs, and destroyed before them.
    workbench::MainWindow window{desk.Workbench()};
};

TEST_F(TradingDay, AnInstructionIsQuotedDealtTakenBackAndCancelled)
{
    // The demo contents may hold locks already, so the end of the day is compared with this count
    // and not with 0.
    const Value locksOfOthers = LocksHeld();
    InPlacementDialog([](QDialog& dialog) {
        Enter(&dialog, "cbbCombi", "0101");
        Enter(&dialog, "cbbContract", known::ContractCode);
        Enter(&dialog, "cbbDirection", "V");
        Enter(&dialog, "edtAmount", "1000000");
        Enter(&dialog, "edtPrice", "100.5");
        Click(&dialog, "btnPlace");
    });
    Expect("下达当日指令成功", 0, 0);

    OnDeskPage("标准债券远期报价");
    auto* toQuote = Find<TDBGridEh>(screen, "dbgrdhInstr");
    desk.OnDialog([](QDialog& dialog) {
        auto* shares = Find<TDBGridEh>(&dialog, "dbgrdhInstrInfo");
        shares->edit(shares->IndexOf(0, "en_calc_balance"));
        // The 30 typed here comes out as 300'000 of the 1'000'000 instructed. Return closes the
        // cell editor before the quote is sent.
        Type(shares, "edtCell", "30");
        Press(shares, Qt::Key_Return);
        Enter(&dialog, "fmLocalTrader", known::Trader);
        Click(&dialog, "btndealSend");
    });
    DoubleClickRow(toQuote, RowWith(toQuote, "L_DAILY_INSTRUCTION_NO", ToText(instruction)));
    Expect("发送报价成功!", 300'000, 0);

    OnDeskPage("标准债券远期确认");
    ToggleLock(instruction);
    Confirm(instruction, 200'000);
    Expect("标准债券远期确认操作成功！", 500'000, 200'000);

    // Added without an instruction, so it has to be matched by hand. Matching alone moves no
    // figure; processing then adds 100'000 to both, giving 600'000 and 300'000.
    desk.AddImportedDeal(900, 100'000);
    desk.OnDialog([](QDialog& dialog) {
        auto* candidates = dialog.findChild<TDBGridEh*>();
        ClickRow(candidates, RowWith(candidates, "l_daily_instruction_no", ToText(instruction)));
        Click(&dialog, "btnOk");
    });
    OnImportedDeal("btnMatch");
    Expect("匹配成功！", 500'000, 200'000);
    OnImportedDeal("btnDeal");
    Expect("成交处理成功!", 600'000, 300'000);

    // Taken back in reverse order: first the processing, which removes the 100'000 again, then the
    // match, which leaves the figures alone.
    OnImportedDeal("btnBakDeal");
    Expect("成交回溯处理成功！", 500'000, 200'000);
    OnImportedDeal("miMatchBack");
    Expect("匹配回溯处理成功！", 500'000, 200'000);

    OnDeskPage("标准债券远期确认");
    ToggleLock(instruction);
    RollBack(instruction);
    // With the 200'000 rolled back, only the open quote of 300'000 remains entrusted.
    Expect("标准债券远期回溯操作成功！", 300'000, 0);

    OnDeskPage("标准债券远期报价");
    auto* quotes = Find<TDBGridEh>(screen, "dbgdBankConfirm");
    // The highest serial number belongs to the quote sent last, the one from this test.
    const Value quote = desk.Fetch("select max(l_entrust_serial_no) from tbankentrust");
    ClickRow(quotes, quotes->DataSet()->PositionOf(quotes->DataSet()->Find({{"l_entrust_serial_no", quote}})));
    Click(screen, "mniForceDeal");
    Expect("强制撤单成功!", 0, 0);

    InPlacementDialog([](QDialog& dialog) { Click(&dialog, "btnCancelInstr"); });
    Expect("撤销指令成功", 0, 0);
    // Expect leaves out only status 2, so the cancelled instruction was still compared with 0
    // above.
    EXPECT_EQ(
        desk.Fetch(Sql("select c_instruction_status from tinstruction where l_daily_instruction_no = {}", instruction)),
        "3");
    EXPECT_EQ(LocksHeld(), locksOfOthers);
}

} // namespace
