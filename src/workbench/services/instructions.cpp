// The services that place, modify, cancel and approve instructions. Each takes a batch, and answers for each
// instruction on its own.

#include "workbench/services/instruction_store.h"

namespace workbench {
namespace {

// Thrown as the code of a Refusal, so the instruction is undone and listed as failed.
constexpr int riskForbids = 2145;
// Set as the code of a result whose work is kept, which puts it among the warnings.
constexpr int riskWarns = 2146;

// What the reply says of one instruction. A code of 0 means success without a warning.
struct Result
{
    InstructionVersion version;
    int fundId = 0;
    int combiId = 0;
    int tempNo = 0;
    int code = 0;
    QString message;

    QString AsText() const
    {
        const QString numbers = Join("|", version.number, version.modifyNumber);
        // The daily numbers come first, then the preset ones, and the pair that does not apply is
        // "0|0". Version 2 of daily instruction 812 starts "812|2|0|0", that of a preset one
        // "0|0|812|2". A bar within the message is swapped for its full-width form, so that it
        // does not add a column.
        return Join("|", version.isPreset ? "0|0" : numbers, version.isPreset ? numbers : "0|0", fundId, combiId,
                    tempNo, code, TvxPackage::Defused(message).replace(u'|', u'｜'));
    }
};

// Runs the instructions of a batch one by one and sorts their results into three lists for the
// reply. Each has its own transaction, so a refused one does not undo those before it.
class Results
{
public:
    explicit Results(const ServiceCall& call) : call(call) {}

    /// Work that is refused is undone, and its result is as it was given, with the reason.
    void Try(Result given, const std::function<void(Result&)>& work)
    {
        try {
            // The work changes a copy. What it had already filled in, such as a new version
            // number, is therefore lost on a refusal.
            Result done = given;
            call.db.Transaction([&] { work(done); });
            (done.code == 0 ? successes : warnings) << done;
        } catch (const Refusal& refusal) {
            given.code = refusal.code;
            given.message = refusal.Message();
            failures << given;
        }
    }

    QList<Result> Accepted() const { return successes + warnings; }

    /// With findings, the reply asks for the risk prompt.
    ServiceReply Reply(const TvxPackage& findings = {}) const
    {
        TvxPackage items;
        const auto add = [&](const QString& kind, const QList<Result>& results) {
            // The kind becomes part of the field names, as in l_warn_count, warn0 and warn1, so
            // its spelling belongs to the reply's format. The count is sent even when it is 0.
            items.Add(Text("l_{}_count", kind), results.size());
            for (qsizetype i = 0; i < results.size(); ++i)
                items.Add(kind + ToText(i), results[i].AsText());
        };
        add("succes", successes);
        add("warn", warnings);
        add("failed", failures);
        return Success(items.Add("c_risk_interaction", findings.Count() > 0 ? "1" : "0")
                           .Add("c_need_risk_approve", AnyAwaits("c_risk_approve_status"))
                           .Add("c_need_flow_approve", AnyAwaits("c_flow_approve_status"))
                           .Add("InsRiskMsg", findings));
    }

private:
    QString AnyAwaits(const char* approval) const
    {
        QList<int> numbers;
        for (const Result& result : Accepted())
            numbers << result.version.number;
        // Asks the tables as they stand when the reply is made. Pending versions count as well,
        // because a placement with findings is still 'b' at this point.
        return call.First(Sql(R"(select 1 from tinstruction
                                  where l_daily_instruction_no in ({}) and c_instruction_status in ('1', 'b')
                                    and {} = '1')",
                              numbers, RawSql{approval}))
                   ? "1"
                   : "0";
    }

