#include "module/instruction/trading/entrust_service.h"

#include "module/instruction/trading/amount_decrease.h"
#include "module/instruction/trading/availability.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/reported_call.h"
#include "module/instruction/trading/risk_bridge.h"
#include "module/instruction/trading/white_list.h"
#include "platform/base/text.h"
#include "platform/data/data_set.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"

#include <QHash>

#include <algorithm>

namespace {

enum ReplyCode {
    CollateralFinding = 199999,
    TrialPassed = 499997,
    RiskStop = 499998,
    RiskWarning = 499999,
    BondsShort = 799998,
    CashShort = 799999,
};

constexpr const char* bilateralQuote = "5";
constexpr int typeLikeSend = 3;

/// Nobody is asked before these, so a server that keeps answering alike must not hold the dealer for ever.
constexpr int maxSilentResends = 3;

QString OperationLabel(const TCallsvc_entr_bk_Info& quote)
{
    if (quote.bTryRisk)
        return "试算风控";
    if (quote.sQuoteChatType != "0")
        return "报价交谈";
    if (quote.iType == typeLikeSend || quote.cOpType == QuoteOperation::Send)
        return "发送报价";
    if (quote.cOpType == QuoteOperation::Modify)
        return "修改报价";
    if (IsOneOf(quote.cOpType, {QuoteOperation::SaveDraft, QuoteOperation::SaveDraftAgain}))
        return "保存草稿";
    return quote.cOpType == QuoteOperation::ConfirmDeal ? "成交确认" : "";
}

QList<Record> CheckedRows(const TVxDataSet& instructions)
{
    QList<Record> rows = instructions.Snapshot();
    rows.removeIf([](const Record& row) { return row.Has("b_check_flag") && !row.Flag("b_check_flag"); });
    return rows;
}

/// Adds the quote's own items, and gives the service that takes them.
QString CompleteRequest(const TCallsvc_entr_bk_Info& quote, TvxPackage& request)
{
    request.Add("l_isriskwrite", quote.bTryRisk ? 0 : 1)
        .Add("c_optype", quote.cOpType)
        .Add("l_operator_no", vxGetOperatorNo())
        .Add("c_quote_type", quote.sQuoteType)
        .Add("c_busin_class", quote.sBusinClass)
        .Add("c_risk_judge_flag", "1")
        .Add("c_warningrisk_mode", "1")
        .Add("orgserialno", quote.sOriEntrustSerialNo)
        .Add("orgquoteid", quote.sOriQuoteId);

    const bool interbank = quote.sBusinClass == BusinClass::Interbank;
    const bool bondForward = quote.sBusinClass == BusinClass::BondForwardQuote;
    const bool bilateral = !interbank && !bondForward && quote.sQuoteType == bilateralQuote;
    if (!bilateral)
        request.Add("c_entrust_direction", bondForward ? quote.sEntrustDirection : quote.sStockDirection());
    const QString judge = interbank ? "0" : "1";
    request.Add("c_judge_availablebalance", judge).Add("c_judge_availableamount", judge);
    if (interbank || bondForward)
        return "svc_entr_swap";

    request.Add("vc_orgquotereqid", quote.sOriQuoteReqId)
        .Add("c_confirm_type", "0")
        .Add("c_autoconfirm", "1")
        .Add("c_quote_chat_type", quote.sQuoteChatType);
    return bilateral ? "svc_bila_entr" : "svc_entr_bk";
}

bool IsAvailabilityForced(const TCallsvc_entr_bk_Info& quote, const QList<Record>& rows)
{
    if (quote.sBusinClass == BusinClass::Interbank)
        return false;
    const bool bondForward = quote.sBusinClass == BusinClass::BondForwardQuote;
    return std::ranges::any_of(rows, [&](const Record& row) {
        return IsAvailJudgeForced({.kind = "3",
                                   .side = quote.sStockDirection(),
                                   .combiId = row.Integer("l_basecombi_id"),
                                   .businFlag = quote.iBusinFlag(),
                                   .market = MarketNo::Interbank,
                                   .businClass = bondForward ? BusinClass::BondForward : BusinClass::Interbank});
    });
}

/// Takes the server's objections to one quote to the dealer. Every answer is whether to send the request again.
class Objections
{
public:
    Objections(const TCallsvc_entr_bk_Info& quote, const QList<Record>& rows, TvxPackage& request)
        : quote(quote), rows(rows), request(request)
    {
    }

    bool Resolve(const ServiceReply& reply);

private:
    bool AcceptsRisk(const QString& riskMessage) const;
    bool AcceptsShortage(const QString& statement, const QString& question, const QString& detail) const;
    bool AcceptsBondShortage(const QString& detail) const;
    bool ResolveCollateral(const QString& finding);
    bool Waive(const QString& check);

