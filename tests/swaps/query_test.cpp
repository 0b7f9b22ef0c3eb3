/*
 * Tests the query dialogs of the swap and option products from the user's input to the
 * instructions found, and the reading of date ranges from condition texts. Query ties the first
 * part together: it fills in a dialog, parses the result and runs the list's SQL on the desk's
 * database.
 */
#include "module/swaps/condition_dates.h"
#include "module/swaps/instruction_list.h"
#include "platform/widgets/selectors.h"
#include "support/swap_desk.h"
#include "support/user.h"

namespace {

using namespace swaps;

class SwapQuery : public DeskTest
{
protected:
    /// The numbers of the instructions that the dialog's result lists.
    QList<int> Query(const Product& product, const DialogScripts::Script& fill)
    {
        // Registered before the dialog is shown, because showQueryDialog returns after it has
        // closed; that is also why the captures by reference still hold.
        desk.OnDialog([&](QDialog& dialog) {
            fill(dialog);
            Screenshot(&dialog, "query-" + product.section);
            Click(&dialog, "btnOk");
        });
        QString result;
        EXPECT_EQ(product.showQueryDialog(result, {.title = product.Title(), .callerFormName = "frm"}, {}), 1);
        QList<int> numbers;
        for (const Record& row : desk.Select(InstructionListSql(product, QueryDialogResult::Parse(result), false)))
            numbers << row.Integer("l_daily_instruction_no");
        return numbers;
    }
};

TEST_F(SwapQuery, OffersEachProductsKindsAndListsByThem)
{
    const FieldValues otherSwap = {{"c_exchange_type", "2"}};
    AddProfitSwap(desk, {.number = 1});
    AddProfitSwap(desk, {.number = 2, .terms = otherSwap});
    AddRateSwap(desk, {.number = 3});
    AddRateSwap(desk, {.number = 4, .terms = otherSwap});
    AddSwaption(desk, {.number = 5});
    AddSwaption(desk, {.number = 6, .terms = {{"c_option_type", "2"}}});
    AddCapFloor(desk, {.number = 7});
    AddCapFloor(desk, {.number = 8, .terms = {{"c_option_type", "4"}}});

    // Each product has its default kind under an odd number and its last kind under the even one
    // after it, so choosing the last kind must list the even one. The exercise list stays empty,
    // since 5 and 6 are options and not instructions to exercise them.
    const std::tuple<Product, QStringList, QList<int>> cases[] = {
        {ProfitSwapProduct(), {"收取权益收益", "支付权益收益"}, {2}},
        {RateSwapProduct(), {"固定换浮动", "浮动换固定"}, {4}},
        {SwaptionProduct(), {"支付固定利率互换期权", "收取固定利率互换期权"}, {6}},
        {ExerciseProduct(), {"支付固定利率互换期权", "收取固定利率互换期权"}, {}},
        {CapFloorProduct(), {"利率上限期权", "利率下限期权"}, {8}},
    };
    for (const auto& [product, kinds, listed] : cases) {
        QStringList offered;
        const auto chooseLastKind = [&](QDialog& dialog) {
            auto* selector = Find<TDictionaryCombox>(&dialog, "fmdctnryExchangeType");
            for (const auto& entry : selector->Entries())
                offered << entry.name;
            selector->SetID(selector->Entries().last().key);
            Find<TTradeRivalCombox>(&dialog, "fmTradeRival")->SetID(Join(",", known::Rival, known::SecondRival));
        };
        // Has to run before the next check, as the dialog's script fills `offered` meanwhile.
        EXPECT_EQ(Query(product, chooseLastKind), listed);
        EXPECT_EQ(offered, kinds);
    }
}

TEST_F(SwapQuery, TheInstructionNumberTakesOnlyDigits)
{
    for (const int number : {1, 111})
        AddSwaption(desk, {.number = number});
    // The field keeps the three digits of "1 or 1=1", which make 111. Instruction 1 is there to
    // show that it is not found as well.
    EXPECT_THAT(Query(SwaptionProduct(), [](QDialog& dialog) { Enter(&dialog, "edtInstrDailyNo", "1 or 1=1"); }),
                ElementsAre(111));
}

TEST_F(SwapQuery, EnterInAFieldConfirmsTheDialog)
{
    // The return key is tried in a plain edit and in a selector, which could keep it for itself.
    for (const char* field : {"edtInstrDailyNo", "fmFundID"}) {
        desk.OnDialog([=](QDialog& dialog) {
            Type(&dialog, "edtInstrDailyNo", "7");
            Find(&dialog, field)->setFocus();
            Press(&dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible()) << field;
        });
        QString result;
        EXPECT_EQ(SwaptionProduct().showQueryDialog(result, {.title = "利率互换期权确认", .callerFormName = "frm"}, {}),
                  1);
        EXPECT_THAT(result, Contains("|7")) << field;
    }
}

TEST(ConditionDates, AreThePositiveExtremesOfTheNamedFields)
{
    // Conditions are separated by ^ and their parts by |. In the first case the order does not
    // matter and the fund's 7 is passed over; in the second 'x' and -1 do not count, which leaves
    // 20260302 as both ends. Without a condition on the field the range is empty.
    const std::pair<const char*, Extremes> cases[] = {
        {"a.l_date|<=|20260310^a.l_fund_id|IN|7^a.l_date|>=|20260302", {20260302, 20260310}},
        {"a.l_date|>=|20260302^a.l_date|<=|'x'^a.l_date|<=|-1", {20260302, 20260302}},
        {"a.l_fund_id|IN|7", {}},
        {" ", {}},
    };
    for (const auto& [conditions, extremes] : cases)
        EXPECT_EQ(GetCondDateRange(conditions, "a.l_date"), extremes) << conditions;
}

} // namespace
