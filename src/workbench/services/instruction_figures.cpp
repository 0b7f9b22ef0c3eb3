/*
 * Keeps the running entrusted and dealt figures of an instruction's security rows, and derives the
 * execute statuses from them. AddToFigures works upwards: first the row's figures, then the row's
 * statuses from those figures, then the header's statuses from all its rows. RowOfDeal finds the
 * row that a deal belongs to, while RequireRoom and RequirePrice refuse bad input before anything
 * is written.
 */
#include "workbench/services/instruction_figures.h"

namespace workbench {
namespace {

// Of versions 1, 2 and 3, a change to version 2 also reaches 3 but leaves 1 as it was.
RawSql FromThisVersionOn(const InstructionRow& row)
{
    return {Sql("l_date = {} and l_daily_instruction_no = {} and l_index_daily_modify >= {}", row.date, row.number,
                row.modifyNumber)};
}

// `done` is an SQL expression, pasted in twice. For an l_amount of 1000, 0 gives '1', 400 gives
// '2' and 1000 gives '3'.
RawSql StatusOfRow(const QString& done)
{
    return {Text("case when {} <= 0 then '1' when {} < l_amount then '2' else '3' end", done, done)};
}

/// An instruction is untouched or complete when all its rows are.
RawSql StatusOfHeader(const QString& status)
{
    // When the lowest and highest status agree, decode returns that status, otherwise '2': rows at
    // '1' and '3' make the header '2'. The alias `a` must be the tinstruction row being updated.
    return {Text(R"((select decode(min(b.{}), max(b.{}), min(b.{}), '2') from tinstructionstock b
                      where b.l_date = a.l_date and b.l_daily_instruction_no = a.l_daily_instruction_no
                        and b.l_index_daily_modify = a.l_index_daily_modify))",
                 status, status, status)};
}

} // namespace

InstructionRow RowOfDeal(const ServiceCall& call, int date, const Record& deal)
{
    InstructionRow row{date, deal.Integer("l_daily_instruction_no"), deal.Integer("l_index_daily_modify")};
    // Only the portfolio has to match. The sort prefers the same security, then the same
    // direction, then the lowest serial number.
    const Record found = call.First(Sql(R"(select l_stock_serial_no from tinstructionstock
                                            where l_date = {} and l_daily_instruction_no = {}
                                              and l_index_daily_modify = {} and l_basecombi_id = {}
                                            order by decode(vc_inter_code, {}, 0, 1),
                                                     decode(c_entrust_direction, {}, 0, 1), l_stock_serial_no)",
                                        date, row.number, row.modifyNumber, deal.Integer("l_basecombi_id"),
                                        deal.String("vc_inter_code"), deal.String("c_entrust_direction")));
    // Without a match the row keeps serial number 1, the default.
    if (found)
        row.stockSerialNo = found.Integer("l_stock_serial_no");
    return row;
}

void AddToFigures(const ServiceCall& call, const InstructionRow& row, const FigureChange& change)
{
    // The serial number must mean the same security row in each of these versions, since one
    // condition updates them all.
    const RawSql versions = FromThisVersionOn(row);
    call.db.Execute(Sql(R"(update tinstructionstock
                              set l_today_entrust_amount = l_today_entrust_amount + {},
                                  en_today_entrust_balance = round(en_today_entrust_balance + {}, 2),
                                  l_today_deal_amount = l_today_deal_amount + {},
                                  en_today_deal_balance = round(en_today_deal_balance + {}, 2)
                            where {} and l_stock_serial_no = {})",
                        change.entrusted, RoundExA(change.entrusted * change.price, 2), change.dealt,
                        RoundExA(change.dealt * change.price, 2), versions, row.stockSerialNo));
    // A separate statement, because an update's expressions see the values from before it. Each
    // version is measured against its own l_amount, so the same figures can complete one version
    // and only partly fill the next. A change of all zeros still renews the statuses.
    call.db.Execute(Sql(R"(update tinstructionstock set c_entrust_execute_status = {}, c_deal_execute_status = {}
                            where {} and l_stock_serial_no = {})",
                        StatusOfRow("l_today_entrust_amount + l_total_entrust_amount"),
                        StatusOfRow("l_today_deal_amount + l_total_deal_amount"), versions, row.stockSerialNo));
    call.db.Execute(
        Sql("update tinstruction a set a.c_entrust_execute_status = {}, a.c_deal_execute_status = {} where {}",
            StatusOfHeader("c_entrust_execute_status"), StatusOfHeader("c_deal_execute_status"), versions));
}

void RequireRoom(const ServiceCall& call, const InstructionRow& row, double quantity)
{
    // Room is measured by what has been entrusted, not by what has been dealt. An instruction
    // whose deal status is '3' is not found at all, whatever quantity is asked for.
    const Record live = call.First(Sql(R"(select b.l_amount - b.l_today_entrust_amount - b.l_total_entrust_amount l_left
                                            from tinstruction a, tinstructionstock b
                                           where a.l_date = {} and a.l_daily_instruction_no = {}
                                             and a.l_index_daily_modify = {} and b.l_stock_serial_no = {}
                                             and a.c_instruction_status = '1' and a.c_deal_execute_status <> '3'
                                             and b.l_date = a.l_date
                                             and b.l_daily_instruction_no = a.l_daily_instruction_no
                                             and b.l_index_daily_modify = a.l_index_daily_modify)",
                                       row.date, row.number, row.modifyNumber, row.stockSerialNo));
    if (!live)
        throw Refusal(Text("指令[{}]不存在、已失效或已完成", row.number));
    if (FMoreThan(quantity, live.Number("l_left")))
        throw Refusal(Text("数量超出指令[{}]的剩余数量({}张)", row.number, live.Number("l_left")));
}

void RequirePrice(double value, const QString& price)
{
    if (FLessEqual(value, 0))
        throw Refusal(price + "必须大于0");
}

} // namespace workbench