    bool Stop(const QString& message) const
    {
        AppMsgBox(message);
        return false;
    }

    const TCallsvc_entr_bk_Info& quote;
    const QList<Record> rows;
    TvxPackage& request;
    const QString label = OperationLabel(quote);
    const bool forced = IsAvailabilityForced(quote, rows);
    int silentResends = 0;
};

bool Objections::Resolve(const ServiceReply& reply)
{
    if (!reply.Failed())
        return Stop(label + "未知返回:" + reply.text);
    const TvxPackage packet = reply.Packet();
    if (!packet.Has("ErrCode"))
        return Stop(label + "失败:" + reply.text);

    const QString detail = packet.String("ErrMsg");
    switch (const int code = packet.Integer("ErrCode")) {
    case RiskWarning:
    case RiskStop:
        return AcceptsRisk(packet.String("RiskMsg")) && code == RiskWarning && Waive("c_risk_judge_flag");
    case TrialPassed:
        return Stop("试算风控成功!");
    case CashShort:
        return AcceptsShortage(label + "资金可用判断失败！\r\n", "发送对话报价资金可用判断失败！是否继续?\r\n", detail)
               && Waive("c_judge_availablebalance");
    case BondsShort:
        return AcceptsBondShortage(detail) && Waive("c_judge_availableamount");
    case CollateralFinding:
        return ResolveCollateral(detail);
    default:
        return Stop(label + "失败:" + detail);
    }
}

bool Objections::AcceptsRisk(const QString& riskMessage) const
{
    QList<IN_RISK> records;
    for (const Record& row : rows) {
        records << IN_RISK{.c_risk_type = RiskType::Entrust,
                           .l_fund_id = row.Integer("l_fund_id"),
                           .l_basecombi_id = row.Integer("l_basecombi_id"),
                           .c_entrust_direction = quote.sEntrustDirection};
    }
    return CallShowInsRiskRet(records, riskMessage, nullptr, 1, 1).result == 0;
}

bool Objections::AcceptsShortage(const QString& statement, const QString& question, const QString& detail) const
{
    return forced ? Stop(statement + detail) : AppMsgYesNo(2, question + detail);
}

bool Objections::AcceptsBondShortage(const QString& detail) const
{
    const QString statement = label + "证券可用判断失败！\r\n";
    const QString question = label + "证券可用判断失败！是否继续?\r\n";
    if (quote.sEntrustDirection != Direction::BondSell)
        return AcceptsShortage(statement, question, detail);

    QList<BondPosition> bonds;
    for (const Record& row : rows)
        bonds << BondPosition{row.Integer("l_basecombi_id"), quote.sInterCode, row.String("c_invest_type")};
    return ShowAmountDecreaseDetail((forced ? statement : question) + detail, bonds, !forced);
}

bool Objections::ResolveCollateral(const QString& finding)
{
    if (WhiteListAllowsResend(finding))
        return ++silentResends <= maxSilentResends || Stop(label + "失败:" + finding);
    ShowWhiteListCheck(finding, false);
    return false;
}

bool Objections::Waive(const QString& check)
{
    request.Delete(check);
    request.Add(check, "0");
    return true;
}

} // namespace

bool TCallsvc_entr_bk_Info::CallEntrustService(const TVxDataSet& instructions, TvxPackage& request) const
{
    const QString label = OperationLabel(*this);
    const QString service = CompleteRequest(*this, request);
    Objections objections(*this, CheckedRows(instructions), request);
    for (;;) {
        const ServiceReply reply = CallService(service, request);
        vxWriteLog(label + CallLogText(service, request, reply));
        if (reply.result == 0)
            break;
        if (!objections.Resolve(reply))
            return false;
    }
    if (bShowMsg)
        AppMsgBox(label + "成功!");
    return true;
}

QString TCallsvc_entr_bk_Info::sStockDirection() const
{
    using namespace Direction;
    return IsOneOf(sEntrustDirection, {BondBuy, ReverseRepo, SellToOpen, BuyToOpen, Buy}) ? TradeSide::Buy
                                                                                          : TradeSide::Sell;
}

int TCallsvc_entr_bk_Info::iBusinFlag() const
{
    using namespace Direction;
    static const QHash<QString, int> flags = {
        {Buy, 73824},         {Sell, 73825},       {BondBuy, 40901},   {BondSell, 40902},    {Repo, 41202},
        {ReverseRepo, 41201}, {SellToOpen, 73830}, {BuyToOpen, 73828}, {SellToClose, 73831}, {BuyToClose, 73829},
    };
    return flags.value(sEntrustDirection);
}
