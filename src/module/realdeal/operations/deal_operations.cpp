/*
 * Carries out what a dealer does with the picked deals: booking, rolling a booking back, undoing a
 * match, and matching automatically or by hand. The lock is taken on construction, and the
 * instruction, combination and direction used here come from the state it read, not from the
 * list's row. Booking and the two undo operations go through ForEachDeal, which pairs a refusal
 * check with a step. A step does its work, writes the operation log and reports through Tell, in a
 * box for a single deal or as a line for a batch. A log that could not be written is told beside
 * the outcome and does not change it.
 */
#include "module/realdeal/operations/deal_operations.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/reported_call.h"
#include "module/realdeal/operations/auto_match.h"
#include "module/realdeal/operations/over_instruction.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/database.h"
#include "platform/host/guard.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"

namespace realdeal {
namespace {

constexpr int dealLogKind = 6;
constexpr const char* notImported = "此成交回报为非接口导入。";

/// A deal with a value that the packet refuses is never sent, and fails like a call that the server refused, so that
/// the other deals of a batch go on.
ServiceReply CallLoggingFailure(const QString& service, const std::function<TvxPackage()>& buildRequest)
{
    // Declared outside the try block because the log line of a failed call needs it afterwards.
    // Only a PackageError is turned into a failed reply; another exception from the builder goes
    // on to the caller.
    TvxPackage request;
    try {
        request = buildRequest();
    } catch (const PackageError& error) {
        vxWriteLog(Text("CallService[{}]\r\n{}", service, ErrorText(error)));
        return ServiceReply::Failure(-1, ErrorText(error));
    }
    const ServiceReply reply = CallService(service, request);
    if (reply.Failed())
        vxWriteLog(CallLogText(service, request, reply));
    return reply;
}

// Asks for the exact modification that the deal was matched to, not for the instruction's newest
// one.
bool IsInstructionLive(int number, int modifyNumber)
{
    return FetchSQL(Sql(R"(SELECT c_instruction_status FROM TInstruction t
                            WHERE t.l_daily_instruction_no = {} AND T.L_INDEX_DAILY_MODIFY = {})",
                        number, modifyNumber))
               .AsString()
           == InstrStatus::Pending;
}

} // namespace

// Building the operation already reads the deals' state and tries to lock them, and the flags are
// given back when the lock member is destroyed.
DealOperation::DealOperation(const Product& product, const QList<Record>& deals)
    : product(product), deals(deals), lock(product, deals)
{
}

// Runs a check and a step over the deals and returns how many steps succeeded. A refused or failed
// deal does not stop the others. ForEachDeal reports the refusals itself, while a step has to
// report its own outcome, since a false result is only left out of the count here.
int DealOperation::ForEachDeal(Refusal (DealOperation::*refusalOf)(const Record&) const,
                               bool (DealOperation::*step)(const Record&))
{
    int succeeded = 0;
    for (const Record& deal : deals) {
        if (!IsOperable(deal))
            Tell(deal, {"该成交记录没有操作权限！", "失败：该成交记录没有操作权限！"});
        else if (const Refusal refusal = std::invoke(refusalOf, this, deal))
            Tell(deal, *refusal);
        else if (std::invoke(step, this, deal))
            ++succeeded;
    }
    return succeeded;
}

int DealOperation::DoDealProcess()
{
    // Only a single deal is confirmed here; a batch starts without a question. A "no" returns 0,
    // like a run in which nothing was booked.
    if (!IsBatch() && !AppMsgYesNo(1, Text("对编号为[{}]的成交记录进行成交处理吗？", deals[0].String("vc_deal_no"))))
        return 0;
    return ForEachDeal(&DealOperation::BookingRefusal, &DealOperation::Book);
}

int DealOperation::DealBack()
{
    return ForEachDeal(&DealOperation::RollBackRefusal, &DealOperation::RollBack);
}

int DealOperation::DoMatchBack()
{
    return ForEachDeal(&DealOperation::MatchBackRefusal, &DealOperation::Unmatch);
}

