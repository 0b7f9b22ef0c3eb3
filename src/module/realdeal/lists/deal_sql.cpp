/*
 * Builds the statements for the deal lists and for the instruction and match history panes of a
 * selected deal. A list statement combines its own columns with Listed, which adds the operator's
 * rights, the period and, if configured, the workgroup limit. The pane statements start from a row
 * of such a list and rely on its aliases. Each statement reads either the current tables or their
 * history twins: lists by DealPeriod, panes by comparing the deal's date with the system's
 * initialisation date.
 */
#include "module/realdeal/lists/deal_sql.h"

#include "module/realdeal/operations/product.h"
#include "module/realdeal/params.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/rights.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"

namespace realdeal {
namespace {

/// A current table, or its history twin.
RawSql Table(const QString& name, bool history)
{
    // The leading "t" is replaced by "this", so "tbankrealdeal" becomes "thisbankrealdeal". The
    // name passed in must therefore start with "t".
    return {history ? "this" + name.mid(1) : name};
}

/// A deal without a portfolio is everybody's.
RawSql HasRight(const QString& kinds)
{
    const QString limit = vxCombiRightLimitSQL("a.l_basecombi_id", kinds);
    // The result is always a complete condition, "1 = 1" where nothing is limited, because it is
    // used both inside "case when" and at the start of a where clause. The outer brackets keep its
    // "or" from taking over the conditions that follow.
    return {limit.isEmpty() ? "1 = 1" : Text("((a.l_basecombi_id = 0) or (a.l_basecombi_id = -1) or ({}))", limit)};
}

/// An unmatched deal is shown to its trader and his workgroup, and to everybody when its trader is nobody's or all's.
QString WorkgroupClause(const Product& product)
{
    const RawSql date{"a." + product.dateField};
    // The nvl makes a null status count as not unmatched, so such a deal passes at once; a bare
    // comparison with null would never be true. Group membership is tested on the deal's date, not
    // today's, and 0 leaves that end of the membership open. An entry for operator -1 gives the
    // trader to everybody, and a trader without an entry hides nothing.
    return Sql(R"( and (nvl(a.{}, ' ') <> {}
                        or exists (select 1 from topworkgroup t, tworkgroup s, topworkgroup p, tlocalcurrencyloginset w
                                    where t.l_operator_no = {} and t.c_status = '1'
                                      and (t.l_begin_date = 0 or t.l_begin_date <= {})
                                      and (t.l_end_date = 0 or t.l_end_date >= {})
                                      and s.l_workgroup_id = t.l_workgroup_id
                                      and s.c_workgroup_type = 'f' and s.c_status = '1'
                                      and p.l_workgroup_id = s.l_workgroup_id and p.c_status = '1'
                                      and p.l_operator_no = w.l_operator_no and w.vc_local_trader = a.vc_operator_name)
                        or exists (select 1 from TLocalCurrencyLoginSet w
                                    where w.vc_local_trader = a.vc_operator_name and w.l_operator_no in ({}, -1))
                        or not exists (select 1 from TLocalCurrencyLoginSet w
                                        where w.vc_local_trader = a.vc_operator_name)))",
               RawSql{product.statusField}, product.unmatched, vxGetOperatorNo(), date, date, vxGetOperatorNo());
}

RawSql Listed(const Product& product, const DealPeriod& period)
{
    // The rights come first because the later parts begin with " and " and need a condition before
    // them.
    QString conditions = HasRight(right::Query).text;
    const RawSql date{"a." + product.dateField};
    // Both ends of the period are included. For current tables begin and end are ignored.
    if (period.history)
        conditions += Sql(" and {} >= {} and {} <= {}", date, period.begin, date, period.end);
    if (GetSysParameterBool(dealparam::WorkgroupsLimitUnmatched))
        conditions += WorkgroupClause(product);
    return {conditions};
}

