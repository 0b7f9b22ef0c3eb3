/*
 * Fills a test's database with swap and option instructions, each a header row plus one or two
 * rows of terms under the same date, number and modify number. An exercise or an early termination
 * copies keys from a booked deal, so its option or swap has to be added and booked first. Booking
 * calls the service directly, while DealEntryCalls takes over the hook through which deal-entry
 * calls pass.
 */
#include "support/swap_desk.h"

#include "platform/base/dates.h"
#include "platform/base/numbers.h"
#include "platform/host/deal_entry_library.h"
#include "support/user.h"
#include "workbench/services/service.h"

namespace {

// Amount times price has to give the notional again: 50,000,000 becomes an amount of 500,000 at
// 100.
constexpr double faceValue = 100;

// Dates are yyyymmdd integers, so the step goes through a real date: 20260311 gives 20270311, and
// 20240229 gives 20250228.
int YearAfter(int date)
{
    return DateTimeToInt(IntToDateTime(date).addYears(1));
}

void AddHeader(Desk& desk, const TestSwap& swap, const char* businClass, const char* interCode, const char* direction)
{
    const FieldValues rival = {{"l_trade_rival_no", known::Rival}};
    desk.AddInstruction({.number = swap.number,
                         .amount = swap.notional / faceValue,
                         .price = faceValue,
                         .direction = direction,
                         .modifyNumber = swap.modifyNumber,
                         .date = swap.date,
                         .businClass = businClass,
                         .interCode = interCode,
                         .fund = swap.fund,
                         .combi = swap.combi,
                         .header = rival + swap.header,
                         .stock = rival});
}

/// `table` is named without its "t" or "this".
void AddTerms(Desk& desk, const TestSwap& swap, const QString& table, const FieldValues& terms)
{
    const FieldValues key = {
        {"l_date", swap.date},
        {"l_daily_instruction_no", swap.number},
        {"l_index_daily_modify", swap.modifyNumber},
        {"l_begin_date", swap.date},
    };
    // With today at 20260311, rateexchange becomes trateexchange for an instruction of that day
    // and thisrateexchange for one of 20260310.
    desk.Insert((swap.date < Desk::today ? "this" : "t") + table, key + terms);
}

/// We pay 1.85% and receive the benchmark plus 5 basis points.
FieldValues SwapLegs(int date)
{
    FieldValues legs = {
        {"l_trade_date", date},       {"c_exchange_type", "1"},        {"vc_limit_time", "1Y"},
        {"l_first_begin_date", date}, {"l_end_date", YearAfter(date)}, {"c_owner_rate_type", "0"},
        {"en_owner_rate", 0.0185},    {"c_rival_rate_type", "1"},      {"en_rival_rate", 0.0005},
        {"c_rival_calc_method", "2"}, {"vc_rival_rate_period", "1W"},  {"l_rival_first_rate_date", date},
    };
    for (const char* side : {"owner", "rival"})
        legs += FieldValues{{Text("vc_{}_pay_period", side), "3M"},
                            {Text("c_{}_day_type", side), "1"},
                            {Text("l_{}_first_pay_date", side), YearAfter(date)},
                            {Text("c_{}_calc_days_type", side), "1"},
                            {Text("c_{}_pay_date_type", side), "2"}};
    return legs;
}

// Serves options and their exercise, which differ in product, direction and `ofKind`. Later values
// replace earlier ones, so a test's own terms win over the rest. The fee is 60,000.00 for a
// notional of 50,000,000; a test that changes en_fee_price has to set en_fee as well.
void AddOption(Desk& desk, const TestSwap& option, const char* interCode, const char* direction,
               const FieldValues& ofKind)
{
    const FieldValues terms = {
        {"c_entrust_direction", direction},
        {"vc_inter_code", interCode},
        {"en_balance", option.notional},
        {"en_price", 0.031},
        {"en_fee_ratio", 0.125},
        {"en_fee_price", 0.0012},
        {"en_fee", RoundExA(option.notional * 0.0012, 2)},
        {"l_fee_pay_date", option.date},
        {"vc_option_time", "3M"},
        {"l_option_date", option.date},
        {"c_clear_mode", "2"},
        {"c_institution_type", "3"},
    };
    AddHeader(desk, option, "24", interCode, direction);
    AddTerms(desk, option, "instructionswaption", terms + ofKind + option.terms);
}

// Looks for the instruction number alone, whatever the date, so live deals of several days need
// different numbers. Raises when nothing is booked, which stops a test at its set-up.
Record DealOf(Desk& desk, const char* table, const char* isLive, int number)
{
    const Record deal = desk.First(
        Sql("select * from {} where {} and l_daily_instruction_no = {}", RawSql{table}, RawSql{isLive}, number));
    if (!deal)
        throw Error(Text("No deal is booked on instruction {}", number));
    return deal;
}

} // namespace