int DealOperation::AutoMatch()
{
    TAutoMatch run;
    run.deals = deals;
    // The callbacks hold the address of this operation's lock, which is fine because `run` is
    // local and ends first. The getters answer from the state that lock.Reread replaces, so after
    // a match the filter sees the new status.
    run.OnGetStatus = std::bind_front(&DealLock::GetLastStatus, &lock);
    run.OnGetCancelFlag = std::bind_front(&DealLock::GetLastCancelFlag, &lock);
    run.RereadLastState = [this] { lock.Reread(); };

    const qint64 start = GetTickCount();
    // The product names the member function to run, which is how a bond forward and a rate option
    // reach their own rules.
    const int matched = (run.*product.runAutoMatch)(lines);
    // The ticks are milliseconds: 1500 is logged as 1.500. The cast to double keeps the division
    // from dropping the fraction.
    vxWriteLog(5, Text("自动匹配耗时：{}s", FormatFloatEx("#,0.000", double(GetTickCount() - start) / 1000)));
    return matched;
}

// Handles the first deal only and returns 1 once the match is written, whatever becomes of a
// booking that follows. A refusal, a declined question, no choice or a failed update returns 0.
int DealOperation::DoManualMatch(const ChooseInstruction& choose, bool bookAtOnce)
{
    const Record& deal = deals[0];
    if (const auto refusal = MatchRefusal(deal)) {
        AppMsgBox(*refusal);
        return 0;
    }
    // The match as the database has it now, which the chooser receives along with the deal; the
    // list's row may be older.
    const MatchTarget present{lock.GetLastInstructionNo(deal), lock.GetLastModifyNo(deal), lock.GetLastFundId(deal),
                              lock.GetLastCombiId(deal)};
    // A deal that is already matched may be matched again, but only after the dealer agrees.
    if (present.instructionNo > 0 && !AppMsgYesNo(1, "当前成交记录已匹配到指令，重新进行匹配吗？"))
        return 0;

    const std::optional<MatchChoice> choice = choose(deal, present);
    if (!choice || !AcceptsChoice(deal, *choice, bookAtOnce))
        return 0;
    const Logged match = WriteMatch(deal, *choice);
    if (!match.done)
        return 0;
    // The booking goes by the instruction that the deal's state names now: where that cannot be read, it waits.
    const std::optional<QString> unread =
        bookAtOnce ? TryAfterOutcome(Text("查询{}成交最新状态失败", product.name), "匹配成功：" + DealDetail(deal),
                                     [this] { lock.Reread(); })
                   : std::nullopt;
    if (bookAtOnce && !unread) {
        // Told before booking starts, because Book reports its own outcome and knows nothing of
        // the match's log.
        TellLogFailure(match.logFailure);
        Book(deal);
    } else {
        // Reached when no booking was asked for, or when the new state could not be read. In the
        // second case the match still stands, and the warning comes after the success message.
        AppMsgBox("匹配成功！");
        TellLogFailure(match.logFailure);
        if (unread)
            AppMsgWarn(*unread);
    }
    return 1;
}

// The checks run from the general to the particular, so that the dealer reads the first thing that
// stands in the way. The instruction's status comes last because it costs a query and needs a
// valid number.
DealOperation::Refusal DealOperation::BookingRefusal(const Record& deal) const
{
    const DealState state = StateOf(deal);
    const int instructionNo = lock.GetLastInstructionNo(deal);
    if (state != DealState::Unmatched && state != DealState::Matched)
        return Wording{product.notBookableText, "失败：数据已经成交或无效！"};
    if (!IsImported(deal))
        return Wording{notImported, "失败：数据非接口导入"};
    // A matched status alone is not enough: without a positive instruction number there is nothing
    // to book against.
    if (state == DealState::Unmatched || instructionNo <= 0)
        return Wording{"该成交记录尚未匹配指令，请先匹配指令！", "失败：无法进行无指令成交"};
    if (!IsInstructionLive(instructionNo, lock.GetLastModifyNo(deal)))
        return Wording{"当前成交回报匹配的指令无效，请重新进行手工匹配操作！", "失败：成交回报匹配的指令无效"};
    return std::nullopt;
}

