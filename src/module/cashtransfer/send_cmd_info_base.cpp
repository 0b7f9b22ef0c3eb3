/*
 * Opens the rows to be paid and takes each distinct payment through the same path: basic data, an
 * ordered table of lookups, the channel, and the write-back of the cash status. The run's data is
 * shared by all rows, while the instruction is built in a Transfer that is new for each row. A row
 * that is refused or fails to send leaves a line in the results and the loop goes on. Errors
 * outside the handlers, and those of steps marked EndRun, leave DirectCashTransfer as exceptions.
 */
#include "module/cashtransfer/send_cmd_info_base.h"

#include "module/cashtransfer/codes.h"
#include "module/cashtransfer/dispatch.h"
#include "module/cashtransfer/lookups/steps.h"
#include "module/cashtransfer/params.h"
#include "module/cashtransfer/settle_sql.h"
#include "platform/base/codepage.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

#include <QSet>

namespace cashtransfer {
namespace {

constexpr const char* cashStatusSent = "2";
constexpr int remarkBytes = 128;

// EndRun lets a technical error, such as a failed query, pass out of the whole run. A Refusal
// stops just its row under either value, because RunSteps catches it first.
enum class OnError { RefuseRow, EndRun };

struct Step
{
    void (*fill)(Transfer&);
    bool runs;
    QString logLine; ///< written also when the step does not run
    QString refusal; ///< stands before the reason
    OnError onError = OnError::RefuseRow;
};

// Needs what MakeCmdInfoBase filled, such as EntrustDir. The conditions are settled here, before
// the first step runs, so a field that a step changes later does not switch another step on or
// off.
QList<Step> StepsOf(const Transfer& transfer)
{
    using namespace businclass;
    const Run& run = transfer.run;
    const QString& kind = run.businClass;
    // An open fund has its issuer looked up whatever the direction. A wealth product with
    // EntrustDir "1" or "2" keeps the counterparty it has.
    const bool paysIssuer =
        kind == OpenFund || (kind == WealthProduct && !IsOneOf(transfer.cmd.EntrustDir, {"1", "2"}));
    const QString noDepositAccounts = Text("存款指令号[{}]指令修改序为[{}]取划款指令帐号信息失败,",
                                           StrToIntNE(run.sInstrNo), transfer.row.Integer("l_index_daily_modify"));
    // The order is binding, as later steps read what earlier ones filled. The two bank account
    // steps exclude each other through IsDistribution, so one of them runs for any row.
    return {
        {GetInstrModifyNo, true, "********GetInstrModifyNo ", "取指令修改序号失败,"},
        {GetRemarks, true, "********GetRemarks ", "取指令备注和交易备注失败,"},
        {GetBillPath, true, "********GetBillPath ", "取附件文件路径失败:"},
        {GetDepositInfo, kind == Deposit, "********GetDepositInfo ", "取存款指令信息失败:"},
        {GetAgencyOrganNo, kind == OpenFund, "********GetAgencyOrganNo ", "取代销机构信息失败:"},
        {GetMarketNO, kind == StockRepo, "", "取市场信息失败:"},
        {GetBondTrusteeAgency, true, "********GetBondTrusteeAgency ", "取银行间托管机构信息失败:"},
        {GetDealNo, true, "********GetDealNo ", "取交易所成交编号:"},
        {GetInsApproveInfo, true, "********GetInsApproveInfo ", "取指令审批相关信息失败："},
        {GetBankAccoInfoByPrintData, !run.IsDistribution(), "********GetBankAccoInfo sInstrNo= " + run.sInstrNo,
         "取银行账号信息失败，", OnError::EndRun},
        {GetBankAccoInfo, run.IsDistribution(), "", noDepositAccounts},
        {GetTrusteeInfo, true, "********GetTrusteeInfo ", "取托管行信息失败,"},
        {GetPurposeInfo, true, "********GetPurposeInfo ", "", OnError::EndRun},
        {GetInstrInfo, true, "", "取指令相关人员失败，"},
        {GetIssueInfo, paysIssuer, "", "取发行人失败，"},
        {GetPledgeCodes, IsOneOf(kind, {"E", "I"}), "", "", OnError::EndRun},
    };
}

/// The refusal's text, when a step refuses the row.
std::optional<QString> RunSteps(Transfer& transfer)
{
    for (const Step& step : StepsOf(transfer)) {
        if (!step.logLine.isEmpty())
            transfer.run.Log(5, step.logLine);
        try {
            if (step.runs)
                step.fill(transfer);
        } catch (const Refusal& refusal) {
            return step.refusal + refusal.Message();
        } catch (const std::exception& error) {
            if (step.onError == OnError::EndRun)
                throw;
            return step.refusal + ErrorText(error);
        }
    }
    return std::nullopt;
}

/// Nobody waits at a screen for a deposit's distribution, so whoever placed the instruction is told.
void NotifyOfFailedDistribution(const Transfer& transfer, const QString& error)
{
    const Run& run = transfer.run;
    const QString text =
        Text("指令序号为[{}]的存款多日指令分发后自动生成划款指令失败！失败原因：{}", run.sInstrNo, error);
    if (!run.SendNotice("328", "1", transfer.row.String("l_direct_instead_operator"), text))
        run.Log(5, "消息328|1 发送失败！");
}

/// The channel's result when it took the instruction.
std::optional<SendResult> Dispatch(Transfer& transfer, const QString& prefix, QStringList& results)
{
    const Run& run = transfer.run;
    run.Log(1, "开始调用接口函数[SendTransferVeskEx]发送数据！ ");
    // With flag "123" and class "E" the channel gets "123|E". This happens once per row, and
    // whatever needs the flag as a number has to read it before this line.
    transfer.cmd.BusinFlag += "|" + run.businClass;
    try {
        const SendResult result = SendTransferVeskEx(transfer.cmd);
        run.Log(5, "SendTransferVeskEx 发送指令!详细信息:" + GetCmdTotalInfoText(transfer.cmd));
        // Both codes mean that the channel has the instruction. The result is passed on whole
        // because SendRow decides by the code whether a status is still to be written.
        if (result.code == SendResult::Sent || result.code == SendResult::SentWithoutWriteBack) {
            run.Log(1, "SendTransferVeskEx接口发送划拨请求成功，发送至资金划拨系统！");
            return result;
        }
        run.Log(1, "调用接口函数[SendTransferVeskEx]发送数据失败：" + result.error);
        results << Text("({})下达划款指令失败：{}", transfer.cmd.SerialNo, result.error);
        if (run.IsDistribution())
            NotifyOfFailedDistribution(transfer, result.error);
    } catch (const std::exception& error) {
        results << prefix + "调用资金划拨接口出错，" + ErrorText(error);
    }
    return std::nullopt;
}

QString WriteBackRemark(const TCmdTotalInfo& cmd)
{
    if (cmd.OASerialNo.isEmpty())
        return {};
    const QString serial = "OA返回流水号:" + cmd.OASerialNo;
    // The limit counts bytes of code page 936, where a Chinese character takes two. The label
    // alone takes 13, so a serial number of 10 digits leaves 105 for Explain. If the two do not
    // fit together, Explain is dropped whole and the serial number is kept uncut.
    return Cp936Length(cmd.Explain + serial) > remarkBytes ? serial : cmd.Explain + serial;
}

/// What a row pays for. A deposit's stock row comes once for each detail that is joined to it, every time with its
/// whole amount and a new serial number.
QString PaymentKey(const Run& run, const Record& row)
{
    // A stock row 7 joined to two details may arrive with the serial numbers 501 and 502. Both
    // give the key 7, so the deposit is paid once.
    return row.String(run.IsDistribution() ? "l_stock_serial_no" : "l_serial_no");
}

/// Whether the row counts as sent.
bool SendRow(const Run& run, const Record& row, QStringList& results)
{
    Transfer transfer{run, row};
    // A reference, so the reads further down see what the steps have filled in by then.
    const TCmdTotalInfo& cmd = transfer.cmd;

    run.Log(5, "********MakeCmdInfoBase ");
    try {
        // Runs ahead of the step table because the table's conditions and the prefix of the error
        // lines are taken from what it fills. Here any exception refuses just the row.
        MakeCmdInfoBase(transfer);
    } catch (const std::exception& error) {
        results << "打包划款基本信息信息失败," + ErrorText(error);
        run.Log(5, results.last());
        return false;
    }

    run.Log(5, "********GetEntrustDirName ");
    run.EntrustDirName(cmd.EntrustDir, cmd.Market);
    run.Log(5, "********GetBusinFlagInfo ");
    // Has to be read before Dispatch, which appends the business class to the flag. No handler
    // surrounds this call, so an error in it ends the run.
    const QString prefix = run.BusinFlag(StrToInt(cmd.BusinFlag)).name;

    if (const auto refusal = RunSteps(transfer)) {
        results << prefix + *refusal;
        return false;
    }

    const auto sent = Dispatch(transfer, prefix, results);
    if (!sent)
        return false;
    // The serial number of a distribution row was newly drawn from a sequence by the query, so it
    // stands for no pending settlement whose status could be set.
    if (run.IsDistribution() || sent->code == SendResult::SentWithoutWriteBack)
        return true;
    // The channel already has the instruction at this point. If the write-back fails, the row is
    // left out of the count and gets a line in the results, although it was sent.
    if (UpdateCashStatus(cmd.SerialNo, {}, cashStatusSent, WriteBackRemark(cmd)).code >= 0)
        return true;
    results << Text("{}({})回填资金划拨状态出错！", prefix, cmd.SerialNo);
    return false;
}

} // namespace

TSendCmdInfoBase::TSendCmdInfoBase(std::array<TVXQuery*, 2> DataSetArr, QString operatorNo, QString operatorName)
    : DataSetArr(DataSetArr), operatorNo(std::move(operatorNo)), operatorName(std::move(operatorName))
{
    // Checked here because DirectCashTransfer dereferences both data sets without a test.
    for (size_t i = 0; i < DataSetArr.size(); ++i) {
        if (!DataSetArr[i])
            throw Error(Text("DataSetArr[i]未创建,i={}", i));
    }
}

int TSendCmdInfoBase::DirectCashTransfer(const QString& sOriginalNo, const QString& sBusinClass, QStringList& Results,
                                         const QString& sBillPath, const QString& sInstrNo, bool bCashStatusZero)
{
    Results.clear();
    TVXQuery& rows = *DataSetArr[0];
    Run run{{*this, *DataSetArr[1]}, operatorNo, operatorName, sInstrNo, sBusinClass, sBillPath};
    run.accountLevel = run.SysParam(param::AccountLevel, "1");
    run.Log(5, "----开始调用DirectCashTransfer,传入的originalNO为：" + sOriginalNo);
    // Raises when there is nothing to select by, before a query is opened here.
    const QString sql = GetSettleSQL(sOriginalNo, sBusinClass, sInstrNo, bCashStatusZero);

    run.Open("select l_init_date from tsysteminfo ", rows);
    // Must be read now, since the same data set is reopened for the rows just below.
    run.businessDate = rows.Integer("l_init_date");

    run.Log(5, "资金划转取接口信息SQL：" + sql);
    run.Open(sql, rows);
    if (rows.IsEmpty()) {
        Results << "没有需要生成划款指令的待交割记录 !";
        run.Log(5, Results.last());
    }

    int sent = 0;
    QSet<QString> seen;
    for (const Record& row : rows.Snapshot()) {
        const QString payment = PaymentKey(run, row);
        if (seen.contains(payment))
            continue;
        // Marked before sending, so a duplicate of a refused row is not tried again.
        seen << payment;
        // The loop walks a snapshot, which does not move the caller's data set; this puts it on
        // the row in work.
        rows.GoTo(row);
        sent += SendRow(run, row, Results);
    }
    return sent;
}

} // namespace cashtransfer
