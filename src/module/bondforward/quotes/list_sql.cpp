/*
 * Builds the text of the selects behind the quote page's lists and returns it for the caller to
 * run. The shared field lists are constants that rely on fixed table aliases, so a from clause
 * that uses them has to name its tables to match. RawSql marks text that is pasted in as SQL, in
 * contrast to values such as the operator number or the status codes. Quotes, drafts, quotes
 * without instruction and fills go to OwnLatestFirst with their where clause still open, and it
 * adds the operator, the conditions and the order.
 */
#include "module/bondforward/quotes/list_sql.h"

#include "module/bondforward/instruction_sql.h"
#include "module/frame/conditions/condition_string.h"
#include "platform/base/sql.h"
#include "platform/host/rights.h"
#include "platform/host/session.h"

namespace bondforward::quotes {
namespace {

// Each level reads its own numbered columns of tbankyspquotation, so a higher count needs columns
// with those numbers.
constexpr int depthLevels = 5;

// Today's entrusts plus the total deals, in percent of the instructed amount: 50 and 100 of 200
// give 75. The decode yields 0 for a zero amount instead of dividing by it.
const RawSql entrustPercent{
    "decode(b.l_amount, 0, 0, (b.l_today_entrust_amount + b.l_total_deal_amount) / b.l_amount * 100)"};

// Follows selectInstructionFields, hence the leading comma. All three placeholders take
// entrustPercent: 0 gives status '1', 100 gives '2' and 75 gives '3'. The completed percentage is
// measured by balance for target type '1' and by amount for '2'; another type gets null, as the
// decode has no default.
const char* const quotingFields = R"(,
       d.en_balance en_base_balance,
       (b.en_balance - b.en_today_deal_balance - b.en_total_deal_balance) en_left_balance,
       (b.l_amount - b.l_today_deal_amount - b.l_total_deal_amount) l_left_amount,
       decode(a.c_stock_target_type,
              '1', decode(b.en_balance, 0, 0, (b.en_today_deal_balance + b.en_total_deal_balance) / b.en_balance * 100),
              '2', decode(b.l_amount, 0, 0,
                          (b.l_today_deal_amount + b.l_total_deal_amount) / b.l_amount * 100)) en_complete_percent,
       (case when {} <= 0 then '1' when {} >= 100 then '2' else '3' end) sDialogueOfferStatus,
       (b.l_amount - b.l_today_entrust_amount - b.l_total_deal_amount) l_unEntrust_Amount,
       (b.en_balance - b.en_today_entrust_balance - b.en_total_deal_balance) en_unentrust_balance,
       {} en_entrust_percent)";

// Both variants use the same aliases, so that one field list and one where clause fit either.
// tcdbinfo serves both.
const char* const currentTables = "\n  from tinstruction a, tinstructionstock b, tstockinfo c, tcdbinfo d";
const char* const historyTables = "\n  from thisinstruction a, thisinstructionstock b, thisstockinfo c, tcdbinfo d";

// Needs aliases a and c. The scaled columns keep or take plain names, so a select around this one
// sees en_balance already divided: 50,000,000 becomes 5,000, with 500,000 as l_amount.
const RawSql entrustFields{R"(a.c_entrust_direction, a.l_entrust_serial_no, a.c_quote_type, a.vc_busin_class,
       a.c_entrust_status, c.vc_report_code, a.vc_inter_code, a.vc_inter_code vc_stockname,
       a.en_balance / 10000 en_balance, a.en_balance / 100 l_amount, a.vc_trader_code, a.vc_bank_account,
       a.vc_rivaltrader_id, a.en_first_net_price, a.l_first_settle_date, a.l_second_settle_date, a.c_first_settle_type,
       a.c_second_settle_type, a.l_trade_rival_no, a.vc_rivaltrader_name, a.vc_bank_account_name, a.vc_trader_name,
       a.l_valid_time, a.l_fund_id, a.l_fund_id vc_fund_caption, a.l_basecombi_id)"};

const RawSql sentFields{R"('1' c_side, '0' confirmflag, a.l_original_serial_no, '' vc_rivalparty_code, a.vc_error_code,
       a.vc_error_msg, a.c_order_status, '' vc_applystatus)"};

// Here b has to be the grouped subquery of EntrustsWithShares. FillsSql gives b to the deals and
// therefore gets these values through OfShares.
const RawSql shareFields{R"(a.c_clear_type, a.l_settle_speed, b.vc_fund_captions, b.vc_fund_ids, b.vc_combi_ids,
       nvl(b.l_daily_instruction_no, '0') l_daily_instruction_no)"};

// Starts with "and" to extend a where clause that is already open. The outer brackets keep the
// "or" parts from escaping the conditions before them, and `always` keeps the clause valid when no
// alternative is wanted.
QString AnyOf(const QString& always, const QList<std::pair<bool, const char*>>& alternatives)
{
    QString clause = "\n   and (" + always;
    for (const auto& [wanted, condition] : alternatives) {
        if (wanted)
            clause += Text("\n        or ({})", condition);
    }
    return clause + ")";
}

// The two groups are joined by "and". With only sale and cancelled set, a sale of execute status
// '1' is listed if its instruction status is '1' or '3'. The complete kind leaves out deal status
// '3', which dealComplete covers, so the two do not overlap.
QString StatusClause(const StatusFilter& filter)
{
    return AnyOf("b.c_entrust_execute_status = '-1'",
                 {{filter.buy, "b.c_entrust_execute_status = '1' and b.c_entrust_direction in ('V', 'Y')"},
                  {filter.partBuy, "b.c_entrust_execute_status = '2' and b.c_entrust_direction in ('V', 'Y')"},
                  {filter.sale, "b.c_entrust_execute_status = '1' and b.c_entrust_direction in ('X', 'W')"},
                  {filter.partSale, "b.c_entrust_execute_status = '2' and b.c_entrust_direction in ('X', 'W')"},
                  {filter.complete, "b.c_entrust_execute_status = '3' and b.c_deal_execute_status <> '3'"},
                  {filter.dealComplete, "b.c_deal_execute_status = '3'"}})
           + AnyOf("a.c_instruction_status = '1'", {{filter.cancelled, "a.c_instruction_status = '3'"},
                                                    {filter.modified, "a.c_instruction_status = '2'"}});
}

/// An entrust none of whose shares is in a fund that the operator may operate drops out.
RawSql EntrustsWithShares()
{
    // Inside the subquery c is tbankconfirm, not the tstockinfo outside. The limit applies before
    // grouping, so the joined fund and portfolio lists hold permitted shares alone. An empty limit
    // must not leave a bare "where" behind.
    const QString limit = vxFundRightLimitSQL("c.l_fund_id", right::Operate).trimmed();
    // Grouping by date and serial number gives one row per entrust, so the join does not multiply
    // entrusts. Funds and portfolios are made distinct, but instruction numbers are not: two
    // shares of instruction 7 give 7 twice.
    return {Sql(R"(tbankentrust a
 inner join tstockinfo c on a.vc_inter_code = c.vc_inter_code
 inner join (select c.l_date, c.l_entrust_serial_no, sf_zelt_concat(distinct c.l_fund_id) vc_fund_captions,
                    sf_zelt_concat(distinct c.l_fund_id) vc_fund_ids,
                    sf_zelt_concat(distinct c.l_basecombi_id) vc_combi_ids,
                    sf_zelt_concat(c.l_daily_instruction_no) l_daily_instruction_no
               from tbankconfirm c{}
              group by c.l_date, c.l_entrust_serial_no) b
    on a.l_date = b.l_date and a.l_entrust_serial_no = b.l_entrust_serial_no)",
                RawSql{limit.isEmpty() ? "" : " where " + limit})};
}

