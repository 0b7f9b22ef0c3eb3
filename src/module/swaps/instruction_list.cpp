#include "module/swaps/instruction_list.h"

#include "module/frame/conditions/condition_string.h"
#include "module/instruction/trading/codes.h"
#include "platform/base/sql.h"
#include "platform/host/rights.h"

namespace swaps {
namespace {

QString Tables(const InstructionSource& source, bool history)
{
    QStringList tables = QStringList{"instruction a", "instructionstock b"} + source.tables;
    for (QString& table : tables)
        table.prepend(history ? "this" : "t");
    return tables.join(", ");
}

QString StatusFilter(bool withDealt)
{
    QString filter = "( a.c_deal_execute_status in ('1','2') and a.c_instruction_status in ('1','4'))";
    if (withDealt)
        filter += " or ( a.c_deal_execute_status in ('3') and a.c_instruction_status in ('1','4'))";
    return filter;
}

} // namespace

QString InstructionListSql(const Product& product, const QueryDialogResult& query, bool withDealt)
{
    const InstructionSource& source = product.instructions;
    return Sql(R"(select nvl(a.c_lock_flag, '0') c_lock_flag, a.l_date, a.l_daily_instruction_no,
                         a.l_index_daily_modify, a.l_fund_id, a.l_basecombi_id, a.vc_summary, a.c_deal_execute_status,
                         a.l_direct_operator, a.l_direct_date, a.l_begin_date, a.l_end_date, a.l_trade_rival_no,
                         {}
                    from {}
                   where a.c_busin_class = {} and a.c_dispense_status = '2'
                     and a.c_branch_deal_status = '0' and a.c_instruction_status = '1'
                     and {}
                     and {}{}
                     and ( {} ){}
                   order by a.l_date, a.l_daily_instruction_no desc,a.l_index_daily_modify desc )",
               RawSql{source.fields}, RawSql{Tables(source, query.history)}, product.businClass,
               RawSql{JoinedToInstruction("b")}, RawSql{source.conditions}, RawSql{OperableCombis("b.l_basecombi_id")},
               RawSql{StatusFilter(withDealt)}, RawSql{GetConditionSQL(query.conditions)});
}

QString JoinedToInstruction(const QString& alias, bool outer)
{
    QStringList keys;
    for (const char* key : {"l_date", "l_daily_instruction_no", "l_index_daily_modify"})
        keys << Text("a.{} = {}.{}{}", key, alias, key, outer ? "(+)" : "");
    return keys.join(" and ");
}

QString OperableCombis(const QString& column)
{
    const QString limit = vxCombiRightLimitSQL(column, right::QueryAndOperate).trimmed();
    return limit.isEmpty() ? QString() : " and " + limit;
}

bool IsDealt(const Record& instruction)
{
    return instruction.String("c_deal_execute_status") == ExecuteStatus::Complete;
}

} // namespace swaps
