// The two deal-entry libraries, loaded by name, and the services that book and undo their deals.

#include "platform/base/dates.h"
#include "platform/host/deal_entry_library.h"
#include "platform/host/library.h"
#include "platform/widgets/grid/data_grid.h"
#include "support/swap_desk.h"
#include "support/user.h"

#include <QLineEdit>

namespace {

// Calls the entry functions as a screen does and the services directly, then reads the outcome
// from the tables. Open books or views, RollBack and UndoTermination reverse, and Rows and
// Progress turn the resulting state into short texts to compare.
class DealEntry : public DeskTest
{
protected:
    using DeskTest::DeskTest;

    /// As a screen calls it. `tail` is the last field of a swaption's parameters.
    static int Open(const char* function, const QString& mode, int number, const QString& tail = {})
    {
        // The profit swap function comes from its own library, and its parameters start with the
        // instruction number. The others put the mode first, so instruction 12 in mode 3 gives
        // "12|1|..." for a profit swap and "3|12|1|..." otherwise.
        const bool profitSwap = QString(function) == "ProfitSwapdealInstr";
        const QString parameters = (profitSwap ? "" : mode + "|") + Text("{}|1|||||||", number) + tail;
        return Library::Load(profitSwap ? dealentry::profitSwapLibraryName : dealentry::rateLibraryName)
            ->Find<dealentry::DealInstr>(function)(mode, parameters, 1);
    }

    /// The named columns of each row, joined by blanks.
    QStringList Rows(const QString& columns, const QString& from)
    {
        QStringList rows;
        for (const Record& row : desk.Select(Text("select {} from {}", columns, from))) {
            QStringList cells;
            // The number of cells is the number of commas in the column list plus one, so a column
            // expression must not contain a comma itself. A null gives an empty cell, whose
            // separating blank remains.
            for (int column = 0; column <= columns.count(u','); ++column)
                cells << row.At(column).AsString();
            rows << cells.join(u' ');
        }
        return rows;
    }

    /// "status dealt-balance"
    QString Progress(int number)
    {
        // An instruction that is not found gives an empty string, because value(0) falls back to a
        // default.
        return Rows("a.c_deal_execute_status, b.en_today_deal_balance", Sql(R"(tinstruction a, tinstructionstock b
                           where a.l_daily_instruction_no = {} and b.l_daily_instruction_no = a.l_daily_instruction_no)",
                                                                            number))
            .value(0);
    }

    /// The service's refusal; empty when it succeeded.
    QString RollBack(const QString& service, const QString& table, int number, TvxPackage request = {})
    {
        // The highest confirmation number comes first, so the latest deal of the instruction is
        // the one rolled back, even when earlier ones remain in the table.
        const Record deal = desk.First(Sql(
            "select * from {} where l_daily_instruction_no = {} order by l_confirm_no desc", RawSql{table}, number));
        // The rate swap service finds a deal by its date and instruction, the others by
        // confirmation number and trade date. These fields are copied from the deal's row and
        // added to whatever the caller put in the request.
        const QStringList items = service == "svc_IRS_dealRB" ? QStringList{"l_date", "l_daily_instruction_no",
                                                                            "l_index_daily_modify", "c_exchange_type"}
                                                              : QStringList{"l_confirm_no", "l_trade_date"};
        for (const QString& item : items)
            request.Add(item, deal.String(item));
        return CallService(service, request).ErrMsg();
    }

    // Takes the number of the swap that was ended, not of the termination instruction, because the
    // termination is recorded on the swap's own row.
    QString UndoTermination(int swapNumber, const QString& table = "tfimprofitswap")
    {
        return RollBack("svc_SwapAdDeal", table, swapNumber,
                        TvxPackage().Add("c_deal_flag", "2").Add("l_end_date", today));
    }

    // Both texts have the form Progress returns: an execution status, then the balance dealt
    // today.
    const QString pending = "1 0";
    const QString complete = "3 50000000";
    const QString nothingToUndo = "没有可回溯的成交记录";
};

