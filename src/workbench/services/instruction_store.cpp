/*
 * Moves versions of instructions through their statuses: 'b' is pending, '1' live, '2' replaced
 * and '3' cancelled. StoreInstruction writes a pending version, which MakeLive then puts in the
 * place of the live one or DiscardPending deletes. A modification thus adds a version beside the
 * old one and carries over what was already entrusted or dealt. Daily and preset instructions
 * share this code, with TablesOf giving the names that differ. The functions write several tables
 * and open no transaction themselves, so a refusal halfway is for the caller to undo.
 */
#include "workbench/services/instruction_store.h"

#include "platform/host/clock.h"
#include "workbench/services/instruction_figures.h"

namespace workbench {
namespace {

// Names that are pasted into SQL as they are, so they must come from the literals in TablesOf.
struct Tables
{
    const char* header;
    const char* rows;
    const char* number;
    const char* modifyNumber;
};

Tables TablesOf(const InstructionVersion& version)
{
    if (version.isPreset)
        return {"tpreinstruction", "tpreinstructionstock", "l_instruction_no", "l_index_modify_instruction"};
    return {"tinstruction", "tinstructionstock", "l_daily_instruction_no", "l_index_daily_modify"};
}

/// With "=", the version itself; with "<" or ">", those before or after it.
RawSql Versions(const InstructionVersion& version, const char* comparison = "=")
{
    const Tables tables = TablesOf(version);
    // No date is in the condition: the instruction number alone identifies it. For daily
    // instruction 812, version 2 and "<", this selects l_daily_instruction_no = 812 and
    // l_index_daily_modify < 2.
    return {Sql("{} = {} and {} {} {}", RawSql{tables.number}, version.number, RawSql{tables.modifyNumber},
                RawSql{comparison}, version.modifyNumber)};
}

// Only records that are still in status `from` change, so a range of versions can be passed
// without touching those already replaced or cancelled. For a preset instruction only the header
// is changed.
void ChangeStatus(const ServiceCall& call, const InstructionVersion& version, const RawSql& versions, const char* from,
                  const char* to)
{
    const auto change = [&](const char* table) {
        call.db.Execute(Sql("update {} set c_instruction_status = {} where {} and c_instruction_status = {}",
                            RawSql{table}, to, versions, from));
    };
    change(TablesOf(version).header);
    if (!version.isPreset)
        change(TablesOf(version).rows);
}

void Delete(const ServiceCall& call, const InstructionVersion& version, const RawSql& versions)
{
    // The further lists belong to daily instructions only, so a preset one has just the header and
    // its rows to delete.
    QStringList tables = {TablesOf(version).header, TablesOf(version).rows};
    for (const RecordList& list : version.isPreset ? QList<RecordList>() : legLists)
        tables << list.table;
    for (const QString& table : tables)
        call.db.Execute(Sql("delete from {} where {}", RawSql{table}, versions));
}

// Overwrites what the request sent with the earlier record's values. Names that the earlier record
// lacks are skipped, which lets one list serve both daily and preset headers.
void Carry(Fields& fields, const Record& earlier, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (earlier.Has(name))
            fields[name] = earlier.String(name);
    }
}

Fields HeaderFields(const ServiceCall& call, const TvxPackage& instruction, int today, const Record& earlier)
{
    Fields header = TaggedFields(instruction);
    const int dealer = instruction.Integer("l_default_operator");
    // The default operator becomes the dealer if one is given, otherwise
    // l_direct_instead_operator. For a modification the carry below puts the earlier dealer back.
    header["l_operator_no"] = ToText(dealer > 0 ? dealer : instruction.Integer("l_direct_instead_operator"));
    header["l_direct_date"] = ToText(today);
    header["l_direct_time"] = ToText(vxGetTime());
    if (earlier) {
        header["l_modify_date"] = ToText(today);
        // Who placed the instruction, when, and how far it has got stay those of the earlier
        // version. For a preset instruction this includes the old version number, which
        // StoreInstruction overwrites before the insert.
        Carry(header, earlier,
              {"l_instruction_no", "l_index_modify_instruction", "l_operator_no", "l_direct_operator",
               "l_direct_instead_operator", "l_direct_date", "l_direct_time", "c_lock_flag", "c_entrust_execute_status",
               "c_deal_execute_status"});
    }

    const Record rule =
        call.First(Sql("select * from tapprovalrule where l_fund_id = {}", instruction.Integer("l_fund_id")));
    // Approvals are worked out anew and not carried, so a modified instruction has to be approved
    // again. If only risk approval is needed, the statuses are '1' for risk, '0' for flow and '1'
    // for dispense. A draft is held back as well, even when it awaits no approval.
    const bool awaitsRisk = rule.Flag("c_need_risk_approve");
    const bool awaitsFlow = rule.Flag("c_need_flow_approve") && instruction.String("c_judge_flow") != "0";
    header["c_risk_approve_status"] = awaitsRisk ? "1" : "0";
    header["c_flow_approve_status"] = awaitsFlow ? "1" : "0";
    header["c_dispense_status"] = awaitsRisk || awaitsFlow || instruction.String("c_draft_flag") == "1" ? "1" : "2";
    return header;
}

QList<Fields> RowFields(const TvxPackage& instruction)
{
    QList<Fields> rows = ListedFields(instruction, stockList);
    for (int serialNo = 0; Fields & row : rows) {
        // Numbers the rows from 1 in the request's order, replacing any number that was sent.
        // CarryFigures relies on this to find row n at index n - 1.
        row["l_stock_serial_no"] = ToText(++serialNo);
        for (const char* name : {"l_fund_id", "l_basecombi_id", "l_begin_date", "l_end_date", "l_first_settle_date"}) {
            // An empty or zero field takes the instruction's own value.
            if (StrToIntNE(row[name]) == 0)
                row[name] = instruction.String(name);
        }
    }
    return rows;
}

/// What was entrusted or dealt goes on under the new version, which must still cover it. Gives the serial numbers of
/// the rows whose execute statuses no longer fit.
QList<int> CarryFigures(const ServiceCall& call, const InstructionVersion& earlier, QList<Fields>& rows)
{
    QList<int> resized;
    for (const Record& old : call.All(Sql("select * from tinstructionstock where {}", Versions(earlier)))) {
        const int serialNo = old.Integer("l_stock_serial_no");
        // If the new version has fewer rows, this is an empty record, which then counts as changed
        // below.
        const Fields row = rows.value(serialNo - 1);
        const double entrusted = old.Number("l_today_entrust_amount") + old.Number("l_total_entrust_amount");
        const double amount = StrToFloatNE(row["l_amount"]);
        const auto stays = [&](const char* name) { return row[name] == old.String(name); };
        // A row for another portfolio, security or direction is a different row. It may replace
        // the old one only while nothing is entrusted, and then starts without figures.
        if (!stays("vc_inter_code") || !stays("c_entrust_direction") || !stays("l_basecombi_id")) {
            if (entrusted > 0)
                throw Refusal("已有委托或成交的指令不能修改组合、证券或委托方向");
            continue;
        }
        // With 200 entrusted earlier and 300 today, a new amount of 400 is refused, while 800 is
        // accepted.
        if (FLessThan(amount, entrusted))
            throw Refusal(Text("指令数量不能小于已委托或成交的数量({}张)", entrusted));

        Carry(rows[serialNo - 1], old,
              {"c_entrust_execute_status", "c_deal_execute_status", "l_today_entrust_amount", "l_total_entrust_amount",
               "en_today_entrust_balance", "en_total_entrust_balance", "l_today_deal_amount", "l_total_deal_amount",
               "en_today_deal_balance", "en_total_deal_balance"});
        // The carried statuses were set against the old amount: 500 of 500 was '3', but 500 of 800
        // is '2'. With nothing entrusted the status is '1' at any amount, so such a row needs no
        // renewal.
        if (entrusted > 0 && !FEqual(amount, old.Number("l_amount")))
            resized << serialNo;
    }
    return resized;
}

/// A version that was left pending is given up. Its number is not used again, so its owner cannot enable the new one.
InstructionVersion NextVersion(const ServiceCall& call, const InstructionVersion& live)
{
    const Tables tables = TablesOf(live);
    // Must be read before the delete, so that the abandoned version still counts. With version 1
    // live and 2 pending, 2 is deleted and the result is 3.
    const Record latest = call.First(Sql("select max({}) from {} where {}", RawSql{tables.modifyNumber},
                                         RawSql{tables.header}, Versions(live, ">=")));
    Delete(call, live, Versions(live, ">"));
    return {live.isPreset, live.number, latest.At(0).AsInteger() + 1};
}

} // namespace

