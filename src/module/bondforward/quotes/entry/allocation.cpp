/*
 * Loads and adjusts the rows that share a bond forward quote's lots among the security lines of
 * its instructions. Four loaders fill the same columns: for a new quote on instructions, a stored
 * quote, a copy, and a quote without instruction. The first three build their statement from
 * shared fragments that rely on the table aliases a, b, c and d, and open it through OpenLogged.
 * Afterwards the share column is what gets edited: Lots sums it, ShareRefusal judges a new value,
 * and UpdateRemainder must follow a change to keep the last column in step.
 */
#include "module/bondforward/quotes/entry/allocation.h"

#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/log.h"

namespace bondforward::quotes {
namespace {

constexpr int largestShare = 10'000'000;

/// In 张, of the instruction's security line b.
const QString remaining = "b.l_amount - b.l_today_entrust_amount - b.l_total_deal_amount";

// The modification number belongs to the join: without it, an instruction would also match the
// security lines of its other modifications.
const RawSql lineOfInstruction{R"(a.l_date = b.l_date and a.l_daily_instruction_no = b.l_daily_instruction_no
                                  and a.l_index_daily_modify = b.l_index_daily_modify)"};

/// By the contract c.
QString InLots(const QString& quantity)
{
    // One 张 is 100 yuan of face value and en_balance is the face value of a lot: at 1,000,000 yuan
    // a lot, 20,000 张 are 2 lots. The parentheses matter, for the quantity may be a difference
    // such as remaining.
    return Text("({})*100/c.en_balance", quantity);
}

// A stored quote line keeps its amount as face value in yuan, so dividing by the lot's face value
// is enough.
const QString storedShare = "d.en_balance / c.en_balance";

// The three expressions must already be in lots. LoadSingleAllocation spells out the same column
// names by hand, so a column added here is needed there too.
RawSql SelectList(const QString& freeBefore, const QString& share, const QString& freeAfter)
{
    return {Text(R"(b.vc_inter_code, a.l_date, b.l_daily_instruction_no, a.l_index_daily_modify, b.l_stock_serial_no,
                    b.l_fund_id, b.l_basecombi_id, c.en_balance, b.c_invest_type, {} l_instr_amount, a.vc_summary,
                    {} en_unEntrustbalance, {} en_calc_balance, {} en_cur_unEntrustbalance)",
                 InLots("b.l_amount"), freeBefore, share, freeAfter)};
}

} // namespace

void Allocation::LoadInstructions(const QList<QuotedInstruction>& instructions)
{
    QList<RawSql> keys;
    for (const QuotedInstruction& instruction : instructions)
        keys << RawSql{Sql("({},{})", instruction.number, instruction.modification)};
    // The share starts as everything that is left, so nothing remains after the quote.
    OpenLogged("标债远期新增报价刷新指令：",
               Sql(R"(select {} from tinstruction a, tinstructionstock b, tcdbinfo c
                       where {} and b.l_date = c.l_date and b.vc_inter_code = c.vc_inter_code
                         and (a.l_daily_instruction_no, a.l_index_daily_modify) in ({}))",
                   SelectList(InLots(remaining), InLots(remaining), "0"), lineOfInstruction, keys));
}

void Allocation::LoadStored(int date, int serialNo, bool draft)
{
    // Face value / 100 turns the draft's amount into 张. With lots of 1,000,000 yuan, 20,000 张 left
    // and a draft of 3,000,000 yuan, 50,000 张 or 5 lots are free before, 3 are the share and 2 are
    // free after.
    const QString freeBefore = InLots(draft ? remaining + " + d.en_balance/100" : remaining);
    OpenLogged("标债远期修改报价刷新指令：",
               Sql(R"(select {} from tinstruction a, tinstructionstock b, tbankconfirm d, tcdbinfo c
                       where {} and a.l_date = d.l_date and a.l_daily_instruction_no = d.l_daily_instruction_no
                         and a.l_index_daily_modify = d.l_index_daily_modify
                         and d.vc_inter_code = c.vc_inter_code and d.l_date = c.l_date
                         and d.l_entrust_serial_no = {} and d.l_date = {})",
                   SelectList(freeBefore, storedShare, InLots(remaining)), lineOfInstruction, serialNo, date));
}

