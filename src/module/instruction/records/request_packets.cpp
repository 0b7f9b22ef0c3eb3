#include "module/instruction/records/request_packets.h"

#include "platform/base/text.h"
#include "platform/host/log.h"

#include <algorithm>

namespace {

constexpr const char* nullObject = "对象不能为nil";

/// The lists of an instruction with their item names, in the order in which they are sent.
template <class Visit>
void ForEachList(Visit visit)
{
    visit("stock", &TInInstrDirect::stock);
    visit("bond", &TInInstrDirect::bond);
    visit("deposit", &TInInstrDirect::deposit);
    visit("rateexchange", &TInInstrDirect::rateexchange);
    visit("treatyhg", &TInInstrDirect::treatyhg);
    visit("futurepluscof", &TInInstrDirect::futurepluscof);
    visit("instructionprofitswap", &TInInstrDirect::instructionprofitswap);
    visit("swaption", &TInInstrDirect::swaption);
    visit("profitswapstock", &TInInstrDirect::profitswapstock);
}

QString ModificationType(const TInBatchInstrDirect& batch, int tempNo, const QString& source)
{
    const auto isModified = [&](const TInInstrDirect& instruction) {
        const IN_DIRECT& main = MainRecord(instruction);
        return main.l_temp_no == tempNo && main.c_draft_flag != "2";
    };
    return IsOneOf(source, {"2", "3"}) && std::ranges::any_of(batch.instructions, isModified) ? "3" : "2";
}

} // namespace

bool RequestPacket::Pack()
{
    text.clear();
    packError.clear();
    try {
        text = Items().GetText();
        return true;
    } catch (const std::exception& error) {
        packError = failurePrefix + ErrorText(error);
        vxWriteLog(0, packError);
        return false;
    }
}

QString RequestPacket::GetPackageText()
{
    Pack();
    return text;
}

ServiceReply RequestPacket::SendPacked(const QString& service) const
{
    if (text.isEmpty())
        return ServiceReply::Failure(-1, packError.isEmpty() ? "请求尚未打包" : packError);
    return CallService(service, text);
}

const IN_DIRECT& MainRecord(const TInInstrDirect& instruction)
{
    if (!instruction.main)
        throw Error(nullObject);
    return *instruction.main;
}

void TInInstrDirect::CopyTo(TInInstrDirect* target) const
{
    if (!target)
        throw Error(nullObject);
    const auto copy = [target]<class R>(const R& record) {
        const auto kept = std::make_shared<R>(record);
        target->copies << kept;
        return kept.get();
    };
    target->main = copy(MainRecord(*this));
    ForEachList([&](const char*, auto list) {
        for (const auto* record : this->*list) {
            if (record)
                target->*list << copy(*record);
        }
    });
}

TvxPackage TInInstrDirect::Items() const
{
    TvxPackage packet = ObjectToPackage(MainRecord(*this));
    ForEachList([&](const char* name, auto list) { packet.Add(PackRecordList(name, this->*list)); });
    return packet;
}

TvxPackage TInBatchInstrDirect::Items() const
{
    TvxPackage packet = ObjectToPackage(header);
    for (qsizetype i = 0; i < instructions.size(); ++i)
        packet.Add(Text("Instruction{}", i), instructions[i].Items());
    return packet;
}

TvxPackage TInBatchInstrCancel::Items() const
{
    return ObjectToPackage(header).Add(PackRecordList("instr", cancels));
}

TvxPackage TInBatchInstrAPP::Items() const
{
    TvxPackage packet = ObjectToPackage(header);
    for (qsizetype i = 0; i < approvals.size(); ++i)
        packet.Add(Text("InstrsApp{}", i), ObjectToPackage(approvals[i]));
    return packet;
}

TvxPackage TInBatchInstrInteraction::Items() const
{
    return ObjectToPackage(header).Add(PackRecordList("instr", interactions));
}

bool TInBatchInstrInteraction::AddInteraction(const TInBatchInstrDirect& batch, const IN_RISK& risk,
                                              const QString& source, bool isModification)
{
    try {
        interactions << IN_INSTR_INTERACTION{
            .l_daily_instruction_no = risk.l_daily_instruction_no,
            .l_index_daily_modify = risk.l_index_daily_modify,
            .l_instruction_no = risk.l_instruction_no,
            .l_index_modify_instruction = risk.l_index_modify_instruction,
            .c_interaction_type = isModification ? ModificationType(batch, risk.l_temp_no, source) : "1",
            .c_source = source,
        };
    } catch (const std::exception& error) {
        vxWriteLog(0, "添加批量生效/失效指令数据包发生异常：" + ErrorText(error));
        return false;
    }
    header.l_instr_count = int(interactions.size());
    header.c_batch_type = batch.header.c_batch_type;
    header.c_warningrisk_mode = batch.header.c_warningrisk_mode;
    return true;
}
