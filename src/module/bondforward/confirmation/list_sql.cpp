/*
 * Builds the Oracle statements that fill the instruction, deal and review lists. Fixed fragments
 * are joined with clauses chosen by the screen's options and filters, and the fragments rely on
 * the shared table aliases a, b, c and d. Values go in through Sql's placeholders, while RawSql
 * carries pieces that are already SQL. The deal and review statements give their columns matching
 * names, so that common column definitions can serve both.
 */
#include "module/bondforward/confirmation/list_sql.h"

#include "module/bondforward/instruction_sql.h"
#include "module/frame/conditions/condition_string.h"
#include "platform/base/sql.h"
#include "platform/host/rights.h"

namespace bondforward {
namespace {

// Starts with a comma because it continues the shared field list. The percentage is taken from the
// balance for target type '1' and from the amount for '2'; other types give null. With a balance
// of 200, 50 entrusted today and 100 before, 50 are left and 75 percent is done. A target of 0
// gives 0 instead of a division by zero.
const char* const confirmingFields = R"(,
       b.en_profit_ratio, b.en_interest,
       (b.en_balance - b.en_today_entrust_balance - b.en_total_entrust_balance) en_left_balance,
       (b.l_amount - b.l_today_entrust_amount - b.l_total_entrust_amount) l_left_amount,
       decode(a.c_stock_target_type,
              '1', decode(b.en_balance, 0, 0,
                          (b.en_today_entrust_balance + b.en_total_entrust_balance) / b.en_balance * 100),
              '2', decode(b.l_amount, 0, 0,
                          (b.l_today_entrust_amount + b.l_total_entrust_amount) / b.l_amount * 100)) en_complete_percent,
       nvl(b.c_yield_ratio_type, '0') c_yield_ratio_type)";

// Current and history tables carry the same aliases in the same roles, so the remaining fragments
// work with either set.
const char* const currentTables = "\n  from tinstruction a, tinstructionstock b, tstockinfo c, tbondproperty d";
const char* const historyTables =
    "\n  from thisinstruction a, thisinstructionstock b, thisstockinfo c, thisbondproperty d";

// An outer join: an instruction whose bond has no property row for that day stays in the list.
const char* const bondPropertyJoin = "\n   and b.vc_inter_code = d.vc_inter_code(+) and b.l_date = d.l_date(+)";

// Hides an instruction whose own version and security have a record with status '1'. Earlier
// versions do not count, since the modify number must match.
const char* const nothingAwaitsReview = R"(
   and not exists (select 1 from tcheckbankrealdeal k
                    where k.l_daily_instruction_no = b.l_daily_instruction_no and k.l_date = b.l_date
                      and k.l_index_daily_modify = b.l_index_daily_modify
                      and k.l_stock_serial_no = b.l_stock_serial_no and k.c_check_status = '1'))";

// Used for reviewers in place of the status filter. It matches on the direction, not on the
// security's serial number, and accepts three review statuses.
const char* const hasReviewRecords = R"(
   and exists (select 1 from tcheckbankrealdeal k
                where k.l_daily_instruction_no = a.l_daily_instruction_no and k.l_date = a.l_date
                  and k.l_index_daily_modify = a.l_index_daily_modify
                  and k.c_entrust_direction = b.c_entrust_direction and k.c_check_status in ('1', '2', '5')))";

// Reviewers also see instructions that are not their own, but the portfolio right limits them like
// everyone else.
QString RightsClause(const ScreenOptions& options)
{
    return (options.ForReviewers() ? QString() : OwnInstructionsClause()) + PortfolioRightsClause(right::Query);
}

// The execution status restricts only pending instructions; cancelled and modified ones are added
// whatever their execution. The outer brackets are needed because the clause is appended to other
// conditions: without them, an "or" would let rows past the rights and date conditions.
QString StatusClause(const InstructionFilter& filter)
{
    QStringList executeStatuses = {ExecuteStatus::None, ExecuteStatus::Partial};
    if (filter.executed)
        executeStatuses << ExecuteStatus::Complete;

    QString listed = Sql("a.c_entrust_execute_status in ({}) and a.c_instruction_status = {}", executeStatuses,
                         InstrStatus::Pending);
    if (filter.cancelled)
        listed += Sql(" or a.c_instruction_status = {}", InstrStatus::Cancelled);
    if (filter.modified)
        listed += Sql(" or a.c_instruction_status = {}", InstrStatus::Modified);
    return "\n   and (" + listed + ")" + (filter.awaitingReview ? "" : nothingAwaitsReview);
}

/// For each deal: 1 none of its cash transfers is generated, 2 all are, -1 some are.
QString CashStatusView(bool history)
{
    return Sql(R"((select vc_original_no, c_busin_class, l_date, min(l_cash_datetime) l_cash_datetime,
                          decode(min(c_cash_status), max(c_cash_status), min(c_cash_status), '-1') c_cash_status
                     from (select c.vc_original_no, c.c_busin_class, c.l_date, c.l_cash_datetime,
                                  decode(c.c_cash_status, '1', '1', '4', '1', '2', '2', '3', '2', '0') c_cash_status
                             from {} c where c.c_status = '1')
                    where c_cash_status <> '0'
                    group by vc_original_no, c_busin_class, l_date) v)",
               RawSql{history ? "thispendsettle" : "tpendsettle"});
}

