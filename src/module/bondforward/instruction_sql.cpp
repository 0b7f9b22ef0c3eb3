/*
 * Holds the SQL text that the instruction lists of both pages are put together from. A page starts
 * with the common fields, adds its own and a "from" with the aliases a, b and c, then the common
 * "where", and appends the clauses for the operator's rights.
 */
#include "module/bondforward/instruction_sql.h"

#include "module/bondforward/rights.h"
#include "platform/base/sql.h"
#include "platform/host/session.h"

namespace bondforward {

// The lock flag is never null in the result. A missing settle date becomes 0, which the column
// shows as N/A.
const char* const selectInstructionFields = R"(select nvl(a.c_lock_flag, '0') c_lock_flag,
       a.l_date, a.l_daily_instruction_no, a.l_index_daily_modify, b.l_fund_id, b.l_basecombi_id, b.l_stock_serial_no,
       nvl(b.l_settle_speed, 0) l_settle_speed, a.c_instruction_level, a.l_trade_rival_no,
       nvl(b.l_first_settle_date, 0) l_first_settle_date, c.vc_report_code, c.vc_stock_name, b.c_first_settle_type,
       b.c_invest_type, b.vc_inter_code, b.c_entrust_direction, b.en_price1, b.en_balance, b.l_amount, a.vc_summary,
       a.c_instruction_status, a.c_entrust_execute_status, a.c_deal_execute_status, a.l_begin_date, a.l_end_date,
       a.l_direct_operator, a.l_direct_instead_operator, a.l_direct_date, a.l_direct_time,
       nvl(a.c_owner_bailtype, 0) c_owner_bailtype, nvl(a.c_rival_bailtype, 0) c_rival_bailtype)";

// The modification number is part of the join, so a version meets its own security row and not
// that of another version.
const char* const whereDispensedBondForward = R"(
 where a.c_busin_class = '26' and a.c_dispense_status = '2' and a.c_branch_deal_status = '0'
   and a.l_date = b.l_date and a.l_daily_instruction_no = b.l_daily_instruction_no
   and a.l_index_daily_modify = b.l_index_daily_modify
   and a.l_date = c.l_date and b.vc_inter_code = c.vc_inter_code
   and b.l_date >= b.l_begin_date and b.l_date <= b.l_end_date)";

QString OwnInstructionsClause()
{
    return MayWorkOnAllInstructions() ? QString() : Sql("\n   and a.l_operator_no = {}", vxGetOperatorNo());
}

QString PortfolioRightsClause(const QString& rightKinds)
{
    // The parentheses keep an "or" inside the limit from weakening the conditions before it. A
    // limit of mere blanks counts as none, as "and ()" would break the statement.
    const QString limit = vxCombiRightLimitSQL("b.l_basecombi_id", rightKinds).trimmed();
    return limit.isEmpty() ? QString() : "\n   and (" + limit + ")";
}

} // namespace bondforward
