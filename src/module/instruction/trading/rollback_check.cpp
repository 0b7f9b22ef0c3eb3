/*
 * Decides from the settlement and trade instructions generated for a deal whether it may be rolled
 * back, must not be, or needs the dealer's answer first. Both public functions end in Judge, which
 * reads the system parameters and runs the checks that are switched on, settlement before trade.
 * No matching instruction means the deal is allowed, while an exception becomes a refusal.
 */
#include "module/instruction/trading/rollback_check.h"

#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/organisation.h"
#include "module/instruction/trading/params.h"
#include "platform/data/query.h"
#include "platform/host/calendar.h"
#include "platform/host/log.h"

namespace {

RollbackVerdict Refusal(const QString& reason)
{
    return {RollbackVerdict::Refused, reason};
}

// Logs the error and turns it into a refusal, so that a failed query cannot be taken for the
// Allowed that a default verdict means.
RollbackVerdict RefusalFor(const std::exception& error)
{
    const QString reason = "根据结算指令判断是否允许回滚成交出现异常" + ErrorText(error);
    vxWriteLog(0, reason);
    return Refusal(reason);
}

// A flag outside confirmedFlags leads to the question for a matched deal. A confirmed one is
// refused unless the system parameter permits rollback after confirmation, and then the dealer is
// still asked. The callers pass different sets: "a" counts as confirmed for a settlement
// instruction but not for a trade instruction.
RollbackVerdict ByMatchFlag(const Record& instruction, const QString& confirmedFlags)
{
    if (!OccursIn(instruction.String("c_match_flag"), confirmedFlags))
        return {RollbackVerdict::AskMatched, "该成交已经匹配上结算指令，是否撤销成交记录?"};
    if (!FlagToBool(GetSysParameter(tradingparam::RollbackAfterConfirmation)))
        return Refusal("结算人员已经做了指令确认，不允许回滚成交!");
    return {RollbackVerdict::AskConfirmed, "结算人员已经做了指令确认，是否撤销成交记录?"};
}

RollbackVerdict BySettlementInstruction(const QString& id, const RawSql& date)
{
    // The inner select works out which side the fund's account is on: '1' giver, '2' taker, '0'
    // when it is both or no fund matches. The outer one uses that to pick the own and the opposite
    // confirmation. The commas around vc_InstrSts make instr compare whole codes, and rows in one
    // of the three listed states are left out, so they do not block a rollback.
    const QString sql = Sql(R"(
        select a.*,
               case when a.c_paystock_dir='1' then vc_OrgtrCnfrmInd else vc_CtrCnfrmInd end vc_selfconf_status,
               case when a.c_paystock_dir='2' then vc_OrgtrCnfrmInd else vc_CtrCnfrmInd end vc_ravilconf_status
          from (select a.*,
                       nvl((select case when f.vc_bank_account = a.vc_givacct_id
                                         and f.vc_bank_account = a.vc_takacct_id then '0'
                                        when f.vc_bank_account = a.vc_givacct_id then '1'
                                        else '2' end
                              from tfundinfo f
                             where (f.vc_bank_account = a.vc_givacct_id or f.vc_bank_account = a.vc_takacct_id) {}
                               and rownum=1
                             group by f.vc_bank_account), '0') c_paystock_dir
                  from tsettleinstruction a) a
         where a.l_date = {} and a.l_confirm_no = {} and instr(',IS06,IS07,IS08,',','||a.vc_InstrSts||',')<=0)",
                            GetOrgDeptFilter(true, "f"), date, SqlNumber(id));
    vxWriteLog(5, "查询结算指令sql为 " + sql);
    const Record instruction = SelectFirst(sql);
    if (!instruction)
        return {};
    // Source "1" is judged by its review and send states below; any other source is judged by its
    // match flag alone.
    if (instruction.String("c_source") != "1")
        return ByMatchFlag(instruction, "345a");
    if (instruction.String("c_status") == "2")
        return Refusal("该成交生成的结算指令状态为待复核，需要先删除或者拒绝复核记录才能撤销！");
    // In these send states the settlement instruction has to be withdrawn before the deal can be.
    if (IsOneOf(instruction.String("c_send_status"), {"3", "4", "5"}))
        return Refusal("成交生成的结算指令发送状态为待报，正报和已报时，必须先撤销结算指令！");
    return {};
}

