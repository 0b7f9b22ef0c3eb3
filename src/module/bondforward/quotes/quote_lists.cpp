/*
 * Fills four query lists with SQL built from the shared filter strings and keeps their current
 * rows in step. Each refresh goes through Reload, which remembers the current row by its key and
 * looks it up again in the new result. The filter strings are read at the moment of a refresh, so
 * the caller sets them first. The two follow methods run no query: they only move the cursor in
 * rows that are already loaded.
 */
#include "module/bondforward/quotes/quote_lists.h"

#include "module/bondforward/quotes/list_columns.h"
#include "module/bondforward/quotes/list_sql.h"
#include "platform/base/text.h"
#include "platform/host/log.h"

namespace bondforward::quotes {
namespace {

// Every list here carries both fields, so a key taken from one list can also be looked up in
// another, as FollowNoInstrQuote does.
const char* const quoteKey = "l_date;l_entrust_serial_no";

void Reload(TVXQuery& list, const char* logLabel, const QString& sql)
{
    const DisableControls quiet(list);
    // The key has to be taken before Open, which replaces the rows it is read from.
    const TKeyFields current = GetLocateKey(list, quoteKey);
    vxWriteLog(5, logLabel + sql);
    list.Open(sql);
    Locate(list, current);
}

std::pair<int, int> KeyOf(const Record& quote)
{
    return {quote.Integer("l_date"), quote.Integer("l_entrust_serial_no")};
}

/// The rows in which the instruction has a share.
QList<Record> RowsOf(const Record& instruction, const TVxDataSet& list)
{
    const QString number = instruction.String("l_daily_instruction_no");
    const int date = instruction.Integer("l_date");
    QList<Record> rows;
    for (const Record& row : list) {
        // A row's field can hold several instruction numbers joined by commas, so the number is
        // looked up in it, not compared with it.
        if (vxposex(number, row.String("l_daily_instruction_no")) && row.Integer("l_date") == date)
            rows << row;
    }
    return rows;
}

/// A row in which it has the first share comes before any other.
void LocateByInstruction(TVxDataSet& list, const Record& instruction)
{
    // For instruction 57, a row "12,57" has a share but a row "57,12" leads with it, so the second
    // is chosen even when it stands lower in the list. Without a leading row the first match is
    // taken, and without a match the cursor stays.
    const QList<Record> rows = RowsOf(instruction, list);
    const auto led = std::ranges::find(rows, instruction.String("l_daily_instruction_no"), [](const Record& row) {
        return vxGetCol(row.String("l_daily_instruction_no"), 0, u',');
    });
    if (!rows.isEmpty())
        list.GoTo(led != rows.end() ? *led : rows.first());
}

void LocateLatestByInstruction(TVxDataSet& list, const Record& instruction)
{
    // Pairs compare by date first and then by serial number. RowsOf lets through one date only, so
    // the highest serial number wins.
    if (const QList<Record> rows = RowsOf(instruction, list); !rows.isEmpty())
        list.GoTo(std::ranges::max(rows, {}, KeyOf));
}

} // namespace

QuoteLists::QuoteLists(QObject* owner)
    : vxqryBankConfirm(owner, "vxqryBankConfirm"), vxqryDraft(owner, "vxqryDraft"), vxqryNoInstr(owner, "vxqryNoInstr"),
      vxqryBankDeal(owner, "vxqryBankDeal")
{
    vxqryBankConfirm.AddCalculatedField(checkField);
    vxqryDraft.AddCalculatedField(checkField);
}

void QuoteLists::RefreshQuotes()
{
    Reload(vxqryBankConfirm, "报价报价信息查询：", QuotesSql(statuses, conditions));
}

void QuoteLists::RefreshDrafts(bool keepChecks)
{
    const DisableControls quiet(vxqryDraft);
    QSet<std::pair<int, int>> marked;
    // The marks are remembered by key because the reload replaces the rows. Without keepChecks the
    // set stays empty, and the loop below then clears every mark.
    for (const Record& draft : keepChecks ? MarkedRows(vxqryDraft) : QList<Record>())
        marked << KeyOf(draft);

    Reload(vxqryDraft, "报价草稿委托查询：", DraftsSql(conditions));
    for (const Record& draft : vxqryDraft)
        vxqryDraft.Set(draft, checkField, marked.contains(KeyOf(draft)));
}

void QuoteLists::RefreshNoInstrQuotes()
{
    Reload(vxqryNoInstr, "报价无指令委托查询：", NoInstrQuotesSql(statuses, conditions));
}

void QuoteLists::RefreshDeals()
{
    Reload(vxqryBankDeal, "报价成交信息查询：", FillsSql(conditions));
}

void QuoteLists::FollowInstruction(const Record& instruction)
{
    LocateByInstruction(vxqryDraft, instruction);
    LocateLatestByInstruction(vxqryBankConfirm, instruction);
    LocateByInstruction(vxqryBankDeal, instruction);
}

void QuoteLists::FollowNoInstrQuote()
{
    if (vxqryNoInstr.IsEmpty())
        return;
    vxWriteLog(5, "[dsNoInstrDataChange]无指令信息变化。");
    const TKeyFields quote = GetLocateKey(vxqryNoInstr, quoteKey);
    Locate(vxqryBankDeal, quote);
    Locate(vxqryBankConfirm, quote);
}

QList<Record> MarkedRows(const TVxDataSet& list)
{
    QList<Record> rows = list.Snapshot();
    // The snapshot is filtered, so the list itself keeps all its rows.
    rows.removeIf([](const Record& row) { return !row.Flag(checkField); });
    return rows;
}

} // namespace bondforward::quotes
