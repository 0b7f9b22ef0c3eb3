/*
 * Builds the statements that list instruction rows an operator may pick for a deal. Both products
 * share the column list and OpenRows, which settles status, dates and rights; each then adds its
 * own conditions on how the terms must fit. A bond forward may instead be tied to instructions
 * through its quote, and for that the builder itself runs a query before it returns its SQL. The
 * fragments rely on fixed table aliases: a for the instruction, b for its row, c for the security.
 */
#include "module/realdeal/lists/candidate_sql.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/queries.h"
#include "module/realdeal/operations/over_instruction.h"
#include "platform/base/sql.h"
#include "platform/host/log.h"
#include "platform/host/rights.h"

namespace realdeal {
namespace {

// vc_inter_code is missing on purpose: the bond forward statement takes it from b and the option
// statement from d.
const RawSql commonColumns{R"(a.l_date, a.l_daily_instruction_no, a.l_index_daily_modify, a.c_busin_class, b.l_fund_id,
                              b.l_basecombi_id, b.c_invest_type, b.l_settle_speed, c.vc_report_code, c.vc_stock_name,
                              b.c_entrust_direction, b.l_trade_rival_no, b.en_price1, b.l_amount, b.en_balance,
                              a.c_stock_target_type, a.c_source)"};

/// Joins instruction a, row b and security c, where the row may still be dealt and the operator may do so.
RawSql OpenRows(const QString& businClass, const QString& stockType)
{
    // An empty limit means that no restriction applies. The " and " is added only with a limit, as
    // a dangling one would break the statement.
    const QString rights = vxCombiRightLimitSQL("b.l_basecombi_id", right::QueryAndOperate);
    // Date, number and modify index are joined together, so a row is never paired with another
    // version of its instruction. The security is joined by day as well, because tstockinfo is
    // keyed by date here.
    return {Sql(R"(a.c_busin_class = {} and a.l_date = b.l_date and a.l_daily_instruction_no = b.l_daily_instruction_no
                   and a.l_index_daily_modify = b.l_index_daily_modify
                   and b.l_date = c.l_date and b.vc_inter_code = c.vc_inter_code and c.c_stock_type = {}
                   and a.c_branch_deal_status = '0' and a.c_instruction_status = '1' and a.c_dispense_status = '2'
                   and (b.c_deal_execute_status = '1' or b.c_deal_execute_status = '2')
                   and b.l_date >= b.l_begin_date and b.l_date <= b.l_end_date{})",
                businClass, stockType, RawSql{rights.isEmpty() ? QString() : " and " + rights})};
}

/// A purchase may open or close, and so may a sale; a forced close is what it says.
QStringList DirectionGroup(const Record& deal)
{
    const QString direction = deal.String("c_entrust_direction");
    if (deal.String("c_is_force") != "1") {
        // A SellToClose deal yields both sale directions. A forced close skips the loop, and a
        // direction in neither group falls through it; both then yield just the deal's own
        // direction.
        for (const QStringList& group : {QStringList{Direction::BuyToOpen, Direction::BuyToClose},
                                         QStringList{Direction::SellToOpen, Direction::SellToClose}}) {
            if (group.contains(direction))
                return group;
        }
    }
    return {direction};
}

// Goes from the deal number to the quote's entrust serial number and from there to the
// instructions recorded in tbankconfirm. Number 0 stands for no instruction and is left out. An
// empty list is a normal result, and makes the caller compare terms instead.
QList<int> QuotedInstructions(const Record& deal)
{
    const QString sql = Sql(R"(select l_daily_instruction_no, l_index_daily_modify, l_stock_serial_no
                                 from tbankconfirm a, tbankentrustdeal b
                                where a.l_entrust_serial_no = b.l_entrust_serial_no and a.c_entrust_direction in ({})
                                  and a.c_status = '1' and a.vc_busin_class = '43' and b.vc_deal_no in ({})
                                  and a.l_daily_instruction_no <> 0)",
                            DirectionGroup(deal), deal.String("vc_deal_no"));
    vxWriteLog(5, "63037查询指令序号SQL:" + sql);
    TVXQuery shares;
    OpenTVxQuery(shares, sql);
    QList<int> numbers;
    for (const Record& share : shares)
        numbers << share.Integer("l_daily_instruction_no");
    return numbers;
}

/// The empty text is null in the database, and equals nothing.
QString SameTerm(const QString& column, const QString& value)
{
    // The column goes in as RawSql so that it isn't quoted like the value: "d.c_rate_type" with
    // "1" gives " and d.c_rate_type = '1'", and with an empty value " and d.c_rate_type is null".
    return value.isEmpty() ? Text(" and {} is null", column) : Sql(" and {} = {}", RawSql{column}, value);
}

} // namespace