DealOperation::Refusal DealOperation::RollBackRefusal(const Record& deal) const
{
    return UndoRefusal(deal, DealState::Booked, {"该成交记录未成交处理！", "失败：数据未成交处理"});
}

DealOperation::Refusal DealOperation::MatchBackRefusal(const Record& deal) const
{
    // Undoing a match is limited to deals of the current init date; rolling a booking back has no
    // such condition.
    if (deal.Integer(product.dateField) != vxGetInitDate())
        return Wording{"成交记录不是当天的成交记录，不能操作！", "失败：该成交记录不是当天的成交记录，不能操作！"};
    return UndoRefusal(deal, DealState::Matched,
                       {"该成交记录不是已匹配未处理状态！", "失败：数据不是已匹配未处理状态"});
}

// The conditions that both undo operations share. They differ in the state they start from, booked
// or matched, and in the wording used when the deal is in another one.
DealOperation::Refusal DealOperation::UndoRefusal(const Record& deal, DealState needed, const Wording& otherState) const
{
    if (StateOf(deal) != needed)
        return otherState;
    if (!IsImported(deal))
        return Wording{notImported, "失败：数据为非接口导入"};
    if (lock.GetLastInstructionNo(deal) <= 0)
        return Wording{"此成交回报尚未匹配指令，请先匹配指令。", "失败：尚未匹配指令"};
    return std::nullopt;
}

std::optional<QString> DealOperation::MatchRefusal(const Record& deal) const
{
    if (!IsOperable(deal))
        return "选中记录没有操作权限，不能操作！";
    if (!IsImported(deal))
        return "选中记录不是接口导入的数据，不能操作！";
    const DealState state = StateOf(deal);
    if (state == DealState::Withdrawn)
        return product.withdrawnText;
    // Matched passes as well as unmatched, which is what makes a second match possible.
    if (state != DealState::Unmatched && state != DealState::Matched)
        return "成交回报已经成交,无法匹配！";
    // Looks at the source last read from the database, while the import check above is given the
    // list's row.
    if (lock.GetLastSource(deal) != importedSource)
        return "成交回报数据为非接口导入，无法匹配！";
    return std::nullopt;
}

// Tells whether the booking may go ahead. Products that do not check for exceeding the instruction
// pass at once, and so does a deal that fits.
bool DealOperation::FitsInstruction(const Record& deal)
{
    if (!product.checksOverInstruction
        || CheckOverIns(lock.GetLastInstructionNo(deal), lock.GetLastCombiId(deal), DealAmount(deal)))
        return true;
    if (!IsBatch())
        return MayExceedInstruction("当前成交处理会做超指令，是否继续？", "当前成交处理会做超指令，系统设置不能做超！");

    // A batch asks once and remembers the answer: if the second and the fourth of five deals
    // exceed their instructions, the dealer is asked at the second and the fourth follows that
    // answer.
    if (!mayExceed)
        mayExceed = MayExceedInstruction("是否允许成交处理做超指令？", {});
    if (!*mayExceed)
        Tell(deal, {.line = "失败：成交处理会做超指令"});
    return *mayExceed;
}

bool DealOperation::Book(const Record& deal)
{
    if (!FitsInstruction(deal))
        return false;
    // The request is built inside the callback so that a value the packet refuses becomes a failed
    // reply, which is then logged and told like a refusal by the server.
    const ServiceReply reply = CallLoggingFailure(product.bookService, [&] {
        const ComputerInfo computer = vxGetComputerInfo();
        return product.bookingItems(deal, lock.GetLastDirection(deal))
            .Add("c_warningrisk_mode", "0")
            .Add("c_risk_judge_flag", "0")
            .Add("vc_mac", computer.macAddress)
            .Add("vc_volserial_no", computer.volumeSerialNo)
            .Add("vc_computer_name", computer.computerName)
            .Add("l_operator_no", vxGetOperatorNo());
    });
    const bool booked = !reply.Failed();
    // The log comes before the message because Tell needs to know whether writing it failed.
    const auto logFailure =
        LogOperation("成交", booked, DealDetail(deal) + (booked ? "调用成交服务返回串:" : "失败原因：") + reply.text);
    const QString outcome = booked ? QString("成交处理成功!") : "成交回报处理失败：" + reply.text;
    Tell(deal, {outcome, outcome}, !booked, logFailure);
    return booked;
}

