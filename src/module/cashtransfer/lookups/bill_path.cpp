/*
 * Finds the document that goes with an instruction and puts its path in BillPath. For fund orders
 * a faxed form is sought in the folder of a template path whose macros are filled from the
 * database; project business reads its application record, and some other classes take over the
 * run's own path. On the way, fields set by earlier steps are replaced, such as the rival's fax or
 * the remark, so this has to come after the basic data. Names and files that would leave the
 * folder are refused.
 */
#include "module/cashtransfer/codes.h"
#include "module/cashtransfer/lookups/steps.h"
#include "module/cashtransfer/params.h"
#include "module/cashtransfer/paths.h"
#include "platform/base/sql.h"
#include "platform/host/settings.h"

namespace cashtransfer {
namespace {

QString IssuerName(const Transfer& transfer)
{
    const QString sql = Sql(R"(select a.vc_issuer_name from tissuer a, tstockmarketinfo b
                                where b.l_company_id = a.l_issuer_id and b.vc_inter_code = {} and b.l_date= {})",
                            transfer.InterCode(), transfer.run.businessDate);
    return transfer.run.Query("查找发行人的sql：", sql).String("vc_issuer_name");
}

/// The application form that was faxed to the fund's issuer: today, or on the day on which the order was executed.
QString FaxFile(const Transfer& transfer)
{
    const Run& run = transfer.run;
    // Completes the where clause of both queries below, so each of them must use the aliases a, b,
    // c and d for the same roles: fax, confirmation, settlement and instruction.
    const QString sameStockRow = Sql(R"(
               and a.l_daily_instruction_no = d.l_daily_instruction_no
               and a.l_index_daily_modify = d.l_index_daily_modify and a.l_stock_serial_no = d.l_stock_serial_no
               and b.l_daily_instruction_no = d.l_daily_instruction_no
               and b.l_index_daily_modify = d.l_index_daily_modify and b.l_stock_serial_no = d.l_stock_serial_no
               and a.l_date = d.l_date and d.c_instruction_status = '1' and c.l_serial_no = {})",
                                     SqlNumber(transfer.cmd.SerialNo));
    Record fax = run.Query("查找传真编号的sql1：", R"(
            select a.l_applyfax_serial_no, a.vc_file
              from tfaxsendinfo a, toutconfirm b, tpendsettle c, tinstructionstock d
             where c.vc_original_no = b.l_confirm_no)" + sameStockRow);
    // The settlement points to confirmation e, whose l_execconfirm_no leads to b, the confirmation
    // of the execution. The fax and the instruction are then sought in the history tables under
    // the date of b.
    if (!fax)
        fax = run.Query("查找传真编号的sql2：", R"(
            select a.l_applyfax_serial_no, a.vc_file
              from thisfaxsendinfo a, toutconfirm b, tpendsettle c, thisinstructionstock d, toutconfirm e
             where b.c_busin_pro_type = '1' and e.c_busin_pro_type = '2' and b.l_confirm_no = e.l_execconfirm_no
               and c.vc_original_no = e.l_confirm_no and b.l_confirm_date = d.l_date)"
                                                    + sameStockRow);
    run.Log(5, "查找传真编号的结果：" + fax.String("l_applyfax_serial_no"));
    run.Log(5, "传真文件的路径：" + fax.String("vc_file"));
    return fax.String("vc_file");
}

// The entrust direction selects the template, and two directions may share one: "p" and "D" both
// read subtype "1", while "E" reads "3".
QString TemplatePath(const Transfer& transfer)
{
    static const QHash<QString, QString> subtypes = {{"p", "1"}, {"D", "1"}, {"q", "2"}, {"E", "3"}, {"z", "b"}};
    const QString sql =
        Sql("select t.vc_path from TInterfacePath t  where t.c_interface_type = '8'    and t.c_interface_subtype = {}",
            subtypes.value(transfer.cmd.EntrustDir));
    return transfer.run.Query(sql).String("vc_path");
}

QString ForeignCustodianName(const Transfer& transfer)
{
    const QString sql = Sql("select b.vc_bank_name from tfundinfo a ,tbankinfo b "
                            " where a.l_foreign_custodian = b.l_bank_no and a.l_fund_id = {}",
                            SqlNumber(transfer.cmd.FundID));
    return transfer.run.Query("[ReplaceMacro]取基金对应的境外托行信息sql：", sql, 0).String("vc_bank_name").trimmed();
}

/// Nothing when a macro cannot be replaced.
std::optional<QString> ReplaceMacro(const Transfer& transfer, QString path, const QString& issuer)
{
    const Run& run = transfer.run;
    // The name is passed as a function so that its query runs only when the path contains the
    // macro. A value that would lead out of the folder raises an error, which the catch below
    // turns into no path at all.
    const auto replace = [&](const char* macro, const auto& name) {
        if (!path.contains(macro))
            return;
        const QString value = name();
        if (!StaysInFolder(value))
            throw Error(LeavesFolderText(value));
        path.replace(macro, value);
    };
    run.Log(5, Text("[ReplaceMacro]传入：发行人：{};基金：{};路径名：{}", issuer, transfer.cmd.FundID, path));
    try {
        path.remove("#TRADER");
        replace("#ISSUERNAME", [&] { return issuer; });
        replace("#JWTGH", [&] { return ForeignCustodianName(transfer); });
    } catch (const std::exception& error) {
        run.Log(0, "[ReplaceMacro]处理出错，错误信息：" + ErrorText(error));
        return std::nullopt;
    }
    run.Log(5, "[ReplaceMacro]处理结果：" + path);
    return path;
}