Record RequireStatus(const ServiceCall& call, const InstructionVersion& version, const QString& status)
{
    const Record header = call.First(Sql("select * from {} where {} and c_instruction_status = {}",
                                         RawSql{TablesOf(version).header}, Versions(version), status));
    if (!header)
        throw Refusal(Text("指令[{}-{}]不存在或状态已改变", version.number, version.modifyNumber));
    return header;
}

InstructionVersion StoreInstruction(const ServiceCall& call, const TvxPackage& instruction, bool isPreset,
                                    bool isModification)
{
    const Tables tables = TablesOf({isPreset});
    const InstructionVersion given = {isPreset, instruction.Integer(tables.number),
                                      instruction.Integer(tables.modifyNumber)};
    // Checked before NextVersion, which deletes pending versions and relies on the live one being
    // there.
    const Record earlier = isModification ? RequireStatus(call, given, "1") : Record();
    const InstructionVersion version =
        isModification ? NextVersion(call, given) : InstructionVersion{isPreset, call.NextValue("seqinstructionno"), 1};

    // The business date comes from the database, not from the clock. AddToFigures below selects by
    // this same date.
    const int today = call.First("select l_init_date from tsysteminfo").Integer("l_init_date");
    const auto insert = [&](const char* table, QList<Fields> records) {
        for (Fields& record : records) {
            // QMap::insert replaces existing keys, so these values win over those that the request
            // sent or the header carried.
            record.insert({{"l_date", ToText(today)},
                           {tables.number, ToText(version.number)},
                           {tables.modifyNumber, ToText(version.modifyNumber)},
                           {"c_instruction_status", "b"}});
        }
        InsertFields(call, table, records);
    };

    QList<Fields> rows = RowFields(instruction);
    for (Fields& row : rows)
        row.insert({{"l_org_id", instruction.String("l_org_id")}, {"l_dept_id", instruction.String("l_dept_id")}});
    // Fills the old figures into `rows`, so it has to run before they are inserted. Preset
    // instructions have no such figures.
    const QList<int> resized = isModification && !isPreset ? CarryFigures(call, given, rows) : QList<int>();
    insert(tables.header, {HeaderFields(call, instruction, today, earlier)});
    insert(tables.rows, rows);
    for (const RecordList& list : isPreset ? QList<RecordList>() : legLists)
        insert(list.table, ListedFields(instruction, list));
    // A change of zero adds nothing, but makes AddToFigures work out the statuses from the new
    // amounts. It works on stored records, so header and rows must be in their tables by now.
    for (const int serialNo : resized)
        AddToFigures(call, {today, version.number, version.modifyNumber, serialNo}, {});
    return version;
}

