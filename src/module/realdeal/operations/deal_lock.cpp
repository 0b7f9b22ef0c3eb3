/*
 * Locks deals through a flag column in the product's table and keeps their state as last read
 * under date and serial number. The constructor does all the locking: it gives back flags left
 * over, reads the state, turns away deals that are already taken, sets the flags and reads once
 * more. The getters answer from that last reading until Reread replaces it. The destructor gives
 * the flags back if they are still held.
 */
#include "module/realdeal/operations/deal_lock.h"

#include "module/instruction/trading/codes.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/database.h"
#include "platform/host/guard.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"

namespace realdeal {

// Keeps a reference to the product, which must outlive the lock. Without deals it returns at once,
// not held and without a message.
DealLock::DealLock(const Product& product, const QList<Record>& deals) : product(product)
{
    if (deals.isEmpty())
        return;
    QList<Key> keys;
    for (const Record& deal : deals)
        keys << KeyOf(deal);
    stateSql = Text(R"(select a.{}, a.vc_deal_no, a.{}, a.l_fund_id, a.l_basecombi_id, a.c_lock_flag,
                              a.l_daily_instruction_no, a.l_index_daily_modify, {}, a.c_source, a.c_entrust_direction
                         from {} a
                        where {}
                        order by {}, a.l_fund_id, a.l_basecombi_id)",
                    product.dateField, product.serialField, product.ownStateColumns, product.table, AmongKeys(keys),
                    product.stateOrder);
    vxWriteLog(5, Text("查询{}成交最新状态:{}", product.name, stateSql));

    // An earlier operation may have failed to give back one of these deals.
    GiveBackLeftFlags();
    // The order matters: the check and the locking both work on the rows that the first reading
    // brought. A step that fails ends the chain before a flag is set.
    if (!RefreshLastStatus() || !CheckNoLockedDeals() || !LockRealDeals())
        return;
    // Another dealer may have been through a whole operation between the first reading and the lock.
    if (!RefreshLastStatus())
        UnlockRealDeals();
}

DealLock::~DealLock()
{
    // An exception must not leave a destructor.
    if (Held())
        Quietly([this] { UnlockRealDeals(); });
}

void DealLock::Reread()
{
    // Read before the old state is cleared, so that when the query raises, the getters still have
    // the earlier rows.
    const QList<Record> rows = SelectAll(stateSql);
    lastState.clear();
    for (const Record& row : rows)
        lastState.insert(KeyOf(row), row);
}

bool DealLock::RefreshLastStatus()
{
    try {
        Reread();
        // No rows gives false without a message; a failed query gives false with one.
        return !lastState.isEmpty();
    } catch (const std::exception& error) {
        AppMsgBox(Text("提示：查询{}成交最新状态失败：\r\n{}", product.name, ErrorText(error)));
        return false;
    }
}

// Gives the dealer a clear reason early. It does not keep others out, since a flag can be taken
// right after the reading; the row count in LockRealDeals does that.
bool DealLock::CheckNoLockedDeals() const
{
    if (std::ranges::none_of(lastState, [](const Record& row) { return row.String("c_lock_flag") == LockFlag::Taken; }))
        return true;
    AppMsgBox("选中记录中存在正被其他人操作的记录，不能操作！");
    return false;
}

bool DealLock::LockRealDeals()
{
    // Taken from the rows read and not from the deals passed in, so a deal given twice counts once
    // and the number can be compared with the rows updated.
    const QList<Key> keys = lastState.keys();
    TVXQuery statement;
    // All or nothing: with three keys of which one is already taken, the update hits two rows, 2
    // <> 3 rolls it back and no flag stays set. The count is copied to :taken before the rollback,
    // for the comparison below.
    statement.SetSQL(SqlBlock({FlagUpdate(keys, LockFlag::Free, LockFlag::Taken), ":taken := sql%rowcount",
                               Sql("if sql%rowcount <> {} then rollback; end if", keys.size())}));
    statement.ParamByName("taken") = 0;
    try {
        statement.ExecSQL();
    } catch (const std::exception& error) {
        AppMsgBox(Text("提示：锁定{}成交失败：\r\n{}", product.name, ErrorText(error)));
        return false;
    }
    if (statement.ParamByName("taken").AsInteger() == keys.size()) {
        QStringList dealNos;
        for (const Record& deal : lastState)
            dealNos << deal.String("vc_deal_no");
        // The statement that frees the rows is prepared now, from the same keys that were locked.
        held = std::make_unique<HeldFlag>(Text("{}成交[{}]", product.name, dealNos.join(",")),
                                          SqlBlock({FlagUpdate(keys, LockFlag::Taken, LockFlag::Free)}));
    } else
        AppMsgBox(Text("提示：锁定{}成交失败：其他人正在进行操作这些指令！", product.name));
    return Held();
}

// Needs a held lock: both callers make sure of that. Once the flag is moved out, Held() is false,
// even when the statement fails.
void DealLock::UnlockRealDeals()
{
    // Let go of whatever happens. A flag that its statement fails to give back stays listed, for the dealer's next
    // operation or the end of the process to give it back.
    const std::unique_ptr<HeldFlag> flag = std::move(held);
    try {
        // No count is taken as success; a count of zero means that the flags were no longer set.
        if (flag->GiveBack().value_or(1) < 1)
            AppMsgBox(Text("提示：解锁{}成交失败：本条成交已经被解锁！", product.name));
    } catch (const std::exception& error) {
        AppMsgBox(Text("提示：解锁{}成交失败：\r\n{}", product.name, ErrorText(error)));
    }
}

DealLock::Key DealLock::KeyOf(const Record& deal) const
{
    return {deal.Integer(product.dateField), deal.Integer(product.serialField)};
}

// Date and serial number are compared as a pair, because the key is both together: serial number 7
// of one day does not stand for 7 of another.
QString DealLock::AmongKeys(const QList<Key>& keys) const
{
    QList<RawSql> pairs;
    for (const auto& [date, serialNo] : keys)
        pairs << RawSql{Sql("({},{})", date, serialNo)};
    return Sql("({},{}) in ({})", RawSql{product.dateField}, RawSql{product.serialField}, pairs);
}

// The old flag is part of the condition, so a row that someone else has changed is not updated and
// is missing from the row count. Locking and giving back both rely on that.
QString DealLock::FlagUpdate(const QList<Key>& keys, const QString& from, const QString& to) const
{
    return Sql("update {} set c_lock_flag = {} where c_lock_flag = {} and {}", RawSql{product.table}, to, from,
               RawSql{AmongKeys(keys)});
}

} // namespace realdeal
