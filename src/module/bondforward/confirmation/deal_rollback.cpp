/*
 * Takes booked bond forward deals back, either all deals of an instruction in one server request
 * or a selection with one request per deal. Both ways first run a chain of checks that stops at
 * the first refusal, and the lock is read last, after the dealer's questions, so that its state is
 * as fresh as possible. The server call comes next, and only after it has succeeded are the review
 * records written, since they must never run ahead of the deals. Questions about settlement are
 * asked at most once per rollback, through an object that lives as long as that rollback. The
 * returned Reload tells the caller which lists are out of date.
 */
#include "module/bondforward/confirmation/deal_rollback.h"

#include "module/bondforward/confirmation/deal_checks.h"
#include "module/bondforward/confirmation/review_records.h"
#include "module/instruction/trading/data_rights.h"
#include "module/instruction/trading/instruction_status.h"
#include "module/instruction/trading/reported_call.h"
#include "module/instruction/trading/rollback_check.h"
#include "module/instruction/trading/stopwatch.h"
#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/rights.h"
#include "platform/host/services.h"
#include "platform/host/session.h"

namespace bondforward {
namespace {

const char* const settlementConfirmed = "结算人员已经做了指令确认，是否撤销成交记录？";

/// A question whose first answer holds for all the deals of one rollback.
class StandingQuestion
{
public:
    explicit StandingQuestion(QString text) : text(std::move(text)) {}

    // Asks on the first call only and then repeats the stored answer, so three deals in the same
    // settlement state cause one dialog. A rollback that never meets such a deal asks nothing.
    bool Agreed()
    {
        if (!answer)
            answer = AppMsgYesNo(1, text);
        return *answer;
    }

private:
    QString text;
    std::optional<bool> answer;
};

bool WasEnteredByHand(const Record& deal)
{
    // The deal list shows the same codes: "1" is imported through the interface, "2" is entered by
    // hand. Another or an empty source counts as not entered by hand, which blocks the rollback.
    return deal.String("c_source") == "2";
}

bool IsRolledBack(const Record& deal)
{
    return deal.String("c_cancel_flag") == "1";
}

// The verdict is looked up by the deal's settlement instruction, and the deal list's statement
// supplies a date of 0 where the deal has none. Callers treat Refused as final and the two Ask
// kinds as questions to the dealer; other kinds let the deal go.
RollbackVerdict::Kind SettlementState(const Record& deal)
{
    return DoRollBackInstrId(deal.String("vc_instrid"), deal.Integer("l_instr_date")).kind;
}

/// Another dealer may have locked it since it was listed.
bool CheckUnlocked(const InstructionKey& key)
{
    // The flag is read anew here instead of being taken from the listed row. No flag at all means
    // that the instruction was not found, and that refuses too.
    const auto flag = GetLatestInstrLockFlag(key.date, key.number);
    if (!flag)
        return Refuse("未找到指定的指令数据");
    return *flag != LockFlag::Taken || Refuse("指令被锁定无法回溯");
}

// Only a failed call is logged, together with its request. The reply goes back in either case,
// because the callers show its text to the dealer.
ServiceReply RequestRollback(const TvxPackage& request)
{
    const ServiceReply reply = CallService("svc_cdb_dealRB", request);
    if (reply.Failed())
        vxWriteLog(CallLogText("svc_cdb_dealRB", request, reply));
    return reply;
}

// Names the instruction by number and modify number and leaves the deal's serial number at 0.
// RollbackDeal does the reverse, so the two kinds of request differ in which of these fields are
// zero.
ServiceReply RollbackInstructionDeals(const InstructionKey& key)
{
    const ComputerInfo computer = vxGetComputerInfo();
    return RequestRollback(TvxPackage()
                               .Add("l_date", key.date)
                               .Add("l_daily_instruction_no", key.number)
                               .Add("l_index_daily_modify", key.modifyNumber)
                               .Add("l_realdeal_serial_no", 0)
                               .Add("l_operator_no", vxGetOperatorNo())
                               .Add("vc_computer_name", computer.computerName)
                               .Add("vc_mac", computer.macAddress)
                               .Add("vc_volserial_no", computer.volumeSerialNo));
}

// The date sent is the instruction's, not the deal's. It is therefore a precondition that
// Obstacles has compared the two.
ServiceReply RollbackDeal(int date, const Record& deal)
{
    return RequestRollback(TvxPackage()
                               .Add("l_date", date)
                               .Add("l_daily_instruction_no", 0)
                               .Add("l_index_daily_modify", 0)
                               .Add("l_realdeal_serial_no", deal.Number("l_serial_no"), 4)
                               .Add("l_operator_no", vxGetOperatorNo()));
}

/// Of an instruction without deals: a record that was passed since it was listed stays, since its deal is booked.
bool RollBackReviews(const InstructionKey& key)
{
    // Two outcomes are kept apart: when Guarded reports failure the && ends there, and the message
    // about passed records appears only when the write went through but left some of them.
    bool all = true;
    return Guarded([&] { all = RollBackUnpassedReviews(key); })
           && (all || Refuse("该指令有复核记录已经复核通过，请回溯相应的成交记录！"));
}

/// Once the server has rolled `deals` back, their review records follow them. That write cannot be part of the
/// server's own, so when it fails the deals stay rolled back: the failure is told beside them, and the records, still
/// passed, are set right by hand. A passed record is never passed again, so none of them can book a deal twice.
std::optional<QString> RollBackReviewsAfter(const QString& deals, const std::function<void()>& write)
{
    return TryAfterOutcome("复核记录回溯失败", "标准债券远期已回溯" + deals + "，其复核记录未回溯", write);
}

QString InstructionText(const InstructionKey& key)
{
    return Text("指令[日期{} 序号{} 修改序号{}]", key.date, key.number, key.modifyNumber);
}

/// Decides, deal by deal, which of a selection stay.
class Obstacles
{
public:
    // The date must be the one that is later sent with each request. With `several` set, a
    // declined question becomes a reason in the report instead of a silent stop.
    Obstacles(int date, bool several) : date(date), several(several) {}