RawSql LegColumns(const QString& side)
{
    // Every # becomes the side, so "owner" yields b.c_owner_rate_type, b.en_owner_rate and so on.
    // The prefix b is the detail table in RateOptionDealsSql.
    return {QString(R"(b.c_#_rate_type, b.en_#_rate, b.vc_#_pay_period, b.c_#_calc_method, b.c_#_day_type,
                       b.vc_#_rate_period, b.l_#_first_rate_date, b.l_#_first_pay_date, b.c_#_calc_days_type,
                       b.c_#_pay_date_type)")
                .replace(u'#', side)};
}

/// What a product adds to instruction a, its rows b and their securities c.
struct InstructionExtras
{
    // These texts are pasted straight behind the fixed parts, so columns and tables must begin
    // with a comma and joins with " and ". Left empty, they add nothing.
    QString columns;
    QString tables;
    QString joins;
    QString targetType = "a.c_stock_target_type"; ///< by which the instruction is complete: "1" balance, "2" amount
};

// The caller gives no modify index: the status conditions at the end select the version. An
// instruction whose status no longer meets them yields no row.
QString InstructionSql(int date, int number, const InstructionExtras& own)
{
    // One flag decides for all the tables, so current and history rows are never joined. The
    // initialisation date itself still counts as current.
    const bool history = date < vxGetInitDate();
    // l_amount and en_balance are what remains after today's and earlier deals. With 1,000
    // ordered, 200 dealt today and 300 before, 500 remain and d_deal_percent is 50. The target
    // type picks amount or balance as the measure; the tests for more than 0 prevent a division by
    // zero, and a null target type gives 0.
    return Sql(
        R"(select a.l_date, a.l_instruction_no, a.l_daily_instruction_no, a.l_index_daily_modify,
                  a.l_index_modify_instruction, a.c_instruction_status, a.c_busin_class, a.c_source, a.l_operator_no,
                  a.l_direct_operator, a.l_direct_instead_operator, a.l_direct_date, a.l_begin_date, a.l_end_date,
                  a.vc_summary, nvl(a.l_hg_days, 0) as l_hg_days, a.c_require_origin, a.c_purpose_type, '1' as c_type,
                  b.l_fund_id, b.l_basecombi_id, b.c_invest_type, b.c_entrust_direction, b.c_price_type, b.en_price1,
                  b.en_pricebp, b.l_trade_rival_no, b.c_deal_execute_status, b.en_profit_ratio, b.l_settle_speed,
                  b.c_first_settle_type, b.l_first_settle_date, b.c_second_settle_type, b.l_second_settle_date,
                  b.en_interest as en_bond_interest, b.l_amount as l_instr_amount, b.en_balance as en_instr_balance,
                  (b.l_amount - b.l_today_deal_amount - b.l_total_deal_amount) as l_amount,
                  (b.en_balance - b.en_today_deal_balance - b.en_total_deal_balance) as en_balance,
                  case when {} = '2' and b.l_amount > 0
                       then (b.l_today_deal_amount + b.l_total_deal_amount) / b.l_amount * 100
                       when {} = '1' and b.en_balance > 0
                       then (b.en_today_deal_balance + b.en_total_deal_balance) / b.en_balance * 100
                       else 0 end as d_deal_percent,
                  c.vc_report_code, c.vc_stock_name{}
             from {} a, {} b, {} c{}
            where a.l_date = b.l_date and a.l_daily_instruction_no = b.l_daily_instruction_no
              and a.l_index_daily_modify = b.l_index_daily_modify
              and a.l_date = c.l_date and b.vc_inter_code = c.vc_inter_code{}
              and a.l_daily_instruction_no = {} and a.l_date = {}
              and a.c_instruction_status = '1' and a.c_dispense_status = '2')",
        RawSql{own.targetType}, RawSql{own.targetType}, RawSql{own.columns}, Table("tinstruction", history),
        Table("tinstructionstock", history), Table("tstockinfo", history), RawSql{own.tables}, RawSql{own.joins},
        number, date);
}

} // namespace

// Deals are joined to the security of the same day with an inner join, so one whose security is
// missing from tstockinfo for that day is not listed. Cancelled deals are left out.
QString BondForwardDealsSql(const DealPeriod& period)
{
    // Amount counts pieces of 100 yuan face value, and the net balance is price times pieces: a
    // face value of 50,000,000 gives 500,000 pieces, which at 99.5 come to 49,750,000. sOpRight
    // tests a different right from the one that lists the deal, so a visible deal may still be
    // "0".
    return Sql(
        R"(select a.l_date, a.l_time, a.vc_deal_no, a.l_daily_instruction_no, a.l_index_daily_modify, a.l_fund_id,
                  a.l_basecombi_id, a.c_invest_type, a.l_fund_id as fundinfo, a.c_entrust_direction, a.vc_inter_code,
                  b.vc_report_code, b.vc_stock_name, a.en_balance, a.en_balance/100 Amount, a.en_rate,
                  a.en_first_settle_interest, a.en_first_net_price,
                  a.en_first_net_price*(a.en_balance/100) as en_net_balance, a.en_first_full_price,
                  a.en_first_clear_balance, a.l_first_settle_date, a.l_second_settle_date, a.l_settle_speed,
                  a.l_trade_rival_no, a.l_serial_no, a.c_cancel_flag, a.c_status, a.l_entrust_serial_no, a.c_source,
                  a.vc_original_deal_no, a.c_busin_class, a.en_fee, a.en_fee_jg, a.en_fee_js2, a.vc_quote_id,
                  a.l_instance_id, a.vc_operator_name, a.c_trade_type, nvl(a.l_lock_operator,0) l_lock_operator,
                  a.c_trade_method, a.c_match_source, a.vc_match_info, a.vc_remark, a.l_operator_no,
                  (case when {} then '1' else '0' end) sOpRight, a.c_is_force, a.c_clear_method
             from {} a, {} b
            where a.vc_inter_code = b.vc_inter_code and a.l_date = b.l_date and b.c_stock_type = '41'
              and a.c_busin_class = '26' and a.c_cancel_flag = '0' and {}
            order by a.l_date DESC, a.l_time DESC, a.l_basecombi_id)",
        HasRight(right::QueryAndOperate), Table("tbankrealdeal", period.history), Table("tstockinfo", period.history),
        Listed(BondForward(), period));
}