void MakeLive(const ServiceCall& call, const InstructionVersion& version)
{
    RequireStatus(call, version, "b");
    // Has to be read while the earlier version is still '1', that is, before the status changes
    // below.
    const Record earlier = call.First(Sql("select * from {} where {} and c_instruction_status = '1'",
                                          RawSql{TablesOf(version).header}, Versions(version, "<")));
    if (earlier && !version.isPreset) {
        // A dealer may have taken or released it while the risk prompt was open.
        call.db.Execute(Sql("update tinstruction set c_lock_flag = {}, l_operator_no = {} where {}",
                            earlier.String("c_lock_flag"), earlier.Integer("l_operator_no"), Versions(version)));
    }
    // With version 1 live and 2 pending, 1 becomes '2' and 2 becomes '1'. For a new instruction
    // there is nothing earlier to change.
    ChangeStatus(call, version, Versions(version, "<"), "1", "2");
    ChangeStatus(call, version, Versions(version), "b", "1");
}

void DiscardPending(const ServiceCall& call, const InstructionVersion& version)
{
    // A version that has gone live or no longer exists is left alone without a refusal.
    if (call.First(Sql("select 1 from {} where {} and c_instruction_status = 'b'", RawSql{TablesOf(version).header},
                       Versions(version))))
        Delete(call, version, Versions(version));
}

void CancelLive(const ServiceCall& call, const InstructionVersion& version, int operatorNo, const QString& reason)
{
    // A partly dealt instruction can still be cancelled; only deal status '3' prevents it. The
    // version has to be a daily one, since the last update names tinstruction directly.
    if (RequireStatus(call, version, "1").String("c_deal_execute_status") == "3")
        throw Refusal(Text("指令[{}]已全部成交，不能撤销", version.number));
    // A pending modification goes too, otherwise it could still be made live after the
    // cancellation.
    Delete(call, version, Versions(version, ">"));
    ChangeStatus(call, version, Versions(version), "1", "3");
    call.db.Execute(Sql("update tinstruction set l_cancel_operator = {}, vc_cancel_reason = {} where {}", operatorNo,
                        reason, Versions(version)));
}

void Approve(const ServiceCall& call, const InstructionVersion& version, bool isRiskApproval, int operatorNo)
{
    const QString status = isRiskApproval ? "c_risk_approve_status" : "c_flow_approve_status";
    // Refuses both '0', where the approval was not needed, and '2', where it has been given.
    if (RequireStatus(call, version, "1").String(status) != "1")
        throw Refusal(Text("指令[{}]无需该项审批", version.number));
    call.db.Execute(Sql("update tinstruction set {} = '2', l_approve_operator = {}, l_approve_time = {} where {}",
                        RawSql{status}, operatorNo, vxGetTime(), Versions(version)));
    // Runs after the update above, so that it sees the approval just given. If both were awaited,
    // the first leaves the other at '1' and nothing is dispensed; the second releases the
    // instruction. The operator and time kept are those of the latest approval.
    call.db.Execute(Sql(R"(update tinstruction set c_dispense_status = '2'
                            where {} and c_risk_approve_status <> '1' and c_flow_approve_status <> '1')",
                        Versions(version)));
}

} // namespace workbench
