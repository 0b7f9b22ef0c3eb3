#pragma once

#include "platform/base/package.h"
#include "platform/data/record.h"

#include <QString>

namespace cashtransfer {

/// One cash-transfer instruction, from its generation to its channel. Dates are yyyymmdd. The order of the fields is
/// part of several channels' formats.
struct TCmdTotalInfo
{
    QString OccurDate = "000000"; ///< the business date
    QString SerialNo = "0";       ///< of the pending settlement record
    int Direct = 0;               ///< 1 in, -1 out
    QString BusinFlag;            ///< once it is dispatched, followed by "|" and the business class

    // Whose money it is.
    QString FundID, FundCode, FundName, FundFullName;
    QString CombiID, CombiCode, CombiName;
    QString AssetID, AssetCode, AssetName;
    QString StockholderCode, StockholderName;
    QString SeatCode, SeatName;

    // The receiving side of an internal transfer.
    QString InFundID, InFundCode, InFundName;
    QString InCombiID, InCombiCode, InCombiName;
    QString InAssetID, InAssetCode, InAssetName;

    // What was traded.
    QString InvestType, StockType, Market, StockCode, StockName, EntrustDir;
    QString TradeDate, SettleDate, ClearSpeed;

    double OccurAmount = 0; ///< the quantity that is settled
    double OccurBala = 0;   ///< the money that is settled
    double NetBala = 0, FullBala = 0;
    double TotalFare = 0, TradeFare = 0, Stamptax = 0, TAFare = 0, Commision = 0;
    double HandleFare = 0, ZGFare = 0, OtherFare = 0, SettleFare = 0, JGFare = 0;
    double HgInterest = 0, RiskFund = 0, Price = 0;
    QString MoneyType = "CNY";

    QString RivalCode, RivalName, RivalType, RivalAddr, RivalLinkman, RivalPhone, RivalFax;
    QString SelfAccoInfo, RivalAccoInfo; ///< see account_info.h
    QString SettleType, ExecuteFlag;
    QString TraderCode, TraderName;
    QString BusinNo;                                                 ///< the settlement's original number
    QString TrusteeFlag, TrusteeFaxNo, TrusteeLinkman, TrusteeTelNo; ///< the custodian
    QString PurposeName, BillPath;
    QString ReceiptNo, DepositType, DepositDate;
    double DepositBala = 0;
    QString RiskApproveInfo, FlowApproveInfo;
    QString BrokerName, BrokerNo, BranchName, BranchNo, CapitalAccount;
    QString TransferDeadline;
    QString AutoRedeposit, InterestRedeposit, AdvanceLimitFlag, DrawDate, NotifyDate, LimitTime;
    QString FundBonusType, RateType;
    QString BourseFlag;    ///< the depository
    QString LimitTimeUnit; ///< as a word
    QString DealNo, TrusteeEmail, CustodianNo;

    QString MiddleAccoInfo;
    QString Explain; ///< the settlement's remark
    QString CounterSyncFlag;
    int iInstrNo = 0, iInstrModify = 0;
    QString sInstrDirector, InstrRemark, TradeRemark, ApprovalNo;
    QString agency_organ_no;
    int sale_channel = 0;                   ///< 1 direct, 2 through an agent
    QString SubProductCode, SubProductName; ///< the asset unit's MOM group
    QString CustomClass, RelateSerialNo, invest_contract_type;
    QString LastDealNo; ///< of the deal itself, where DealNo is that of its other leg
    QString pledge_code;
    QString settle_day_start = "0", settle_day_end = "0";
    QString FundAccount, attachmentfiles;
    QString OASerialNo; ///< what the OA system answered
};

/// Lays out fields of an instruction for one receiver, which has its own choice and order of them.
class FieldLayout
{
public:
    explicit FieldLayout(const TCmdTotalInfo& cmd) : cmd(cmd) {}

    /// The fields from `first` to `last` in the record's order.
    FieldLayout& Range(const char* first, const char* last);
    FieldLayout& Fields(std::initializer_list<const char*> names);

    /// An item that is no field of the record.
    FieldLayout& Item(const QString& name, const Value& value = {});

    const FieldValues& Values() const { return values; }

private:
    const TCmdTotalInfo& cmd;
    FieldValues values;
};

/// The items as a packet. The account texts stay nested packets; no other value can open or close an item.
TvxPackage PacketOf(const FieldValues& items, const std::function<QString(const QString& name, double)>& numberText);

/// The instruction as it is logged.
QString GetCmdTotalInfoText(const TCmdTotalInfo& cmd);

} // namespace cashtransfer
