/*
 * Builds and runs the SQL that reads one version of an instruction with its securities, pledges
 * and bond terms. The key and the history flag are the only state and do not change, so the
 * queries can be called in any order, and each call reads the database again. Joined supplies the
 * tables and conditions for the queries over security rows, PledgeRows does so for the two pledge
 * lists, and all statements run through Read. BondTerms and ReferenceObligation need an internal
 * code that the caller takes from an earlier result.
 */
#include "module/reportgrid/detail/detail_source.h"

#include "module/instruction/trading/queries.h"
#include "module/reportgrid/detail/detail_values.h"
#include "platform/host/log.h"

namespace reportgrid {
namespace {

// Names without an alias, because Aggregate needs each one twice, as min(a.x) x, and Plain once,
// as a.x.
constexpr const char* instructionColumns[] = {
    "l_daily_instruction_no", "l_instruction_no",      "l_direct_operator",    "l_direct_date",
    "l_direct_time",          "l_approve_operator",    "l_approve_time",       "l_dispense_operator",
    "l_dispense_time",        "l_operator_no",         "c_instruction_status", "c_approve_status",
    "c_dispense_status",      "c_deal_execute_status", "vc_summary",           "l_hg_days",
};

struct StockColumn
{
    QString column;
    // Goes into the statement as it stands, so a text marker brings its own quotes. It must suit
    // the type of the column, as both branches of a case expression need matching types.
    QString whenMixed;
};

const StockColumn stockColumns[] = {
    {"b.l_fund_id", "0"},
    {"b.l_basecombi_id", "0"},
    {"b.c_invest_type", "'0'"},
    {"b.c_entrust_direction", "'-'"},
    {"b.l_settle_speed", "-1"},
    {"b.l_trade_rival_no", "-1"},
    {"b.en_price1", "-1"},
    {"b.l_first_settle_date", "-1"},
    {"b.l_second_settle_date", "-1"},
    {"b.c_first_settle_type", "'0'"},
    {"b.c_second_settle_type", "'0'"},
    {"b.vc_inter_code", "null"},
    {"b.vc_rivaltrader_name", QuotedStr(mixedText)},
    {"c.vc_report_code", QuotedStr(mixedText)},
    {"c.vc_stock_name", QuotedStr(mixedText)},
};

QList<Record> Read(const QString& logText, const QString& sql)
{
    // Logged before the query runs, so a statement that fails is already in the log.
    if (!logText.isEmpty())
        vxWriteLog(5, logText + sql);
    return InstrdOpenQuery(sql)->Snapshot();
}

} // namespace

// Settlement speeds 0 and 1 give min 0 and max 1, so the marker is returned; 1 and 1 give 1. Min
// and max skip nulls, so a value beside a null counts as agreed, and nulls alone give null.
QString Agreed(const QString& expression, const QString& marker, const QString& name)
{
    return Text("case when min({}) <> max({}) then {} else min({}) end {}", expression, expression, marker, expression,
                name);
}

// From the 28th to the 31st of one month is 3. The result is negative when the second date is the
// earlier one.
QString DaysBetween(const QString& from, const QString& to)
{
    return Text("(to_date({}, 'yyyymmdd') - to_date({}, 'yyyymmdd'))", to, from);
}

// "instruction" becomes thisinstruction for history and tinstruction otherwise. Tables written out
// in full, tcombi and tcrmwinfo, are the same for both.
RawSql DetailSource::Table(const char* name) const
{
    return {QString(history ? "this" : "t") + name};
}

RawSql DetailSource::OfInstruction(const char* alias) const
{
    const RawSql table{alias};
    return {Sql("{}.l_date = {} and {}.l_daily_instruction_no = {} and {}.l_index_daily_modify = {}", table, key.date,
                table, key.number, table, key.modifyNumber)};
}

// Ends inside a where clause, so a caller can only append further "and" conditions or an ordering.
// A security row without a stockinfo entry for its date drops out of the join.
RawSql DetailSource::Joined() const
{
    return {Sql(R"({} a, {} b, {} c
                 where {} and b.l_date = a.l_date and b.l_daily_instruction_no = a.l_daily_instruction_no
                   and b.l_index_daily_modify = a.l_index_daily_modify
                   and c.l_date = b.l_date and c.vc_inter_code = b.vc_inter_code)",
                Table("instruction"), Table("instructionstock"), Table("stockinfo"), OfInstruction("a"))};
}

