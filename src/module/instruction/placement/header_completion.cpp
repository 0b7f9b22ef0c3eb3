/*
 * Fills in header fields step by step through separate functions, and works out the day on which a
 * deposit ends. CompleteForSending takes a const instruction but writes through its header pointer
 * and its deposit list, so the instruction's own data change. It hands DepositEndDate one deposit
 * at a time, because that function looks at the first of its span alone. The overload that takes
 * an instruction picks the start date and the internal code, then leaves the choice of rule to the
 * other one.
 */
#include "module/instruction/placement/header_completion.h"

#include "module/instruction/placement/params.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/lookups.h"
#include "module/instruction/trading/organisation.h"
#include "platform/base/dates.h"
#include "platform/host/settings.h"

namespace placement {
namespace {

constexpr const char* callDeposit = "4";

// Unit "4" counts as 3 months and "5" as 12, so a length of 2 in unit "4" adds 6 months. A unit
// not named here counts as single months. QDate::addMonths falls back to the last day of a shorter
// month: 31 January plus one month is the last day of February.
QDate AddTerm(QDate start, int length, const QString& unit)
{
    if (unit == "1")
        return start.addDays(length);
    if (unit == "2")
        return start.addDays(7 * qint64(length));
    const int monthsPerUnit = unit == "4" ? 3 : unit == "5" ? 12 : 1;
    return start.addMonths(length * monthsPerUnit);
}

} // namespace

void ApplyDefaults(IN_DIRECT& header)
{
    header.l_instruction_no = std::max(header.l_instruction_no, 0);
    if (header.c_source.isEmpty())
        header.c_source = "1";
}

void RelaxForLaterBegin(IN_DIRECT& header)
{
    header.c_judge_availablebalance = header.c_judge_availableamount = "0";
    // The header keeps its own risk switch unless the parameter is "0"; an unset parameter reads
    // as "1".
    if (GetSysParameter(param::JudgeFutureInstructions, "1") == "0")
        header.c_judge_risk = "0";
}

void ApplyPresetRiskRule(IN_DIRECT& header)
{
    header.c_judge_risk = BoolToFlag(GetSysParameter(param::JudgePresets, "1") != "0");
}

void CompleteForSending(const TInstrDirect& instruction, bool isModification)
{
    IN_DIRECT& header = *instruction.header;
    (isModification ? header.l_modify_operator : header.l_direct_instead_operator) = vxGetOperatorNo();
    // Just an explicit "0" counts as off and an empty field as on, so the zeros of
    // RelaxForLaterBegin stay off.
    for (QString* judge : {&header.c_judge_availablebalance, &header.c_judge_availableamount})
        *judge = BoolToFlag(*judge != "0");
    if (header.c_etf_auto.isEmpty())
        header.c_etf_auto = "0";

    // The counts are taken from the lists as they stand now, so rows added later would not be
    // counted.
    header.l_stock_count = int(instruction.stocks.size());
    header.l_bond_count = int(instruction.bonds.size());
    header.l_deposit_count = int(instruction.deposits.size());
    if (header.c_busin_class != BusinClass::Deposit)
        return;
    for (IN_DAILYDEPOSIT& deposit : instruction.deposits)
        deposit.l_expire_date = DepositEndDate(instruction, {&deposit, 1}, instruction.FirstRow().c_entrust_direction);
}

void StampComputer(IN_DIRECT& header, const ComputerInfo& computer)
{
    header.vc_ip_address = computer.ipAddress;
    header.vc_mac = computer.macAddress;
    header.vc_volserial_no = computer.volumeSerialNo;
}

void MarkForEnabling(IN_DIRECT& header, const IN_RISK& stored, bool isModification)
{
    header.l_daily_instruction_no = stored.l_daily_instruction_no;
    header.l_index_daily_modify = stored.l_index_daily_modify;
    header.l_instruction_no = stored.l_instruction_no;
    header.l_index_modify_instruction = stored.l_index_modify_instruction;
    header.l_org_id = GetOrgId();
    header.l_dept_id = GetDeptId();
    header.c_draft_flag = isModification ? DraftFlag::EnableModified : DraftFlag::EnableNew;
}

// The order of the cases matters: a drawn deposit keeps its stored expiry date, then a draw date
// other than 0 wins, then a call deposit ends its notice days after the start, and what is left
// runs for its term.
int DepositEndDate(int startDate, std::span<const IN_DAILYDEPOSIT> deposits, const QString& interCode,
                   const QString& direction)
{
    if (deposits.empty())
        return startDate;
    const IN_DAILYDEPOSIT& deposit = deposits.front();
    if (direction == drawDeposit)
        return deposit.l_expire_date;
    if (deposit.l_draw_date != 0)
        return deposit.l_draw_date;
    if (GetBondTypeCode(interCode) == callDeposit)
        return IncIntDate(startDate, deposit.l_notify_days);
    return DateTimeToInt(AddTerm(IntToDateTime(startDate), deposit.l_limit_time, deposit.c_limit_unit));
}

int DepositEndDate(const TInstrDirect& instruction, std::span<const IN_DAILYDEPOSIT> deposits, const QString& direction)
{
    // An interest start date of 0, or an empty span, leads to the business date; for an empty span
    // that date is also the result.
    const int start = deposits.empty() ? 0 : deposits.front().l_interest_start_date;
    return DepositEndDate(start > 0 ? start : instruction.BusinessDate(), deposits,
                          instruction.FirstRow().vc_inter_code, direction);
}

} // namespace placement