TEST_F(DealEntry, BooksAProfitSwapOnOkOnlyAndRollsItBackOnce)
{
    AddProfitSwap(desk, {.number = 12});
    DealEntryCalls library;
    // Cancelling must return 0 and book nothing, even though the library call itself is recorded.
    desk.OnDialog([](QDialog& dialog) { Click(&dialog, "btnCancel"); });
    EXPECT_EQ(Open("ProfitSwapdealInstr", "3", 12), 0);
    EXPECT_EQ(Progress(12), pending);
    EXPECT_THAT(library.calls, ElementsAre(DealEntryCall{"ProfitSwapdealInstr", "3", "12|1|||||||", 1}));

    desk.OnDialog([](QDialog& dialog) {
        Type(&dialog, "edtDealNo", "T-1");
        // The apostrophe checks that typed text reaches the table intact and does not break the
        // SQL.
        Type(&dialog, "edtRemark", "it's done");
        Click(&dialog, "btnOk");
    });
    EXPECT_EQ(Open("ProfitSwapdealInstr", "3", 12), 1);
    EXPECT_EQ(Progress(12), complete);
    EXPECT_THAT(Rows("c_status, vc_deal_no, vc_remark, l_basecombi_id, en_lld_rate, vc_inter_code, s.en_balance",
                     R"(tfimprofitswap d, tfimprofitswapstock s
                        where s.l_trade_date = d.l_trade_date and s.l_confirm_no = d.l_confirm_no)"),
                ElementsAre("0 T-1 it's done 101 0.032 900301CW 50000000"));

    EXPECT_EQ(RollBack("svc_SwapRB", "tfimprofitswap", 12), "");
    EXPECT_THAT(Rows("c_status", "tfimprofitswap"), ElementsAre("2"));
    // A rolled-back deal keeps its row with status 2, so the second attempt finds a row but no
    // deal to undo.
    EXPECT_EQ(RollBack("svc_SwapRB", "tfimprofitswap", 12), nothingToUndo);
    EXPECT_EQ(Progress(12), pending);
}

TEST_F(DealEntry, AnEarlyTerminationEndsTheFirstDealAndItsRollbackRestoresIt)
{
    AddProfitSwap(desk, {.number = 1});
    BookSwapDeal(desk, 1);
    const auto deals = [&] { return Rows("c_status, c_advance_close_flag, l_end_date", "tfimprofitswap"); };
    // Kept from before the termination, so that the undo can be compared with the exact earlier
    // state.
    const QStringList running = deals();
    AddEarlyTermination(desk, {.number = 2}, 1);
    AddEarlyTermination(desk, {.number = 3}, 1);

    // Two terminations wait for the same swap. Once instruction 3 has ended it, instruction 2 has
    // nothing left to end, and the swap itself cannot be rolled back until the termination is
    // undone.
    BookSwapDeal(desk, 3);
    EXPECT_THAT(deals(), ElementsAre(Text("1 1 {}", today)));
    EXPECT_THROW(BookSwapDeal(desk, 2), Error);
    EXPECT_EQ(RollBack("svc_SwapRB", "tfimprofitswap", 1), nothingToUndo);

    // Undoing the termination reopens instruction 3 but leaves swap 1 dealt.
    EXPECT_EQ(UndoTermination(1), "");
    EXPECT_EQ(deals(), running);
    EXPECT_EQ(Progress(3), pending);
    EXPECT_EQ(Progress(1), complete);
    EXPECT_EQ(UndoTermination(1), "没有可回溯的提前交割记录");

    // The swap is running again, so the switched-off early close is what refuses the booking now.
    desk.Execute("update tfimprofitswap set c_advance_close_enable = '0'");
    EXPECT_THROW(BookSwapDeal(desk, 2), Error);
}