// The outer join keeps deals without a detail row, with the leg columns null.
QString RateOptionDealsSql(const DealPeriod& period)
{
    // c_match_type folds option types 1 and 2 into "1" and everything else into "2"; the
    // instruction and candidate statements read it back from the row. Both tables have
    // l_begin_date, so the deal's own is renamed l_begin_date_qsr.
    return Sql(
        R"(select a.l_trade_date, a.l_confirm_no, a.vc_deal_no, a.l_daily_instruction_no, a.l_index_daily_modify,
                  a.l_fund_id, a.l_basecombi_id, a.l_operator_no, a.vc_remark, a.c_source, a.c_deal_status,
                  a.c_match_source, a.vc_operator_name, a.en_balance, a.l_trade_rival_no, a.c_option_type,
                  decode(a.c_option_type,'1','1','2','1','2') as c_match_type, a.c_entrust_direction, a.vc_inter_code,
                  a.l_fee_pay_date, a.en_price, a.en_fee_ratio, a.vc_option_time, a.en_fee_price, a.en_fee,
                  a.c_settle_type, a.c_clear_mode, a.c_institution_type, a.vc_margin_type,
                  a.l_begin_date as l_begin_date_qsr, a.l_option_date, a.l_exe_date, a.c_exercise_status,
                  a.l_exe_daily_instruction_no, a.l_exe_index_daily_modify,
                  b.vc_limit_time, b.l_begin_date, b.l_end_date, b.c_exchange_type, {}, {},
                  a.c_rate_type, a.vc_rate_period, a.vc_pay_period, a.c_pay_date_type, a.c_drawbenchmrk,
                  a.c_calc_days_type, a.l_first_rate_date, (case when {} then '1' else '0' end) sOpRight
             from {} a, {} b
            where a.l_confirm_no = b.l_confirm_no(+) and a.l_trade_date = b.l_trade_date(+) and {}
            order by a.l_trade_date DESC, a.l_basecombi_id)",
        LegColumns("owner"), LegColumns("rival"), HasRight(right::QueryAndOperate),
        Table("tswaptionreceipt", period.history), Table("tswaptionreceiptdetail", period.history),
        Listed(RateOption(), period));
}

QString BondForwardInstructionSql(const Record& deal)
{
    // A bond forward without a target is complete by its amount; an option without one never is.
    return InstructionSql(deal.Integer("l_date"), deal.Integer("l_daily_instruction_no"),
                          {.targetType = "nvl(a.c_stock_target_type, '2')"});
}

QString RateOptionInstructionSql(const Record& deal)
{
    // Option deals carry their date as l_trade_date, where bond forwards have l_date.
    const int date = deal.Integer("l_trade_date");
    // The deal's c_match_type is repeated as a constant column, so the instruction row carries it
    // too. l_begin_date_qsr avoids a clash with a.l_begin_date in the shared list. The table d
    // must use the same date test as InstructionSql, or its rows would come from the other set of
    // tables.
    return InstructionSql(
        date, deal.Integer("l_daily_instruction_no"),
        {.columns = Sql(R"(, {} as c_match_type, d.c_option_type, d.vc_inter_code, d.l_begin_date as l_begin_date_qsr,
                           d.l_option_date, d.l_fee_pay_date, d.en_price, d.en_fee_ratio, d.en_fee, d.vc_option_time,
                           d.en_fee_price, d.c_settle_type, d.c_clear_mode, d.c_institution_type, d.vc_margin_type,
                           d.c_rate_type, d.vc_rate_period, d.vc_pay_period, d.c_pay_date_type, d.c_drawbenchmrk,
                           d.c_calc_days_type, d.l_first_rate_date)",
                        deal.String("c_match_type")),
         .tables = Sql(", {} d", Table("tinstructionswaption", date < vxGetInitDate())),
         .joins = R"( and a.l_date = d.l_date and a.l_daily_instruction_no = d.l_daily_instruction_no
                      and a.l_index_daily_modify = d.l_index_daily_modify)"});
}

QString MatchHistorySql(int date, const QString& dealNo)
{
    // Only the history table is narrowed by date. "1=1" gives the current table a where clause as
    // well, so that the next conditions can follow with "and" in both cases.
    const QString source =
        date < vxGetInitDate() ? Sql("thisbankmatchinfo where l_date = {}", date) : "tbankmatchinfo where 1=1";
    return Sql("select * from {} and vc_deal_no = {} and c_new = '1'", RawSql{source}, dealNo);
}

} // namespace realdeal