bool DealOperation::RollBack(const Record& deal)
{
    const ServiceReply reply = CallLoggingFailure(product.rollBackService, [&] {
        // Kept in a variable, unlike the request in Book, so that its text can be logged before
        // the call is made.
        const ComputerInfo computer = vxGetComputerInfo();
        TvxPackage request = product.rollBackItems(deal)
                                 .Add("l_operator_no", vxGetOperatorNo())
                                 .Add("vc_computer_name", computer.computerName)
                                 .Add("vc_mac", computer.macAddress)
                                 .Add("vc_volserial_no", computer.volumeSerialNo);
        vxWriteLog(5, Text("[DealBack] {}下行接口成交回溯报文: {}", product.name, request.GetText()));
        return request;
    });
    const bool undone = !reply.Failed();
    const QString outcome = (undone ? "成交回溯处理成功：" : "成交回溯处理失败：") + reply.text;
    const auto logFailure = LogOperation("成交回溯", undone, UndoDetail(deal) + outcome);
    Tell(deal, undone ? Wording{"成交回溯处理成功！", "成功"} : Wording{outcome, "失败：" + outcome}, !undone,
         logFailure);
    return undone;
}

// Unlike the other two steps this one calls no service: it updates the deal's row directly. The
// cause of a failure goes to the log, and the dealer sees a general text.
bool DealOperation::Unmatch(const Record& deal)
{
    const bool undone = DoMatchRollBack(deal);
    const auto logFailure =
        LogOperation("匹配回溯", undone, UndoDetail(deal) + (undone ? "匹配回溯处理成功" : "匹配回溯处理失败"));
    Tell(deal,
         undone ? Wording{"匹配回溯处理成功！", "成功"} : Wording{"匹配回溯处理失败！", "失败：匹配回溯处理失败！"},
         !undone, logFailure);
    return undone;
}

// Turns the exceptions of Update, including the one for a row that was not found, into a result
// that Unmatch can log and tell.
bool DealOperation::DoMatchRollBack(const Record& deal) const
{
    try {
        Update(deal, product.unmatchAssignments, "DoMatchRollBack sSQL：");
        return true;
    } catch (const std::exception& error) {
        vxWriteLog("匹配回溯失败：" + ErrorText(error));
        return false;
    }
}

// Goes through the objections to a chosen instruction. Exceeding the instruction or a differing
// bank id can be accepted by the dealer, but a target that is not fully given ends the match.
bool DealOperation::AcceptsChoice(const Record& deal, const MatchChoice& choice, bool bookAtOnce) const
{
    // A booking that follows at once makes its own check.
    if (product.checksOverInstruction && !bookAtOnce && !CheckCanOverIns(deal, choice)
        && !MayExceedInstruction("是否允许匹配操作做超指令？", "当前匹配处理会做超指令，系统设置不能做超！"))
        return false;
    if (!CheckBankPartyID(choice.fundId, deal.String("vc_deal_no"))
        && !AppMsgYesNo(1, Text("指令{}上维护的银行间ID与成交信息的银行间ID不符，是否继续？", GetRepFundStr())))
        return false;
    // -1 stands for a part that was not chosen. One missing part is enough to refuse.
    if (choice.instructionNo == -1 || choice.fundId == -1 || choice.combiId == -1) {
        AppMsgStop(Text("匹配操作失败：请指定匹配的目标指令，{}/组合！", GetRepFundStr()));
        return false;
    }
    return true;
}

// Both ids are compared as text, so they must be written the same way to agree.
bool DealOperation::CheckBankPartyID(int fundId, const QString& dealNo) const
{
    return FetchSQL(product.partyIdSql(dealNo)).AsString() == ToText(FundInfoA(fundId).bankId);
}