TEST_F(DealEntry, AProfitSwapListedFromTheHistoryIsRolledBackThere)
{
    AddProfitSwap(desk, {.number = 1});
    BookSwapDeal(desk, 1);
    AddEarlyTermination(desk, {.number = 2}, 1);
    BookSwapDeal(desk, 2);
    AddProfitSwap(desk, {.number = 3});
    BookSwapDeal(desk, 3);
    // Moves the deals and their underlyings to the history tables and empties the current ones, so
    // a service that looked only there would find nothing.
    for (const QString table : {"fimprofitswap", "fimprofitswapstock"}) {
        desk.Execute(Text("insert into this{} select * from t{}", table, table));
        desk.Execute("delete t" + table);
    }

    EXPECT_EQ(UndoTermination(1, "thisfimprofitswap"), "");
    EXPECT_EQ(RollBack("svc_SwapRB", "thisfimprofitswap", 3), "");
    // The termination has no row of its own: swap 1 is running again and swap 3 is marked as
    // rolled back.
    EXPECT_THAT(Rows("l_daily_instruction_no, c_status, c_advance_close_flag", "thisfimprofitswap order by 1"),
                ElementsAre("1 0 0", "3 2 0"));
    EXPECT_EQ(Progress(2), pending);
    EXPECT_EQ(Progress(3), pending);
}

TEST_F(DealEntry, ARateSwapCanBeBookedAgainAfterItsRollback)
{
    // The trade date differs from today so that the two dates of the receipt can be told apart:
    // l_date takes the trade date and l_input_date the day of booking.
    const int tradeDate = IncIntDate(today, -1);
    AddRateSwap(desk, {.terms = {{"l_trade_date", tradeDate}}});
    // The second round starts with a rolled-back receipt in the table. It must neither block a new
    // booking nor be picked for the rollback.
    for (int round = 0; round < 2; ++round) {
        AcceptDealEntry(desk);
        Open("SwapdealInstr", "3", 1);
        EXPECT_EQ(Progress(1), complete);
        EXPECT_THAT(
            Rows("l_date, l_input_date, en_balance, en_owner_rate", "trateexchangereceipt where c_status = '2'"),
            ElementsAre(Text("{} {} 50000000 0.0185", tradeDate, today)));
        EXPECT_EQ(RollBack("svc_IRS_dealRB", "trateexchangereceipt", 1), "");
        EXPECT_EQ(Progress(1), pending);
    }
    // Each round adds a new receipt and leaves it with status 4; the earlier row is not reused.
    EXPECT_THAT(Rows("c_status", "trateexchangereceipt"), ElementsAre("4", "4"));
    EXPECT_EQ(RollBack("svc_IRS_dealRB", "trateexchangereceipt", 1), nothingToUndo);
}

TEST_F(DealEntry, AnOptionIsBookedForWhatImportedDealsHaveLeft)
{
    AddCapFloor(desk, {});
    // Records 10,000,000 of the 50,000,000 as dealt already, so the booking must cover the
    // remaining 40,000,000.
    desk.Execute("update tinstructionstock set l_today_deal_amount = 100000, en_today_deal_balance = 10000000");
    AcceptDealEntry(desk);
    Open("SwaptionSxdealInstr", "3", 1);
    EXPECT_EQ(Progress(1), complete);
    EXPECT_THAT(Rows("c_deal_status, c_source, c_option_type, en_balance, en_fee", "tswaptionreceipt"),
                ElementsAre("2 2 3 40000000 48000"));

    EXPECT_EQ(RollBack("svc_IRO_dealRB", "tswaptionreceipt", 1), "");
    EXPECT_THAT(Rows("c_deal_status", "tswaptionreceipt"), ElementsAre("4"));
    // The rollback takes back only its own 40,000,000, so the instruction returns to partly dealt
    // and not to untouched.
    EXPECT_EQ(Progress(1), "2 10000000");
}

TEST_F(DealEntry, NothingIsBookedAtNoPrice)
{
    AddProfitSwap(desk, {.number = 1});
    AddCapFloor(desk, {.number = 2});
    // One price is exactly zero and the other just below it, which covers both sides of the rule
    // that a price must be greater than 0.
    desk.Execute("update tinstructionstock set en_price1 = 0 where l_daily_instruction_no = 1");
    desk.Execute("update tinstructionswaption set en_fee_price = -0.0001");
    for (const auto& [function, number, refusal] : {
             std::tuple{"ProfitSwapdealInstr", 1, "标的[900301CW]的价格必须大于0"},
             std::tuple{"SwaptionSxdealInstr", 2, "期权价格必须大于0"},
         }) {
        // A refused OK leaves the dialog open, so Cancel has to end it, and Open returns 0.
        desk.OnDialog([](QDialog& dialog) {
            Click(&dialog, "btnOk");
            Click(&dialog, "btnCancel");
        });
        EXPECT_EQ(Open(function, "3", number), 0);
        EXPECT_EQ(desk.LastMessage(), QString("成交确认失败。失败原因：") + refusal);
        EXPECT_EQ(Progress(number), pending);
    }
}

