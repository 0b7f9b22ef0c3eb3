// Interest rate options that are entered by hand, and the exercise of swaptions.

#include "platform/host/reference.h"
#include "workbench/services/hand_entry.h"

namespace workbench {
namespace {

constexpr auto physicalDelivery = "1";

RawSql KeyOf(const Record& option)
{
    return {
        Sql("l_trade_date = {} and l_confirm_no = {}", option.Integer("l_trade_date"), option.Integer("l_confirm_no"))};
}

/// Imported deals may have filled a part of the instruction; this one is for the rest.
void Book(const HandEntry& entry, const Record& terms)
{
    const ServiceCall& call = entry.call;
    RequirePrice(terms.Number("en_fee_price"), optionPrice);
    const double notional = entry.BalanceLeft();
    const double ordered = terms.Number("en_balance");
    entry.Insert("tswaptionreceipt", "IRO", terms,
                 {{"l_trade_date", entry.instruction.date},
                  {"c_deal_status", "2"},
                  {"c_source", "2"},
                  {"c_exercise_status", "0"},
                  {"vc_operator_name", vxGetOperatorName(call.request.Integer("l_operator_no"))},
                  {"en_balance", notional},
                  {"en_fee", ordered > 0 ? RoundExA(terms.Number("en_fee") * notional / ordered, 2) : 0}});

    if (const Record swap = call.First(Sql("select * from trateexchange where {}", VersionOf(entry.instruction))))
        InsertLike(call, "tswaptionreceiptdetail", swap,
                   {{"l_trade_date", entry.instruction.date}, {"l_confirm_no", entry.confirmNo}});
}

/// Books the option's underlying swap under the entry's confirmation number.
void Deliver(const HandEntry& entry, const Record& option)
{
    const Record swap = entry.call.First(Sql("select * from tswaptionreceiptdetail where {}", KeyOf(option)));
    if (!swap)
        throw Refusal("期权成交缺少标的互换要素，不能实物交割");
    entry.Insert("trateexchangereceipt", "IRS", swap,
                 {{"l_date", entry.instruction.date},
                  {"l_input_date", entry.instruction.date},
                  {"en_balance", option["en_balance"]}});
}

void Exercise(const HandEntry& entry, const Record& terms)
{
    const Record option = entry.call.First(Sql(R"(select * from tswaptionreceipt
                                 where l_trade_date = {} and l_confirm_no = {} and c_deal_status = '2'
                                   and nvl(c_exercise_status, '0') = '0')",
                                               terms.Integer("l_iro_trade_date"), terms.Integer("l_iro_confirm_no")));
    if (!option)
        throw Refusal("期权成交不存在、已回溯或已行权");

    const InstructionRow& instruction = entry.instruction;
    const bool delivers = option.String("c_settle_type") == physicalDelivery;
    if (delivers)
        Deliver(entry, option);
    const RawSql swap = {delivers
                             ? Sql("l_irs_trade_date = {}, l_irs_confirm_no = {}", instruction.date, entry.confirmNo)
                             : "l_irs_trade_date = null, l_irs_confirm_no = null"};
    entry.call.db.Execute(Sql(R"(update tswaptionreceipt
                                    set c_exercise_status = '1', vc_option_deal_no = {}, l_exe_date = {},
                                        l_exe_daily_instruction_no = {}, l_exe_index_daily_modify = {}, {}
                                  where {})",
                              entry.DealNo("EXE"), instruction.date, instruction.number, instruction.modifyNumber, swap,
                              KeyOf(option)));
}

} // namespace

void EnterRateOption(const HandEntry& entry)
{
    const Record terms = entry.Terms("tinstructionswaption");
    if (IsOneOf(terms.String("c_entrust_direction"), {"1h", "1i"}))
        Exercise(entry, terms);
    else
        Book(entry, terms);
}

// The deal goes on naming the exercise and its swap: that is how a rolled-back exercise is listed.
void RollBackExercise(const ServiceCall& call, const Record& option)
{
    call.db.Execute(Sql("update tswaptionreceipt set c_exercise_status = '0' where {}", KeyOf(option)));
    call.db.Execute(Sql("update trateexchangereceipt set c_status = '4' where l_date = {} and l_confirm_no = {}",
                        option.Integer("l_irs_trade_date"), option.Integer("l_irs_confirm_no")));
    ReopenInstruction(call, {option.Integer("l_exe_date"), option.Integer("l_exe_daily_instruction_no"),
                             option.Integer("l_exe_index_daily_modify")});
}

} // namespace workbench
