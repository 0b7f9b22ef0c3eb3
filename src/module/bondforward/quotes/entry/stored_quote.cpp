/*
 * Reads a stored quote or draft from the database into a QuoteEntry. IsOnInstructions tells which
 * kind it is, and LoadInto takes that answer as a flag to choose one of two queries. Both queries
 * name their common columns alike, so one block of code can copy the terms. Whether mode is set
 * then separates opening the quote itself from making a new one like it.
 */
#include "module/bondforward/quotes/entry/stored_quote.h"

#include "platform/base/sql.h"
#include "platform/host/log.h"

namespace bondforward::quotes {
namespace {

void LogStep(const StoredQuote& quote, const QString& step)
{
    vxWriteLog(5, (quote.mode ? "CreateClickSwapModify" : "CreateClickSwapCopy") + step);
}

// The table holds the face amount, so it is divided by that of one contract to get lots: 50000000
// over 10000000 gives 5. The join is an inner one, so without contract data for the same date
// there is no row.
Record ReadOnInstructions(const StoredQuote& quote)
{
    return SelectFirst(Sql(R"(select t.vc_inter_code, t.c_entrust_direction, t.en_first_net_price, t.vc_trader_code,
                                     nvl(t.vc_quote_id, t.vc_original_quote_id) vc_quote_id, t.c_price_type,
                                     t.l_valid_time, t.en_balance / g.en_balance en_calc_balance
                                from tbankentrust t, tcdbinfo g
                               where t.l_date = g.l_date and t.vc_inter_code = g.vc_inter_code
                                 and t.l_entrust_serial_no = {} and t.l_date = {})",
                           quote.serialNo, quote.date));
}

Record ReadWithoutInstruction(const StoredQuote& quote)
{
    LogStep(quote, "NoInstr-1");
    // Price type and valid time come from tbankentrust, the other terms from tbankconfirm. The
    // placeholders are filled in order, here date before serial number, the reverse of the query
    // above. RawSql inserts the extra condition as SQL text, not as a quoted value; a copy goes
    // without that condition.
    const QString sql = Sql(R"(select a.vc_inter_code, a.c_entrust_direction, a.en_first_net_price, a.vc_trader_code,
                                      nvl(a.vc_quote_id, a.vc_original_quote_id) vc_quote_id, b.c_price_type,
                                      b.l_valid_time, a.en_balance / g.en_balance en_calc_balance,
                                      a.l_fund_id, a.l_basecombi_id, a.c_invest_type
                                 from tbankconfirm a, tbankentrust b, tcdbinfo g
                                where a.l_date = b.l_date and a.l_entrust_serial_no = b.l_entrust_serial_no
                                  and b.l_date = g.l_date and b.vc_inter_code = g.vc_inter_code
                                  and a.l_date = {} and a.l_entrust_serial_no = {}{})",
                            quote.date, quote.serialNo, RawSql{quote.mode ? " and b.vc_busin_class = '43'" : ""});
    LogStep(quote, "NoInstr-2");
    LogStep(quote, "NoInstr-3," + sql);
    const Record row = SelectFirst(sql);
    LogStep(quote, "NoInstr-4");
    return row;
}

} // namespace

bool StoredQuote::IsOnInstructions() const
{
    const QString sql =
        Sql("select t.l_daily_instruction_no from tbankconfirm t where t.l_date = {} and t.l_entrust_serial_no = {}",
            date, serialNo);
    LogStep(*this, "-1" + sql);
    const Record share = SelectFirst(sql);
    // One share decides for the whole quote: an instruction number of 0 means without instruction,
    // 1 or more means on instructions.
    return !share || share.At(0).AsInteger() >= 1;
}

void StoredQuote::LoadInto(QuoteEntry& entry, bool onInstructions) const
{
    const Record row = onInstructions ? ReadOnInstructions(*this) : ReadWithoutInstruction(*this);
    entry.onInstructions = onInstructions;
    entry.interCode = row.String("vc_inter_code");
    entry.SetEntrustDir(row.String("c_entrust_direction"));
    // Any price type other than the fill and kill code is taken as a limit price.
    entry.fillAndKill = row.String("c_price_type") == PriceType::FillAndKill;
    entry.price = row.Number("en_first_net_price");
    entry.lots = row.Number("en_calc_balance");
    entry.validTime = row.Integer("l_valid_time");
    entry.traderCode = row.String("vc_trader_code").trimmed();
    // For a copy, serial number and quote id stay empty, which is what makes the entry new.
    if (mode) {
        entry.serialNo = serialNo;
        entry.quoteId = row.String("vc_quote_id");
        entry.mode = *mode;
    }

    if (!onInstructions) {
        entry.fundId = row.String("l_fund_id");
        entry.combiId = row.String("l_basecombi_id");
        entry.investType = row.String("c_invest_type");
    } else if (mode) {
        // IsDraft reads entry.mode, so the mode must have been set above. In the same way LoadCopy
        // below relies on entry.lots being filled already.
        entry.allocation.LoadStored(date, serialNo, entry.IsDraft());
    } else {
        entry.allocation.LoadCopy(date, serialNo, entry.lots);
    }
}

} // namespace bondforward::quotes
