#include "module/swaps/lock_column.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/data_rights.h"
#include "module/swaps/instruction_list.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/database.h"
#include "platform/host/held_flags.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"

#include <QMap>

namespace swaps {
namespace {

/// A block is sent as soon as its statements have more characters than this.
constexpr int blockLength = 4000;

/// The longest `in` list that the server takes.
constexpr int listLength = 1000;

RawSql InstructionTable(bool history)
{
    return {history ? "thisinstruction" : "tinstruction"};
}

/// The versions of the instruction that a lock is set on: the operator's own pending one, and anybody's refused ones.
RawSql Lockable(int date, int number)
{
    return {
        Sql("l_date = {} and nvl((select count(*) from tinstruction where l_date = {} and l_daily_instruction_no = {}"
            " and c_instruction_status = '7'), 0) = 0"
            " and (((l_operator_no = {}) and (c_instruction_status = '1')) or (c_instruction_status in ('5', '6')))"
            " and l_daily_instruction_no = {}",
            date, date, number, vxGetOperatorNo(), number)};
}

/// The statement for each part of the numbers, which ends it as a list.
QStringList ForNumbers(const QString& statement, const QList<int>& numbers)
{
    QStringList statements;
    for (qsizetype first = 0; first < numbers.size(); first += listLength)
        statements << statement + Sql(" in ({})", numbers.mid(first, listLength));
    return statements;
}

/// False, after showing `failure`, when the database fails.
bool Attempt(const std::function<bool()>& work, const QString& failure)
{
    try {
        return work();
    } catch (const DatabaseError& error) {
        LogError(error);
        return Refuse(failure);
    }
}

bool RunBlock(const QStringList& statements, const QString& failure)
{
    return Attempt([&] { return ExecuteSQL(SqlBlock(statements)), true; }, failure);
}

/// Whether the lock is the dealer's own now.
bool ReadsBackAsTaken(int date, int number)
{
    const Value flag = FetchSQL(Sql(R"(select c_lock_flag from tinstruction
                                        where l_date = {} and l_operator_no = {} and c_instruction_status in ('1')
                                          and l_daily_instruction_no = {})",
                                    date, vxGetOperatorNo(), number));
    return flag.AsString() == LockFlag::Taken;
}

bool LockAndReadBack(int date, int number)
{
    // An earlier attempt may have failed to take back what it set, which this one would count as taken.
    GiveBackLeftFlags();
    const RawSql lockable = Lockable(date, number);
    QList<int> freeVersions;
    for (const Record& version : SelectAll(
             Sql("select l_index_daily_modify from tinstruction where {} and nvl(c_lock_flag, '0') <> '1'", lockable)))
        freeVersions << version.Integer("l_index_daily_modify");
    ExecuteSQL(SqlBlock({Sql("update tinstruction set c_lock_flag = '1' where {}", lockable)}));
    if (freeVersions.isEmpty())
        return ReadsBackAsTaken(date, number);

    // Only what this attempt set is taken back: any other lock may be another dealer's.
    HeldFlag held(Text("指令[{}]", number), SqlBlock({Sql(R"(update tinstruction set c_lock_flag = '0'
                                                               where l_date = {} and l_daily_instruction_no = {}
                                                                 and l_index_daily_modify in ({}))",
                                                          date, number, freeVersions)}));
    auto undo = qScopeGuard([&] { Guarded([&] { held.GiveBack(); }); });
    if (!ReadsBackAsTaken(date, number))
        return false;
    undo.dismiss();
    held.Keep();
    return true;
}

} // namespace

LockColumn::LockColumn(const Product& product, TDBGridEh* grid, std::function<void()> refresh)
    : InstructionLockColumn(grid, std::move(refresh)), word(product.word), businClass(product.businClass)
{
}

bool LockColumn::Take(const Record& instruction)
{
    if (ListsHistory())
        return RefuseWithWarning("警告：当前是历史指令查询，不允许做锁定指令的操作！");
    if (!IsCombiInRightList(instruction.Integer("l_basecombi_id"), false))
        return Refuse(Text("提示：锁定{}指令失败，没有组合的操作权限。", word));
    const auto key = InstructionKey::Of(instruction);
    // Worded first: the host may delete the screen, and this column with it, under the box of a failed lock.
    const QString refusal = Text("提示：锁定{}指令失败，指令可能已被修改、转发或撤销。", word);
    return LockInstr(key.date, key.number) || Refuse(refusal);
}

bool LockColumn::Release(const Record& instruction)
{
    const auto key = InstructionKey::Of(instruction);
    return UnlockInstr(key.date, key.number);
}

void LockColumn::TakeAll(const QList<Record>& listed)
{
    // A flag that an earlier tick failed to take back would become the dealer's here, and still be taken back later.
    GiveBackLeftFlags();
    const RawSql rights{OperableCombis("a.l_basecombi_id")};
    QStringList statements;
    qsizetype length = 0;
    for (const Record& instruction : listed) {
        const auto key = InstructionKey::Of(instruction);
        statements << Sql("update tinstruction a set c_lock_flag = '1' where {}{}", Lockable(key.date, key.number),
                          rights);
        length += statements.last().size();
        if (length <= blockLength && instruction != listed.last())
            continue;
        if (!RunBlock(std::exchange(statements, {}), "提示：全部锁定指令失败。"))
            return;
        length = 0;
    }
}

void LockColumn::ReleaseAll(const QList<Record>& listed)
{
    QList<int> numbers;
    for (const Record& instruction : listed)
        numbers << InstructionKey::Of(instruction).number;
    const QString statement = Sql(R"(update {} a set a.c_lock_flag = '0'
                                      where a.l_operator_no = {} and a.c_busin_class = {} and a.l_daily_instruction_no)",
                                  InstructionTable(ListsHistory()), vxGetOperatorNo(), businClass);
    RunBlock(ForNumbers(statement, numbers), "提示：全部解除锁定指令失败。");
}

void LockColumn::ReleaseLeftovers(const QList<Record>& locked)
{
    // Instruction numbers begin again each day.
    QMap<int, QList<int>> numbersByDate;
    for (const Record& instruction : locked) {
        const auto key = InstructionKey::Of(instruction);
        numbersByDate[key.date] << key.number;
    }
    for (const auto& [date, numbers] : numbersByDate.asKeyValueRange())
        if (!UnlockInstrList(date, numbers))
            return;
}

bool LockColumn::LockInstr(int date, int number) const
{
    return Attempt([=] { return LockAndReadBack(date, number); }, Text("提示：锁定{}指令失败。", word));
}

bool LockColumn::UnlockInstr(int date, int number) const
{
    return RunBlock({Sql(R"(update {} set c_lock_flag = '0'
                             where l_date = {} and l_daily_instruction_no = {} and c_busin_class in ({}))",
                         InstructionTable(ListsHistory()), date, number, businClass)},
                    Text("提示：解除锁定锁定{}指令失败。", word));
}

bool LockColumn::UnlockInstrList(int date, const QList<int>& numbers) const
{
    const QString statement =
        Sql("update tinstruction set c_lock_flag = '0' where l_date = {} and l_daily_instruction_no", date);
    return RunBlock(ForNumbers(statement, numbers), Text("提示：批量解除锁定{}指令失败。", word));
}

} // namespace swaps
