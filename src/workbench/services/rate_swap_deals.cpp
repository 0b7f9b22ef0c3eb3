// Booking and rolling back interest rate swaps.

#include "workbench/services/hand_entry.h"

namespace workbench {
namespace {

/// The request names the deal by its trade date, its instruction and its kind.
ServiceReply RollBackDeal(const ServiceCall& call)
{
    const TvxPackage& request = call.request;
    // A row that was rolled back has status '4' and no longer matches, so a second rollback of the
    // same deal ends in the refusal below. When several rows match, the one with the latest
    // l_input_date is taken.
    const Record deal = call.First(Sql(R"(select * from trateexchangereceipt
                                           where l_date = {} and l_daily_instruction_no = {}
                                             and l_index_daily_modify = {} and c_exchange_type = {} and c_status = '2'
                                           order by l_input_date desc)",
                                       request.Integer("l_date"), request.Integer("l_daily_instruction_no"),
                                       request.Integer("l_index_daily_modify"), request.String("c_exchange_type")));
    if (!deal)
        throw Refusal("没有可回溯的成交记录");

    const int date = deal.Integer("l_date");
    const int confirmNo = deal.Integer("l_confirm_no");
    // A swap that came from exercising a swaption has a row there under its trade date and confirm
    // number. It is refused here, before anything is written, and the dealer is sent to the
    // rollback of the exercise.
    if (call.First(Sql("select 1 from tswaptionreceipt where l_irs_trade_date = {} and l_irs_confirm_no = {}", date,
                       confirmNo)))
        throw Refusal("该成交由期权行权产生，请回溯行权");
    call.db.Execute(
        Sql("update trateexchangereceipt set c_status = '4' where l_date = {} and l_confirm_no = {}", date, confirmNo));
    // The instruction is looked up by l_input_date, not by the trade date used for the update
    // above; EnterRateSwap stores the instruction's own date there for this purpose.
    ReopenInstruction(call, {deal.Integer("l_input_date"), deal.Integer("l_daily_instruction_no"),
                             deal.Integer("l_index_daily_modify")});
    return Success();
}

const ServiceTable services = {{"svc_IRS_dealRB", RollBackDeal}};

} // namespace

void EnterRateSwap(const HandEntry& entry)
{
    const Record terms = entry.Terms("trateexchange");
    // The listed fields are kept beside the entered terms, and l_date takes the trade date that a
    // rollback later searches by.
    entry.Insert("trateexchangereceipt", "IRS", terms,
                 {{"l_date", terms["l_trade_date"]},
                  {"l_input_date", entry.instruction.date},
                  {"en_balance", entry.BalanceLeft()}});
}

} // namespace workbench
