// What the trading instruction behind a settlement adds to it.

#include "module/cashtransfer/lookups/steps.h"
#include "platform/base/dates.h"
#include "platform/base/sql.h"

namespace cashtransfer {
namespace {

/// The instruction of an original number, whichever kind of deal or confirmation that is the number of.
QString InstructionOfSql(const QString& number, int date)
{
    // The arguments fill the placeholders by position, so a changed branch needs its arguments
    // changed in step. Confirmations and deposit receipts are matched by number alone, the others
    // by number and date. The receipt branch expects the combined form, confirmation number times
    // 100 plus deposit confirmation number, as in 123405 for 1234 and 5. union folds branches that
    // find the same instruction into one row.
    return Sql(R"(
        select l_daily_instruction_no, l_index_daily_modify from toutconfirm where l_confirm_no = {}
         union
        select l_daily_instruction_no, l_index_daily_modify from tbankrealdeal where l_serial_no = {} and l_date = {}
         union
        select l_daily_instruction_no, l_index_daily_modify
          from trealdeal where l_realdeal_serial_no = {} and l_date = {}
         union
        select d.l_daily_instruction_no, d.l_index_daily_modify
          from tinstructiondepositdetail d, tdepositreceipt r, tpendsettle p
         where d.l_confirm_no = r.l_confirm_no and p.c_status='1' and d.l_deposit_confirm_no = r.l_deposit_confirm_no
           and to_char(d.l_confirm_no * 100 + d.l_deposit_confirm_no) = p.vc_original_no and p.vc_original_no = {}
         union
        select l_daily_instruction_no, l_index_daily_modify
          from tinstructiondepositdetail where l_confirm_no = {} and l_date = {}
         union
        select l_daily_instruction_no, l_index_daily_modify
          from trateexchangereceiptdetail where l_confirm_no = {} and l_date = {})",
               number, number, date, number, date, number, number, date, number, date);
}

QString RemarksSql(const QString& number, int date)
{
    // The inner selects are matched by position and take their column names from the first, so the
    // summary of trealdeal arrives as vc_remark and the empty string holds the place of a remark
    // for the swap detail. The left join keeps the deal's remark when its instruction isn't in
    // tinstruction.
    return Sql(R"(
        select i.vc_summary InstrRemark, t.vc_remark TradeRemark, i.l_date
          from (select vc_remark, l_daily_instruction_no, l_index_daily_modify
                  from toutconfirm where l_confirm_no = {}
                 union
                select vc_remark, l_daily_instruction_no, l_index_daily_modify
                  from tbankrealdeal where l_serial_no = {} and l_date = {}
                 union
                select vc_remark, l_daily_instruction_no, l_index_daily_modify
                  from tinstructiondepositdetail where l_confirm_no = {} and l_date = {}
                 union
                select '', l_daily_instruction_no, l_index_daily_modify
                  from trateexchangereceiptdetail where l_confirm_no = {} and l_date = {}
                 union
                select vc_remark, l_daily_instruction_no, l_index_daily_modify
                  from trateexchangereceipt where l_confirm_no = {}
                 union
                select vc_summary, l_daily_instruction_no, l_index_daily_modify
                  from trealdeal where l_realdeal_serial_no = {} and l_date = {}) t
          left join tinstruction i
            on i.l_daily_instruction_no = t.l_daily_instruction_no and i.l_index_daily_modify = t.l_index_daily_modify)",
               number, number, date, number, date, number, date, number, number, date);
}

// Uses the column names of RemarksSql, so GetRemarks reads both results with the same code. It
// finds the row by instruction number and modification index, which must be set before.
QString DistributionRemarksSql(const TCmdTotalInfo& cmd)
{
    return Sql(R"(
        select i.vc_summary InstrRemark, d.vc_remark TradeRemark, i.l_date
          from tinstructiondepositdetail d, tinstruction i
         where d.l_daily_instruction_no = i.l_daily_instruction_no and d.l_index_daily_modify = i.l_index_daily_modify
           and i.l_daily_instruction_no = {} and i.l_index_daily_modify = {})",
               cmd.iInstrNo, cmd.iInstrModify);
}