Record DetailSource::Aggregate(const QString& logText, const QStringList& columns) const
{
    QStringList all;
    // The join repeats the instruction for each security row, so min merely picks the one value
    // they share.
    for (const char* column : instructionColumns)
        all << Text("min(a.{}) {}", column, column);
    for (const auto& [column, whenMixed] : stockColumns)
        all << Agreed(column, whenMixed, column.section(u'.', 1));
    // The asset unit comes from the portfolio table, joined as d. There is no group by, so the
    // columns passed in must be aggregates too.
    all << Agreed("d.l_asset_id", "0", "l_asset_id") << columns;

    const Record row = Read(logText, Sql("select {} from tcombi d, {} and d.l_combi_id = b.l_basecombi_id",
                                         RawSql{all.join(", ")}, Joined()))
                           .value(0);
    // An aggregate over nothing is still a row, of nulls.
    return row.IsNull("l_daily_instruction_no") ? Record() : row;
}

Record DetailSource::Plain(const QString& logText, StockRows rows, const QStringList& columns) const
{
    QStringList all;
    for (const char* column : instructionColumns)
        all << Text("a.{}", column);
    for (const StockColumn& stock : stockColumns)
        all << stock.column;
    // Scaled here, so 25000000 is returned as 2500.
    all << "b.en_balance / 10000 en_balance" << columns;

    // The filter applies before the ordering, so the first row is then the first cash leg. For All
    // it is empty.
    const RawSql only{rows == StockRows::CashLegs ? "and b.c_amount_balance_flag in ('0', '1', '2')" : ""};
    return Read(logText,
                Sql("select {} from {} {} order by b.l_stock_serial_no", RawSql{all.join(", ")}, Joined(), only))
        .value(0);
}

QList<Record> DetailSource::PledgeRows(const QString& logText, const char* columns, const char* order) const
{
    // A margin in cash has no security.
    return Read(logText,
                Sql(R"(select m.l_fund_id, m.l_basecombi_id, m.vc_inter_code, c.vc_report_code, c.vc_stock_name, {}
                                  from {} m, {} c
                                 where {} and c.l_date(+) = m.l_date and c.vc_inter_code(+) = m.vc_inter_code
                                 order by {})",
                    RawSql{columns}, Table("instructionhgmortagage"), Table("stockinfo"), OfInstruction("m"),
                    RawSql{order}));
}

QList<Record> DetailSource::Margins() const
{
    return PledgeRows({}, "m.c_mortagage_side, m.c_bail_type, m.l_mortagage_amount",
                      "m.c_mortagage_side, m.c_bail_type, m.l_fund_id, m.l_basecombi_id");
}

// A ratio of 0.95 is returned as 95 and an amount of 5000 as 50, whereas Margins returns its
// amounts unscaled.
QList<Record> DetailSource::PledgedBonds(const QString& logText) const
{
    return PledgeRows(logText,
                      "m.c_invest_type, m.en_ratio * 100 en_ratio, m.l_mortagage_amount / 100 l_mortagage_amount",
                      "m.l_fund_id, m.l_basecombi_id, m.vc_inter_code");
}

QList<Record> DetailSource::UnderlyingBonds(const QString& logText) const
{
    return Read(logText,
                Sql(R"(select b.l_fund_id, b.l_basecombi_id, b.vc_inter_code, c.vc_report_code, c.vc_stock_name,
                                       b.l_amount, b.en_interest, b.en_fact_price
                                  from {} and b.c_entrust_direction in ('c','d')
                                 order by b.l_stock_serial_no)",
                    Joined()));
}

Record DetailSource::BondTerms(const QString& interCode, const QString& logText) const
{
    // Aggregate returns a null internal code when the securities differ, and then there is no
    // single bond to look up.
    if (interCode.isEmpty())
        return {};
    return Read(logText, Sql(R"(select vc_inter_code, l_publish_date, l_end_date, en_exist_limite,
                                       en_year_rate * 100 en_year_rate, c_interest_type, c_pay_interest_type,
                                       nvl(c_yield_ratio_type, '1') c_yield_ratio_type, c_inside_appraise,
                                       c_outer_appraise, en_pay_inteval
                                  from {} where vc_inter_code = {} and l_date = {})",
                             Table("bondproperty"), interCode, key.date))
        .value(0);
}

Record DetailSource::ReferenceObligation(const QString& interCode) const
{
    return Read("取标的债务代码SQL:", Sql(R"(select a.vc_report_code, a.vc_stock_name from {} a, tcrmwinfo b
                                             where a.vc_inter_code = b.vc_bid_inter_code and b.vc_inter_code = {}
                                               and a.l_date = {})",
                                          Table("stockinfo"), interCode, key.date))
        .value(0);
}

} // namespace reportgrid
