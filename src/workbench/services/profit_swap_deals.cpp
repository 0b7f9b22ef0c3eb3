// Booking total-return swaps, ending them early, and rolling back either.

#include "platform/base/dates.h"
#include "platform/host/calendar.h"
#include "workbench/services/hand_entry.h"

namespace workbench {
namespace {

constexpr auto running = "0";
constexpr auto ended = "1";
constexpr auto undoTermination = "2"; ///< c_deal_flag

RawSql KeyOf(int tradeDate, int confirmNo)
{
    return {Sql("l_trade_date = {} and l_confirm_no = {}", tradeDate, confirmNo)};
}

RawSql RequestedDeal(const ServiceCall& call)
{
    return KeyOf(call.request.Integer("l_trade_date"), call.request.Integer("l_confirm_no"));
}

Record DealInStatus(const ServiceCall& call, const RawSql& table, const RawSql& key, const char* status)
{
    return call.First(Sql("select * from {} where {} and c_status = {}", table, key, status));
}

/// A deal to be undone, and the table that holds it.
struct ListedDeal
{
    Record row;
    RawSql table;
};

/// The screen lists the history's contracts with today's, and rolls back either.
ListedDeal ListedDealInStatus(const ServiceCall& call, const char* status)
{
    for (const char* table : {"tfimprofitswap", "thisfimprofitswap"}) {
        if (Record deal = DealInStatus(call, RawSql{table}, RequestedDeal(call), status))
            return {std::move(deal), RawSql{table}};
    }
    return {};
}

qint64 DaysUntil(int date)
{
    return IsValidDate(date) ? IntToDateTime(vxGetInitDate()).daysTo(IntToDateTime(date)) : 0;
}

void Book(const HandEntry& entry, const Record& terms)
{
    for (const Record& asset : entry.call.All(
             Sql("select vc_inter_code, en_price1 from tinstructionstock where {}", VersionOf(entry.instruction))))
        RequirePrice(asset.Number("en_price1"), Text("标的[{}]的价格", asset.String("vc_inter_code")));
    entry.Insert("tfimprofitswap", "TRS", terms,
                 {{"c_status", running},
                  {"l_first_end_date", terms["l_end_date"]},
                  {"en_remaining_time", DaysUntil(terms.Integer("l_end_date"))}});
    entry.call.db.Execute(Sql(R"(insert into tfimprofitswapstock (l_trade_date, l_confirm_no, vc_inter_code,
                                                                  c_entrust_direction, en_amount, en_price, en_balance)
                                 select {}, {}, vc_inter_code, c_entrust_direction, l_amount, en_price1, en_balance
                                   from tinstructionstock where {})",
                              terms.Integer("l_trade_date"), entry.confirmNo, VersionOf(entry.instruction)));
}

void Terminate(const HandEntry& entry, const Record& terms)
{
    const RawSql key = KeyOf(terms.Integer("l_first_trade_date"), terms.Integer("l_first_confirm_no"));
    const Record deal = DealInStatus(entry.call, RawSql{"tfimprofitswap"}, key, running);
    if (!deal)
        throw Refusal("原合约不存在或已终止");
    if (deal.String("c_advance_close_enable") != "1")
        throw Refusal("原合约不允许提前交割");
    entry.call.db.Execute(Sql(R"(update tfimprofitswap
                                    set c_status = {}, c_advance_close_flag = '1', l_end_date = {}, en_remaining_time = 0
                                  where {})",
                              ended, entry.instruction.date, key));
}

ServiceReply RollBackDeal(const ServiceCall& call)
{
    const auto [deal, table] = ListedDealInStatus(call, running);
    if (!deal || deal.Integer("l_trade_date") != vxGetInitDate())
        throw Refusal("没有可回溯的成交记录");
    call.db.Execute(Sql("update {} set c_status = '2' where {}", table, RequestedDeal(call)));
    ReopenInstruction(call,
                      {vxGetInitDate(), deal.Integer("l_daily_instruction_no"), deal.Integer("l_index_daily_modify")});
    return Success();
}

/// The first version that counts as dealt, of today's instruction that ended the deal.
Record TerminationOf(const ServiceCall& call, const Record& deal)
{
    return call.First(Sql(R"(select a.l_date, a.l_daily_instruction_no, a.l_index_daily_modify
                               from tinstruction a, tinstructionprofitswap c
                              where c.l_first_trade_date = {} and c.l_first_confirm_no = {}
                                and c.c_advance_close_flag = '1' and a.c_deal_execute_status = '3'
                                and a.l_date = c.l_date and a.l_daily_instruction_no = c.l_daily_instruction_no
                                and a.l_index_daily_modify = c.l_index_daily_modify
                              order by a.l_index_daily_modify)",
                          deal.Integer("l_trade_date"), deal.Integer("l_confirm_no")));
}

ServiceReply RollBackTermination(const ServiceCall& call)
{
    if (call.request.String("c_deal_flag") != undoTermination)
        throw Refusal(Text("不支持的处理标志[{}]", call.request.String("c_deal_flag")));
    const auto [deal, table] = ListedDealInStatus(call, ended);
    const Record termination = deal ? TerminationOf(call, deal) : Record();
    if (!termination || deal.Integer("l_end_date") != call.request.Integer("l_end_date"))
        throw Refusal("没有可回溯的提前交割记录");

    call.db.Execute(Sql(R"(update {}
                              set c_status = {}, c_advance_close_flag = '0', l_end_date = l_first_end_date,
                                  en_remaining_time = {}
                            where {})",
                        table, running, DaysUntil(deal.Integer("l_first_end_date")), RequestedDeal(call)));
    ReopenInstruction(call, {termination.Integer("l_date"), termination.Integer("l_daily_instruction_no"),
                             termination.Integer("l_index_daily_modify")});
    return Success();
}

const ServiceTable services = {
    {"svc_SwapRB", RollBackDeal},
    {"svc_SwapAdDeal", RollBackTermination},
};

} // namespace

void EnterProfitSwap(const HandEntry& entry)
{
    const Record terms = entry.Terms("tinstructionprofitswap");
    if (terms.String("c_advance_close_flag") == "1")
        Terminate(entry, terms);
    else
        Book(entry, terms);
}

} // namespace workbench