void Allocation::LoadCopy(int date, int serialNo, double lots)
{
    // Keeps bound controls quiet while the rows are rewritten one by one.
    const DisableControls quiet(*this);
    OpenLogged("点击报价现券买卖修改报价刷新指令：",
               Sql(R"(select {}, t.en_balance / c.en_balance en_total_balance
                        from tinstruction a
                             inner join tinstructionstock b on {}
                             inner join tbankconfirm d on a.l_date = d.l_date and b.vc_inter_code = d.vc_inter_code
                                   and a.l_daily_instruction_no = d.l_daily_instruction_no
                                   and a.c_instruction_status = '1'
                             inner join tbankentrust t on d.l_entrust_serial_no = t.l_entrust_serial_no
                                   and d.l_date = t.l_date
                             inner join tcdbinfo c on t.l_date = c.l_date and t.vc_inter_code = c.vc_inter_code
                       where d.l_entrust_serial_no = {} and d.l_date = {})",
                   SelectList(InLots(remaining), storedShare, InLots(remaining + " - d.en_balance / 100")),
                   lineOfInstruction, serialNo, date));

    // The last share takes what the rounding has left.
    const double formerLots = Number("en_total_balance");
    // Ten lots over former shares of 1, 1 and 1 give 3, 3 and 4: the third row brings formerLeft
    // to zero and takes what is left. If the status filter has dropped a row, formerLeft stays
    // above zero and the dropped part is not spread over the others.
    double formerLeft = formerLots;
    double left = lots;
    for (const Record& row : *this) {
        const double former = row.Number(shareField);
        formerLeft -= former;
        const double share = FLessEqual(formerLeft, 0) ? left : RoundExA(lots * vxDivDef(former, formerLots));
        left -= share;
        Set(row, shareField, share);
        UpdateRemainder(row);
    }
}

void Allocation::LoadSingleAllocation(const QString& interCode, int fundId, int combiId, const QString& investType,
                                      double lots)
{
    // The instruction number 0 marks the row as having no instruction; the dialog's grid shows it
    // as "N/A".
    Open(Sql(R"(select {} vc_inter_code, 0 l_stock_serial_no, 0 l_daily_instruction_no, {} l_fund_id,
                       {} l_basecombi_id, 1 en_balance, {} c_invest_type, 0 l_instr_amount, ' ' vc_summary,
                       0 l_index_daily_modify, {} l_date, 0 en_unEntrustbalance, {} en_calc_balance,
                       0 en_cur_unEntrustbalance
                  from dual)",
             interCode, fundId, combiId, investType, vxGetInitDate(), lots));
}

void Allocation::OpenLogged(const QString& label, const QString& select)
{
    // The order also decides which row is last in LoadCopy. The statement is logged before it is
    // opened, so a failing one is in the log as well.
    const QString ordered = select + " order by a.l_daily_instruction_no, b.l_stock_serial_no";
    vxWriteLog(5, label + ordered);
    Open(ordered);
}

double Allocation::Lots() const
{
    double lots = 0;
    for (const Record& row : *this)
        lots += row.Number(shareField);
    return lots;
}

QString Allocation::FundIds() const
{
    QStringList ids;
    // A fund with several rows appears several times, which does no harm in an SQL "in" list. No
    // rows give an empty string.
    for (const Record& row : *this)
        ids << row.String("l_fund_id");
    return ids.join(u',');
}

std::optional<QString> Allocation::ShareRefusal(const Record& row, const Value& share) const
{
    if (!share.IsNull() && !IsANumber(share.AsString()))
        return "报价数量必须为数字";
    if (FLessEqual(share.AsFloat(), 0))
        return "报价数量必须大于0";
    if (FMoreThan(share.AsFloat(), largestShare))
        return "报价数量不能超过10000000万！";
    // The row still holds its old share here, so that is taken out of the sum first. With shares
    // of 1.5 and 2.5, changing 1.5 to 0.5 gives 3 and passes; changing it to 1 gives 3.5 and is
    // refused.
    return WholeLotsRefusal(Lots() - row.Number(shareField) + share.AsFloat());
}

void Allocation::UpdateRemainder(const Record& row)
{
    Set(row, "en_cur_unEntrustbalance", row.Number("en_unEntrustbalance") - row.Number(shareField));
}

std::optional<QString> WholeLotsRefusal(double lots)
{
    if (!FEqual(lots, RoundExA(lots)))
        return "报价量需要是整数";
    return std::nullopt;
}

} // namespace bondforward::quotes
