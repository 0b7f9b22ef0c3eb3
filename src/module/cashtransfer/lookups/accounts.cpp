/*
 * Fills in the instruction's bank accounts and its custodian, the accounts either from the account
 * table or from the print data that a service returns. The account queries are put together from
 * small conditions on comma-separated id lists, and the run's account level decides whether the
 * fund or the asset unit is matched. Fund, asset unit and stock code must be in the instruction
 * beforehand, since the conditions and the route are built from them.
 */
#include "module/cashtransfer/account_info.h"
#include "module/cashtransfer/dispatch.h"
#include "module/cashtransfer/lookups/steps.h"
#include "module/cashtransfer/params.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/settings.h"

namespace cashtransfer {
namespace {

constexpr const char* fundLevel = "1";
constexpr const char* assetLevel = "2";
// As an entry in an id list, this opens the account to all funds or asset units.
constexpr const char* everyId = "-1";

/// In the order of AccountColumn, up to the BIC.
const RawSql accountColumns{R"(a.vc_bank_no, a.vc_account_no, a.vc_account_name, a.vc_bank_name, a.vc_interbank_no,
               '' vc_organ_no, a.vc_province_code, a.vc_city_no, '' vc_area_no, a.VC_PAY_NO, a.VC_MARGIN_ACCOUNT,
               a.c_actual_account, a.vc_linkman, a.vc_phone, a.vc_fax, a.vc_email)"};

/// The condition that a column's list of ids holds this one.
RawSql Holds(const char* list, const QString& id)
{
    // Both sides are wrapped in commas so that only a whole id matches: 12 is found in "3,12" as
    // ",12,", but not in "3,112".
    return {Sql("instr(',' || a.{} || ',', {}) > 0", RawSql{list}, "," + id + ",")};
}

RawSql Covers(const char* list, const QString& id)
{
    return {Sql("({} or {})", Holds(list, id), Holds(list, everyId))};
}

// An account that is open to all asset units can still be limited to certain funds: with "-1" for
// the units and "7" for the funds, only units of fund 7 may use it. Without a fund list that limit
// falls away, and a unit that is named itself needs no fund check.
RawSql UsedByAsset(const TCmdTotalInfo& cmd)
{
    return {Sql("({} or ({} and ({} or a.VC_USED_FUND_IDS is null)))", Holds("VC_USED_ASSET_IDS", cmd.AssetID),
                Holds("VC_USED_ASSET_IDS", everyId), Holds("VC_USED_FUND_IDS", cmd.FundID))};
}

// Owning an account and being allowed to use it are separate lists, and either is enough. Accounts
// owned by this very fund or unit come first, then those owned by all, and last those it may
// merely use.
QString OwnAccountsSql(const Run& run, const TCmdTotalInfo& cmd)
{
    const bool byAsset = run.accountLevel == assetLevel;
    const char* owners = byAsset ? "VC_ASSET_IDS" : "VC_FUND_IDS";
    const QString& owner = byAsset ? cmd.AssetID : cmd.FundID;
    return Sql(R"(
        select {}
          from TSELFBANKACCOUNT a
         where a.C_STATUS = '1' and a.C_ACCOUNT_TYPE = '1' and ({} or {})
         order by case when {} then 1 when {} then 2 else 3 end)",
               accountColumns, Covers(owners, owner), byAsset ? UsedByAsset(cmd) : Covers("VC_USED_FUND_IDS", owner),
               Holds(owners, owner), Holds(owners, everyId));
}

/// The account that the instruction names comes first: several channels pay to the first one.
QString RivalAccountsSql(const Run& run, const TCmdTotalInfo& cmd)
{
    // The left join keeps the accounts that the instruction does not name; their l_bank is null,
    // which sorts them behind. The match goes by iInstrNo and iInstrModify, so both must be set
    // before.
    return Sql(R"(
        select {}
          from TSELFBANKACCOUNT a
          left join tinstructiondepositdetail j
            on j.l_daily_instruction_no = {} and j.l_index_daily_modify = {}
           and to_number(trim(a.vc_bank_no)) = j.l_bank
           and trim(a.vc_account_no) = trim(j.vc_account_no) and trim(a.vc_account_name) = trim(j.vc_account_name)
         where a.C_STATUS = '1' and nvl(a.C_DVP, '0') = '0' and nvl(C_ACCOUNT_MANAGE_TYPE, '0') <> '1'
           and {} and a.C_ACCOUNT_TYPE in ({}, '4')
         order by case when j.l_bank is null then 2 else 1 end)",
               accountColumns, cmd.iInstrNo, cmd.iInstrModify,
               run.accountLevel == fundLevel ? Covers("VC_USED_FUND_IDS", cmd.FundID) : UsedByAsset(cmd),
               cmd.StockCode == "860860CW" ? "3" : "2");
}

