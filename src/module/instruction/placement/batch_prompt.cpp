// The second half of an array's way: the risk prompt, and taking effect or being discarded.

#include "module/instruction/placement/approval.h"
#include "module/instruction/placement/batch_call.h"
#include "module/instruction/placement/header_completion.h"
#include "module/instruction/placement/heartbeat.h"
#include "module/instruction/placement/risk_outcome.h"
#include "module/instruction/placement/service_call.h"
#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/risk_bridge.h"
#include "platform/host/guard.h"
#include "platform/widgets/edits.h"

#include <algorithm>

namespace placement {
namespace {

namespace PromptMode {
constexpr int Several = 2;
constexpr int OneBasket = 3;
constexpr int AllOrNothing = 4;
} // namespace PromptMode

/// An instruction that is pending, with a record that has its numbers.
struct Stored
{
    // Copies pointers, not records, so writes through it reach the caller's header and output.
    TInstrDirect instruction;
    // Either a row shown at the prompt or, for an instruction without one, a record built from its
    // stored result.
    IN_RISK record;
};

TBatchInstrDirect InstructionsOf(const QList<Stored>& list)
{
    TBatchInstrDirect instructions;
    for (const Stored& stored : list)
        instructions << stored.instruction;
    return instructions;
}

BatchReply Confirm(const QString& service, RequestPacket& request, qsizetype count)
{
    return CallBatchService(service, request, int(count),
                            {.request = "服务" + service + "调用开始，传入串：{}", .announcesParsing = true});
}

// Settles one array in a single run: build the records, ask, decide, discard, enable. Instructions
// that the server has stored end up in `effective` or `discarded`; others are in neither, as there
// is nothing to confirm for them. An object serves for one run, because the lists are not reset.
class RiskPrompt
{
public:
    RiskPrompt(BatchCall& call, ArrayRun& array)
        : call(call), array(array), fullPacket(PacketOf(array.accepted, call.warningRiskMode))
    {
    }

    bool Run()
    {
        // If nothing can be shown while instructions are pending, the prompt is skipped. Decide
        // then finds no lines for them and puts them among the discarded.
        BuildRecords();
        // Without a record there is nothing that the dealer could decide on.
        if (!shown.risks.isEmpty() || array.pending.isEmpty())
            Ask();
        // Decide may stop with an error after sorting only some instructions, which is why GiveUp
        // starts the lists afresh.
        if (!Quietly([this] { Decide(); }))
            GiveUp();

        // Discarding precedes the return below, so refused instructions are withdrawn even when
        // none takes effect. It also precedes Enable, whose replies must be the ones left in
        // lastReply for the automatic approval.
        if (!discarded.isEmpty())
            Discard();
        if (effective.isEmpty())
            return false;
        Enable();
        ApproveAutomatically(array.lastReply);
        return true;
    }

private:
    void BuildRecords()
    {
        if (call.riskText.isEmpty())
            return;
        // Packet and reply must cover the same instructions. A single chunk is matched with the
        // latest reply; with several, the packet and output gathered from the chunks with findings
        // are used together.
        const bool oneChunk = call.chunkCount == 1;
        const TInBatchInstrDirect& sent = call.promptsParallelRows ? array.parallelPacket : fullPacket;
        shown.ParseRiskResult(oneChunk ? sent : call.riskPacket, oneChunk ? array.lastReply : array.riskOutput,
                              BoolToFlag(call.request.isPreset), call.riskText);
    }

    void Ask()
    {
        TVxEdit edit;
        const bool oneBasket = IsOneBasket(array.instructions);
        const int promptParam = call.request.riskPromptParam;
        if (call.request.callerWindow == 0) {
            const int mode = oneBasket           ? PromptMode::OneBasket
                             : call.allOrNothing ? PromptMode::AllOrNothing
                                                 : PromptMode::Several;
            verdict = CallShowInsRiskRet(shown.risks, shown.InsRiskMsg, &edit, promptParam, mode);
            return;
        }
        // The prompt lives on this stack frame, so the receiver has to fill in its answer before
        // its handler returns.
        TCombmgntInstr prompt{oneBasket ? 1 : 0, call.allOrNothing, shown.risks, shown.InsRiskMsg, &edit, promptParam};
        if (QWidget* window = WindowOf(call.request.callerWindow))
            SendMessage(window, riskPromptMessage, 0, reinterpret_cast<qintptr>(&prompt));
        // If the window is not found, the result is still -1 and there are no lines. With two
        // findings, Decide then throws and the array is given up.
        verdict = {prompt.result, prompt.lines, prompt.resultText};
    }

