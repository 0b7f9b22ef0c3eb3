// What the deal behind a settlement, and its security, add to it.

#include "module/cashtransfer/codes.h"
#include "module/cashtransfer/lookups/steps.h"
#include "module/cashtransfer/params.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"
#include "platform/host/settings.h"

namespace cashtransfer {
namespace {

// Picks the query by business class, direction and security type, first match first, and gives
// each the same column c_trustee, so GetBondTrusteeAgency can read the result without knowing the
// case. The repo query folds its pledged bonds into one value with max, compared as text: bonds at
// '1' and '2' give '2', and a security of type F counts as '2' whatever its property row says. As
// an ungrouped aggregate it yields one row with a null even when no pledge matches.
QString DepositorySql(const Transfer& transfer)
{
    const QString& kind = transfer.run.businClass;
    const auto isInterbank = [&](const char* directions) {
        return kind == businclass::Interbank && vxposex(transfer.cmd.EntrustDir, directions);
    };
    const QString code = transfer.InterCode();

    // A repo is held where its pledged bonds are.
    if (isInterbank("5,6,7,8,?,-,+,*") || kind == "O")
        return Sql(R"(
            SELECT max(case when s.c_stock_type = 'F' then '2' else M.C_TRUSTEE end) c_trustee
              from TBANKREALDEAL T
              join TDEALHGMORTAGAGE G on T.L_SERIAL_NO = G.L_SERIAL_NO
              join tstockinfo s on G.VC_INTER_CODE = s.vc_inter_code
              left join TBONDPROPERTY M on G.VC_INTER_CODE = M.VC_INTER_CODE
             where T.L_SERIAL_NO = {})",
                   SqlNumber(transfer.cmd.BusinNo));
    // The security type decides here whatever the class, but only after the repo test: a repo
    // whose own security is of type 36 still takes the depository of its pledged bonds.
    if (kind == businclass::CreditWarrant || IsOneOf(StockInfoA(code).stockType, {"36", "37", "47"}))
        return Sql(" SELECT t.c_trustee from tcrmwinfo t WHERE t.vc_inter_code = {}", code);
    // A constant needs no tbondproperty row, so these cases pass the blank check in
    // GetBondTrusteeAgency even for a security that has none.
    if (IsOneOf(kind, {"19", "25"}) || isInterbank("1,2"))
        return "select '2' c_trustee from dual";
    return Sql(" SELECT t.c_trustee from tbondproperty t WHERE t.vc_inter_code = {}", code);
}

// Decides whether a blank depository must stop the transfer. Interbank settlements need one unless
// their class is Z, P or a deposit; off-exchange ones need it just for D and G. Elsewhere a blank
// is accepted.
bool NeedsDepository(const QString& marketNo, const QString& kind)
{
    return (marketNo == market::Interbank && !IsOneOf(kind, {"Z", "P", businclass::Deposit}))
           || (marketNo == market::OffExchange && IsOneOf(kind, {"D", "G"}));
}

void FillSwapDealNo(const Run& run, TCmdTotalInfo& cmd)
{
    const QString sql =
        Sql("SELECT VC_DEAL_NO FROM TRATEEXCHANGERECEIPTDETAIL T WHERE T.L_CONFIRM_NO = {}", SqlNumber(cmd.BusinNo));
    cmd.DealNo = run.Query("取利率互换成交编号SQL：", sql).String("VC_DEAL_NO").trimmed();
    run.Log(5, "取到的利率互换成交编号为：" + cmd.DealNo);
}

// The deal itself has rank 2 and the other valid deals of its instruction rank 1, so sorting by
// rank puts the deal itself last. If deal 500 has direction 15 and shares its instruction with
// deal 480, DealNo comes from 480 and LastDealNo from 500. For another direction the first half
// finds nothing, and both fields get the number of the one deal.
void FillExchangeDealNo(const Run& run, TCmdTotalInfo& cmd)
{
    const QString sql = Sql(R"(
        select 1 l_rank, t.vc_deal_no, t.vc_origin_deal_no, t.c_busin_class
          from trealdeal t, tRealdeal r
         where t.l_daily_instruction_no = r.l_daily_instruction_no and t.l_realdeal_serial_no <> r.l_realdeal_serial_no
           and r.l_realdeal_serial_no = {} and r.c_entrust_direction = '15'
           and t.c_valid = '1' and r.c_valid = '1' and t.c_hgxz = '1' and r.c_hgxz = '1'
         union all
        select 2 l_rank, vc_deal_no, vc_origin_deal_no, c_busin_class from trealdeal where l_realdeal_serial_no = {}
         order by 1)",
                            SqlNumber(cmd.BusinNo), SqlNumber(cmd.BusinNo));
    // The original number wins when there is one, except for class 23, which keeps its own deal
    // number. The choice is made for each leg separately.
    const auto numberOf = [](const Record& deal) {
        const bool byOrigin = !deal.IsNull("vc_origin_deal_no") && deal.String("c_busin_class") != "23";
        return deal.String(byOrigin ? "vc_origin_deal_no" : "vc_deal_no");
    };
    run.Log(5, "取交易所成交编号SQL：" + sql);
    // first() and last() must not be called on an empty list. With no rows both numbers keep the
    // values they had.
    if (const QList<Record> legs = run.QueryAll(sql); !legs.isEmpty()) {
        cmd.DealNo = numberOf(legs.first());
        cmd.LastDealNo = numberOf(legs.last());
    }
    run.Log(5, "取交易所成交编号为：" + cmd.DealNo);
}