    /// The reason why it stays, empty when that is only the dealer's own "no" to a single deal; nothing when it may go.
    std::optional<QString> Of(const Record& deal)
    {
        // Serial numbers start anew each day: under this date, an earlier deal's would name another deal.
        if (deal.Integer("l_date") != date)
            return "的成交记录不是当日成交，不允许回溯；";
        if (!WasEnteredByHand(deal))
            return "的成交记录的数据来源不是手工录入，不允许回溯；";
        if (IsRolledBack(deal))
            return "的成交记录已经回溯，不允许回溯；";

        const QString settling = "的成交记录结算指令已经生成不能回溯";
        const auto state = SettlementState(deal);
        if (state == RollbackVerdict::Refused)
            return settling;
        if (state == RollbackVerdict::AskMatched && !despiteSettlement.Agreed())
            return several ? settling : "";
        if (state == RollbackVerdict::AskConfirmed && !despiteConfirmation.Agreed())
            return several ? "的成交记录结算人员已经做了指令确认不能回溯" : "";
        return std::nullopt;
    }

private:
    int date;
    bool several;
    StandingQuestion despiteSettlement{"结算指令已经生成，是否继续回溯成交？"};
    StandingQuestion despiteConfirmation{settlementConfirmed};
};

} // namespace

// The checks run from left to right and end at the first that fails, so the questions in
// CheckDealsForInstrRollBack appear only once status, rights and portfolio have passed. Unlike
// ByDeal, this does not accept an instruction with status Modified.
Reload DealRollback::ByInstruction(const Record& instruction, const QList<Record>& deals, bool hasReviewRecords) const
{
    // Taken before the checks, so the logged time includes the time the dealer needs to answer
    // questions.
    const qint64 start = GetPerfCounter();
    const auto key = InstructionKey::Of(instruction);
    const int combiId = instruction.Integer("l_basecombi_id");
    const bool allowed =
        IsOneOf(instruction.String("c_instruction_status"), {InstrStatus::Pending, InstrStatus::Cancelled})
        && CheckHasDealt(instruction, hasReviewRecords) && CheckCombiRight(combiId, right::Operate)
        && CheckPortfolioMayTrade(combiId, instruction.String("vc_report_code"),
                                  instruction.String("c_entrust_direction"))
        && (!deals.isEmpty() || hasReviewRecords) && CheckDealsForInstrRollBack(deals, hasReviewRecords)
        && CheckUnlocked(key);
    if (!allowed)
        return Reload::Nothing;

    const char* const done = "标准债券远期回溯操作成功！";
    ServiceReply reply;
    // Without deals, the checks have let through only an instruction that has review records to roll back.
    if (deals.isEmpty()) {
        // No server call is made on this path, because there is no booked deal to take back; only
        // the review records change.
        if (!reviewed || RollBackReviews(key))
            AppMsgBox(done);
    } else if (reply = RollbackInstructionDeals(key); reply.Failed()) {
        AppMsgWarn("标准债券远期回溯操作失败:" + reply.text);
    } else {
        std::optional<QString> unreviewed;
        // Reached only after the server has succeeded. A failure here is kept as text and shown
        // after the success message, as the deals themselves are rolled back.
        if (reviewed)
            unreviewed = RollBackReviewsAfter(InstructionText(key) + "的成交", [&] { RollBackAllReviews(key); });
        AppMsgBox(done);
        if (unreviewed)
            AppMsgWarn(*unreviewed);
    }
    vxWriteLog(2, Text("标准远期交易确定前台回溯总耗时{}毫秒", GetElapsedMs(start)));
    // A failed request asks for the details only, while a rollback that went through also changes
    // the instruction's own row.
    return reply.Failed() ? Reload::Details : Reload::Instructions;
}

// A partial or complete execution status is enough. Without it, review records can still justify
// the rollback, but only where deals are reviewed.
bool DealRollback::CheckHasDealt(const Record& instruction, bool hasReviewRecords) const
{
    if (IsOneOf(instruction.String("c_deal_execute_status"), {ExecuteStatus::Partial, ExecuteStatus::Complete}))
        return true;
    if (!reviewed)
        return RefuseWithWarning("当前指令没有有效成交记录，不能做回溯确认操作！");
    return hasReviewRecords || RefuseWithWarning("当前指令没有有效成交记录和复核记录，不能做回溯确认操作！");
}

// One obstacle refuses the whole instruction, since the server request covers all its deals at
// once. Both questions live for this call, so one "no" ends the check and one "yes" holds for the
// remaining deals.
bool DealRollback::CheckDealsForInstrRollBack(const QList<Record>& deals, bool hasReviewRecords) const
{
    StandingQuestion despiteSettlement("该指令的成交信息中存在成交记录结算指令已经生成，是否继续回溯成交？");
    StandingQuestion despiteConfirmation(settlementConfirmed);
    for (const Record& deal : deals) {
        if (!WasEnteredByHand(deal))
            return Refuse("该指令的成交信息中存在数据来源为接口导入的成交记录，不允许按指令回溯！");
        const auto state = SettlementState(deal);
        if (state == RollbackVerdict::Refused)
            return Refuse("该指令的成交信息中存在成交记录结算指令已经生成不能回溯");
        if ((state == RollbackVerdict::AskMatched && !despiteSettlement.Agreed())
            || (state == RollbackVerdict::AskConfirmed && !despiteConfirmation.Agreed()))
            return false;
    }

    // One deal that is not yet rolled back is enough to go on. For an empty list all_of is true,
    // so an instruction without deals also falls through to the review record checks below.
    if (!std::ranges::all_of(deals, IsRolledBack))
        return true;
    if (!reviewed)
        return Refuse("当天没有有效的成交记录，不允许回溯！");
    return hasReviewRecords || Refuse("当天没有有效的成交记录和复核记录，不允许回溯！");
}

// Deals are handled independently: a refused or failed one does not stop the next. Of three deals
// with one imported, two are rolled back, the report names the third, and no success message
// appears.
Reload DealRollback::ByDeal(const Record& instruction, const QList<Record>& selected) const
{
    const auto key = InstructionKey::Of(instruction);
    const bool allowed = IsOneOf(instruction.String("c_instruction_status"),
                                 {InstrStatus::Pending, InstrStatus::Modified, InstrStatus::Cancelled})
                         && (!selected.isEmpty() || Refuse("请先选择要回溯的成交记录！"))
                         && AppMsgYesNo(1, "确定要回溯所选的成交记录吗?")
                         && CheckCombiRight(instruction.Integer("l_basecombi_id"), right::Operate)
                         && CheckUnlocked(key);
    if (!allowed)
        return Reload::Nothing;

    // Created once before the loop, so that its two questions keep their answers from deal to
    // deal.
    Obstacles obstacles(key.date, selected.size() > 1);
    QString report;
    QString unreviewed;
    bool all = true;
    for (const Record& deal : selected) {
        const QString named = "序号为：" + deal.String("vc_deal_no");
        std::optional<QString> reason = obstacles.Of(deal);
        if (!reason) {
            if (const ServiceReply reply = RollbackDeal(key.date, deal); reply.Failed()) {
                reason = "的成交记录回溯失败：" + reply.text;
            } else if (reviewed) {
                const auto failure = RollBackReviewsAfter(InstructionText(key) + "的成交" + deal.String("vc_deal_no"),
                                                          [&] { RollBackReviewOfDeal(key, deal); });
                if (failure)
                    unreviewed += named + "的成交记录已回溯，" + *failure + "\r";
            }
        }
        // An empty reason still counts against full success. A single deal that the dealer
        // declined therefore ends without any message: `all` is false and the report is empty.
        all &= !reason;
        if (reason && !reason->isEmpty())
            report += named + *reason + "\r";
    }

    if (all)
        AppMsgBox("按成交记录回溯成功！");
    else if (!report.isEmpty())
        AppMsgBox(report);
    // Kept apart from the report, because these deals were rolled back and only their review
    // records were not. It can follow the success message.
    if (!unreviewed.isEmpty())
        AppMsgWarn(unreviewed);
    // Reloads even if no deal went through, because the loop may have changed some before another
    // failed.
    return Reload::Instructions;
}

} // namespace bondforward