QString BondForwardCandidatesSql(const Record& deal, bool byQuote)
{
    // This may query the database at once, so the call is more than text building. Without a deal
    // number there is nothing to trace.
    const QList<int> quoted = byQuote && !deal.IsNull("vc_deal_no") ? QuotedInstructions(deal) : QList<int>();
    vxWriteLog(5, "查找报价的sInsStockKeys：" + (quoted.isEmpty() ? QString() : SqlLiteral(quoted)));

    // Instruction numbers replace the tests of security, direction and amount altogether. OpenRows
    // still applies, so a quoted instruction that is no longer open leaves the list empty, with no
    // second try by terms.
    const QString fitting = quoted.isEmpty()
                                ? Sql("b.vc_inter_code = {} and b.c_entrust_direction in ({}) and b.l_amount >= {}",
                                      deal.String("vc_inter_code"), DirectionGroup(deal), DealAmount(deal))
                                : Sql("a.l_daily_instruction_no in ({})", quoted);
    // The flag is set per instruction row, by l_stock_serial_no, and cancelled deals do not count.
    // In the option statement it is set per instruction.
    return Sql(R"(select {}, b.vc_inter_code,
                         case when exists (select 1 from tbankrealdeal d
                                            where d.c_cancel_flag = '0' and d.l_date = b.l_date
                                              and d.l_daily_instruction_no = b.l_daily_instruction_no
                                              and d.l_stock_serial_no = b.l_stock_serial_no)
                              then '1' else '0' end c_match_flag
                    from tinstruction a, tinstructionstock b, tstockinfo c
                   where {} and {})",
               commonColumns, OpenRows(BusinClass::BondForward, "41"), RawSql{fitting});
}

QString RateOptionCandidatesSql(const Record& deal, const QString& tradeRivalNo)
{
    QString fitting;
    if (!tradeRivalNo.isEmpty()) {
        // A row that names no counterparty, whether by null or by 0, fits any deal.
        fitting += Sql(" and (b.l_trade_rival_no = {} or b.l_trade_rival_no is null or b.l_trade_rival_no = 0)",
                       SqlNumber(tradeRivalNo));
    }
    // A blank code must skip the test, since SameTerm would turn an empty one into "is null" and
    // demand rows without a security.
    if (!deal.String("vc_inter_code").trimmed().isEmpty())
        fitting += SameTerm("b.vc_inter_code", deal.String("vc_inter_code"));
    // These terms have to agree even where they are absent: a deal without a rate type fits only
    // instructions without one.
    for (const QString term : {"c_option_type", "c_entrust_direction", "vc_option_time", "c_rate_type"})
        fitting += SameTerm("d." + term, deal.String(term));
    if (deal.String("c_match_type") == MatchType::Swaption)
        fitting += SameTerm("h.vc_limit_time", deal.String("vc_limit_time"));
    // l_begin_date_qsr is the name RateOptionDealsSql gives to the deal's own start date; plain
    // l_begin_date comes from the detail table there.
    fitting += Sql(" and d.l_begin_date = {} and d.en_balance >= {}", deal.Integer("l_begin_date_qsr"),
                   deal.Number("en_balance"));

    // The outer join to h keeps instructions that have no trateexchange row. Their vc_limit_time
    // is null, which suits a swaption without a limit time and drops out for one that has it. Each
    // part of `fitting` brings its own " and ", so it follows the last join directly.
    return Sql(R"(select {}, {} as c_match_type,
                         case when exists (select 1 from tswaptionreceipt r
                                            where r.l_trade_date = a.l_date and r.c_deal_status in ('1','2')
                                              and r.l_daily_instruction_no = a.l_daily_instruction_no)
                              then '1' else '0' end c_match_flag,
                         d.c_option_type, d.vc_inter_code, d.l_fee_pay_date, d.en_price, d.en_fee_ratio,
                         d.vc_option_time, d.en_fee_price, d.en_fee, d.l_begin_date, d.c_rate_type, d.vc_rate_period,
                         d.vc_pay_period, d.c_pay_date_type, d.c_drawbenchmrk, d.c_calc_days_type, d.l_first_rate_date,
                         h.vc_limit_time
                    from tinstruction a, tinstructionstock b, tstockinfo c, tinstructionswaption d, trateexchange h
                   where {}
                     and a.l_date = d.l_date and a.l_daily_instruction_no = d.l_daily_instruction_no
                     and a.l_index_daily_modify = d.l_index_daily_modify
                     and a.l_date = h.l_date(+) and a.l_daily_instruction_no = h.l_daily_instruction_no(+)
                     and a.l_index_daily_modify = h.l_index_daily_modify(+){})",
               commonColumns, deal.String("c_match_type"), OpenRows(BusinClass::RateOption, "40"), RawSql{fitting});
}

} // namespace realdeal