    void Decide()
    {
        // The lines are read by the findings' index, so fewer lines than findings cannot be used:
        // 2 lines for 3 findings throws, while surplus lines are ignored.
        if (verdict.lines.size() < shown.risks.size())
            throw Error(Text("风控提示只返回了{}条结果，应有{}条", verdict.lines.size(), shown.risks.size()));
        if (verdict.result != Verdict::GoAhead)
            call.canDirect = false;

        // An instruction can have several findings, so each l_temp_no leads to a list of line
        // indexes.
        QHash<int, QList<qsizetype>> linesByTempNo;
        for (qsizetype i = 0; i < shown.risks.size(); ++i) {
            const IN_RISK& risk = shown.risks[i];
            vxWriteLog(5, Text("inShowRisk.inRisks[{}] l_temp_no :{};l_daily_instruction_no:{} vc_inter_code : {}"
                               ";instResult -->{}",
                               i, risk.l_temp_no, risk.l_daily_instruction_no, risk.vc_inter_code, verdict.lines[i]));
            linesByTempNo[risk.l_temp_no] << i;
            // This loop must finish before any instruction is decided: a refusal in the last line
            // has to stop the first instruction too.
            if (call.allOrNothing && verdict.Code(i) != risk::line::Allowed)
                call.canDirect = false;
        }
        for (const TInstrDirect& instruction : array.instructions)
            Decide(instruction, linesByTempNo.value(instruction.header->l_temp_no));
        // Done after the single decisions, so the joined findings replace the first instruction's
        // own warning. The list belongs to the call and still holds findings from an earlier
        // array.
        if (!call.forbiddenFindings.isEmpty())
            array.instructions.first().output->vc_warn_msg = call.forbiddenFindings.join(u'|');
    }

    void Decide(const TInstrDirect& instruction, const QList<qsizetype>& lines)
    {
        instruction.output->vc_RiskMsg = shown.InsRiskMsg;
        if (lines.isEmpty()) {
            call.anyRefused = true;
            // Only a pending instruction is marked; one that was not stored keeps the message it
            // already has.
            if (DiscardIfPending(instruction))
                MarkInteractionFailed(*instruction.output);
            return;
        }

        bool passes = true;
        // ApplyLine stands before `&& passes` so that it also runs for rows after a refusal; the
        // other way round, their findings would be lost.
        for (const qsizetype line : lines)
            passes = ApplyLine(*instruction.output, line, passes) && passes;
        // The last row supplies the numbers for confirming the instruction. If both are zero,
        // nothing was stored and it joins neither list.
        const IN_RISK& record = shown.risks[lines.last()];
        const bool isStored = record.l_daily_instruction_no != 0 || record.l_instruction_no != 0;
        const bool takesEffect = passes && call.canDirect && isStored;
        call.anyRefused |= !takesEffect;
        if (isStored)
            (takesEffect ? effective : discarded) << Stored{instruction, record};
    }

    /// Whether this row lets its instruction take effect.
    bool ApplyLine(OUT_INSTRUCTION& output, qsizetype line, bool passedSoFar)
    {
        const QString code = verdict.Code(line);
        const bool reliable = verdict.result != Verdict::Unreliable;
        if (reliable && code == risk::line::Forbidden) {
            MarkRefusal(output, code, verdict.Finding(line), array.operation);
            call.forbiddenFindings << verdict.Finding(line);
            return false;
        }
        if (verdict.result == Verdict::Stopped && code == risk::line::NotSelected) {
            // A prohibition found in an earlier row is the stronger reason and is not overwritten
            // by a mere cancellation.
            if (output.l_warn_code != RiskCode::Forbidden)
                MarkCancelled(output);
            return false;
        }
        // The single way to pass: the prompt as a whole goes ahead and this row is allowed.
        if (verdict.result == Verdict::GoAhead && code == risk::line::Allowed)
            return true;
        // The first refusal's text is kept. With rows allowed, refused A and refused B, the output
        // shows A; a forbidden row, handled above, is written regardless.
        if (reliable && passedSoFar)
            MarkRefusal(output, code, verdict.Finding(line), array.operation);
        output.l_daily_instruction_no = output.l_instruction_no = 0;
        return false;
    }