// The original deal number wins unless it is blank. Trimming serves the test alone, so the number
// is stored as read. LastDealNo isn't set here, and PurposeValues falls back to DealNo when that
// is empty.
void FillInterbankDealNo(const Run& run, TCmdTotalInfo& cmd)
{
    const QString sql = Sql(" select vc_deal_no,vc_original_deal_no from tbankrealdeal t where t.l_serial_no = {}",
                            SqlNumber(cmd.BusinNo));
    const Record deal = run.Query("取银行间成交编号SQL：", sql);
    const QString original = deal.String("vc_original_deal_no");
    cmd.DealNo = original.trimmed().isEmpty() ? deal.String("vc_deal_no") : original;
    run.Log(5, "取到的银行间成交编号为：" + cmd.DealNo);
}

} // namespace

// Finds the sale confirmation of class A behind the settlement. Confirmations of type 3 or 7 are
// followed through l_execconfirm_no to the one they execute; others are looked up by their own
// number. Without a row the channel, agency and fund account stay as they were.
void GetAgencyOrganNo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    const QString sql = Sql(R"(
        select case when d.c_lemma_item is not null then d.c_lemma_item
                    when t.c_channel_no = '4' and t.VC_SEAT_ID = 'SEAT6' then '101'
                    when t.c_channel_no = '2' then '2'
                    else '1' end agency_organ_no,
               case when t.c_channel_no in ('4', '5') then 2 else 1 end sale_channel, t.vc_fund_account
          from toutconfirm t
          left join tdictionary d on d.l_dictionary_no = 60708 and t.VC_SEAT_ID = d.c_lemma_item
         where t.c_busin_class = 'A'
           and t.l_confirm_no in (select case when c.C_BUSIN_PRO_TYPE in ('3', '7') then c.l_execconfirm_no
                                              else c.l_confirm_no end
                                    from toutconfirm c where c.l_confirm_no = {}) )",
                            SqlNumber(cmd.BusinNo));
    if (const Record sale = run.Query("取开基代销信息SQL：", sql)) {
        cmd.sale_channel = sale.Integer("sale_channel");
        // An agency is kept just for sale channel 2. Channel number '2' yields agency '2' but sale
        // channel 1, so a blank is stored; channel number '5' with no dictionary entry yields
        // agency '1' and sale channel 2, so the '1' stays.
        cmd.agency_organ_no = cmd.sale_channel == 1 ? QString() : sale.String("agency_organ_no");
        cmd.FundAccount = sale.String("vc_fund_account");
    }
    run.Log(5, Text("[GetAgencyOrganNo]获取到[agency_organ_no:sale_channel]为：[{}:{}]", cmd.agency_organ_no,
                    cmd.sale_channel));
}

