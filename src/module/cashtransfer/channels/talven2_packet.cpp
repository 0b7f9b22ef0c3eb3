#include "module/cashtransfer/channels/talven2_info.h"
#include "platform/base/codepage.h"
#include "platform/base/text.h"
#include "platform/host/middleware.h"

namespace cashtransfer {
namespace {

constexpr int sentByTradingSystem = 2;
constexpr int numberWidth = 255;

/// A field's type in the packet is that of its value here.
FieldValues PacketFields(const TCmdTALVEN2Info& info)
{
    const BankAccount& payee = info.rivalAccount;
    return {
        {"out_transfer_id", info.SerialNo},
        {"transfer_busin_relative_no", info.BusinNo},
        {"cash_direction", ToText(info.Direct)},
        {"talven_busin_flag", info.businFlagNo},
        {"talven_busin_class", info.businClass},
        {"fund_id", info.FundID},
        {"fund_code", info.FundCode},
        {"combi_id", info.CombiID},
        {"combi_code", info.CombiCode},
        {"combi_name", info.CombiName},
        {"asset_id", info.AssetID},
        {"asset_code", info.AssetCode},
        {"asset_name", info.AssetName},
        {"stockholder_id", info.StockholderCode},
        {"stockholder_name", info.StockholderName},
        {"seat_id", info.SeatCode},
        {"seat_name", info.SeatName},
        {"invest_type", info.InvestType},
        {"stock_type_vorn", info.StockType},
        {"market_no", info.Market},
        {"report_code", info.StockCode},
        {"stock_name", info.StockName},
        {"cash_settle_date", info.SettleDate},
        {"settle_speed", info.ClearSpeed},
        {"settle_amount", info.OccurAmount},
        {"settle_balance", info.OccurBala},
        {"apply_price", info.Price},
        {"currency_no", info.MoneyType},
        {"rival_code", info.RivalCode},
        {"traderival_name", info.RivalName},
        {"rival_type", info.RivalType},
        {"rival_address", info.RivalAddr},
        {"rival_contact", info.RivalLinkman},
        {"rival_phone", info.RivalPhone},
        {"rival_fax", info.RivalFax},
        {"settle_ment", info.SettleType},
        {"trade_operator_name", info.TraderName},
        {"transfer_purpose", info.PurposeName},
        {"bill_path", info.BillPath},
        {"bill_name", info.billNames},
        {"agreement_deposit_type", info.DepositType},
        {"capital_account_no", info.CapitalAccount},
        {"withdrawal_date", info.DrawDate},
        {"notify_date", info.NotifyDate},
        {"deposit_limit_time", info.LimitTime},
        {"clear_agent_code_cn", info.BourseFlag},
        {"deposit_limit_time_unit", info.LimitTimeUnit},
        {"deal_no", info.DealNo},
        {"remark", info.Explain},
        {"transfer_trade_remark", info.TradeRemark},
        {"transfer_instr_remark", info.InstrRemark},
        {"instr_directoper_name", info.sInstrDirector},
        {"bond_flag", info.bondFlag},
        {"daily_instruction_no", info.iInstrNo},
        {"ins_modify_index", info.iInstrModify},
        {"data_source", sentByTradingSystem},
        {"bank_account_no", payee.number},
        {"bank_account_name", payee.name},
        {"sub_bank_no", payee.bankName},
        {"province_code", payee.province},
        {"city_no", payee.city},
        {"pay_no", payee.payNo},
        {"bic_code", payee.bic},
        {"agency_organ_no", info.agency_organ_no},
        {"sale_channel", info.sale_channel},
        {"target_fund_code", info.InFundCode},
        {"invest_contract_type", info.invest_contract_type},
        {"pledge_code", info.pledge_code},
        {"counter_sync_flag", info.CounterSyncFlag},
        {"fund_name", info.FundName},
        {"target_fund_name", info.InFundName},
        {"target_asset_code", info.InAssetCode},
        {"target_asset_name", info.InAssetName},
        {"net_balance", info.NetBala},
        {"full_balance", info.FullBala},
        {"broker_name", info.BrokerName},
        {"broker_no", info.BrokerNo},
        {"branch_name", info.BranchName},
        {"branch_no", info.BranchNo},
        {"bank_fax", info.TrusteeFaxNo},
        {"bank_linkman", info.TrusteeLinkman},
        {"bank_phone", info.TrusteeTelNo},
        {"flow_approve_info", info.FlowApproveInfo},
        {"risk_approve_info", info.RiskApproveInfo},
        {"cash_calc_begin_date", info.settle_day_start},
        {"cash_calc_end_date", info.settle_day_end},
        {"self_bank_account_no", info.selfAccount.number},
        {"self_bank_account_name", info.selfAccount.name},
        {"trade_date", StrToIntNE(info.TradeDate)},
    };
}

} // namespace

void Cmdinfo2IFPack(const TCmdTALVEN2Info& info, IPacker& packer)
{
    const FieldValues fields = PacketFields(info);
    const char* stage = "开始打包";
    try {
        packer.BeginPack();
        stage = "添加字段";
        for (const auto& [name, value] : fields) {
            if (value.IsNumber())
                packer.AddField(name, value.IsInteger() ? 'I' : 'D', numberWidth);
            else
                packer.AddField(name, 'S', Cp936Length(value.AsString()));
        }
        stage = "添加字段结束";
        for (const auto& [name, value] : fields) {
            if (value.IsInteger()) {
                packer.AddInt(value.AsInteger());
            } else if (value.IsNumber()) {
                stage = "开始添加double类型";
                packer.AddDouble(value.AsFloat());
            } else {
                packer.AddStr(ToCp936(value.AsString()));
            }
        }
        stage = "添加值结束";
        packer.EndPack();

        // A packet that cannot be had must fail here, where it is still certain that nothing has gone out.
        stage = "打包结束";
        if (packer.GetPackBuf().isEmpty())
            throw Error("请求包为空");
    } catch (const std::exception& error) {
        throw Error(Text("[Cmdinfo2IFPack] Error!,{}{}", stage, ErrorText(error)));
    }
}

} // namespace cashtransfer