/// The fax's file as it lies in the folder, where it may bear the name of its other copy; empty when it is not there.
QString FaxInFolder(const Run& run, const QString& folder, QString file)
{
    // Whatever stands before today's fax folder is dropped, as the file is looked for below the
    // template's folder: "C:\x\faxclient_N\a.tif" becomes "faxclient_N\a.tif", where N is the
    // business date. A path without that part stays as it is.
    if (const qsizetype start = file.indexOf(Text("faxclient_{}", run.businessDate)); start >= 0) {
        file.remove(0, start);
        run.Log(5, "传真文件相对路径sWordPatch:" + file);
    }
    // Checked before the disk is touched, and after the shortening, because a full path may become
    // a relative one only there.
    if (!StaysInFolder(file)) {
        run.Log(0, LeavesFolderText(file));
        return {};
    }
    if (FileExists(folder + file))
        return file;

    run.Log(5, Text("文件[{}{}]不存在", folder, file));
    // Replaces the first occurrence only, and tells whether there was one.
    const auto rename = [&](const QString& from, const QString& to) {
        const qsizetype position = file.indexOf(from);
        if (position >= 0)
            file.replace(position, from.size(), to);
        return position >= 0;
    };
    // The reverse renaming is tried only when the first found nothing to replace; otherwise it
    // could undo the first. It also needs the parameter to be "1".
    if (!rename("发送", "打印") && GetSysParameter(param::PrintedFaxCountsAsSent, "0") == "1")
        rename("打印", "发送");
    return FileExists(folder + file) ? file : QString();
}

// A path given with the run takes precedence over the fax tables, but it too must exist in the
// template's folder. When the template's macros cannot be filled, folder and file stay empty and
// so does the result.
QString FaxBillPath(const Transfer& transfer)
{
    const Run& run = transfer.run;
    const QString issuer = IssuerName(transfer);
    const QString fax = run.billPath.isEmpty() ? FaxFile(transfer) : run.billPath;

    QString folder, file;
    if (const auto path = ReplaceMacro(transfer, TemplatePath(transfer), issuer)) {
        folder = FolderOf(*path);
        run.Log(5, "模板文件路径sFileName:" + *path);
        run.Log(5, "模板文件夹路径sFolderName:" + folder);
        file = FaxInFolder(run, folder, fax);
    } else {
        run.Log(5, "[ReplaceMacro]处理模板中宏出错，路径设置为空");
    }

    const QString chosen = GetSysParameter(param::Channel);
    run.Log(5, "sys61272：" + chosen);
    const bool wantsFullPath =
        IsOneOf(chosen, {channel::Talven, channel::Talven2, channel::Valuation, channel::Kestor});
    // These channels get folder and file, the others the relative path. The test for an empty file
    // keeps the bare folder from being passed on as a document.
    return wantsFullPath && !file.isEmpty() ? folder + file : file;
}

void FillFundOrder(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    cmd.BillPath = FaxBillPath(transfer);

    // Replaces the fax that GetRivalFaxFromIssuer may have set, so the issuer in the market data
    // of the business date has the last word. Without such a row the earlier number stays.
    if (const Record issuer = run.Query(Sql(R"(
            select i.vc_fax from tstockmarketinfo s, tissuer i
             where s.vc_inter_code = {} and s.l_company_id = i.l_issuer_id and s.l_date = {})",
                                            transfer.InterCode(), run.businessDate)))
        cmd.RivalFax = issuer.String("vc_fax");

    // Looked up by iInstrNo and iInstrModify, which must be set before this step.
    const Record order = run.Query(Sql(R"(
            select i.C_FUND_BONUS_TYPE from tinstructionstock i
             where i.l_daily_instruction_no = {} and i.l_index_daily_modify = {})",
                                       cmd.iInstrNo, cmd.iInstrModify));
    cmd.FundBonusType = order.String("C_FUND_BONUS_TYPE");
}

// The application's remark replaces the settlement's in Explain, even when it is empty. Without an
// application all three fields keep their values.
void FillProjectApplication(Transfer& transfer)
{
    TCmdTotalInfo& cmd = transfer.cmd;
    const QString sql =
        Sql("select vc_bill_path, VC_REMARK, VC_CONTRACT_TYPE from ttrustbusinapply where l_ps_serial_no = {}",
            SqlNumber(cmd.SerialNo));
    if (const Record application = transfer.run.Query("非标2.0查找附件文件存放url的sql：", sql)) {
        cmd.BillPath = application.String("vc_bill_path");
        cmd.Explain = application.String("VC_REMARK");
        cmd.invest_contract_type = application.String("VC_CONTRACT_TYPE");
    }
}

} // namespace

void GetBillPath(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    run.Log(5, "传入的附件文件路径为：" + run.billPath);
    try {
        // The first matching class wins. A project whose parameter is off falls through to the
        // last test, whose list has no "H", and so keeps its BillPath. In that last case
        // "bill.doc" becomes "bill.pdf" when the parameter lists "1"; only the name changes, and
        // no file is converted or looked for here.
        if (run.businClass == businclass::OpenFund)
            FillFundOrder(transfer);
        else if (run.businClass == businclass::Project && GetSysParameterBool(param::ProjectApplications))
            FillProjectApplication(transfer);
        else if (vxposex(run.businClass, "2,K,S,f,O,P,15") && !run.billPath.isEmpty())
            cmd.BillPath =
                vxposex("1", GetSysParameter(param::PdfBills)) ? ChangeFileExt(run.billPath, ".pdf") : run.billPath;
    } catch (const std::exception& error) {
        // Unlike a macro that cannot be replaced, an error that arrives here is logged and passed
        // on, so the caller has to deal with it.
        run.Log(5, "[GetBillPath]异常：" + ErrorText(error));
        throw;
    }
    run.Log(5, "获取到的附件文件路径为：" + cmd.BillPath);
}

} // namespace cashtransfer
