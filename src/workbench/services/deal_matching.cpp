// Matching imported deals to instructions. Of those that fit a deal, the one with the lowest number gets it.

#include "platform/host/clock.h"
#include "workbench/services/service.h"

namespace workbench {
namespace {

/// The security rows, as b, that may still be dealt in the deal's contract and direction with its counterparty.
/// `party` selects the interbank id under which the deal was struck; when that is known, it decides the fund.
QString OpenRowsFor(const Record& deal, const QString& party)
{
    // An instruction's rows are joined by date, number and modification, so each row is judged by
    // its own version. A row without a counterparty takes a deal with any. The party query goes in
    // twice: if it finds nothing, every fund fits, otherwise only funds whose bank id it returns.
    return Sql(R"(select b.* from tinstruction a, tinstructionstock b, tfundinfo f
                   where b.l_date = a.l_date and b.l_daily_instruction_no = a.l_daily_instruction_no
                     and b.l_index_daily_modify = a.l_index_daily_modify and f.l_fund_id = b.l_fund_id
                     and a.c_instruction_status = '1' and a.c_dispense_status = '2'
                     and b.c_deal_execute_status in ('1', '2') and b.l_date between b.l_begin_date and b.l_end_date
                     and b.vc_inter_code = {} and b.c_entrust_direction = {}
                     and nvl(b.l_trade_rival_no, 0) in (0, {})
                     and (not exists ({}) or to_char(f.l_bank_id) in ({})))",
               deal.String("vc_inter_code"), deal.String("c_entrust_direction"), deal.Integer("l_trade_rival_no"),
               RawSql{party}, RawSql{party});
}

/// The row has room for the deal beside those that wait on it; `waiting` finds these, as w.
QString WithRoomFor(const Record& deal, const QString& waiting)
{
    // Amounts are pieces and balances face amounts, hence the 100. Of 10,000 pieces with 2,000
    // dealt today and 3,000 before, 500,000 is left: with 300,000 waiting, a deal of 200,000 just
    // fits. The text in waiting must end within a where clause, as more conditions follow it, and
    // nvl covers the case that nothing waits.
    return Sql(R"( and (b.l_amount - b.l_today_deal_amount - b.l_total_deal_amount) * 100 >= {} + (
                       select nvl(sum(w.en_balance), 0) from {}
                          and w.l_daily_instruction_no = b.l_daily_instruction_no
                          and w.l_basecombi_id = b.l_basecombi_id and w.vc_inter_code = b.vc_inter_code))",
               deal.Number("en_balance"), RawSql{waiting});
}

/// The first of these rows, noted in the deal's history as its match.
Record MatchToFirst(const ServiceCall& call, const Record& deal, int serialNo, const QString& rows)
{
    // The order decides which instruction wins, then which of its rows. The query text must still
    // be open to an "order by" at its end.
    const Record row = call.First(rows + " order by b.l_daily_instruction_no, b.l_stock_serial_no");
    if (!row)
        throw Refusal("没有找到可匹配的指令");

    // Older attempts for this deal lose their mark as new before the next one is inserted; the
    // other way round, the new one would lose it too. The refusal above comes before both writes.
    call.db.Execute(Sql("update tbankmatchinfo set c_new = '0' where vc_deal_no = {}", deal.String("vc_deal_no")));
    FieldValues attempt = {
        {"l_serial_no", serialNo},
        {"vc_deal_no", deal["vc_deal_no"]},
        {"l_trade_rival_no", deal["l_trade_rival_no"]},
        {"l_deal_amount", deal.Number("en_balance") / 100},
        {"c_match_result", "3"},
        {"c_match_source", "2"},
        {"d_datetime", vxGetSysDateTime().toString("yyyy-MM-dd HH:mm:ss")},
        {"vc_match_info", Text("已匹配到指令[{}]", row.Integer("l_daily_instruction_no"))},
        {"l_match_operator", call.request.Integer("l_operator_no")},
        {"en_price", row["en_price1"]},
    };
    // Taken from the matched row, since the deal itself is not tied to an instruction yet.
    for (const char* field : {"l_date", "l_daily_instruction_no", "l_index_daily_modify", "l_stock_serial_no",
                              "l_fund_id", "l_basecombi_id", "c_invest_type", "c_entrust_direction", "l_amount"})
        attempt.append({field, row[field]});
    call.Insert("tbankmatchinfo", attempt);
    return row;
}

