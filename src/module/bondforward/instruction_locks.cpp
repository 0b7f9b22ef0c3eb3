/*
 * Sets and clears the lock flag of bond forward instructions and tells the dealer what went wrong.
 * Every change goes through SetFlag, whose result has three cases: empty when the database failed,
 * 0 when no row met the condition, otherwise the number of rows changed. TakeInstruction and
 * ReleaseInstruction look up the current flag before they update; the functions for whole lists go
 * straight to the update. Locking writes to the current table alone, while unlocking can also
 * write to the history table.
 */
#include "module/bondforward/instruction_locks.h"

#include "module/bondforward/rights.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/data_rights.h"
#include "module/instruction/trading/error_dialog.h"
#include "module/instruction/trading/instruction_lock_column.h"
#include "module/instruction/trading/instruction_status.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/guard.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"

namespace bondforward {
namespace {

const char* const lockedMeanwhile = "数据已被更新，该指令已被锁定，请刷新";

bool IsPending(const Record& instruction)
{
    return instruction.String("c_instruction_status") == InstrStatus::Pending;
}

bool MayOperate(const Record& instruction)
{
    return IsCombiInRightList(instruction.Integer("l_basecombi_id"), false);
}

// Leaves out the modification number on purpose, so that a lock covers the versions of an
// instruction together.
QString AllVersions(const InstructionKey& key)
{
    return Sql("l_date = {} and l_daily_instruction_no = {}", key.date, key.number);
}

/// The rows changed; nothing when the database failed.
std::optional<int> SetFlag(const char* table, const char* flag, const QString& condition, const QString& failure)
{
    // Appended with a leading "and", so the condition must not be empty. RawSql marks the table
    // and the condition as SQL text, so they must come from code or from Sql().
    const QString own = MayWorkOnAllInstructions() ? "" : Sql(" and l_operator_no = {}", vxGetOperatorNo());
    try {
        return ExecuteSQL(
            SqlBlock({Sql("update {} set c_lock_flag = {} where {}", RawSql{table}, flag, RawSql{condition + own})}));
    } catch (const DatabaseError& error) {
        // The failure is logged and shown here. Callers that get the empty result need not tell
        // the dealer again.
        LogError(error);
        AppMsgBox(failure);
        return std::nullopt;
    }
}

// `onlyIf` follows the key condition directly and so has to begin with " and".
std::optional<int> LockInstruction(const InstructionKey& key, const QString& onlyIf = {})
{
    return SetFlag("tinstruction", LockFlag::Taken, AllVersions(key) + onlyIf, "提示：锁定标准债券远期指令失败。");
}

bool UnlockInstruction(const InstructionKey& key, bool history)
{
    // Success means that the update ran; the number of rows is not looked at.
    return SetFlag(history ? "thisinstruction" : "tinstruction", LockFlag::Free, AllVersions(key),
                   "提示：解除锁定标准债券远期指令失败。")
        .has_value();
}

/// Tested by the update itself, so that of two dealers who both saw the instruction free only one gets it.
QString StillFree(const InstructionKey& key)
{
    // A null flag counts as free. The subquery looks at the other versions too: if one with status
    // '1' is locked, the update changes no row, even where a row's own flag is still '0'.
    return Sql(R"( and nvl(c_lock_flag, '0') = '0'
                   and not exists (select 1 from tinstruction
                                    where {} and c_instruction_status = '1' and c_lock_flag = '1'))",
               RawSql{AllVersions(key)});
}

} // namespace

bool TakeInstruction(const Record& instruction, bool history)
{
    const auto key = InstructionKey::Of(instruction);
    const auto flag = GetInstrLockFlag(key);
    if (!flag)
        return Refuse("数据已被更新，请刷新后再锁定");
    if (*flag == LockFlag::Taken)
        return Refuse(lockedMeanwhile);
    if (history) {
        AppMsgWarn("警告：当前是历史指令查询，不允许做锁定指令的操作！");
        return false;
    }
    // A row that is not pending is turned down without a message; the caller just puts the tick
    // back.
    if (!IsPending(instruction))
        return false;
    if (!MayOperate(instruction))
        return Refuse("提示：锁定指令失败，没有组合的操作权限。");

    const auto taken = LockInstruction(key, StillFree(key));
    // An empty optional does not equal 0, so a database failure gives false without a second
    // message. A count of 0 means that another dealer was faster since the flag was read, and 2
    // changed rows give true.
    return taken == 0 ? Refuse(lockedMeanwhile) : taken.has_value();
}

bool ReleaseInstruction(const Record& instruction, bool history)
{
    const auto key = InstructionKey::Of(instruction);
    const auto flag = GetInstrLockFlag(key);
    if (!flag)
        return Refuse("数据已被更新，请刷新后再解除锁定");
    if (*flag == LockFlag::Free)
        return Refuse("数据已被更新，该指令已解除锁定，请刷新");
    return UnlockInstruction(key, history);
}

void LockAll(const QList<Record>& instructions)
{
    QStringList failures;
    for (const Record& instruction : instructions) {
        if (!IsPending(instruction) || !MayOperate(instruction))
            continue;
        const auto key = InstructionKey::Of(instruction);
        const auto taken = LockInstruction(key, StillFree(key));
        // Finding a lock that the list already showed is no failure; finding one where it showed none is.
        if (!taken || (*taken == 0 && !instruction.Flag(InstructionLockColumn::field)))
            failures << Join("|", key.number, "");
    }
    // The dealer gets one list at the end instead of a message for each instruction that was
    // already taken. The headings set up two columns, number and error text, and the text stays
    // empty.
    if (!failures.isEmpty())
        ShowErrorDlg("以下指令锁定失败！", "指令|50^错误信息|500", failures,
                     {.minWidth = 570, .mode = ErrorDlgMode::OkWithDetails});
}

void UnlockAll(const QList<Record>& locked, bool history)
{
    QList<int> numbers;
    QString failures;
    for (const Record& instruction : locked) {
        if (!IsPending(instruction))
            continue;
        const auto key = InstructionKey::Of(instruction);
        numbers << key.number;
        if (!history && !UnlockInstruction(key, false))
            failures += Text(" {}", key.number);
    }

    if (!failures.isEmpty())
        AppMsgWarn(Text("提示：指令号为{}的指令解锁失败", failures));
    // History is unlocked by one update for the collected numbers, current instructions one by one
    // above. The test for an empty list is needed because "in ()" is not valid SQL.
    if (history && !numbers.isEmpty())
        SetFlag("thisinstruction", LockFlag::Free,
                Sql("c_busin_class = {} and l_daily_instruction_no in ({})", BusinClass::BondForward, numbers),
                "提示：全部解除锁定标准债券远期指令失败。");
}

bool UnlockInstructions(const QList<Record>& locked, bool history)
{
    bool all = true;
    // `&=` evaluates the call each time, so a failure does not keep the remaining instructions
    // from being unlocked. With `&&` the loop would skip them.
    for (const Record& instruction : locked)
        all &= UnlockInstruction(InstructionKey::Of(instruction), history);
    return all || Refuse("提示：批量解除锁定标准债券远期指令失败。");
}

} // namespace bondforward
