#include "module/cashtransfer/cmd_total_info.h"

#include "platform/base/text.h"

#include <algorithm>
#include <variant>

namespace cashtransfer {
namespace {

struct Field
{
    std::string_view name;
    std::variant<QString TCmdTotalInfo::*, int TCmdTotalInfo::*, double TCmdTotalInfo::*> member;
};

// clang-format off
#define FIELD(name) {#name, &TCmdTotalInfo::name}
constexpr Field fields[] = {
    FIELD(OccurDate), FIELD(SerialNo), FIELD(Direct), FIELD(BusinFlag), FIELD(FundID), FIELD(FundCode),
    FIELD(FundName), FIELD(FundFullName), FIELD(CombiID), FIELD(CombiCode), FIELD(CombiName), FIELD(AssetID),
    FIELD(AssetCode), FIELD(AssetName), FIELD(StockholderCode), FIELD(StockholderName), FIELD(SeatCode),
    FIELD(SeatName), FIELD(InFundID), FIELD(InFundCode), FIELD(InFundName), FIELD(InCombiID), FIELD(InCombiCode),
    FIELD(InCombiName), FIELD(InAssetID), FIELD(InAssetCode), FIELD(InAssetName), FIELD(InvestType), FIELD(StockType),
    FIELD(Market), FIELD(StockCode), FIELD(StockName), FIELD(EntrustDir), FIELD(TradeDate), FIELD(SettleDate),
    FIELD(ClearSpeed), FIELD(OccurAmount), FIELD(OccurBala), FIELD(NetBala), FIELD(FullBala), FIELD(TotalFare),
    FIELD(TradeFare), FIELD(Stamptax), FIELD(TAFare), FIELD(Commision), FIELD(HandleFare), FIELD(ZGFare),
    FIELD(OtherFare), FIELD(SettleFare), FIELD(JGFare), FIELD(HgInterest), FIELD(RiskFund), FIELD(Price),
    FIELD(MoneyType), FIELD(RivalCode), FIELD(RivalName), FIELD(RivalType), FIELD(RivalAddr), FIELD(RivalLinkman),
    FIELD(RivalPhone), FIELD(RivalFax), FIELD(SelfAccoInfo), FIELD(RivalAccoInfo), FIELD(SettleType),
    FIELD(ExecuteFlag), FIELD(TraderCode), FIELD(TraderName), FIELD(BusinNo), FIELD(TrusteeFlag), FIELD(TrusteeFaxNo),
    FIELD(TrusteeLinkman), FIELD(TrusteeTelNo), FIELD(PurposeName), FIELD(BillPath), FIELD(ReceiptNo),
    FIELD(DepositType), FIELD(DepositDate), FIELD(DepositBala), FIELD(RiskApproveInfo), FIELD(FlowApproveInfo),
    FIELD(BrokerName), FIELD(BrokerNo), FIELD(BranchName), FIELD(BranchNo), FIELD(CapitalAccount),
    FIELD(TransferDeadline), FIELD(AutoRedeposit), FIELD(InterestRedeposit), FIELD(AdvanceLimitFlag), FIELD(DrawDate),
    FIELD(NotifyDate), FIELD(LimitTime), FIELD(FundBonusType), FIELD(RateType), FIELD(BourseFlag),
    FIELD(LimitTimeUnit), FIELD(DealNo), FIELD(TrusteeEmail), FIELD(CustodianNo), FIELD(MiddleAccoInfo),
    FIELD(Explain), FIELD(CounterSyncFlag), FIELD(iInstrNo), FIELD(iInstrModify), FIELD(sInstrDirector),
    FIELD(InstrRemark), FIELD(TradeRemark), FIELD(ApprovalNo), FIELD(agency_organ_no), FIELD(sale_channel),
    FIELD(SubProductCode), FIELD(SubProductName), FIELD(CustomClass), FIELD(RelateSerialNo),
    FIELD(invest_contract_type), FIELD(LastDealNo), FIELD(pledge_code), FIELD(settle_day_start),
    FIELD(settle_day_end), FIELD(FundAccount), FIELD(attachmentfiles), FIELD(OASerialNo),
};
#undef FIELD
// clang-format on

const Field* FindField(const char* name)
{
    const Field* field = std::ranges::find(fields, name, &Field::name);
    if (field == std::end(fields))
        throw Error(Text("划款指令没有字段{}", name));
    return field;
}

TvxPackage AccountsPacket(const QString& text)
{
    const TvxPackage given(text);
    TvxPackage accounts;
    for (const auto& [name, row] : given.Items())
        accounts.Add(name, TvxPackage::Defused(row));
    return accounts;
}

} // namespace

FieldLayout& FieldLayout::Range(const char* first, const char* last)
{
    for (const Field& field : std::span(FindField(first), FindField(last) + 1))
        Item(field.name.data(), std::visit([&](auto member) { return Value(cmd.*member); }, field.member));
    return *this;
}

FieldLayout& FieldLayout::Fields(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        Range(name, name);
    return *this;
}

FieldLayout& FieldLayout::Item(const QString& name, const Value& value)
{
    values.emplace_back(name, value);
    return *this;
}

TvxPackage PacketOf(const FieldValues& items, const std::function<QString(const QString& name, double)>& numberText)
{
    TvxPackage packet;
    for (const auto& [name, value] : items) {
        if (IsOneOf(name, {"SelfAccoInfo", "RivalAccoInfo", "MiddleAccoInfo"}))
            packet.Add(name, AccountsPacket(value.AsString()));
        else if (value.IsNumber() && !value.IsInteger())
            packet.Add(name, numberText(name, value.AsFloat()));
        else
            packet.Add(name, TvxPackage::Defused(value.AsString()));
    }
    return packet;
}

QString GetCmdTotalInfoText(const TCmdTotalInfo& cmd)
{
    FieldLayout layout(cmd);
    layout.Range("OccurDate", "RivalAccoInfo")
        .Fields({"MiddleAccoInfo"})
        .Range("SettleType", "LimitTimeUnit")
        .Fields({"Explain", "TrusteeEmail", "CustodianNo", "CounterSyncFlag", "InstrRemark", "TradeRemark", "DealNo",
                 "iInstrNo", "iInstrModify", "sInstrDirector", "ApprovalNo"})
        .Range("SubProductCode", "invest_contract_type")
        .Range("pledge_code", "settle_day_end");
    const auto fixed = [](const QString& name, double number) { return FormatFixed(number, name == "Price" ? 12 : 4); };
    return PacketOf(layout.Values(), fixed).GetText();
}

} // namespace cashtransfer