/// From the day on which the instruction was placed to the day on which its deal was confirmed.
QString ApprovalPeriodSql(const QString& number)
{
    // The template fixes the aliases: deals has to name the table with the confirmed deal A,
    // because the join to instruction B and the conditions rely on it.
    const auto period = [](const char* lastDay, const char* deals, const char* instructions, const QString& condition) {
        return Text(R"(
                select DECODE(B.L_MODIFY_DATE, 0, B.L_DIRECT_DATE) L_FIRST_DATE, {} L_LAST_DATE
                  from {}, {} B
                 where A.L_DAILY_INSTRUCTION_NO = B.L_DAILY_INSTRUCTION_NO
                   and A.L_INDEX_DAILY_MODIFY = B.L_INDEX_DAILY_MODIFY and {})",
                    lastDay, deals, instructions, condition);
    };
    // Interbank deals are sought with the current instructions alone, and must have status 3 and
    // not be cancelled.
    QStringList periods = {period("A.L_DATE", "TBANKREALDEAL A", "TINSTRUCTION",
                                  Sql("A.L_SERIAL_NO = {} and A.C_STATUS = '3' and A.C_CANCEL_FLAG = '0'", number))};
    // Both confirmation queries are built for each of the two instruction tables, which with the
    // interbank one makes five selects in the union.
    for (const char* instructions : {"TINSTRUCTION", "THISINSTRUCTION"}) {
        // The period ends on the confirmation date, except for direction i of class B, where it
        // ends on the date of the record itself.
        periods << period("case when A.C_ENTRUST_DIRECTION = 'i' and A.C_BUSIN_CLASS = 'B' then A.L_DATE"
                          " else A.L_CONFIRM_DATE end",
                          "TOUTCONFIRM A", instructions, Sql("A.L_CONFIRM_NO = {} and A.C_STATUS = '1'", number));
        // Here the number belongs to CJ, a type 2 confirmation, while the instruction and the last
        // day come from A, the type 1 confirmation it points to. The first query can't follow that
        // link.
        periods << period("A.L_CONFIRM_DATE", "TOUTCONFIRM A, TOUTCONFIRM CJ", instructions,
                          Sql("A.C_BUSIN_PRO_TYPE = '1' and CJ.C_BUSIN_PRO_TYPE = '2' and CJ.L_CONFIRM_NO = {}"
                              " and A.L_CONFIRM_NO = CJ.L_EXECCONFIRM_NO and A.C_STATUS = '1' and CJ.C_STATUS = '1'",
                              number));
    }
    // Each select starts with a line break, which keeps the word union apart from the select after
    // it.
    return periods.join(" union");
}

QString ApprovalsSql(const TCmdTotalInfo& cmd)
{
    // exists rather than a join lists an approval once even if it falls within several periods.
    // The period query goes in as raw SQL since its number has already been filled in. An approval
    // whose operator is no longer found stays in the list, without a name, and the sort sets the
    // order of the entries in the final texts.
    return Sql(R"(
        select R.VC_OPERATOR_NAME, T.L_APPROVE_DATE, T.L_APPROVE_TIME, T.L_RISK_NO, T.VC_APPROVE_POSTIL, T.C_APPROVE_TYPE
          from TINSTRUCTIONAPPROVE T
          left join TOPERATOR R on T.L_APPROVE_OPERATOR = R.L_OPERATOR_NO
         where T.C_APPROVE_RESULT = '3' and T.L_DAILY_INSTRUCTION_NO = {} and T.L_INDEX_DAILY_MODIFY = {}
           and exists (select 1 from ({}) D where T.L_APPROVE_DATE between D.L_FIRST_DATE and D.L_LAST_DATE)
         order by T.L_APPROVE_DATE, T.L_APPROVE_TIME)",
               cmd.iInstrNo, cmd.iInstrModify, RawSql{ApprovalPeriodSql(cmd.BusinNo)});
}

// Pads but doesn't cut: 7 to three digits is 007, while 1234 stays 1234.
QString ZeroPadded(int number, int digits)
{
    return ToText(number).rightJustified(digits, u'0');
}

} // namespace

// Sets the pair iInstrNo and iInstrModify, by which the approval, operator and deposit lookups
// find their rows, so it has to run before them. A distribution already knows its instruction from
// the run and the row; other settlements find it through their deal number and the business date.
void GetInstrModifyNo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    if (run.IsDistribution()) {
        cmd.iInstrNo = StrToIntNE(run.sInstrNo);
        cmd.iInstrModify = row.Integer("l_index_daily_modify");
    } else {
        const Record instruction = run.Query("sSql=", InstructionOfSql(cmd.BusinNo, run.businessDate));
        cmd.iInstrNo = instruction.Integer("l_daily_instruction_no");
        cmd.iInstrModify = instruction.Integer("l_index_daily_modify");
    }
    run.Log(5, Text("[GetInstrModifyNo]获取到[iInstrNo:iInstrModifyNo] 为[{}:{}]", cmd.iInstrNo, cmd.iInstrModify));
}

