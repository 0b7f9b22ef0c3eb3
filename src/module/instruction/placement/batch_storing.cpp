// The first half of an array's way: checks, completion, and the service that stores it.

#include "module/instruction/placement/batch_call.h"
#include "module/instruction/placement/header_completion.h"
#include "module/instruction/placement/params.h"
#include "module/instruction/placement/risk_message.h"
#include "module/instruction/placement/service_call.h"
#include "module/instruction/trading/flags.h"
#include "platform/host/settings.h"

#include <algorithm>

namespace placement {
namespace {

// Applies the preset rules before the risk flags are read. A preset whose class is neither in the
// MultiDayPresetClasses parameter nor in the fixed list of IsAlwaysMultiDayPreset has to begin and
// end on one day; otherwise its output gets the refusal and the whole call loses canDirect.
void AdjustJudgements(BatchCall& call, const TBatchInstrDirect& instructions)
{
    const bool isPreset = call.request.isPreset;
    const QString multiDayClasses = GetSysParameter(param::MultiDayPresetClasses);
    for (const TInstrDirect& instruction : instructions) {
        IN_DIRECT& header = *instruction.header;
        if (isPreset && !vxposex(header.c_busin_class, multiDayClasses)
            && !IsAlwaysMultiDayPreset(header.c_busin_class)) {
            if (header.l_end_date != header.l_begin_date)
                call.canDirect = instruction.Fail(multiDayPresetText);
            // canDirect belongs to the call, so after one refusal the later presets under this
            // rule skip the steps below as well. That costs nothing, because PrepareArray accepts
            // no instruction while canDirect is false.
            if (!call.canDirect)
                continue;
        }
        if (instruction.FirstRow().l_fund_id >= 0 && instruction.BusinessDate() < header.l_begin_date)
            RelaxForLaterBegin(header);
        if (isPreset)
            ApplyPresetRiskRule(header);
    }
}

/// An array is judged whole as soon as one of its instructions needs it.
bool NeedsRiskJudgement(const TBatchInstrDirect& instructions)
{
    for (const TInstrDirect& instruction : instructions) {
        // The flag of an exempt instruction is cleared before it is tested, so a "1" that came in
        // with it cannot force a judgement on the array.
        if (!RiskJudgeApplies(instruction.header->c_busin_class, instruction.Market()))
            instruction.header->c_judge_risk = "0";
        // Stopping here leaves the flags of later instructions as they came. PrepareArray makes up
        // for it by writing the common result into each instruction that it accepts.
        if (instruction.header->c_judge_risk != "0")
            return true;
    }
    return false;
}

// The first instruction speaks for the whole array, which must therefore not be empty. Presets are
// told apart by their instruction number; daily instructions by ModifiesDaily, unless the request
// brings a modifyBatch, in which case the second array is the modification.
void ChooseOperation(const BatchRequest& request, ArrayRun& array)
{
    const TInstrDirect& first = array.instructions.first();
    if (request.isPreset)
        array.isModification = first.header->l_instruction_no != 0;
    else
        array.isModification = request.modifyBatch.isEmpty() ? first.ModifiesDaily() : array.isSecond;
    if (request.isPreset)
        array.operation = array.isModification ? "预置指令修改" : "预置指令下达";
    else
        array.operation = array.isModification ? "指令修改" : "指令下达";
}

// Runs the checks in order and stops at the first refusal, whose text ends up in the instruction's
// output. Exactly maxRows rows still pass.
bool CheckAndComplete(BatchCall& call, const TInstrDirect& instruction, bool isModification)
{
    const IN_DIRECT& header = *instruction.header;
    if (instruction.stocks.size() > maxRows)
        return instruction.Fail(TooManyRowsText());
    if (isModification && !CheckModifiedPrice(instruction))
        return instruction.Fail(priceRangeText);
    if (!call.dates.CheckInstrDateTime(instruction))
        return false;
    if (header.vc_summary.isEmpty() && vxposex(header.c_busin_class, GetSysParameter(param::ClassesNeedingSummary)))
        return instruction.Fail("请输入备注信息");

    // The rows are completed before the position check, which therefore sees them in their final
    // form. Its last argument is false so that the refusal comes back as text instead of opening a
    // dialog in the middle of a batch.
    CompleteBatchRows(instruction, call.prices);
    const auto refusal = CheckHigherPriorityPosition(instruction.stocks, header.c_busin_class, false);
    return !refusal || instruction.Fail(*refusal);
}

/// For a basket of business class "6", some installations have the prompt show only a part of the rows.
void BuildParallelPacket(BatchCall& call, ArrayRun& array)
{
    const bool applies =
        GetSysParameter(param::ParallelRowsMode, "0") == "2" && GetSysParameter(param::ExternalRiskControl, "0") != "1";
    array.parallelPacket = PacketOf(array.accepted, call.warningRiskMode);
    for (TInInstrDirect& instruction : array.parallelPacket.instructions) {
        // Outside the special mode, or for another class, the packet keeps its instructions but
        // loses their rows. The lists hold pointers, so emptying them leaves the rows themselves
        // in place for storing.
        if (!applies || instruction.main->c_busin_class != "6")
            instruction.stock.clear();
        instruction.stock.removeIf([](const IN_DAILYSTOCK* row) { return row->c_amount_balance_flag == "3"; });
        // The flag is gathered with "or" over the instructions and lives in the call, so one
        // matching row in one array is enough to set it for the whole call.
        call.promptsParallelRows |= std::ranges::any_of(instruction.stock, [](const IN_DAILYSTOCK* row) {
            return row->c_amount_balance_flag == "1" && IsOneOf(row->c_entrust_direction, {"P", "Q"});
        });
    }
}

bool CompareStockRowCount(const TInstrDirect& a, const TInstrDirect& b)
{
    return a.stocks.size() < b.stocks.size();
}

// Sends one chunk and files its reply by whether it carries risk information: such replies wait in
// pending, the others go to unprompted as they are.
void StoreChunk(BatchCall& call, ArrayRun& array, const TBatchInstrDirect& chunk, const ComputerInfo& computer)
{
    TInBatchInstrDirect packet = CopiedPacketOf(chunk, call.warningRiskMode);
    // Stamping comes before the call, so the request and the instructions that may join
    // call.riskPacket below both carry the computer's data.
    for (TInInstrDirect& instruction : packet.instructions)
        StampComputer(*instruction.main, computer);

    call.log.Write("1 指令下达，修改服务调用开始");
    const int count = int(chunk.size());
    const QString service = PlacingService(call.request.isPreset, array.isModification);
    ++call.chunkCount;
    const BatchReply reply =
        CallBatchService(service, packet, count,
                         {.request = "[BatchInstrDirect_bch]服务" + service + "调用开始,传入串[{}]",
                          .failure = "服务{}调用失败，返回串：{},耗时{}毫秒"});

    if (!CarriesRiskInformation(reply.output)) {
        AddReply(array.unprompted, reply.output, count);
    } else {
        array.carriedRisk = true;
        // Successes and warnings become pending even if the merge below gives false; in that case
        // the chunk's packet and reply merely stay out of the risk data.
        array.pending += reply.output.successes + reply.output.warnings;
        if (MergeInsRiskMsg(reply.text, reply.output, call.riskText)) {
            call.riskPacket.instructions += packet.instructions;
            AddReply(array.riskOutput, reply.output, count);
        }
    }
    AddReply(array.lastReply, reply.output, count);
    ReComposeOutput(chunk, reply.output, call.request.isPreset);
    call.log.Write("2 指令下达，修改服务调用结束");
}

} // namespace

// Turns the array's instructions into accepted ones, ready for StoreArray. The order matters:
// AdjustJudgements runs before the flags are read, and ChooseOperation before the checks, which
// depend on isModification.
void PrepareArray(BatchCall& call, ArrayRun& array)
{
    AdjustJudgements(call, array.instructions);
    const bool judgesRisk = NeedsRiskJudgement(array.instructions);
    for (const TInstrDirect& instruction : array.instructions)
        ApplyDefaults(*instruction.header);
    ChooseOperation(call.request, array);

    for (const TInstrDirect& instruction : array.instructions) {
        if (!CheckAndComplete(call, instruction, array.isModification)) {
            // Refusals are remembered by l_temp_no, so this number has to tell the instructions of
            // a call apart; two with the same number would be left out together.
            call.refusedByCheck << instruction.header->l_temp_no;
            call.anyRefused = true;
        }
    }
    // This has to wait until the loop above is through: if the third of three instructions is
    // refused in an all-or-nothing call, the first two must not be accepted either. anyRefused
    // belongs to the call, so a refusal in an earlier array counts too.
    if (call.allOrNothing && call.anyRefused)
        call.canDirect = false;

    for (const TInstrDirect& instruction : array.instructions) {
        IN_DIRECT& header = *instruction.header;
        if (!call.canDirect || call.refusedByCheck.contains(header.l_temp_no))
            continue;
        header.c_judge_risk = BoolToFlag(judgesRisk);
        // A draft is sent without risk judgement and without flow judgement, whatever the array
        // needs.
        if (header.c_draft_flag == DraftFlag::Draft)
            header.c_judge_risk = header.c_judge_flow = "0";
        CompleteForSending(instruction, array.isModification);
        array.accepted << instruction;
    }
    BuildParallelPacket(call, array);
    call.log.Write("2 指令下达，修改组包完成");
}

void StoreArray(BatchCall& call, ArrayRun& array)
{
    std::stable_sort(array.accepted.begin(), array.accepted.end(), CompareStockRowCount);
    const ComputerInfo computer = vxGetComputerInfo();
    // The sorted list is read backwards, so the instructions with the most rows go first. Equal
    // counts come out in reverse: A, B and C with 3, 1 and 3 rows are sorted to B, A, C and sent
    // as C, A, B.
    for (const TBatchInstrDirect& chunk : Chunks({array.accepted.crbegin(), array.accepted.crend()}))
        StoreChunk(call, array, chunk, computer);
}

} // namespace placement