TEST_F(DealEntry, AnExerciseDeliversTheSwapAndIsRolledBackBeforeItsOption)
{
    const auto option = [&] {
        // The outer join keeps the option in the result when no delivered swap matches; the swap's
        // two columns are then empty.
        return Rows("c_deal_status, c_exercise_status, l_exe_daily_instruction_no, s.c_status, s.en_owner_rate",
                    R"(tswaptionreceipt a, trateexchangereceipt s
                       where a.l_irs_confirm_no = s.l_confirm_no(+) and a.l_irs_trade_date = s.l_date(+))");
    };
    AddSwaption(desk, {.number = 1});
    BookSwapDeal(desk, 1);
    AddExercise(desk, {.number = 2}, 1);
    AddExercise(desk, {.number = 3}, 1);
    AcceptDealEntry(desk);
    Open("SwaptiondealInstr", "3", 2, "|3");
    EXPECT_THAT(option(), ElementsAre("2 1 2 2 0.031"));
    EXPECT_EQ(Progress(2), complete);

    // While the exercise stands, a second one is refused, the delivered swap cannot be rolled back
    // by itself, and neither can the option.
    EXPECT_THROW(BookSwapDeal(desk, 3), Error);
    EXPECT_THAT(RollBack("svc_IRS_dealRB", "trateexchangereceipt", 2), Contains("请回溯行权"));
    EXPECT_THAT(RollBack("svc_IRO_dealRB", "tswaptionreceipt", 1, TvxPackage().Add("l_operator_no", known::Dealer)),
                Contains("已行权"));

    // The same service undoes the exercise when the request carries no operator number; with one,
    // as above, it was asked to undo the option and refused. The option stays dealt, and the
    // delivered swap remains in its table with status 4.
    EXPECT_EQ(RollBack("svc_IRO_dealRB", "tswaptionreceipt", 1), "");
    EXPECT_THAT(option(), ElementsAre("2 0 2 4 0.031"));
    EXPECT_EQ(Progress(2), pending);
    EXPECT_EQ(Progress(1), complete);

    desk.Execute("update tswaptionreceipt set c_settle_type = '2'");
    BookSwapDeal(desk, 3);
    EXPECT_THAT(option(), ElementsAre("2 1 3  ")) << "Cash settlement delivers nothing";
}

