/*
 * Measures what the database layer costs over SQLite used directly. A Desk provides the database,
 * and a BareConnection on the same file fills it in bulk with SQLite's own SQL. Two figures then
 * time the layer against a direct equivalent that reads the same rows, while the third divides the
 * size of loaded rows by their cells. The timed calls to TVXQuery and SelectRows name no
 * connection, so the Desk has to stay alive around them.
 */
#include "platform/host/database.h"
#include "platform/data/query.h"
#include "support/desk.h"
#include "support/figures.h"
#include "workbench/database/dialect/sqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using workbench::dialect::Sqlite;

constexpr int wideRows = 100'000;
constexpr int wideColumns = 40;
constexpr int instructions = 10'000;

/// A connection without the dialect, set up like those with it.
struct BareConnection : Sqlite
{
    explicit BareConnection(const Desk& desk) : Sqlite(desk.DatabasePath())
    {
        // SQLite counts a negative cache_size in KiB, so this is 32 MiB whatever the page size. If
        // these settings differed from the layer's, the ratios would compare caches instead of
        // code.
        Run("pragma temp_store = memory; pragma cache_size = -32768");
    }

    /// Runs an insert that selects from `numbers`, whose `n` counts from 1.
    void Fill(int count, const QString& insert)
    {
        // The recursion goes on while n < count, so the last row has n = count: a count of 3 makes
        // 1, 2 and 3. The first select has no condition, so even a count of 0 would insert one
        // row.
        Run(Text("with recursive numbers (n) as (select 1 union all select n + 1 from numbers where n < {}) {}", count,
                 insert));
    }
};

// A column's declared type and the expression over `n` that fills it. Both are pasted into SQL
// text as they stand, so each must be valid SQL already.
struct ColumnKind
{
    const char* type;
    const char* value;
};

// For n = 8 the first four give 20260008, 8.25, 1 and C100008.
constexpr ColumnKind integers{"integer", "20260000 + n"}, decimals{"number", "n + 0.25"}, flags{"text", "n % 7"},
    codes{"text", "'C' || (100000 + n)"}, names{"text", "'标准债券远期' || n % 100"};

/// Makes `twide`, whose columns take the kinds in turn.
void AddWideTable(Desk& desk, const QList<ColumnKind>& kinds)
{
    QStringList columns, values;
    // With five kinds, each fills eight of the 40 columns: c0, c5 and so on up to c35 take the
    // first one.
    for (int i = 0; i < wideColumns; ++i) {
        columns << Text("c{} {}", i, kinds[i % kinds.size()].type);
        values << kinds[i % kinds.size()].value;
    }
    desk.Execute(Text("create table twide ({})", columns.join(u',')));
    // The insert names no columns, so the values must come in the order in which the table
    // declares its columns.
    BareConnection(desk).Fill(wideRows, Text("insert into twide select {} from numbers", values.join(u',')));
}

// The baseline for a load: it steps through the rows and fetches each value in its own type, but
// keeps nothing. DoNotOptimize stops the compiler from dropping fetches whose results go unused.
void ReadEveryValue(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            // SQLite gives types to values rather than columns, so the type is asked for each
            // cell. It is asked before the fetch, because a fetch that converts the value leaves
            // the type undefined.
            const int type = sqlite3_column_type(statement, column);
            if (type == SQLITE_INTEGER)
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, column));
            else if (type == SQLITE_FLOAT)
                benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        }
    }
    sqlite3_finalize(statement);
}

// Both sides run the same select over 100,000 rows of 40 columns, which makes 4 million cells.
const bench::Figure listLoad("list-load", 1.5, [] {
    Desk desk;
    AddWideTable(desk, {integers, decimals, flags, codes, names});
    // Opened outside the timed work, so that the baseline does not pay for a connection in each
    // round.
    const BareConnection bare(desk);
    return bench::Ratio([] { TVXQuery().Open("select * from twide"); },
                        [&] { ReadEveryValue(bare.Handle(), "select * from twide"); });
});

// A size needs no baseline and no repeated rounds. The texts run from C100001 to C200000, seven
// characters each, and at the limit of 24 the 4 million cells would take 96 million bytes.
const bench::Figure listBytesPerCell("list-bytes-per-cell", 24, [] {
    Desk desk;
    AddWideTable(desk, {codes});
    return double(SelectRows("select * from twide").Bytes()) / wideRows / wideColumns;
});

// The bond forward instruction list as a reviewer sees it, in the server's dialect and in SQLite's.

const QString plainColumns = R"(
    a.l_date, a.l_daily_instruction_no, a.l_index_daily_modify, b.l_fund_id, b.l_basecombi_id, b.l_stock_serial_no,
    a.c_instruction_level, a.l_trade_rival_no, c.vc_report_code, c.vc_stock_name, b.c_first_settle_type,
    b.c_invest_type, b.vc_inter_code, b.c_entrust_direction, b.en_price1, b.en_profit_ratio, b.en_balance, b.l_amount,
    b.en_interest, a.vc_summary, a.c_instruction_status, a.c_entrust_execute_status, a.c_deal_execute_status,
    a.l_begin_date, a.l_end_date, a.l_direct_operator, a.l_direct_instead_operator, a.l_direct_date, a.l_direct_time,
    (b.en_balance - b.en_today_entrust_balance - b.en_total_entrust_balance) en_left_balance,
    (b.l_amount - b.l_today_entrust_amount - b.l_total_entrust_amount) l_left_amount)";