// Replaces cmd.Market with the market of the repo's target security. A direction 6 settlement is
// registered under its own serial number, any other under its original number. decode stops at the
// first match, so to_number isn't applied to the original number of a direction 6 row. Steps that
// branch on the market, such as GetDealNo, see the new value only if they run later.
void GetMarketNO(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    const QString sql = Sql(R"(
        select s.c_market_no
          from thgregister h, tstockinfo s, tpendsettle p
         where h.VC_TARGET_INTER_CODE = s.vc_inter_code
           and h.l_serial_no = decode(p.c_entrust_direction, '6', p.l_serial_no, to_number(p.vc_original_no))
           and p.c_busin_class = 'p' and p.c_status = '1' and p.l_serial_no = {})",
                            SqlNumber(cmd.SerialNo));
    if (const Record target = run.Query("取股票回购市场信息SQL：", sql))
        cmd.Market = target.String("c_market_no");
    run.Log(5, Text("[GetMarketNO]获取到[ACmdInfo.Market]为：[{}]", cmd.Market));
}

void GetBondTrusteeAgency(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    run.Log(5, Text("[GetBondTrusteeAgency]传入参数：成交序号：{},内码：{},业务分类：{},委托方向：{}", cmd.BusinNo,
                    transfer.InterCode(), run.businClass, cmd.EntrustDir));
    cmd.BourseFlag = run.Query("取银行间托管机构信息SQL：", DepositorySql(transfer)).String("c_trustee");
    if (!NeedsDepository(cmd.Market.trimmed(), run.businClass))
        return;
    // Trimmed before the test so that a value made of blanks counts as missing. Settlements that
    // left above keep the value as it was read.
    cmd.BourseFlag = cmd.BourseFlag.trimmed();
    if (IsOneOf(cmd.BourseFlag, {"", "0"}))
        throw Refusal(
            Text("成交序号为[{}]的记录银行间托管机构为空，禁止发送划款指令，请维护银行间托管机构!", cmd.BusinNo));
}

// The swap flags are tested before the market, so a swap takes its number from the receipt detail
// even when its market is interbank. LastDealNo is filled on the exchange path alone.
void GetDealNo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    if (IsOneOf(cmd.BusinFlag, {"72544", "72543"}))
        FillSwapDealNo(run, cmd);
    else if (cmd.Market == market::Interbank)
        FillInterbankDealNo(run, cmd);
    else
        FillExchangeDealNo(run, cmd);
}

// The issuer is matched by report code, market and the system's initial date together. A failed
// query is logged and turned into a refusal that carries the error text.
void GetIssueInfo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    Record issuer;
    try {
        issuer = run.Query("开基理财获取发行人信息SQL：", Sql(R"(
            select a.vc_issuer_name, a.vc_issuer_code  from tstockmarketinfo b, tissuer a
             where b.l_company_id = a.l_issuer_id and b.vc_report_code = {} and b.c_market_no = {} and b.l_date= {})",
                                                              cmd.StockCode, cmd.Market, vxGetInitDate()));
    } catch (const std::exception& error) {
        LogLookupError(run, "GetIssueInfo", error);
        throw Refusal("[GetIssueInfo]error:" + ErrorText(error));
    }

    if (issuer) {
        cmd.RivalCode = issuer.String("vc_issuer_code");
        cmd.RivalName = issuer.String("vc_issuer_name");
        run.Log(5, Text("开基理财获取发行人信息：sIssuerName = {},sIssuerCode = {}", cmd.RivalName, cmd.RivalCode));
    } else if (IsOneOf(GetSysParameter(param::Channel, "0"), {channel::Talven, channel::Talven2, channel::Valuation})) {
        // Finding no issuer is fatal for these channels alone. For others, and for an unset
        // parameter, which reads as "0", the counterparty fields keep their values.
        throw Refusal("获取发行人信息为空");
    }
}

// Keyed by the settlement's serial number, not by the deal number. distinct makes a security that
// is pledged in several rows appear once in the text.
void GetPledgeCodes(Transfer& transfer)
{
    TCmdTotalInfo& cmd = transfer.cmd;
    const QString sql = Sql(R"(
        select sf_zelt_concat(distinct s.vc_report_code) from THGMORTAGAGE t, tstockinfo s
         where t.vc_inter_code = s.vc_inter_code and t.c_effect_status = '1' and t.c_bail_type = '1'
           and t.l_serial_no = {})",
                            SqlNumber(cmd.SerialNo));
    cmd.pledge_code = FetchSQL(sql).AsString();
    vxWriteLog(5, "取到交易所协议回购质押券代码:" + cmd.pledge_code);
}

} // namespace cashtransfer