void GetRemarks(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    // A distribution has no original number. Its 0 is also that of every unconfirmed deposit, whoever's it is.
    const QString sql = run.IsDistribution() ? DistributionRemarksSql(cmd) : RemarksSql(cmd.BusinNo, run.businessDate);
    if (const Record remarks = run.Query("sSql=", sql)) {
        cmd.InstrRemark = remarks.String("InstrRemark");
        cmd.TradeRemark = remarks.String("TradeRemark");
        // The approval number is the instruction's date, its number in three digits and its
        // modification index in two: instruction 7, modification 2 adds 00702 to the date. Larger
        // numbers make it longer.
        cmd.ApprovalNo = remarks.String("l_date") + ZeroPadded(cmd.iInstrNo, 3) + ZeroPadded(cmd.iInstrModify, 2);
    }
    run.Log(5, Text("[GetRemarks]获取到[sInstr_remark|sTrade_remark] 为[{}|{}]", cmd.InstrRemark, cmd.TradeRemark));
}

// Needs the instruction pair from GetInstrModifyNo as well as the deal number, which sets the
// period within which approvals count.
void GetInsApproveInfo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    const QString sql = ApprovalsSql(cmd);
    run.Log(1, "开始取审批相关信息SQL：" + sql);
    const QList<Record> approvals = run.QueryAll(sql);
    run.Log(1, "取审批相关信息结束");

    QStringList risk, flow;
    for (const Record& approval : approvals) {
        const QString who = Text("用户[{}]于[{} {}]", approval.String("VC_OPERATOR_NAME"),
                                 GetFormatedDate(approval.Integer("L_APPROVE_DATE")),
                                 GetFormatedTime(approval.Integer("L_APPROVE_TIME")));
        const QString postil = approval.String("VC_APPROVE_POSTIL");
        // Type 1 goes to the risk text with its risk number, type 2 to the flow text without one.
        // Approvals of other types are left out of both.
        if (approval.String("C_APPROVE_TYPE") == "1")
            risk << Text("{}审批编号为[{}]的风控，备注：[{}]", who, approval.String("L_RISK_NO"), postil);
        else if (approval.String("C_APPROVE_TYPE") == "2")
            flow << Text("{}审批，备注：[{}]", who, postil);
    }
    // Both fields are overwritten in any case, so a settlement without approvals ends with empty
    // texts.
    cmd.RiskApproveInfo = risk.join(u'|');
    cmd.FlowApproveInfo = flow.join(u'|');
    run.Log(1, Text("sSerialNo为[{}]的风控审批信息：{}", cmd.BusinNo, cmd.RiskApproveInfo));
    run.Log(1, Text("sSerialNo为[{}]的流程审批信息：{}", cmd.BusinNo, cmd.FlowApproveInfo));
}

// The outer joins return the instruction even if its director or trader isn't among the operators.
// Without an instruction row the three fields stay as they were.
void GetInstrInfo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    try {
        const QString sql = Sql(R"(
            select b.vc_operator_name vc_director_name, c.l_operator_no, c.vc_operator_name
              FROM tinstruction a, toperator b, toperator c
             where a.l_daily_instruction_no = {} and a.l_index_daily_modify = {}
               and a.l_direct_operator = b.l_operator_no(+)
               and a.l_operator_no = c.l_operator_no(+) )",
                                cmd.iInstrNo, cmd.iInstrModify);
        if (const Record people = run.Query("[GetInstrInfo]取数据sql：", sql, 2)) {
            cmd.sInstrDirector = people.String("vc_director_name");
            cmd.TraderCode = people.String("l_operator_no");
            cmd.TraderName = people.String("vc_operator_name");
        }
    } catch (const std::exception& error) {
        LogLookupError(run, "GetInstrInfo", error);
        // The refusal has an empty text here; the cause is passed to the log just before.
        throw Refusal(QString());
    }
}

} // namespace cashtransfer