// Shared by both queries, so that they filter and sort alike. Using `exists` keeps one row for an
// instruction however many matching checks it has, where a join would repeat it. The shared
// strings must stay above the two lists, which are built from them during static initialization,
// in the order of definition.
const QString conditionsAndOrder = R"(
    a.c_busin_class = '26' and a.l_date = b.l_date and a.l_date = c.l_date
    and a.l_daily_instruction_no = b.l_daily_instruction_no and a.l_index_daily_modify = b.l_index_daily_modify
    and a.c_dispense_status = '2' and b.vc_inter_code = c.vc_inter_code
    and b.l_date >= b.l_begin_date and b.l_date <= b.l_end_date and a.c_branch_deal_status = '0'
    and exists (select * from tcheckbankrealdeal k
                where k.l_daily_instruction_no = a.l_daily_instruction_no and k.l_date = a.l_date
                  and a.l_index_daily_modify = k.l_index_daily_modify
                  and b.c_entrust_direction = k.c_entrust_direction and k.c_check_status in ('1', '2', '5'))
    order by a.l_date, a.l_daily_instruction_no desc, a.l_index_daily_modify desc)";

// The list in Oracle's manner. The `(+)` marks keep an instruction that has no row in
// tbondproperty, and the inner `decode` calls give 0 where the divisor is 0.
const QString listInDialect = Text(R"(
    select {}, nvl(a.c_lock_flag, '0') c_lock_flag, nvl(b.l_settle_speed, 0) l_settle_speed,
           nvl(b.l_first_settle_date, 0) l_first_settle_date, nvl(a.c_owner_bailtype, 0) c_owner_bailtype,
           nvl(a.c_rival_bailtype, 0) c_rival_bailtype, nvl(b.c_yield_ratio_type, '0') c_yield_ratio_type,
           decode(a.c_stock_target_type,
               '1', decode(b.en_balance, 0, 0,
                           (b.en_today_entrust_balance + b.en_total_entrust_balance) / b.en_balance * 100),
               '2', decode(b.l_amount, 0, 0,
                           (b.l_today_entrust_amount + b.l_total_entrust_amount) / b.l_amount * 100)) en_complete_percent
    from tinstruction a, tinstructionstock b, tstockinfo c, tbondproperty d
    where b.vc_inter_code = d.vc_inter_code(+) and b.l_date = d.l_date(+) and {})",
                                   plainColumns, conditionsAndOrder);

// The same columns in the same order, in functions SQLite has itself. Multiplying by 100.0 first
// keeps the division from being one of integers: 1000 of 2000 gives 50, while 1000 / 2000 on
// integers would give 0.
const QString listByHand = Text(R"(
    select {}, ifnull(a.c_lock_flag, '0'), ifnull(b.l_settle_speed, 0), ifnull(b.l_first_settle_date, 0),
           ifnull(a.c_owner_bailtype, '0'), ifnull(a.c_rival_bailtype, '0'), ifnull(b.c_yield_ratio_type, '0'),
           case a.c_stock_target_type
               when '1' then iif(b.en_balance = 0, 0,
                                 100.0 * (b.en_today_entrust_balance + b.en_total_entrust_balance) / b.en_balance)
               when '2' then iif(b.l_amount = 0, 0,
                                 100.0 * (b.l_today_entrust_amount + b.l_total_entrust_amount) / b.l_amount) end
    from tinstruction a, tinstructionstock b, tstockinfo c
         left join tbondproperty d on b.vc_inter_code = d.vc_inter_code and b.l_date = d.l_date
    where {})",
                                plainColumns, conditionsAndOrder);

// The inserts leave several columns that the list filters on, such as c_dispense_status,
// c_check_status and the begin and end dates, to the tables' defaults. Those defaults must meet
// the conditions, or the list comes out short.
void AddInstructionsUnderReview(BareConnection& bare)
{
    // Even numbers get target type 1 and odd ones 2, so both branches of the completed percentage
    // are worked out.
    bare.Fill(instructions,
              Sql(R"(insert into tinstruction (l_date, l_daily_instruction_no, c_busin_class, c_stock_target_type)
                                   select {}, n, '26', 1 + n % 2 from numbers)",
                  Desk::today));
    // Instruction 1000 has an amount of 2000 with 1000 entrusted today, which makes it 50 percent
    // complete if nothing was entrusted before.
    bare.Fill(instructions, Sql(R"(insert into tinstructionstock (l_date, l_daily_instruction_no, vc_inter_code,
                                       c_entrust_direction, en_price1, l_amount, en_balance, l_today_entrust_amount,
                                       en_today_entrust_balance)
                                   select {}, n, {}, 'V', 100.25, 1000 + n, (1000 + n) * 100.25, n, n * 100.25
                                   from numbers)",
                                Desk::today, known::Contract));
    bare.Fill(instructions, Sql(R"(insert into tcheckbankrealdeal (l_date, l_serial_no, l_daily_instruction_no,
                                       l_index_daily_modify, c_entrust_direction)
                                   select {}, n, n, 1, 'V' from numbers)",
                                Desk::today));
}

const bench::Figure dialect("dialect", 1.2, [] {
    Desk desk;
    BareConnection bare(desk);
    AddInstructionsUnderReview(bare);

    const Rows translated = SelectRows(listInDialect);
    // The hand-written list gives its computed columns no aliases, so the column names come from
    // the translated result.
    const auto readByHand = [&] { return bare.Select(listByHand, translated.Columns()); };
    // Checked before the timing, since a query that finds too little would be quick and make the
    // ratio worthless.
    if (translated.Count() != instructions || readByHand().Count() != instructions)
        throw Error("the list does not hold every instruction");
    return bench::Ratio([] { SelectRows(listInDialect); }, readByHand, 25);
});

} // namespace