    const ServiceCall& call;
    QList<Result> successes;
    QList<Result> warnings;
    QList<Result> failures;
};

QStringList Entries(const ServiceCall& call, const QString& name)
{
    QStringList entries;
    // A count of 3 reads name0, name1 and name2.
    for (int i = 0; i < call.request.Integer("l_instr_count"); ++i)
        entries << call.request.String(name + ToText(i));
    return entries;
}

/// It has no numbers, as that of a failed placement.
Result ResultFor(const TvxPackage& instruction)
{
    // For a placement that fails, these fields are all that links the result to its instruction.
    return {.fundId = instruction.Integer("l_fund_id"),
            .combiId = instruction.Integer("l_basecombi_id"),
            .tempNo = instruction.Integer("l_temp_no")};
}

InstructionVersion VersionOf(int dailyNumber, int dailyModifyNumber, int presetNumber = 0, int presetModifyNumber = 0)
{
    // The preset numbers count only without a daily number: (0, 0, 57, 2) is version 2 of preset
    // 57, but (812, 2, 57, 1) is version 2 of daily 812.
    if (dailyNumber == 0 && presetNumber != 0)
        return {true, presetNumber, presetModifyNumber};
    return {false, dailyNumber, dailyModifyNumber};
}

// What the limits say of one instruction. One forbidding limit is enough to set `forbid`.
struct Findings
{
    QStringList texts;
    bool forbid = false;

