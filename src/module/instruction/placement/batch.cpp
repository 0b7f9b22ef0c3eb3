/*
 * Instructions here are sets of pointers and spans over records held elsewhere; this code clones,
 * splits and packs batches of them and writes server replies back. PacketOf passes on the records'
 * addresses, so such a packet is usable only while those records live, whereas CopiedPacketOf
 * copies them before stamping its own values. Replies are matched to instructions by l_temp_no.
 * Results travel to the caller through the instruction's output record, which must therefore be
 * set before a result or failure is written.
 */
#include "module/instruction/placement/batch.h"

#include "module/instruction/placement/timed_log.h"
#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/organisation.h"
#include "module/instruction/trading/params.h"
#include "platform/host/calendar.h"
#include "platform/host/reference.h"

#include <algorithm>

namespace placement {
namespace {

// Points the clone at its own copy of the record and keeps that copy alive through `owned`. A null
// record stays null.
template <class R>
void Own(TInstrDirect& clone, R*& record)
{
    if (!record)
        return;
    const auto copy = std::make_shared<R>(*record);
    clone.owned << copy;
    record = copy.get();
}

template <class R>
void Own(TInstrDirect& clone, std::span<R>& rows)
{
    // The vector sits on the heap behind a shared_ptr, so the span set below stays valid when the
    // clone is copied or `owned` grows. It must not be resized afterwards.
    const auto copy = std::make_shared<std::vector<R>>(rows.begin(), rows.end());
    clone.owned << copy;
    rows = *copy;
}

template <class R>
QList<R*> Addresses(std::span<R> rows)
{
    QList<R*> addresses;
    // Iterating by reference matters: the addresses must be those of the caller's rows, not of
    // loop copies.
    for (R& row : rows)
        addresses << &row;
    return addresses;
}

TInInstrDirect PacketOf(const TInstrDirect& instruction)
{
    TInInstrDirect packet;
    packet.main = instruction.header;
    packet.stock = Addresses(instruction.stocks);
    packet.bond = Addresses(instruction.bonds);
    packet.deposit = Addresses(instruction.deposits);
    packet.rateexchange << instruction.rateExchange;
    packet.treatyhg << instruction.treatyRepo;
    packet.futurepluscof << instruction.futureOrder;
    packet.instructionprofitswap << instruction.incomeSwap;
    packet.swaption << instruction.swaption;
    packet.profitswapstock << instruction.profitSwapStock;
    return packet;
}

} // namespace

const IN_DAILYSTOCK& TInstrDirect::FirstRow() const
{
    // Static, because a reference to it is returned.
    static const IN_DAILYSTOCK none;
    return stocks.empty() ? none : stocks.front();
}

QString TInstrDirect::Market() const
{
    return StockInfoA(FirstRow().vc_inter_code).market;
}

int TInstrDirect::BusinessDate() const
{
    return FirstRow().l_fund_id > 0 ? GetBusinessDate(FirstRow().l_fund_id) : vxGetInitDate();
}

bool TInstrDirect::ModifiesDaily() const
{
    // Both numbers must be non-zero, and an instruction made from a draft is excluded since its
    // numbers are the draft's.
    return header->l_daily_instruction_no != 0 && header->l_index_daily_modify != 0
           && header->c_draft_flag != DraftFlag::FromDraft;
}

bool TInstrDirect::IsAllOrNothing() const
{
    return OccursIn(header->c_source, "2,3") && header->c_draft_flag != DraftFlag::Draft;
}

bool TInstrDirect::Fail(const QString& reason) const
{
    output->ErrCode = -1;
    output->ErrMsg = reason;
    return false;
}

void CloneBatch(const TBatchInstrDirect& source, TBatchInstrDirect& target)
{
    // The loop variable is a shallow copy that still shares the source's records until `own` has
    // run. A pointer or span member added to TInstrDirect must be listed there too, or clone and
    // source would share it.
    for (TInstrDirect clone : source) {
        const auto own = [&clone](auto&... records) { (Own(clone, records), ...); };
        own(clone.header, clone.rateExchange, clone.treatyRepo, clone.stocks, clone.bonds, clone.deposits,
            clone.futureOrder, clone.output, clone.swaption, clone.incomeSwap, clone.profitSwapStock);
        target << clone;
    }
}

bool IsOneBasket(const TBatchInstrDirect& batch)
{
    return batch.size() == 1 && batch.first().stocks.size() != 1;
}

bool WantsRiskJudgement(const TBatchInstrDirect& batch)
{
    return std::ranges::any_of(batch, [](const TInstrDirect& each) { return each.header->c_judge_risk != "0"; });
}

QList<TBatchInstrDirect> Chunks(const TBatchInstrDirect& batch)
{
    QList<TBatchInstrDirect> chunks;
    qsizetype rows = 0;
    for (const TInstrDirect& instruction : batch) {
        // Instructions are not split, so the limit holds only if none exceeds maxRows by itself.
        // With 700, 400 and 300 rows, the first two share a chunk of 1100, and the third would
        // make 1400, so it opens another.
        if (rows == 0 || rows + std::ssize(instruction.stocks) > maxRows) {
            chunks.emplace_back();
            rows = 0;
        }
        chunks.last() << instruction;
        rows += std::ssize(instruction.stocks);
    }
    return chunks;
}

TInBatchInstrDirect PacketOf(const TBatchInstrDirect& batch, const QString& warningRiskMode)
{
    TInBatchInstrDirect packet;
    packet.header = {.l_instr_count = int(batch.size()), .c_batch_type = "1", .c_warningrisk_mode = warningRiskMode};
    for (const TInstrDirect& instruction : batch)
        packet.instructions << PacketOf(instruction);
    return packet;
}

TInBatchInstrDirect CopiedPacketOf(const TBatchInstrDirect& batch, const QString& warningRiskMode)
{
    TInBatchInstrDirect packet;
    packet.header = {.l_instr_count = int(batch.size()), .c_warningrisk_mode = warningRiskMode};
    for (const TInstrDirect& instruction : batch) {
        TInInstrDirect& copy = packet.instructions.emplace_back();
        // The temporary packet points at the caller's records; the stamps below go to the copy,
        // leaving the caller's header unchanged.
        PacketOf(instruction).CopyTo(&copy);
        copy.main->l_org_id = GetOrgId();
        copy.main->l_dept_id = GetDeptId();
    }
    return packet;
}

QString TooManyRowsText()
{
    return Text("组合证券超过容量限制{}个", maxRows);
}

void WriteResult(const TInstrDirect& instruction, const OUT_DAILYRECODE& result, bool isPreset)
{
    OUT_INSTRUCTION& output = *instruction.output;
    const QString message = Text("({}){}", result.l_service_code, result.vc_service_msg);
    // A positive number of the kind asked for means success. Code 12 with number 500 is a success
    // with warning "(12)…", code 0 with 500 clears the warning, and number 0 is a failure whatever
    // the code.
    if ((isPreset ? result.l_instruction_no : result.l_daily_instruction_no) > 0) {
        output.l_warn_code = result.l_service_code;
        output.vc_warn_msg = result.l_service_code != 0 ? message : QString();
    } else {
        instruction.Fail(message);
    }

    if (isPreset) {
        output.l_instruction_no = result.l_instruction_no;
        output.l_index_modify_instruction = result.l_index_modify_instruction;
    } else {
        output.l_daily_instruction_no = result.l_daily_instruction_no;
        output.l_index_daily_modify = result.l_index_daily_modify;
    }
}

void ReComposeOutput(const TBatchInstrDirect& request, const TBatchOutputDirect& reply, bool isPreset)
{
    vxWriteLog(6, "ReComposeOutput开始");
    const TimedLog log;
    for (const TInstrDirect& instruction : request) {
        const auto result =
            std::ranges::find(reply.results, instruction.header->l_temp_no, &OUT_DAILYRECODE::l_temp_no);
        // An error in the reply's header fails the instruction even if a result for it was found.
        if (reply.header.ErrCode != 0)
            instruction.Fail(reply.header.ErrMsg);
        else if (result == reply.results.end())
            instruction.Fail(noResultText);
        else
            WriteResult(instruction, *result, isPreset);
    }
    log.Write("ReComposeOutput结束", 6);
}

QString GetInsSysParameter60254(const QString& fallback)
{
    return GetSysParameter60254(fallback);
}

} // namespace placement
