// The path of an instruction with at most one security row, and of an agreement repo.

#include "module/instruction/placement/approval.h"
#include "module/instruction/placement/checks.h"
#include "module/instruction/placement/dispatch.h"
#include "module/instruction/placement/header_completion.h"
#include "module/instruction/placement/params.h"
#include "module/instruction/placement/risk_outcome.h"
#include "module/instruction/placement/row_completion.h"
#include "module/instruction/placement/service_call.h"
#include "module/instruction/placement/timed_log.h"
#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/organisation.h"
#include "module/instruction/trading/params.h"
#include "module/instruction/trading/risk_bridge.h"

#include <QScopeGuard>

namespace placement {
namespace {

// Differs from the default failure text of CallWording in the half-width comma before 耗时, so
// swapping one for the other changes what a search of the log finds.
constexpr const char* failureLog = "服务{}调用失败，返回串：{},耗时{}毫秒";

// Carries one instruction through its checks, completion, storing, the dealer's risk decision and
// the report. The order matters: checks and completion change the header before Store builds the
// packet, and reply has no content until Store fills it. header and output refer to the
// instruction's own records, so the caller sees what is written to them here.
class SinglePlacement
{
public:
    // Presets go by l_instruction_no, other instructions by l_daily_instruction_no. One made from
    // a draft already has a number but still counts as new: daily number 12 with
    // DraftFlag::FromDraft gives false.
    SinglePlacement(const TInstrDirect& instruction, const PlacementOptions& options)
        : instruction(instruction), options(options), header(*instruction.header), output(*instruction.output),
          businessDate(instruction.BusinessDate()),
          isModification(options.isPreset
                             ? header.l_instruction_no != 0
                             : header.l_daily_instruction_no != 0 && header.c_draft_flag != DraftFlag::FromDraft)
    {
    }

    int Run()
    {
        if (!Check() || !Complete())
            return Outcome::Failed;
        Store();
        if (CarriesRiskInformation(reply.output)) {
            if (const int outcome = PutRiskToDealer(); outcome != Outcome::Done)
                return outcome;
        }
        // Takes the latest reply, which is that of the enabling service if the dealer let a
        // pending instruction through.
        ApproveAutomatically(reply.output);
        return Report();
    }

private:
    bool Check()
    {
        // The day-end check concerns new instructions that end on or before the business date. A
        // number of either sort means that the instruction exists already, and the check is passed
        // over.
        const bool isNew = header.l_daily_instruction_no == 0 && header.l_instruction_no == 0;
        if (!options.skipDayEndCheck && isNew && header.l_end_date <= businessDate && !CheckDayEndFlow())
            return false;
        if (!CheckSettleTradeDays(instruction.Market(), header.l_first_settle_date, header.l_second_settle_date))
            return instruction.Fail("银行间交易日不是系统交易日");

        if (header.l_begin_date > businessDate)
            RelaxForLaterBegin(header);
        if (options.isPreset) {
            if (header.l_end_date != header.l_begin_date && !PresetMaySpanDays())
                return instruction.Fail(multiDayPresetText);
            ApplyPresetRiskRule(header);
        }
        // Comes after the preset rule, so "0" stands here whatever the header asked for before.
        if (!RiskJudgeApplies(header.c_busin_class, instruction.Market()))
            header.c_judge_risk = "0";

        if (!DateChecks(options.isPreset).CheckInstrDateTime(instruction))
            return false;
        // This refusal leaves ErrCode at 0 and puts its text in ErrMsg, so a caller has to go by
        // Outcome::Failed to notice it.
        if (isModification && !CheckModifiedPrice(instruction)) {
            output.ErrCode = 0;
            output.ErrMsg = priceRangeText;
            return false;
        }
        return CheckTriggeredMultiDay(header, isModification, options.isPreset);
    }

    bool PresetMaySpanDays() const
    {
        // Outside the classes that may always span days, two parameters must agree: one lists the
        // class, the other the fund. The fund is that of the first row.
        return IsAlwaysMultiDayPreset(header.c_busin_class)
               || (vxposex(header.c_busin_class, GetSysParameter(param::MultiDayPresetClasses))
                   && IsFundInParameter(instruction.FirstRow().l_fund_id, param::MultiDayPresetFunds));
    }

    bool Complete()
    {
        CompleteSingleRows(instruction);
        if (CheckHigherPriorityPosition(instruction.stocks, header.c_busin_class, true))
            return false;
        // A draft is stored without risk and flow judgement, unless its source is "1".
        if (header.c_draft_flag == DraftFlag::Draft && header.c_source != "1")
            header.c_judge_risk = header.c_judge_flow = "0";
        CompleteForSending(instruction, isModification);
        header.l_org_id = GetOrgId();
        header.l_dept_id = GetDeptId();
        StampComputer(header, vxGetComputerInfo());
        return true;
    }

