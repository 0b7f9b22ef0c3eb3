/*
 * Looks up functions of the risk-control library by name, calls them, and packs their output
 * parameters into result structs. Before a single judgement, a record of a special business is
 * completed with a platform and remittance flag worked out from reference data. The platform comes
 * from an ordered table in which the first matching row wins.
 */
#include "module/instruction/trading/risk_bridge.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/params.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/library.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"

namespace {

// Within a market, the row with a null class must stand after those that name one, or it would
// hide them. Market "1" gives 3 for class "I" and 1 for a class without its own row.
struct Platform
{
    const char* market;
    const char* businClass; ///< null: any other
    int id;
};

// clang-format off
constexpr Platform platforms[] = {
    {"1", "E", 2}, {"1", "I", 3}, {"1", "C", 40}, {"1", nullptr, 1},
    {"2", "E", 5}, {"2", "C", 41}, {"2", nullptr, 4},
    {"3", nullptr, 6},
    {"4", nullptr, 7},
    {"5", "D", 9}, {"5", nullptr, 8},
    {"6", nullptr, 10},
    {"7", nullptr, 11},
    {"8", nullptr, 12},
    {"9", nullptr, 13},
    {"j", nullptr, 14},
    {"r", "E", 50}, {"r", nullptr, 49},
    {"k", nullptr, 38},
    {"n", nullptr, 1},
    {"o", nullptr, 4},
};
// clang-format on

[[noreturn]] void LogAndRaise(const QString& message)
{
    vxWriteLog(0, message);
    throw Error(message);
}

// The name must be the library's export name, and Function must match that export's signature,
// since a lookup by name cannot check it.
template <class Function>
Function* RiskFunction(const char* name)
{
    const auto library = Library::Load(risk::libraryName);
    if (!library)
        LogAndRaise("<oskarine.dll> LoadLibrary 错误");
    Function* function = library->Find<Function>(name);
    if (!function)
        LogAndRaise(Text("<oskarine> {} 错误", name));
    return function;
}

// Works in place on the caller's record. A record without a special business keeps the platform
// and remittance flag the caller gave it.
void CompleteSpecialBusiness(IN_RISK& record)
{
    if (record.c_mrisk_sepcial_busin.isEmpty())
        return;
    const QString market = StockInfoA(record.vc_inter_code).market;
    record.l_trade_platform_id = TradePlatformId(market, record.c_busin_class);
    // For these two markets the flag is "0" whatever the fund; elsewhere the list of remitting
    // funds decides.
    record.c_is_remit =
        IsOneOf(market, {MarketNo::Interbank, MarketNo::OverTheCounter}) ? "0" : RemitFlag(record.l_fund_id);
}

} // namespace

QString RiskVerdict::Code(qsizetype record) const
{
    // QStringList::value gives an empty string for a position out of range, so a record without a
    // line needs no check here.
    return vxGetCol(lines.value(record), risk::line::CodeField, risk::line::separator);
}

QString RiskVerdict::Finding(qsizetype record) const
{
    return vxGetCol(lines.value(record), risk::line::TextField, risk::line::separator);
}

int CallJudgeRiskStart()
{
    return RiskFunction<risk::JudgeRiskStart>("JudgeRiskStart")();
}

int CallDoSingleRisk(IN_RISK& record)
{
    // The function is looked up before the record is completed, so a missing library raises with
    // the record still unchanged.
    const auto judge = RiskFunction<risk::doSingleRisk>("doSingleRisk");
    CompleteSpecialBusiness(record);
    return judge(record);
}

RiskVerdict CallJudgeRiskEnd(int promptParam, int judgement, int flag, int mode)
{
    RiskVerdict verdict;
    // This call fills no text: verdict.text stays empty, unlike after CallShowInsRiskRet.
    verdict.result =
        RiskFunction<risk::JudgeRiskEnd>("JudgeRiskEnd")(verdict.lines, promptParam, judgement, flag, mode);
    return verdict;
}

RiskVerdict CallShowInsRiskRet(const QList<IN_RISK>& records, const QString& riskMessage, QObject* caller,
                               int promptParam, int mode)
{
    const auto show = RiskFunction<risk::ShowInsRiskRet>("ShowInsRiskRet");
    RiskVerdict verdict;
    verdict.result = show(records, riskMessage, caller, promptParam, verdict.lines, verdict.text, mode);
    return verdict;
}

RiskTrial CallDoJudgeRiskD(IN_RISK& record, int promptParam, int focusedButton, int mode)
{
    const auto judge = RiskFunction<risk::DoJudgeRiskD>("DoJudgeRiskD");
    CompleteSpecialBusiness(record);
    RiskTrial trial;
    trial.result = judge(record, trial.value, trial.text, promptParam, focusedButton, mode);
    return trial;
}

int CallShowRiskServRet(const IN_RISK& record, const QString& riskText, int count)
{
    // The dealer's yes becomes 0 and his no becomes 1, to agree with the results of the library's
    // own dialog. A text of blanks counts as none.
    if (riskText.trimmed().isEmpty())
        return AppMsgYesNo(1, "委托触犯了风控预警，是否继续委托？") ? 0 : 1;

    const auto library = Library::Load(risk::libraryName);
    if (!library)
        throw Error("<TShowRiskServRet> LoadLibrary 错误");
    const auto show = library->Find<risk::ShowRiskServRet>("ShowRiskServRet");
    if (!show)
        throw Error("<TShowRiskServRet> ShowRiskServRet 错误");
    return show(record, riskText, count);
}

int TradePlatformId(const QString& market, const QString& businClass)
{
    for (const Platform& platform : platforms) {
        // The market is compared in lower case, so "J" finds the row "j", but the business class
        // must match exactly.
        if (market.toLower() == platform.market && (!platform.businClass || businClass == platform.businClass))
            return platform.id;
    }
    return -1;
}

QString RemitFlag(int fundId)
{
    return vxposex(ToText(fundId), GetSysParameter(tradingparam::RemittingFunds)) ? "1" : "0";
}