QString DealSelect(int number, const QString& dates, bool history, bool cashStatus)
{
    // Constants take the place of the cash columns when these are not wanted, so both forms have
    // the same column list and can be combined by a union.
    const RawSql cashFields{cashStatus
                                ? "nvl(v.c_cash_status, '0') c_cash_status, nvl(v.l_cash_datetime, 0) l_cash_datetime"
                                : "'0' c_cash_status, 0 l_cash_datetime"};
    const RawSql tables{(history ? "thisbankrealdeal a" : "tbankrealdeal a")
                        + (cashStatus ? ", " + CashStatusView(history) : "")};
    // The outer join keeps deals without cash transfers, for which nvl supplies 0.
    const RawSql cashJoin{cashStatus ? R"(and v.vc_original_no(+) = a.l_serial_no and a.l_date = v.l_date(+)
                                          and v.c_busin_class(+) = a.c_busin_class)"
                                     : ""};
    // Face value is divided by 100 for pieces and by 10,000 for the displayed total: 1,000,000
    // becomes 10,000 pieces and 100. At a net price of 99.5 the net balance is 995,000, cut after
    // two decimals, not rounded. Deals that are rolled back are left out by the cancel flag.
    return Sql(R"(select a.vc_deal_no, a.l_date, a.l_time, a.l_daily_instruction_no, a.l_index_daily_modify,
                         a.c_busin_class, a.l_fund_id, a.c_entrust_direction, a.c_first_settle_type, a.l_basecombi_id,
                         a.c_invest_type, a.vc_inter_code vc_report_code, a.vc_inter_code vc_stock_name,
                         (a.en_balance / 100) en_amount, a.en_balance / 10000 en_balance, a.en_fee, a.l_trade_rival_no,
                         a.en_first_net_price, a.en_first_full_price, a.en_second_mature_yield en_first_mature_yield,
                         trunc(a.en_first_clear_balance, 2) en_first_clear_balance, a.c_cancel_flag, a.l_serial_no,
                         trunc(a.en_first_net_price * (a.en_balance / 100), 2) en_net_balance, a.vc_remark, {},
                         a.c_source, a.vc_instrid, nvl(a.l_instr_date, 0) l_instr_date
                    from {}
                   where a.c_busin_class = '26' and a.c_status = '3' and a.c_cancel_flag = '0'
                     and a.l_daily_instruction_no = {} and {} {})",
               cashFields, tables, number, RawSql{dates}, cashJoin);
}

} // namespace

// The order of the parts matters: the join, rights, filter and query conditions each extend the
// where clause, and the sorting must come last. For reviewers the instruction filter has no
// effect.
QString InstructionListSql(const ScreenOptions& options, const InstructionFilter& filter,
                           const QueryDialogResult& query)
{
    return QString(selectInstructionFields) + confirmingFields + (query.history ? historyTables : currentTables)
           + whereDispensedBondForward + bondPropertyJoin + RightsClause(options)
           + (options.ForReviewers() ? hasReviewRecords : StatusClause(filter)) + GetConditionSQL(query.conditions)
           + "\n order by a.l_date, a.l_daily_instruction_no desc, a.l_index_daily_modify desc";
}

QString DealListSql(const Record& instruction, const DealListOptions& options)
{
    const auto key = InstructionKey::Of(instruction);
    const int begin = instruction.Integer("l_begin_date");
    const int end = instruction.Integer("l_end_date");

    QString sql = DealSelect(key.number, Sql("a.l_date = {}", key.date), options.history, options.cashStatus);
    // Earlier days come from the history tables, without cash status, whatever the options say for
    // the instruction's own day. If it began on day 3 and is listed on day 5, the second select
    // covers days 3 and 4. The ranges do not overlap, so "union all" brings no duplicates.
    if (options.earlierDays && begin < key.date && key.date <= end)
        sql += " union all "
               + DealSelect(key.number, Sql("a.l_date >= {} and a.l_date < {}", begin, key.date), true, false);
    // Placed after the union, the sorting applies to the combined rows.
    return sql + " order by l_serial_no desc";
}

QString ReviewListSql(const InstructionKey& key, const QStringList& statuses)
{
    // Unlike the deal list, this also matches the modify number, so the records of other versions
    // are left out. The yield is multiplied by 100 for the percentage column: 0.0325 becomes 3.25.
    return Sql(R"(select a.vc_deal_no, a.l_date, a.l_time, a.l_daily_instruction_no, a.l_index_daily_modify,
                         a.c_busin_class, a.l_fund_id, a.c_entrust_direction, a.l_basecombi_id, a.l_stock_serial_no,
                         a.c_invest_type, a.vc_inter_code vc_report_code, a.vc_inter_code vc_stock_name,
                         a.en_balance / 100 en_amount, a.l_settle_speed, a.c_first_settle_type, a.l_first_settle_date,
                         a.l_input_operator, a.l_trade_rival_no, a.en_first_net_price, a.en_first_full_price,
                         a.en_second_mature_yield * 100 en_first_mature_yield,
                         trunc(a.en_first_clear_balance, 2) en_first_clear_balance, a.l_serial_no,
                         trunc(a.en_first_net_price * (a.en_balance / 100), 2) en_net_balance, a.vc_remark,
                         a.en_fee_js2, a.en_fee_jg, a.en_fee_gh, a.en_fee_jsdl, a.c_check_status, a.l_check_operator,
                         a.l_check_date
                    from tcheckbankrealdeal a
                   where a.c_busin_class = '26' and a.l_date = {} and a.l_daily_instruction_no = {}
                     and a.l_index_daily_modify = {} and a.c_check_status in ({})
                   order by a.l_serial_no desc)",
               key.date, key.number, key.modifyNumber, statuses);
}

} // namespace bondforward