TEST_F(DealEntry, BooksNothingWhenTheInstructionChangedUnderTheDialog)
{
    AddRateSwap(desk, {});
    // The instruction is changed after the dialog has opened, so OK has to check the current state
    // and not what the dialog loaded.
    desk.OnDialog([&](QDialog& dialog) {
        desk.Execute("update tinstruction set c_instruction_status = '3'");
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(Open("SwapdealInstr", "3", 1), 0);
    EXPECT_THAT(desk.LastMessage(), Contains("已失效"));
    EXPECT_THAT(Rows("c_status", "trateexchangereceipt"), IsEmpty());

    // Instruction 1 exists but is a rate swap, so the option function must report it as not found.
    EXPECT_EQ(Open("SwaptiondealInstr", "3", 1, "|1"), 0);
    EXPECT_THAT(desk.LastMessage(), Contains("利率互换期权指令[1]不存在"));
}

// Starts from the demo contents, so the instruction numbers in its tests refer to rows that come
// with that data.
class DemoDealEntry : public DealEntry
{
protected:
    DemoDealEntry() : DealEntry(Desk::Contents::Demo) {}
};

TEST_F(DemoDealEntry, EachKindIsViewedWhenDealtAndBookedWhenNot)
{
    // Each row pairs an instruction already dealt, with its expected deal number, and one still to
    // be dealt. The tail "|3" opens an exercise.
    const struct
    {
        const char* function;
        const char* tail;
        int dealt;
        const char* dealNo;
        int pending;
    } kinds[] = {
        {"ProfitSwapdealInstr", "", 172, "TRS000222", 173}, {"SwapdealInstr", "", 176, "IRS000226", 175},
        {"SwaptiondealInstr", "|1", 179, "IRO000229", 178}, {"SwaptionSxdealInstr", "", 182, "IRO000232", 181},
        {"SwaptiondealInstr", "|3", 185, "EXE000235", 184},
    };
    for (const auto& kind : kinds) {
        // Mode 4 only shows the deal, so the remark is read-only and OK is hidden. The handler is
        // replaced before the mode 3 call, which has to be confirmed.
        desk.OnDialog([&](QDialog& dialog) {
            Screenshot(&dialog, Text("deal_view_{}", kind.dealt));
            EXPECT_EQ(TextOf(&dialog, "edtDealNo"), kind.dealNo);
            EXPECT_TRUE(Find<QLineEdit>(&dialog, "edtRemark")->isReadOnly());
            EXPECT_FALSE(Find(&dialog, "btnOk")->isVisible());
        });
        Open(kind.function, "4", kind.dealt, kind.tail);
        desk.OnDialog([&](QDialog& dialog) {
            Screenshot(&dialog, Text("deal_entry_{}", kind.pending));
            Click(&dialog, "btnOk");
        });
        EXPECT_EQ(Open(kind.function, "3", kind.pending, kind.tail), 1) << kind.pending;
    }
    EXPECT_THAT(desk.Messages(), IsEmpty());

    EXPECT_EQ(RollBack("svc_SwapRB", "tfimprofitswap", 172), "");
    EXPECT_EQ(RollBack("svc_IRS_dealRB", "trateexchangereceipt", 176), "");
    EXPECT_EQ(RollBack("svc_IRO_dealRB", "tswaptionreceipt", 182), "");
    // Swaption 195 was exercised through instruction 185, booked in the loop, so this call reopens
    // 185. In the same way, undoing the termination of swap 191 reopens instruction 173.
    EXPECT_EQ(RollBack("svc_IRO_dealRB", "tswaptionreceipt", 195), "");
    EXPECT_EQ(UndoTermination(191), "");
    for (int number : {172, 173, 176, 182, 185})
        EXPECT_EQ(Progress(number), pending) << number;
    EXPECT_EQ(RollBack("svc_SwapRB", "tfimprofitswap", 191), nothingToUndo) << "It was dealt on an earlier day";
}

TEST_F(DemoDealEntry, TheUnderlyingsFormFollowsItsParameter)
{
    QWidget page;
    QWidget* form = Library::Load(dealentry::profitSwapLibraryName)
                        ->Find<dealentry::GetIncomeSwapStock>("GetIncomeSwapStock")(&page, &page);
    // The form hands out its grid as a QObject property. If the property is missing the cast gives
    // null, which the assertion catches before the grid is used.
    auto* grid = qobject_cast<TDBGridEh*>(form->property(dealentry::gridProperty).value<QObject*>());
    ASSERT_TRUE(grid && form->property(dealentry::parameterProperty).isValid());
    // Setting the parameter must reload the grid at once, since it is read on the next line. The
    // text is name and amount without a blank, so "国债11500,000" is 国债11 with 500,000.
    const auto shown = [&](const QString& parameters) {
        form->setProperty(dealentry::parameterProperty, parameters);
        return grid->DataSet()->IsEmpty() ? "" : grid->DisplayText("vc_stock_name") + grid->DisplayText("l_amount");
    };

    EXPECT_EQ(shown(Text("{}|171|1|0", today)), "临川城建2,400,000");
    form->resize(760, 120);
    page.show();
    Screenshot(&page, "swap_underlyings");
    EXPECT_EQ(shown(Text("{}|191|1|1", IncIntDate(today, -12))), "国债11500,000");
    // Parameters that match nothing must clear the rows shown before.
    EXPECT_EQ(shown("0|0|0|0"), "");
}

} // namespace