QString ReadAccounts(const Run& run, const QString& label, const QString& sql)
{
    run.Log(5, label + "SQL:" + sql);
    QList<QStringList> accounts;
    for (const Record& row : run.QueryAll(sql)) {
        // Columns are read by position, so the select list and AccountColumn must change together.
        // The BIC comes from a query of its own for each account and is appended last, which puts
        // it at its place in that order.
        QStringList values;
        for (int column = 0; column < int(AccountColumn::Bic); ++column)
            values << row.At(column).AsString();
        const RawSql bank = SqlNumber(row.String("vc_bank_no"));
        values << FetchSQL(Sql("select a.vc_bic_code from tbankinfo a where a.l_bank_no={}", bank)).AsString();
        accounts << values;
    }
    const QString text = AccountInfoText(accounts);
    run.Log(5, label + ":" + text);
    return text;
}

} // namespace

void GetBankAccoInfoByPrintData(Transfer& transfer)
{
    TCmdTotalInfo& cmd = transfer.cmd;
    // The bank's system pays from these accounts, by whichever rule the instruction goes there. The cash management
    // service gets them too when that system is the one configured.
    const Route route = ChooseRoute(cmd.FundID);
    if (route.channel != channel::Treval && route.configured != channel::Treval)
        return;
    const ServiceReply reply = transfer.run.CallService(
        "svc_printData", TvxPackage().Add("l_serial_no", cmd.SerialNo).Add("l_getbaseinfo_flag", "1"));
    // Raised before a field is touched, so the instruction keeps its earlier account texts.
    if (reply.Failed())
        throw Refusal(Text("待交割记录({})取划款指令帐号信息失败：{}", cmd.SerialNo, reply.text));

    const TvxPackage data = reply.Packet().Nested("PrintData");
    cmd.SelfAccoInfo = data.String("SelfAccoInfo");
    cmd.RivalAccoInfo = data.String("RivalAccoInfo");
    cmd.MiddleAccoInfo = data.String("MiddleAccoInfo");
    cmd.CapitalAccount = data.String("CapitalAccount");
}

void GetBankAccoInfo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    cmd.SelfAccoInfo = ReadAccounts(run, "存款分发后生成划款取本方账户信息", OwnAccountsSql(run, cmd));
    cmd.RivalAccoInfo = ReadAccounts(run, "存款分发后生成划款取对手方账户信息", RivalAccountsSql(run, cmd));
    cmd.MiddleAccoInfo = AccountInfoText({});
}

// Has to run after MakeCmdInfoBase, which supplies the asset unit and sets an ExecuteFlag that is
// overridden here: a "2" becomes "1" when the trustee flag is "1". A null flag in the table is
// read as "1" too.
void GetTrusteeInfo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    const RawSql holder{run.accountLevel == assetLevel ? "tasset a on a.l_asset_id = t.l_asset_id"
                                                       : "tfundinfo a on a.l_fund_id = t.l_fund_id"};
    const Record trustee = run.Query("取托管行相关信息sql:", Sql(R"(
        select nvl(t.c_trust,'1') c_trust, a.vc_bank_linkman, a.vc_bank_phone, a.vc_bank_fax, a.L_LOCAL_CUSTODIAN,
               b.vc_bank_no
          from tasset t
          join {}
          left join tbankinfo b on a.l_local_custodian = b.l_bank_no
         where t.l_asset_id = {})",
                                                                 holder, SqlNumber(cmd.AssetID)));
    // The configured channel decides this, not the fund's route. These two get the bank's code in
    // CustodianNo, the others the internal number, which the transfer's own custodian field holds
    // in both cases.
    const bool byBankCode = IsOneOf(GetSysParameter(param::Channel), {channel::Orvel, channel::Kestor});
    custodian = trustee.Integer("L_LOCAL_CUSTODIAN");
    cmd.CustodianNo = trustee.String(byBankCode ? "vc_bank_no" : "L_LOCAL_CUSTODIAN");
    cmd.TrusteeFlag = trustee.String("c_trust");
    cmd.TrusteeFaxNo = trustee.String("vc_bank_fax");
    cmd.TrusteeLinkman = trustee.String("vc_bank_linkman");
    cmd.TrusteeTelNo = trustee.String("vc_bank_phone");
    if (cmd.TrusteeFlag == "1")
        cmd.ExecuteFlag = "1";
}

} // namespace cashtransfer