    void Store()
    {
        // The packet is a member because it is needed after this call: the risk findings are
        // parsed against it, and the enabling service is sent the same one.
        packet = PacketOf({instruction}, options.warningRiskMode);
        const QString service = PlacingService(options.isPreset, isModification);
        reply = CallBatchService(service, packet, 1,
                                 {.request = "[InstrDirect_single]服务" + service + "调用开始，传入包[{}]",
                                  .success = "服务{}调用成功，返回值：{}，耗时{}毫秒",
                                  .failure = failureLog});
    }

    /// Done when the reply, by then that of taking effect, is to be reported.
    int PutRiskToDealer()
    {
        vxWriteLog(5, "解析风控提示信息。");
        TShowInsRisk shown;
        shown.ParseRiskResult(packet, reply.output, BoolToFlag(options.isPreset), reply.text);
        // Findings can come with nothing accepted. The dealer still sees them, but there is then
        // nothing to enable or discard, and after a go-ahead Report works on the reply of Store.
        const bool isPending = AcceptedCount(reply.output) > 0;
        // Something is stored but there is no finding to decide on. It is withdrawn with a record
        // made from the stored result, since Discard needs at least one.
        if (isPending && shown.risks.isEmpty()) {
            Discard({RecordOfStored(reply.output.results.value(0))});
            instruction.Fail(interactionFailedText);
            return Outcome::Failed;
        }

        vxWriteLog(5, "提示指令服务返回的风控信息。");
        const RiskVerdict verdict = CallShowInsRiskRet(shown.risks, shown.InsRiskMsg, options.caller,
                                                       options.riskPromptParam, StrToInt(shown.riskInteraction));
        if (verdict.result != Verdict::GoAhead) {
            if (isPending)
                Discard(shown.risks);
            MarkCancelled(output);
            return Outcome::Stopped;
        }
        // risks.first() exists here, because the pending case without findings has returned above.
        if (isPending) {
            MarkForEnabling(header, shown.risks.first(), isModification);
            Confirm(enableService, packet);
        }
        return Outcome::Done;
    }

    // Needs a non-empty list: the requests are built from all the records, but the header is
    // marked from the first.
    void Discard(const QList<IN_RISK>& risks)
    {
        TInBatchInstrInteraction request;
        for (const IN_RISK& risk : risks)
            request.AddInteraction(packet, risk, header.c_source, isModification);
        MarkForEnabling(header, risks.first(), isModification);
        Confirm(disableService, request);
    }

    // Overwrites reply, so what Report later sees is the outcome of enabling and no longer that of
    // storing.
    void Confirm(const QString& service, RequestPacket& request)
    {
        reply = CallBatchService(service, request, 1,
                                 {.request = "服务" + service + "调用开始:sPkg:{}",
                                  .success = "服务{}调用成功，返回串：{},耗时{}毫秒",
                                  .failure = failureLog,
                                  .announcesParsing = true});
    }

    int Report()
    {
        // A failed call is looked at first, then a reply without results, so that first() is
        // reached with a result present. WriteResult may itself set an error, which is why
        // output.ErrCode is tested afterwards.
        if (reply.output.header.ErrCode != 0)
            instruction.Fail(reply.output.header.ErrMsg);
        else if (reply.output.results.isEmpty())
            instruction.Fail(noResultText);
        else
            WriteResult(instruction, reply.output.results.first(), options.isPreset);
        if (output.ErrCode != 0)
            return Outcome::Failed;

        return ReportSuccess(
            instruction, options,
            {.isModification = isModification,
             .withinOneDay = header.l_end_date == header.l_begin_date && header.l_end_date == businessDate,
             .success = header.c_draft_flag == DraftFlag::Draft ? "草稿指令成功" : "指令成功",
             .warning = output.vc_warn_msg});
    }

    const TInstrDirect& instruction;
    const PlacementOptions& options;
    IN_DIRECT& header;
    OUT_INSTRUCTION& output;
    const int businessDate;
    const bool isModification;
    TInBatchInstrDirect packet;
    BatchReply reply;
};

} // namespace

int InstrDirect_single(const TInstrDirect& instruction, const PlacementOptions& options)
{
    const TimedLog log;
    vxWriteLog(5, "指令函数InstrDirect_single开始");
    IN_DIRECT& header = *instruction.header;
    // Runs on every way out, exceptions included. Without the clearing, a "0" set during this run
    // would pass for the caller's wish when the same header is placed again.
    const auto finish = qScopeGuard([&] {
        header.c_judge_risk.clear();
        log.Write("指令函数InstrDirect_single结束");
    });

    ApplyDefaults(header);
    if (header.c_judge_risk.isEmpty())
        header.c_judge_risk = "1";
    return SinglePlacement(instruction, options).Run();
}

} // namespace placement