// A scalar subquery tied to the a of the surrounding select, which must offer l_date and
// l_entrust_serial_no. `values` may begin with "distinct".
RawSql OfShares(const char* values)
{
    return {Sql(R"((select sf_zelt_concat({}) from tbankconfirm c
         where c.l_date = a.l_date and c.l_entrust_serial_no = a.l_entrust_serial_no))",
                RawSql{values})};
}

/// Of a select whose where clause is still open: the operator's bond forward quotes, the latest first.
QString OwnLatestFirst(const QString& select, const QString& conditions)
{
    // The select has to end inside a where clause and know an alias a. The conditions stand
    // outside it, so they see its output columns, scaled or renamed as they are; "1=1" gives them
    // a clause to extend. The select must also return l_time and l_entrust_serial_no for the
    // order.
    return Sql(R"(select * from ({}
   and a.vc_busin_class = '43' and a.l_operator_no = {}) a where 1=1 {}
 order by l_time desc, l_entrust_serial_no desc)",
               RawSql{select}, vxGetOperatorNo(), RawSql{GetConditionSQL(conditions)});
}

QString DepthLevel(int level, const QStringList& interCodes)
{
    QString select = R"(
select vc_inter_code, l_time, # l_level, en_buy_price# en_bprice, en_buy_amount# en_bleft_amount,
       en_buy_total_amount# en_btotal_amount, en_sale_price# en_sprice, en_sale_amount# en_sleft_amount,
       en_sale_total_amount# en_stotal_amount
  from tbankyspquotation t
 where t.vc_market_type = '43' and (t.en_buy_amount# > 0 or t.en_sale_amount# > 0))";
    // Every # becomes the level, so for level 2 en_buy_price# reads en_buy_price2 and "# l_level"
    // reads "2 l_level". This comes before the codes are appended, so that it cannot alter them. A
    // level without an amount on either side gives no row.
    select.replace(u'#', ToText(level));
    return interCodes.isEmpty() ? select : select + Sql(" and t.vc_inter_code in ({})", interCodes);
}

// Divides by the contract's en_balance and keeps the column's name: 30,000,000 over 10,000,000
// gives 3, and a zero en_balance gives 0. Needs aliases k and g.
RawSql InLots(const char* amount)
{
    return {Text("decode(g.en_balance, 0, 0, k.{} / g.en_balance) {}", amount, amount)};
}

} // namespace

