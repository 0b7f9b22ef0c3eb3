/*
 * Books one deal against an instruction and marks that instruction as wholly dealt. EnterDeal
 * checks that the instruction is live, picks the product's function by the header's c_busin_class
 * and hands it a HandEntry, which offers Terms, BalanceLeft and Insert for reading the instruction
 * and writing the deal. CompleteInstruction has to come last, because it moves the running figures
 * that BalanceLeft reads.
 */
#include "workbench/services/hand_entry.h"

#include <algorithm>

namespace workbench {
namespace {

/// Adds to each security row what `quantity`, an expression over that row, comes to.
void CountRows(const ServiceCall& call, InstructionRow instruction, const char* quantity)
{
    // The division needs l_amount above 0, hence the filter. An en_balance of 50,000 over an
    // l_amount of 500 gives a price of 100, so the figures move in proportion to the instruction's
    // own balance.
    const QString sql = Sql(R"(select l_stock_serial_no, {} l_quantity, en_balance / l_amount en_price
                                 from tinstructionstock where {} and l_amount > 0)",
                            RawSql{quantity}, VersionOf(instruction));
    for (const Record& row : call.All(sql)) {
        instruction.stockSerialNo = row.Integer("l_stock_serial_no");
        const double change = row.Number("l_quantity");
        AddToFigures(call, instruction, {.entrusted = change, .dealt = change, .price = row.Number("en_price")});
    }
}

/// What the deal-entry libraries call on OK. vc_deal_no and vc_remark may be left out.
ServiceReply EnterDeal(const ServiceCall& call)
{
    static const QMap<QString, void (*)(const HandEntry&)> products = {
        {"18", EnterProfitSwap},
        {"P", EnterRateSwap},
        {"24", EnterRateOption},
    };
    const InstructionRow instruction{call.request.Integer("l_date"), call.request.Integer("l_daily_instruction_no"),
                                     call.request.Integer("l_index_daily_modify")};
    // With quantity 0 this is chiefly a check that the instruction is live and not fully dealt. It
    // looks at row 1, the default of stockSerialNo, and ensures that the header read below exists.
    RequireRoom(call, instruction, 0);
    const Record header = call.First(Sql("select * from tinstruction where {}", VersionOf(instruction)));
    const auto enter = products.value(header.String("c_busin_class"));
    if (!enter)
        throw Refusal(Text("指令[{}]不是互换或利率期权指令", instruction.number));

    // Drawn after the refusals above, so that an unsuitable instruction uses up no number.
    const HandEntry entry{call, instruction, header, call.NextValue("seqgeneral")};
    enter(entry);
    CompleteInstruction(call, instruction);
    return Success();
}

const ServiceTable services = {{"svc_swap_entry", EnterDeal}};

} // namespace

Record HandEntry::Terms(const QString& table) const
{
    const Record terms = call.First(Sql("select * from {} where {}", RawSql{table}, VersionOf(instruction)));
    if (!terms)
        throw Refusal(Text("指令[{}]缺少合约要素", instruction.number));
    return terms;
}

QString HandEntry::DealNo(const QString& prefix) const
{
    const QString given = call.request.String("vc_deal_no").trimmed();
    return given.isEmpty() ? prefix + ToText(confirmNo) : given;
}

void HandEntry::Insert(const QString& table, const QString& prefix, const Record& terms, const FieldValues& own) const
{
    // `own` must not repeat a name that is set here: both lists are joined as they are, and the
    // column would be passed on twice.
    FieldValues deal = {
        {"l_confirm_no", confirmNo},
        {"vc_deal_no", DealNo(prefix)},
        {"l_operator_no", call.request.Integer("l_operator_no")},
        {"vc_remark", call.request.String("vc_remark")},
    };
    for (const char* field :
         {"l_daily_instruction_no", "l_index_daily_modify", "l_fund_id", "l_basecombi_id", "l_trade_rival_no"})
        deal.append({field, header[field]});
    InsertLike(call, table, terms, deal + own);
}

double HandEntry::BalanceLeft() const
{
    return call
        .First(Sql(R"(select round(sum(en_balance - en_today_deal_balance - en_total_deal_balance), 2) en_left
                        from tinstructionstock where {})",
                   VersionOf(instruction)))
        .Number("en_left");
}

RawSql VersionOf(const InstructionRow& instruction)
{
    return {Sql("l_date = {} and l_daily_instruction_no = {} and l_index_daily_modify = {}", instruction.date,
                instruction.number, instruction.modifyNumber)};
}

void InsertLike(const ServiceCall& call, const QString& table, const Record& source, const FieldValues& own)
{
    // Selects no rows; only the column names are wanted.
    const Rows shape = call.db.Select(Sql("select * from {} where 1 = 0", RawSql{table}));
    FieldValues values = own;
    for (const QString& column : shape.Columns()) {
        // A column in `own` wins over `source`, whatever the case of its name. One that neither
        // has is left out of the insert.
        const bool given = std::any_of(own.begin(), own.end(), [&](const auto& value) {
            return value.first.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (!given && source.Has(column))
            values.append({column, source[column]});
    }
    call.Insert(table, values);
}

void CompleteInstruction(const ServiceCall& call, const InstructionRow& instruction)
{
    // Of 1000 with 200 dealt earlier and 300 today, 500 is added, which brings the row to status
    // '3'.
    CountRows(call, instruction, "l_amount - l_today_deal_amount - l_total_deal_amount");
}

void ReopenInstruction(const ServiceCall& call, const InstructionRow& instruction)
{
    // Only today's part goes: with 200 dealt earlier and 300 today, 200 stays and the row returns
    // to status '2'.
    CountRows(call, instruction, "-l_today_deal_amount");
}

} // namespace workbench