    /// As the risk library reads them.
    TvxPackage Packet() const
    {
        TvxPackage packet;
        // Two texts give a RiskCount of 2, with Risk0 and Risk1.
        packet.Add("RiskCount", texts.size()).Add("RiskForbid", forbid ? "1" : "0");
        for (qsizetype i = 0; i < texts.size(); ++i)
            packet.Add(Text("Risk{}", i), TvxPackage::Defused(texts[i]));
        return packet;
    }
};

Findings JudgeRisk(const ServiceCall& call, const TvxPackage& instruction)
{
    Findings findings;
    if (instruction.String("c_judge_risk") == "0")
        return findings;
    // Mode "0" silences the limits that only warn; those that forbid still apply.
    const bool warns = call.request.String("c_warningrisk_mode") != "0";
    const QList<Record> limits = call.All("select * from trisklimit order by l_max_amount");
    for (const Fields& row : ListedFields(instruction, stockList)) {
        for (const Record& limit : limits) {
            const bool forbids = limit.Flag("c_forbid_flag");
            // Each row is judged by its own amount, not by the sum of the rows. A limit of 1000
            // lets 1000 pass and catches 1001. Fund -1 stands for any fund, and a null security
            // for any security.
            if ((forbids || warns) && limit.Number("l_max_amount") < StrToFloat(row["l_amount"])
                && (limit.Integer("l_fund_id") == -1 || limit.String("l_fund_id") == row["l_fund_id"])
                && (limit.IsNull("vc_inter_code") || limit.String("vc_inter_code") == row["vc_inter_code"])) {
                findings.texts << limit.String("vc_message");
                findings.forbid |= forbids;
            }
        }
    }
    // Several rows may break the same limit, but its message is shown once.
    findings.texts.removeDuplicates();
    return findings;
}

/// One finding keeps the whole request pending until the dealer has seen it.
template <bool isPreset, bool isModification>
ServiceReply Place(const ServiceCall& call)
{
    Results results(call);
    // Kept outside the transactions, so the findings of an instruction that is refused still reach
    // the prompt.
    QList<Findings> judged;
    for (const QString& entry : Entries(call, "Instruction")) {
        const TvxPackage instruction(entry);
        results.Try(ResultFor(instruction), [&](Result& result) {
            result.version = StoreInstruction(call, instruction, isPreset, isModification);
            // An instruction that StoreInstruction refuses never gets here and so has no entry in
            // `judged`. Its failure does not hold back the others.
            const Findings findings = judged.emplace_back(JudgeRisk(call, instruction));
            result.message = findings.texts.join("；");
            // The throw undoes the stored version. The rest of the batch nevertheless stays
            // pending, since this finding is already in `judged`.
            if (findings.forbid)
                throw Refusal(result.message, riskForbids);
            result.code = findings.texts.isEmpty() ? 0 : riskWarns;
        });
    }

    // Also true when nothing was judged because each instruction was refused; the loop then has
    // nothing to make live.
    if (std::ranges::all_of(judged, [](const Findings& each) { return each.texts.isEmpty(); })) {
        for (const Result& result : results.Accepted())
            MakeLive(call, result.version);
        return results.Reply();
    }
    // The findings of a single instruction are sent as they are, those of several are nested one
    // level deeper.
    if (judged.size() == 1)
        return results.Reply(judged.first().Packet());
    TvxPackage all;
    // The count grows with each packet added, which gives inst1, inst2 and so on. instcount must
    // therefore be added after the loop. Instructions without findings are included, with a
    // RiskCount of 0.
    for (const Findings& findings : judged)
        all.Add(Text("inst{}", all.Count() + 1), findings.Packet());
    return results.Reply(all.Add("instcount", judged.size()));
}

ServiceReply Enable(const ServiceCall& call)
{
    Results results(call);
    for (const QString& entry : Entries(call, "Instruction")) {
        const TvxPackage header(entry);
        results.Try(ResultFor(header), [&](Result& result) {
            // Set inside the work, so a refused instruction is reported without its numbers.
            // MakeLive accepts only a pending version, so enabling the same one twice is refused
            // the second time.
            result.version =
                VersionOf(header.Integer("l_daily_instruction_no"), header.Integer("l_index_daily_modify"),
                          header.Integer("l_instruction_no"), header.Integer("l_index_modify_instruction"));
            MakeLive(call, result.version);
        });
    }
    return results.Reply();
}

int NumberAt(const QString& record, int index)
{
    return StrToInt(vxGetCol(record, index));
}

ServiceReply Disable(const ServiceCall& call)
{
    Results results(call);
    for (const QString& entry : Entries(call, "instr")) {
        // The record starts with the same four numbers as Result::AsText. They are part of the
        // given result here, so a failure reports them too. A version that is no longer pending
        // counts as a success.
        results.Try({VersionOf(NumberAt(entry, 0), NumberAt(entry, 1), NumberAt(entry, 2), NumberAt(entry, 3))},
                    [&](Result& result) { DiscardPending(call, result.version); });
    }
    return results.Reply();
}

ServiceReply Cancel(const ServiceCall& call)
{
    Results results(call);
    for (const QString& entry : Entries(call, "instr")) {
        // Only daily numbers are passed, as CancelLive requires. The operator is in column 2 and
        // the reason in column 3.
        results.Try({VersionOf(NumberAt(entry, 0), NumberAt(entry, 1))},
                    [&](Result& result) { CancelLive(call, result.version, NumberAt(entry, 2), vxGetCol(entry, 3)); });
    }
    return results.Reply();
}

ServiceReply ApproveAll(const ServiceCall& call)
{
    Results results(call);
    for (const QString& entry : Entries(call, "InstrsApp")) {
        const TvxPackage approval(entry);
        results.Try({VersionOf(approval.Integer("l_daily_instruction_no"), approval.Integer("l_index_daily_modify"))},
                    [&](Result& result) {
                        // Type "1" is the risk approval; any other value is taken as the flow
                        // approval.
                        Approve(call, result.version, approval.String("c_approve_type") == "1",
                                approval.Integer("l_operator_id"));
                    });
    }
    return results.Reply();
}

ServiceReply NoteApprovalMessage(const ServiceCall& call)
{
    // The whole request is the record: fields for which the table has no column are ignored.
    InsertFields(call, "tapprovalmessage", {TaggedFields(call.request)});
    return Success();
}

// The arguments of Place are isPreset and isModification, in that order.
const ServiceTable services = {
    {"bch_dailydirect", Place<false, false>},
    {"bch_dailymodify", Place<false, true>},
    {"bch_predirect", Place<true, false>},
    {"bch_premodify", Place<true, true>},
    {"svc_insenable", Enable},
    {"svc_insdisable", Disable},
    {"bch_dlycncl", Cancel},
    {"bch_InsApprove", ApproveAll},
    {"svc_InsAppMsg", NoteApprovalMessage},
};

} // namespace
} // namespace workbench