void AddProfitSwap(Desk& desk, const TestSwap& swap)
{
    const FieldValues terms = {
        {"l_trade_date", swap.date},     {"c_exchange_type", "1"},
        {"en_balance", swap.notional},   {"l_end_date", YearAfter(swap.date)},
        {"c_advance_close_enable", "1"}, {"vc_contract_no", "MA-0417"},
        {"c_qyd_pay_period_type", "1"},  {"vc_qyd_pay_period", "T"},
        {"c_qyd_pay_date_type", "1"},    {"c_lld_rate_type", "0"},
        {"en_lld_rate", 0.032},          {"c_lld_pay_period_type", "1"},
        {"vc_lld_pay_period", "3M"},     {"c_lld_pay_date_type", "1"},
        {"c_lld_day_type", "1"},         {"c_margin_direction", "1"},
        {"en_fee_income_ratio", 0.0005}, {"en_fee", RoundExA(swap.notional * 0.0005, 2)},
    };
    AddHeader(desk, swap, "18", known::ProfitSwap, "1");
    AddTerms(desk, swap, "instructionprofitswap", terms + swap.terms);
}

void AddRateSwap(Desk& desk, const TestSwap& swap)
{
    AddHeader(desk, swap, "P", known::RateSwap, "3");
    AddTerms(desk, swap, "rateexchange", SwapLegs(swap.date) + swap.terms);
}

void AddSwaption(Desk& desk, const TestSwap& option)
{
    AddOption(desk, option, known::Swaption, "1f", {{"c_option_type", "1"}, {"c_settle_type", "1"}});
    // The underlying swap has a row of its own, at the option's price instead of SwapLegs' 0.0185.
    // `option.terms` do not reach this row.
    AddTerms(desk, option, "rateexchange", SwapLegs(option.date) + FieldValues{{"en_owner_rate", 0.031}});
}

// There is no underlying swap, so the rate and payment terms go into the option's own row. A
// c_option_type of 4 in `option.terms` makes it a floor.
void AddCapFloor(Desk& desk, const TestSwap& option)
{
    AddOption(desk, option, known::CapFloor, "1f",
              {{"c_option_type", "3"},
               {"c_settle_type", "2"},
               {"c_rate_type", "4"},
               {"vc_rate_period", "3M"},
               {"vc_pay_period", "3M"},
               {"c_pay_date_type", "2"},
               {"c_drawbenchmrk", "2"},
               {"c_calc_days_type", "1"},
               {"l_first_rate_date", option.date}});
}

// The option's deal must still be in status 2. The exercise takes over its type and settlement,
// and points back to it by confirm number and trade date.
void AddExercise(Desk& desk, const TestSwap& exercise, int optionNumber)
{
    const Record deal = DealOf(desk, "tswaptionreceipt", "c_deal_status = '2'", optionNumber);
    AddOption(desk, exercise, known::Swaption, "1h",
              {{"c_option_type", deal["c_option_type"]},
               {"c_settle_type", deal["c_settle_type"]},
               {"l_iro_confirm_no", deal["l_confirm_no"]},
               {"l_iro_trade_date", deal["l_trade_date"]}});
}

void AddEarlyTermination(Desk& desk, const TestSwap& termination, int swapNumber)
{
    const Record deal = DealOf(desk, "tfimprofitswap", "c_status = '0'", swapNumber);
    TestSwap swap = termination;
    // The link to the running deal comes before the termination's own terms, so that a test can
    // still replace it; AddProfitSwap puts both after its defaults.
    swap.terms = FieldValues{{"c_advance_close_flag", "1"},
                             {"l_first_confirm_no", deal["l_confirm_no"]},
                             {"l_first_trade_date", deal["l_trade_date"]}}
                 + termination.terms;
    AddProfitSwap(desk, swap);
}

// The request names today's date, so it does not fit an instruction that was added with an earlier
// one.
void BookSwapDeal(Desk& desk, int number, int modifyNumber)
{
    const TvxPackage request = TvxPackage()
                                   .Add("l_operator_no", known::Dealer)
                                   .Add("l_date", Desk::today)
                                   .Add("l_daily_instruction_no", number)
                                   .Add("l_index_daily_modify", modifyNumber);
    const ServiceReply reply = workbench::Dispatch(desk.Workbench().Db(), "svc_swap_entry", request.GetText());
    if (reply.Failed())
        throw Error(reply.text);
}

void AcceptDealEntry(Desk& desk)
{
    desk.OnDialog([](QDialog& dialog) { Click(&dialog, "btnOk"); });
}

// The hook holds a pointer to this object, which therefore must not move. A second recorder would
// replace the first one's hook, so keep one at a time.
DealEntryCalls::DealEntryCalls()
{
    workbench::DealEntryHook() = [this](const DealEntryCall& call) {
        if (call.function == dealentry::parameterProperty)
            pageParameters << call.parameters;
        else
            calls << call;
        return opensDialogs;
    };
}

// Left in place, the hook would write into a destroyed object.
DealEntryCalls::~DealEntryCalls()
{
    workbench::DealEntryHook() = nullptr;
}

void workbench::PrintTo(const DealEntryCall& call, std::ostream* out)
{
    *out << Text("{}({}, {}, {})", call.function, call.mode, call.parameters, call.flag).toStdString();
}
