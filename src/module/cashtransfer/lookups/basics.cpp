/*
 * Builds the basic part of an instruction from one pending settlement row. Plain columns are
 * copied by two tables first; the ids among them then lead to the names and codes of portfolio,
 * asset unit, fund, holder, seat and stock, and what needs a rule is derived last. Open-fund
 * business gets two further steps, for the issuer's phone and fax and for the counter flag. Later
 * lookups rely on the fund and asset unit set here.
 */
#include "module/cashtransfer/codes.h"
#include "module/cashtransfer/lookups/steps.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/log.h"

namespace cashtransfer {
namespace {

// Each pair names a field and the column copied into it unchanged, so a further plain column needs
// only a further pair. Fields that are looked up or derived do not belong here, as MakeCmdInfoBase
// sets them after the copying.
constexpr std::pair<QString TCmdTotalInfo::*, const char*> textColumns[] = {
    {&TCmdTotalInfo::SerialNo, "l_serial_no"},     {&TCmdTotalInfo::RelateSerialNo, "L_RELATE_NO"},
    {&TCmdTotalInfo::BusinFlag, "l_busin_flag"},   {&TCmdTotalInfo::Market, "c_market_no"},
    {&TCmdTotalInfo::CombiID, "l_basecombi_id"},   {&TCmdTotalInfo::StockholderCode, "vc_stockholder_id"},
    {&TCmdTotalInfo::InvestType, "c_invest_type"}, {&TCmdTotalInfo::EntrustDir, "c_entrust_direction"},
    {&TCmdTotalInfo::TradeDate, "l_trade_date"},   {&TCmdTotalInfo::SettleDate, "l_settle_date"},
    {&TCmdTotalInfo::ClearSpeed, "c_clear_speed"}, {&TCmdTotalInfo::MoneyType, "vc_currency_no"},
    {&TCmdTotalInfo::SettleType, "c_settle_type"}, {&TCmdTotalInfo::RivalCode, "vc_rival_code"},
    {&TCmdTotalInfo::RivalName, "vc_name"},        {&TCmdTotalInfo::RivalType, "c_rival_type"},
    {&TCmdTotalInfo::RivalAddr, "vc_address"},     {&TCmdTotalInfo::RivalLinkman, "vc_linkman"},
    {&TCmdTotalInfo::RivalPhone, "vc_phone"},      {&TCmdTotalInfo::RivalFax, "vc_fax"},
    {&TCmdTotalInfo::BusinNo, "vc_original_no"},   {&TCmdTotalInfo::Explain, "vc_remark"},
};

constexpr std::pair<double TCmdTotalInfo::*, const char*> numberColumns[] = {
    {&TCmdTotalInfo::OccurAmount, "l_settle_amount"},
    {&TCmdTotalInfo::OccurBala, "en_settle_balance"},
    {&TCmdTotalInfo::Price, "en_price"},
    {&TCmdTotalInfo::NetBala, "en_net_balance"},
    {&TCmdTotalInfo::FullBala, "en_full_balance"},
    {&TCmdTotalInfo::TotalFare, "en_fee_total"},
    {&TCmdTotalInfo::TradeFare, "en_fee_jy"},
    {&TCmdTotalInfo::Stamptax, "en_fee_yh"},
    {&TCmdTotalInfo::TAFare, "en_fee_gh"},
    {&TCmdTotalInfo::Commision, "en_fee_yj"},
    {&TCmdTotalInfo::HandleFare, "en_fee_js"},
    {&TCmdTotalInfo::ZGFare, "en_fee_zg"},
    {&TCmdTotalInfo::OtherFare, "en_fee_other"},
    {&TCmdTotalInfo::SettleFare, "en_fee_js2"},
    {&TCmdTotalInfo::JGFare, "en_fee_jg"},
    {&TCmdTotalInfo::HgInterest, "en_hg_interest"},
    {&TCmdTotalInfo::RiskFund, "en_risk_fund"},
};

// Works from the CombiID, Market and StockholderCode that the column tables have just filled. The
// asset unit and the fund are not taken from the row but follow from the portfolio.
void FillFromReference(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;

    const CombiDescription combi = run.Combi(StrToInt(cmd.CombiID));
    cmd.CombiCode = combi.combiCode;
    cmd.CombiName = combi.combiName;
    cmd.AssetID = combi.assetId;
    cmd.AssetCode = combi.assetCode;
    cmd.AssetName = combi.assetName;
    cmd.FundID = combi.fundId;
    cmd.FundCode = combi.fundCode;
    cmd.FundName = combi.fundName;
    cmd.FundFullName = combi.fundFullName;

    const HolderAndSeat holder = run.StockHolderAndSeat(cmd.Market, cmd.StockholderCode, row.String("vc_bind_seat"));
    cmd.StockholderName = holder.stockholderName;
    cmd.SeatCode = holder.seatCode;
    cmd.SeatName = holder.seatName;

    const StockDescription stock = run.Stock(transfer.InterCode(), row.String("c_busin_class"));
    cmd.StockCode = stock.code;
    cmd.StockName = stock.name;
    cmd.StockType = stock.type;
}

// The issuer's phone and fax replace those of the rival from the row. Without an issuer the row's
// values stay, and an error is logged and goes no further, so the instruction is still built.
void GetRivalFaxFromIssuer(Transfer& transfer)
{
    const Run& run = transfer.run;
    try {
        const QString sql = Sql("select b.vc_phone,b.vc_fax from tstockinfo a ,tissuer b "
                                " where a.l_company_id = b.l_issuer_id and a.vc_inter_code = {}",
                                transfer.InterCode());
        if (const Record issuer = run.Query("[GetRivalFaxFromIssuer]取数据sql：", sql, 2)) {
            transfer.cmd.RivalPhone = issuer.String("vc_phone");
            transfer.cmd.RivalFax = issuer.String("vc_fax");
            run.Log(2, Text("[GetRivalFaxFromIssuer]开基获取发行人:电话：{};传真：{}", transfer.cmd.RivalPhone,
                            transfer.cmd.RivalFax));
        }
    } catch (const std::exception& error) {
        LogLookupError(run, "GetRivalFaxFromIssuer", error);
    }
}

/// The first row of a query that is apart from the run's data sets; no row also when the query fails.
Record OwnQuery(const Run& run, const QString& sql, const QString& failure)
{
    // The reason of the failure is not logged, only the caller's text. Callers see an empty record
    // in both cases and cannot tell a failed query from one without rows.
    try {
        return SelectFirst(sql);
    } catch (const std::exception&) {
        run.Log(0, failure);
        return {};
    }
}

/// A fund that is bought directly, for an asset unit that keeps its exchange positions and its cash itself.
bool SynchronisesWithCounter(const Run& run, const TCmdTotalInfo& cmd)
{
    // The flag is compared whole, so this must run while BusinFlag is still the bare number:
    // "41534|A" would not match. Both ids must be numeric as well, or no query is made.
    const auto asset = ParseInteger(cmd.AssetID);
    const auto confirmation = ParseInteger(cmd.BusinNo);
    if (!IsOneOf(cmd.BusinFlag, {"41534", "41545"}) || !asset || !confirmation)
        return false;

    const Record branch = OwnQuery(run, Sql("select l_securities_branch from tasset where l_asset_id = {}", *asset),
                                   Text("取资产单元{}交易所分仓失败", *asset));
    const Record custody = OwnQuery(run, Sql("select c_third_party_custody from tasset where l_asset_id = {}", *asset),
                                    Text("取资产单元{}是否三方存管失败", *asset));
    const QString channelSql = Sql("select c_channel_no from toutconfirm where l_confirm_no = {}", *confirmation);
    const Record salesChannel = OwnQuery(run, channelSql, "取销售渠道是否是直销失败:" + channelSql);
    // All three conditions must hold: a securities branch other than 0, no third-party custody,
    // and sales channel "0". A missing custody record counts as no third-party custody.
    return branch.Integer("l_securities_branch") != 0 && (!custody || custody.String("c_third_party_custody") == "0")
           && salesChannel.String("c_channel_no") == "0";
}

} // namespace

// Shared by the lookups whose failure is only logged; it raises nothing on to the caller itself.
void LogLookupError(const Run& run, const char* lookup, const std::exception& error)
{
    run.Log(0, Text("调用{}抛出异常：[{}]error:{}", lookup, lookup, ErrorText(error)));
}

void MakeCmdInfoBase(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    for (const auto& [field, column] : textColumns)
        cmd.*field = row.String(column);
    for (const auto& [field, column] : numberColumns)
        cmd.*field = row.Number(column);
    // Must follow the copying, whose ids it reads, and precede the open-fund steps below, which
    // need the AssetID that it sets.
    FillFromReference(transfer);

    cmd.OccurDate = ToText(run.businessDate);
    // Only "1" counts as money coming in; any other value, also an empty one, becomes -1.
    cmd.Direct = row.String("c_cash_direction") == "1" ? 1 : -1;
    cmd.TransferDeadline = row.String(run.IsDistribution() ? "l_end_date" : "l_settle_date");
    // "2" needs both settle type "2" and a stock settle flag of "1" or "3". GetTrusteeInfo may set
    // it back to "1" later.
    cmd.ExecuteFlag = cmd.SettleType == "2" && IsOneOf(row.String("c_stocksettle_flag"), {"1", "3"}) ? "2" : "1";
    cmd.TraderCode = run.operatorNo;
    cmd.TraderName = run.operatorName;
    // Only a remark that consists of exactly this text is dropped; one that merely contains it is
    // kept.
    if (cmd.Explain == "自动成交")
        cmd.Explain.clear();
    vxWriteLog(5, "待交割表备注为：" + cmd.Explain);

    // For other business classes CounterSyncFlag stays empty, which is not the same as the "0" of
    // an open fund that does not synchronise.
    if (run.businClass == businclass::OpenFund) {
        GetRivalFaxFromIssuer(transfer);
        cmd.CounterSyncFlag = SynchronisesWithCounter(run, cmd) ? "1" : "0";
    }
}

} // namespace cashtransfer