// The conditions extend the same where clause as the joins, so unlike those in OwnLatestFirst they
// apply to table columns and not to the calculated fields. The history flag changes the tables
// alone.
QString InstructionsSql(const StatusFilter& filter, const QueryDialogResult& query)
{
    return selectInstructionFields + Sql(quotingFields, entrustPercent, entrustPercent, entrustPercent)
           + (query.history ? historyTables : currentTables) + whereDispensedBondForward
           + "\n   and b.vc_inter_code = d.vc_inter_code" + OwnInstructionsClause()
           + PortfolioRightsClause(right::QueryAndOperate) + StatusClause(filter) + GetConditionSQL(query.conditions)
           + "\n order by a.l_date, a.l_daily_instruction_no desc, a.l_index_daily_modify desc";
}

// A status matches when instr finds it in the joined codes: '2' in "1,2,3" is at position 3. The
// trader code must also be set up for this operator or for -1, with a fund list that is '-1' or
// includes the entrust's fund.
QString QuotesSql(const QString& statuses, const QString& conditions)
{
    return OwnLatestFirst(Sql(R"(select a.l_date, a.l_time, nvl(a.vc_quote_id, a.vc_original_quote_id) vc_quote_id,
       {}, {}, {}
  from {}
 where ((a.c_quote_type = '3') or (a.c_quote_type = '4')) and a.c_op_type not in ('5', '6')
   and instr({}, a.c_entrust_status) > 0
   and exists (select 1 from TLocalCurrencyLoginSet t
                where (trim(a.vc_trader_code) = t.vc_localcurrency_user)
                  and (t.l_operator_no = {} or t.l_operator_no = -1)
                  and (t.vc_fund_ids = '-1' or sf_is_includestr(to_char(a.l_fund_id), t.vc_fund_ids) = 1)))",
                              entrustFields, sentFields, shareFields, EntrustsWithShares(), statuses,
                              vxGetOperatorNo()),
                          conditions);
}

QString DraftsSql(const QString& conditions)
{
    return OwnLatestFirst(Sql(R"(select a.l_date, a.l_time, a.c_op_type, a.vc_quote_id, {}, {}
  from {}
 where a.c_entrust_status = 'b')",
                              entrustFields, shareFields, EntrustsWithShares()),
                          conditions);
}

// One share with a positive instruction number is enough to exclude an entrust: 0 and 7 drop it, 0
// and 0 keep it. An entrust without shares stays too, which the inner join of EntrustsWithShares
// would not allow.
QString NoInstrQuotesSql(const QString& statuses, const QString& conditions)
{
    return OwnLatestFirst(Sql(R"(select a.l_date, a.l_time, a.c_op_type, a.vc_quote_id, {}
  from tbankentrust a inner join tstockinfo c on a.vc_inter_code = c.vc_inter_code
 where a.c_quote_type = '4' and instr({}, a.c_entrust_status) > 0
   and not exists (select 1 from tbankconfirm b
                    where b.l_entrust_serial_no = a.l_entrust_serial_no and b.l_daily_instruction_no > 0))",
                              entrustFields, statuses),
                          conditions);
}

// One row per deal, so an entrust with two deals appears twice with the same funds and portfolios.
// l_time is the deal's time as fixed-width text, which still sorts by time of day.
QString FillsSql(const QString& conditions)
{
    const RawSql funds = OfShares("distinct c.l_fund_id");
    return OwnLatestFirst(Sql(R"(select b.l_date, to_char(b.l_deal_time, 'HH24:MI:SS') l_time,
       b.l_deal_amount / 100 l_deal_amount, b.en_deal_price, b.vc_deal_no, a.vc_quote_id, a.c_clear_type,
       a.l_settle_speed, {}, {},
       {} vc_fund_captions,
       {} vc_fund_ids,
       {} vc_combi_ids,
       nvl({}, '0') l_daily_instruction_no
  from tbankentrust a, tbankentrustdeal b, tstockinfo c
 where a.c_quote_type = '4'
   and a.l_entrust_serial_no = b.l_entrust_serial_no and a.vc_inter_code = c.vc_inter_code)",
                              entrustFields, sentFields, funds, funds, OfShares("distinct c.l_basecombi_id"),
                              OfShares("c.l_daily_instruction_no")),
                          conditions);
}

// The levels are separate selects joined by "union all", up to five rows per quotation row. The
// join drops contracts that tcdbinfo does not have.
QString MarketDepthSql(const QStringList& interCodes)
{
    QStringList levels;
    for (int level = 1; level <= depthLevels; ++level)
        levels << DepthLevel(level, interCodes);
    return Sql(R"(select g.vc_report_code, k.vc_inter_code, k.l_time, k.l_level, k.en_bprice, k.en_sprice,
       {}, {}, {}, {}
  from ({}) k, tcdbinfo g
 where k.vc_inter_code = g.vc_inter_code
 order by g.vc_report_code, l_level asc)",
               InLots("en_bleft_amount"), InLots("en_btotal_amount"), InLots("en_sleft_amount"),
               InLots("en_stotal_amount"), RawSql{levels.join(" union all ")});
}

} // namespace bondforward::quotes
