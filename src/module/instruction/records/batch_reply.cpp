/*
 * Parses the text reply to a batch request and builds from it the records for the risk prompt.
 * ParseBatchOutputDirect reads the header first, because its counts say how many numbered results
 * of each kind to fetch. ParseRiskResult then takes the message from the raw reply and calls
 * BuildRiskList, which pairs each instruction of the request with its result by l_temp_no. Parsing
 * raises its errors, while the two prompt methods log them and return false.
 */
#include "module/instruction/records/batch_reply.h"

#include "module/instruction/trading/codes.h"
#include "platform/host/log.h"

#include <algorithm>

namespace {

/// The service codes with which risk control refuses an instruction.
constexpr int riskRefusals[] = {2145, 2150, 2200};

// With kind "warn" and a count of 2 this reads warn0 and warn1; a count of 0 gives an empty list.
QList<OUT_DAILYRECODE> ReadResults(const TvxPackage& reply, const QString& kind, int count)
{
    QList<OUT_DAILYRECODE> results;
    for (int i = 0; i < count; ++i)
        PackageRecordToObject(results.emplace_back(), reply, kind, i);
    return results;
}

/// An agreement repo holds the rows of both of its sides, and only one side is judged.
std::optional<QString> JudgedDirection(const TInInstrDirect& instruction)
{
    if (MainRecord(instruction).c_busin_class != BusinClass::AgreementRepo)
        return std::nullopt;
    // value(0) gives null for an empty list, so a repo without details ends in the error below,
    // which BuildRiskList catches.
    const IN_TREATYHGDETAIL* detail = instruction.treatyhg.value(0);
    if (!detail)
        throw Error("协议回购指令缺少回购明细");
    return detail->c_entrust_direction == Direction::Sell ? Direction::BondBuy : Direction::BondSell;
}

IN_RISK RiskRecord(const OUT_DAILYRECODE& result, const IN_DAILYSTOCK& row, const QString& presetFlag)
{
    // The numbers come from the result because a new instruction has none in its request; the
    // security and direction are the row's.
    return {
        .c_risk_type = RiskType::Instruction,
        .l_fund_id = result.l_fund_id,
        .l_basecombi_id = result.l_combi_id,
        .l_instruction_no = result.l_instruction_no,
        .l_index_modify_instruction = result.l_index_modify_instruction,
        .l_daily_instruction_no = result.l_daily_instruction_no,
        .l_index_daily_modify = result.l_index_daily_modify,
        .vc_inter_code = row.vc_inter_code,
        .c_entrust_direction = row.c_entrust_direction,
        .l_temp_no = result.l_temp_no,
        .c_preinstruction_flag = presetFlag,
    };
}

} // namespace

TBatchOutputDirect ParseBatchOutputDirect(const QString& reply)
{
    const TvxPackage packet(reply);
    TBatchOutputDirect output;
    PackageToObject(packet, output.header);
    output.successes = ReadResults(packet, "succes", output.header.l_succes_count);
    output.warnings = ReadResults(packet, "warn", output.header.l_warn_count);
    output.failures = ReadResults(packet, "failed", output.header.l_failed_count);
    // BuildRiskList takes the first match, so a success hides a failure with the same l_temp_no.
    output.results = output.successes + output.warnings + output.failures;
    return output;
}

bool HasRiskInformation(const OUT_DAILYRECODE& result)
{
    // A refused instruction may have no number: with both at 0, code 2145 still counts and code 1
    // does not.
    return result.l_daily_instruction_no != 0 || result.l_instruction_no != 0
           || std::ranges::count(riskRefusals, result.l_service_code) > 0;
}

bool TShowInsRisk::ParseRiskResult(const TInBatchInstrDirect& batch, const TBatchOutputDirect& output,
                                   const QString& presetFlag, const QString& reply)
{
    try {
        InsRiskMsg = TvxPackage(reply).String("InsRiskMsg");
    } catch (const std::exception& error) {
        vxWriteLog(0, "解析风控返回串发生异常：" + ErrorText(error));
        return false;
    }
    // Set before the list is built, so it is kept even if BuildRiskList fails.
    riskInteraction = output.header.c_risk_interaction;
    return BuildRiskList(batch, output, presetFlag);
}

bool TShowInsRisk::BuildRiskList(const TInBatchInstrDirect& batch, const TBatchOutputDirect& output,
                                 const QString& presetFlag)
{
    try {
        for (auto instruction = batch.instructions.rbegin(); instruction != batch.instructions.rend(); ++instruction) {
            const auto result =
                std::ranges::find(output.results, MainRecord(*instruction).l_temp_no, &OUT_DAILYRECODE::l_temp_no);
            if (result == output.results.end() || !HasRiskInformation(*result))
                continue;
            const auto direction = JudgedDirection(*instruction);
            for (const IN_DAILYSTOCK* row : instruction->stock) {
                // Without a direction every row that is not null counts. Rows keep their own order
                // within an instruction.
                if (row && (!direction || row->c_entrust_direction == *direction))
                    risks << RiskRecord(*result, *row, presetFlag);
            }
        }
        return true;
    } catch (const std::exception& error) {
        vxWriteLog(0, "解析风控传入串发生异常：" + ErrorText(error));
        return false;
    }
}