    bool DiscardIfPending(const TInstrDirect& instruction)
    {
        const auto result =
            std::ranges::find(array.pending, instruction.header->l_temp_no, &OUT_DAILYRECODE::l_temp_no);
        if (result == array.pending.end())
            return false;
        // There is no prompt row to take the numbers from here, so the stored result provides
        // them.
        discarded << Stored{instruction, RecordOfStored(*result)};
        instruction.output->l_daily_instruction_no = instruction.output->l_instruction_no = 0;
        return true;
    }

    /// Nobody knows what the dealer decided, so nothing may take effect.
    void GiveUp()
    {
        call.canDirect = false;
        // Cleared before refilling, or an instruction decided before the error would be listed
        // twice, or even still take effect.
        effective.clear();
        discarded.clear();
        for (const TInstrDirect& instruction : array.instructions) {
            MarkInteractionFailed(*instruction.output);
            DiscardIfPending(instruction);
        }
    }

    TInBatchInstrInteraction Interactions(const QList<Stored>& list) const
    {
        TInBatchInstrInteraction packet;
        for (const auto& [instruction, record] : list)
            packet.AddInteraction(fullPacket, record, instruction.header->c_source, array.isModification);
        return packet;
    }

    void Discard()
    {
        TInBatchInstrInteraction request = Interactions(discarded);
        array.lastReply = Confirm(disableService, request, discarded.size()).output;
        // Outputs are written only if discarding failed; otherwise they keep the reasons that
        // Decide or GiveUp gave.
        if (array.lastReply.header.ErrCode != 0)
            ReComposeOutput(InstructionsOf(discarded), array.lastReply, call.request.isPreset);
    }

    void Enable()
    {
        // Taken before MarkForEnabling changes the headers that fullPacket points at.
        const QList<IN_INSTR_INTERACTION> inFlight = Interactions(effective).interactions;
        for (const auto& [instruction, record] : effective)
            MarkForEnabling(*instruction.header, record, array.isModification);
        // Reaches the caller's headers, which then no longer carry the numbers of discarded
        // instructions. Discard has already sent its request by now.
        for (const Stored& stored : discarded)
            stored.instruction.header->l_daily_instruction_no = stored.instruction.header->l_instruction_no = 0;
        vxWriteLog(5, Text("共生效指令数量：:{}", effective.size()));

        TBatchInstrDirect instructions = InstructionsOf(effective);
        // `effective` follows the caller's order and Chunks keeps the order it is given, so
        // enabling goes from the last instruction to the first.
        std::ranges::reverse(instructions);
        // Starts empty because the replies of the chunks are added up in it.
        array.lastReply = {};
        for (const TBatchInstrDirect& chunk : Chunks(instructions)) {
            TInBatchInstrDirect request = CopiedPacketOf(chunk, call.warningRiskMode);
            // Covers all instructions being enabled, not just this chunk's, as those of later
            // chunks are still waiting meanwhile.
            TMyThread heartbeat(inFlight, call.request.isPreset, call.request.heartbeatInterval);
            const TBatchOutputDirect reply = Confirm(enableService, request, chunk.size()).output;
            heartbeat.Stop();
            AddReply(array.lastReply, reply, int(chunk.size()));
            // Each chunk is matched with its own reply, so an error in one does not fail the
            // instructions of another.
            ReComposeOutput(chunk, reply, call.request.isPreset);
        }
    }

    BatchCall& call;
    ArrayRun& array;
    const TInBatchInstrDirect fullPacket;
    TShowInsRisk shown;
    RiskVerdict verdict;
    QList<Stored> effective;
    QList<Stored> discarded;
};

} // namespace

bool SettleRisk(BatchCall& call, ArrayRun& array)
{
    return RiskPrompt(call, array).Run();
}

} // namespace placement
