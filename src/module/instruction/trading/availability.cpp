/*
 * Asks the entrust services how much cash or how many bonds are available, and decides whether a
 * failed check binds the dealer. Both queries go through one template that packs a single record
 * with the common terms, calls the service and unpacks the single answer, raising on failure. The
 * decision is separate: it goes from exemptions for purchases to the business's setting in the
 * database, and last to the kinds of check that the fund enforces.
 */
#include "module/instruction/trading/availability.h"

#include "module/instruction/records/record_text.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/params.h"
#include "module/instruction/trading/queries.h"
#include "platform/base/sql.h"
#include "platform/host/reference.h"
#include "platform/host/services.h"

namespace {

constexpr int interbankBondPurchase = 40901;

struct AvailabilityService
{
    const char* name;
    const char* callFailed;
    const char* queryFailed;
};

constexpr AvailabilityService balanceService = {"svc_qry_balance", "取委托端资金可用失败：\r\n",
                                                "取委托端资金可用出错：\r\n"};
constexpr AvailabilityService amountService = {"svc_qry_amount", "取委托端数量可用失败：\r\n",
                                               "取委托端数量可用出错：\r\n"};

// The common terms are taken by value, so the query type and count are filled in without touching
// the caller's. The count of 1 goes with the one record packed as record0. A failed call and an
// answer with a nonzero ErrCode are told apart by the prefix of the error text.
template <class Answer>
Answer Ask(const AvailabilityService& service, RecordView query, QIN_PUBLIC_NEW common)
{
    common.vc_query_type = "ENTRUSTENABLE";
    common.l_query_count = 1;
    TvxPackage request;
    request.Add("record0", ObjectToRecordText(query));
    ObjectToPackage(common, request);

    const ServiceReply reply = CallService(service.name, request);
    if (reply.Failed())
        throw Error(service.callFailed + reply.text);
    const TvxPackage packet = reply.Packet();
    QOUT_PUBLIC_NEW status;
    PackageToObject(packet, status);
    if (status.ErrCode != 0)
        throw Error(service.queryFailed + status.ErrMsg);

    Answer answer;
    PackageRecordToObject(answer, packet, "record", 0);
    return answer;
}

// Only the first test, on the asset's unchecked business classes, covers other markets and modes.
// After it one parameter exempts an interbank purchase outright, while the other route needs the
// business class, the flag 40901, the enabling parameter and the fund's place in a parameter's
// list all together.
bool IsExemptPurchase(const AvailabilityCheck& check, const CombiInfo& combi)
{
    if (OccursIn(check.businClass, AssetA(combi.assetId).uncheckedBusinClasses))
        return true;
    if (check.market != MarketNo::Interbank || check.mode != 1)
        return false;
    if (FlagToBool(GetSysParameter(tradingparam::InterbankPurchaseMayOverdraw)))
        return true;
    return check.businClass == BusinClass::Interbank && check.businFlag == interbankBondPurchase
           && FlagToBool(GetSysParameter(tradingparam::OverdrawingFundsEnabled))
           && IsFundInParameter(combi.fundId, tradingparam::OverdrawingFunds);
}

/// With an l_account_id when the fund is exempt; no row for a business without a flag or without a setting.
Record BusinessSetting(const AvailabilityCheck& check, int fundId)
{
    if (check.businFlag == 0)
        return {};
    // The left join keeps the setting's row when the fund is not exempt, with l_account_id null;
    // an l_account_id of -1 matches whatever the fund. An unset c_judge_available is read as 0,
    // which IsAvailJudgeForced takes as not forced.
    const QString sql = Sql(R"(
        select nvl(a.c_judge_available, '0') vc_judge_available,C_EXECUTE_TYPE,b.l_account_id
          from TOUTBUSINESSCONFIG a
          left join TFUNDEXPANDSET b on a.l_expand_no = b.l_expand_no and b.c_layer = '1' and b.l_account_id in (-1, {})
         where a.L_BUSIN_FLAG={} and a.c_market_no = {} and a.c_busin_class = {})",
                            fundId, check.businFlag, check.market, check.businClass);
    return InstrdOpenQuery(sql)->Current();
}

} // namespace

QOUT_BALANCE_NEW QueryEnableBalance(QIN_BALANCE_NEW& query, const BalanceTerms& terms)
{
    // The default is written into the caller's record, which still holds it after the call.
    if (query.vc_currency_no.isEmpty())
        query.vc_currency_no = "CNY";
    return Ask<QOUT_BALANCE_NEW>(balanceService, query,
                                 {.c_amount_type = terms.amountType.trimmed(),
                                  .c_enable_point = terms.enablePoint.trimmed(),
                                  .c_need_exchange = terms.needExchange.trimmed(),
                                  .c_request = terms.request.trimmed(),
                                  .c_judge_date = terms.judgeDate.trimmed()});
}

QOUT_AMOUNT_NEW QueryEnableAmount(const QIN_AMOUNT_NEW& query, const AmountTerms& terms)
{
    const QString businClass = terms.businClass.trimmed();
    return Ask<QOUT_AMOUNT_NEW>(amountService, query,
                                {.c_busin_class = businClass == "0" ? QString() : businClass,
                                 .l_clear_speed = terms.clearSpeed,
                                 .l_hg_days = terms.repoDays,
                                 .c_exec_type = terms.execType,
                                 .c_strategy_placing = terms.strategyPlacing,
                                 .c_cross_broker_transfer = terms.crossBrokerTransfer});
}

bool IsAvailJudgeForced(const AvailabilityCheck& check)
{
    const CombiInfo combi = CombiA(check.combiId);
    const bool buying = check.side == TradeSide::Buy;
    // An exempt purchase is settled here, before the business setting is read from the database.
    if (buying && IsExemptPurchase(check, combi))
        return false;

    const Record setting = BusinessSetting(check, combi.fundId);
    if (setting.String("vc_judge_available") == "0" || !setting.IsNull("l_account_id"))
        return false;

    const FundInfo fund = FundInfoA(combi.fundId);
    const QString forcedKinds = buying ? fund.buyChecks : check.side == TradeSide::Sell ? fund.sellChecks : QString();
    // With execute type 1, a 3 in the fund's list also forces kind 2: a list that holds 3 but not
    // 2 binds kind 2 for that type alone.
    return OccursIn(check.kind, forcedKinds)
           || (setting.String("C_EXECUTE_TYPE") == "1" && check.kind == "2" && OccursIn("3", forcedKinds));
}