RollbackVerdict ByTradeInstruction(const QString& id, const RawSql& date)
{
    const QString sql = Sql(R"(
        select t.c_sourcefrom, t.c_auditstatus, t.c_send_status, t.c_match_flag, t.c_buyerstatus, t.c_sellerstatus
          from tsqsjyinst t
         where t.c_Distributionflag = '1' and t.l_date = {} and t.C_SOURCEFROM = '0' and t.VC_TRADEID = {})",
                            date, id);
    vxWriteLog(5, "查询交易指令sql为 " + sql);
    const Record instruction = SelectFirst(sql);
    if (!instruction)
        return {};
    // OccursIn takes its second text as a set of one-character flags, so "23" means 2 or 3, not
    // twenty-three.
    if (OccursIn(instruction.String("c_auditstatus"), "23"))
        return Refusal("该成交生成的交易指令状态为待复核或复核中，需要先删除或者拒绝复核记录才能撤销！");
    if (IsOneOf(instruction.String("c_send_status"), {"1", "2", "3", "4"}))
        return Refusal("该成交生成的交易指令发送状态为未报，待报，已报和待确认时，必须先撤销交易指令！");
    // One side's confirmation is enough to refuse. These refusals come before the match flag,
    // which could otherwise turn them into a mere question.
    if (OccursIn(instruction.String("c_buyerstatus"), "48") || OccursIn(instruction.String("c_sellerstatus"), "48"))
        return Refusal("买方或卖方状态为已确认或代理已确认时不允许回滚成交！");
    return ByMatchFlag(instruction, "345");
}

RollbackVerdict Judge(const TvxPackage& deal)
{
    // Read here for the log line; ByMatchFlag reads the parameter again when it needs it.
    const QString afterConfirmation = GetSysParameter(tradingparam::RollbackAfterConfirmation, "0");
    const QString checkTrade = GetSysParameter(tradingparam::RollbackChecksTradeInstruction, "0");
    const QString checkSettlement = GetSysParameter(tradingparam::RollbackChecksSettlement, "0");
    vxWriteLog(5, Text("isAllowRBDeal 传入参数 {}，已确认指令对应的成交能否回溯：60910|61104|60679{}", deal.GetText(),
                       Join("|", afterConfirmation, checkTrade, checkSettlement)));

    const QString id = deal.String("vc_instr_id").trimmed();
    // An id of "0" means no instruction, just like an empty one, and skips both queries.
    if (id.isEmpty() || id == "0")
        return {};
    const QString dateText = deal.String("l_date");
    const RawSql date = SqlNumber(dateText.isEmpty() ? ToText(vxGetInitDate()) : dateText);

    const RollbackVerdict verdict = FlagToBool(checkSettlement) ? BySettlementInstruction(id, date) : RollbackVerdict();
    // The trade instruction is looked at only when the settlement check allowed the deal or was
    // switched off. With both on, an AskMatched from settlement is returned at once, so a trade
    // instruction that would refuse is not consulted.
    return verdict.kind == RollbackVerdict::Allowed && FlagToBool(checkTrade) ? ByTradeInstruction(id, date) : verdict;
}

} // namespace

RollbackVerdict DoRollBackInstrId(const QString& instrId, int date)
{
    if (instrId.isEmpty())
        return {};
    TvxPackage deal;
    try {
        // Filling the packet may raise before isAllowRBDeal and its own handler are reached, so it
        // is caught here and also ends as a refusal.
        deal.Add("vc_instr_id", instrId).Add("l_date", date);
    } catch (const PackageError& error) {
        return RefusalFor(error);
    }
    const QString logPrefix = "DoRollBackInstrId传出数据包：";
    vxWriteLog(5, logPrefix + deal.GetText());
    const RollbackVerdict verdict = isAllowRBDeal(deal);
    vxWriteLog(5, logPrefix + verdict.message);
    return verdict;
}

RollbackVerdict isAllowRBDeal(const TvxPackage& deal)
{
    // Callers get a verdict even when a query or a number conversion throws a standard exception,
    // and need no handler for those.
    try {
        return Judge(deal);
    } catch (const std::exception& error) {
        return RefusalFor(error);
    }
}