DealOperation::Logged DealOperation::WriteMatch(const Record& deal, const MatchChoice& choice) const
{
    // Composed before the update so that the log entries for success and failure describe the
    // match in the same words.
    const QString detail = DealDetail(deal)
                           + Text("匹配指令【{}】修改序号【{}】{}【{}】组合【{}】", choice.instructionNo,
                                  choice.modifyNo, GetRepFundStr(), choice.fundId, choice.combiId);
    try {
        // Instruction, modification, fund and combination are set in one statement with the
        // product's own assignments, so the row never names parts of two different matches.
        Update(deal,
               Sql("l_daily_instruction_no = {}, l_index_daily_modify = {}, l_fund_id = {}, l_basecombi_id = {}, {}",
                   choice.instructionNo, choice.modifyNo, choice.fundId, choice.combiId,
                   RawSql{product.matchAssignments(deal, choice)}),
               "匹配更新SQL: ");
    } catch (const std::exception& error) {
        AppMsgStop("匹配操作失败：" + ErrorText(error));
        TellLogFailure(LogOperation("匹配", false, detail + "原因：" + ErrorText(error)));
        return {.done = false};
    }
    // The row is already updated at this point. A log that fails is handed back for the caller to
    // tell and does not undo the match.
    return {.done = true, .logFailure = LogOperation("匹配", true, detail)};
}

void DealOperation::Update(const Record& deal, const QString& assignments, const QString& logPrefix) const
{
    const QString dealNo = deal.String("vc_deal_no");
    // Date, serial number and deal number must all agree for the row to be touched. `assignments`
    // goes in as raw SQL, so it has to be a finished SET list.
    const QString block =
        SqlBlock({Sql("Update {} Set {} Where {} = {} and vc_deal_no = {} and {} = {}", RawSql{product.table},
                      RawSql{assignments}, RawSql{product.dateField}, deal.Integer(product.dateField), dealNo,
                      RawSql{product.serialField}, deal.Integer(product.serialField))});
    vxWriteLog(5, logPrefix + block);
    // An update that hits no row raises no error by itself; throwing here is what makes the
    // callers report a failure instead of a success.
    if (ExecuteSQL(block) < 1)
        throw Error(Text("编号为[{}]的成交记录不存在", dealNo));
}

// A single deal gets a box, as a stop message or a plain one, and then the log warning. A batch
// shows nothing and collects a line "deal number|date|instruction|modification|text", with a log
// failure added to the text.
void DealOperation::Tell(const Record& deal, const Wording& wording, bool stop, const LogFailure& logFailure)
{
    if (IsBatch()) {
        // The instruction comes from the last reading, which a step does not renew: after an
        // undone match the line still names the instruction that the deal was taken off.
        lines << Join("|", deal.String("vc_deal_no"), deal.String(product.dateField), lock.GetLastInstructionNo(deal),
                      lock.GetLastModifyNo(deal), logFailure ? wording.line + "；" + *logFailure : wording.line);
        return;
    }
    if (stop)
        AppMsgStop(wording.box);
    else
        AppMsgBox(wording.box);
    TellLogFailure(logFailure);
}

void DealOperation::TellLogFailure(const LogFailure& logFailure)
{
    if (logFailure)
        AppMsgWarn(*logFailure);
}

// Returns the failure as a value and not as an exception, because the operation it describes has
// already had its outcome.
DealOperation::LogFailure DealOperation::LogOperation(const QString& operation, bool succeeded,
                                                      const QString& detail) const
{
    return TryWriteOperateLog(dealLogKind, Text("{}下行接口{}{}", product.name, operation, succeeded ? "成功" : "失败"),
                              detail);
}

QString DealOperation::DealDetail(const Record& deal) const
{
    return Text("编号【{}】,序号【{}】日期【{}】", deal.String("vc_deal_no"), deal.String(product.serialField),
                deal.String(product.dateField));
}

// Names the direction and the instruction from the last reading, so that the log keeps which
// instruction the deal belonged to before the undo.
QString DealOperation::UndoDetail(const Record& deal) const
{
    return Text("编号【{}】,委托方向【{}】日期【{}】指令{}", deal.String("vc_deal_no"), lock.GetLastDirection(deal),
                deal.String(product.dateField), lock.GetLastInstructionNo(deal));
}

} // namespace realdeal