// The part of a set clause that both kinds of deal share. Status and further columns are added by
// the caller, and the where clause as well.
RawSql TiedTo(const Record& row)
{
    return {Sql("c_match_source = '2', l_daily_instruction_no = {}, l_index_daily_modify = {}, l_fund_id = {}, "
                "l_basecombi_id = {}",
                row.Integer("l_daily_instruction_no"), row.Integer("l_index_daily_modify"), row.Integer("l_fund_id"),
                row.Integer("l_basecombi_id"))};
}

// The query has to ask for the unmatched status itself. A deal that was matched before is then not
// found, and is refused like one that does not exist.
Record UnmatchedDeal(const ServiceCall& call, const QString& sql)
{
    const Record deal = call.First(sql);
    if (!deal)
        throw Refusal("成交不存在或不是未匹配状态");
    return deal;
}

ServiceReply MatchBondForward(const ServiceCall& call)
{
    const int serialNo = call.request.Integer("l_serial_no");
    const RawSql key{Sql("l_date = {} and l_serial_no = {}", call.request.Integer("l_date"), serialNo)};
    const Record deal = UnmatchedDeal(
        call, Sql("select * from tbankrealdeal where {} and c_status = '1' and c_cancel_flag = '0'", key));

    const QString dealNo = deal.String("vc_deal_no");
    const bool buys = IsOneOf(deal.String("c_entrust_direction"), {"V", "Y"});
    // A limit of 0 accepts every price. A buying row with limit 101 takes a deal at 100.50 but not
    // one at 101.20; for a selling row it is the reverse.
    const QString rows =
        OpenRowsFor(deal, Sql("select vc_self_party_id from tbankselforder where vc_deal_no = {}", dealNo))
        + WithRoomFor(deal, "tbankrealdeal w where w.c_status = '2' and w.c_cancel_flag = '0'")
        + Sql(" and (b.en_price1 = 0 or b.en_price1 {} {})", RawSql{buys ? ">=" : "<="},
              deal.Number("en_first_net_price"));
    const Record row = MatchToFirst(call, deal, serialNo, rows);
    // Status 2 makes the deal count as waiting in the next match and lets it be accepted for
    // booking. Until then it takes up room without being counted as dealt.
    call.db.Execute(
        Sql("update tbankrealdeal set c_status = '2', l_stock_serial_no = {}, c_invest_type = {}, {} where {}",
            row.Integer("l_stock_serial_no"), row.String("c_invest_type"), TiedTo(row), key));
    return Success();
}

ServiceReply MatchRateOption(const ServiceCall& call)
{
    const int confirmNo = call.request.Integer("l_confirm_no");
    // Receipts are found by trade date and confirmation number, though the request calls the date
    // l_date.
    const RawSql key{Sql("l_trade_date = {} and l_confirm_no = {}", call.request.Integer("l_date"), confirmNo)};
    const Record deal =
        UnmatchedDeal(call, Sql("select * from tswaptionreceipt where {} and c_deal_status = '0'", key));

    // Here the option's type, term, begin date and price must equal the instruction's exactly;
    // there is no limit that a better price could satisfy. Statuses differ from those of bond
    // forwards: 0 is unmatched and 1 is waiting.
    const QString rows = OpenRowsFor(deal, Sql("select vc_self_partyid from tbankswapsorder where vc_deal_no = {}",
                                               deal.String("vc_deal_no")))
                         + WithRoomFor(deal, "tswaptionreceipt w where w.c_deal_status = '1'")
                         + Sql(R"( and exists (select 1 from tinstructionswaption o
                               where o.l_date = b.l_date and o.l_daily_instruction_no = b.l_daily_instruction_no
                                 and o.l_index_daily_modify = b.l_index_daily_modify and o.c_option_type = {}
                                 and o.vc_option_time = {} and o.l_begin_date = {} and o.en_price = {}))",
                               deal.String("c_option_type"), deal.String("vc_option_time"),
                               deal.Integer("l_begin_date"), deal.Number("en_price"));
    // MatchToFirst runs while the update is being built, so the history is written first, and
    // without a fitting row the refusal leaves the receipt untouched.
    call.db.Execute(Sql("update tswaptionreceipt set c_deal_status = '1', {} where {}",
                        TiedTo(MatchToFirst(call, deal, confirmNo, rows)), key));
    return Success();
}

const ServiceTable services = {
    {"svc_kcdb_match", MatchBondForward},
    {"svc_KIRO_match", MatchRateOption},
};

} // namespace
} // namespace workbench
