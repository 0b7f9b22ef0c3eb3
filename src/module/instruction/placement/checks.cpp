/*
 * Decides whether an instruction may be sent: day-end state, price range, dates, settlement days,
 * positions that have to be sold first, and whether risk is judged. Most limits depend on system
 * parameters, which are read at the time of the check. Some checks talk to the dealer themselves
 * and give a bool, while others return an optional text, empty when nothing is wrong, and leave it
 * to the caller to show or store it. DateChecks keeps the day and the last trade dates of futures
 * across the instructions that it is given.
 */
#include "module/instruction/placement/checks.h"

#include "module/instruction/placement/params.h"
#include "module/instruction/placement/stock_sql.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/error_dialog.h"
#include "module/instruction/trading/queries.h"
#include "platform/base/dates.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/settings.h"

namespace placement {
namespace {

constexpr const char* futureStockType = "R";

/// c_set_level of a price range.
constexpr const char* rangeAsks = "1";
constexpr const char* rangeForbids = "2";

// The first row's direction stands for the whole instruction. Class "I" is checked for directions
// "3" and "4", class "E" for "1" to "4", and other classes for any direction, except "O" and
// agreement repos, which are exempt.
bool HasPriorityRule(const QString& businClass, const QString& firstDirection)
{
    if (businClass == "I")
        return IsOneOf(firstDirection, {"3", "4"});
    if (businClass == "E")
        return IsOneOf(firstDirection, {"1", "2", "3", "4"});
    return !IsOneOf(businClass, {"O", BusinClass::AgreementRepo});
}

/// The positions that are to be sold before one of this investment type.
const char* PriorInvestTypes(const QString& investType)
{
    // Type "2" waits for "1" and "3", type "8" for "1" and "9". The remaining checked types, "3"
    // and "9", wait for "1" alone.
    if (investType == "2")
        return "(a.c_invest_type = '1' or a.c_invest_type = '3')";
    return investType == "8" ? "(a.c_invest_type = '1' or a.c_invest_type = '9')" : "a.c_invest_type = '1'";
}

// Builds one SQL condition for each row that sells under a checked investment type. The result is
// empty when nothing has to be looked up.
QStringList PriorPositionConditions(std::span<const IN_DAILYSTOCK> stocks, const QString& businClass)
{
    // With both parameters at 0 no type is checked, so each row is skipped and the caller gets by
    // without a query.
    QStringList checkedTypes;
    if (GetSysParameterInt(param::CheckInvestPriority) != 0)
        checkedTypes << "2"
                     << "3";
    if (GetSysParameterInt(param::CheckNewInvestPriority) != 0)
        checkedTypes << "8"
                     << "9";

    QStringList conditions;
    for (const IN_DAILYSTOCK& row : stocks) {
        const QString& direction = row.c_entrust_direction;
        // Repos and direction "T" are exempt, and in a basket of class "6" only direction "Q"
        // counts.
        if (!checkedTypes.contains(row.c_invest_type) || IsOneOf(direction, {Direction::Repo, "T"})
            || (businClass == "6" && direction != "Q") || !IsOneOf(row.c_stock_control_type, {"0", "1"}))
            continue;
        const StockInfo stock = StockInfoA(row.vc_inter_code);
        // Whether a direction sells depends on the market too, so the side is looked up instead of
        // being read from the direction code.
        if (EntrustDirectionA(stock.market, direction).side == TradeSide::Sell) {
            // For directions "A" and "S" the position is looked up under the related security. The
            // type condition is a finished piece of SQL and has to go in raw, not as a quoted
            // value.
            conditions << Sql("(a.vc_inter_code = {} and a.l_basecombi_id = {} and {})",
                              IsOneOf(direction, {"A", "S"}) ? stock.relatedCode : row.vc_inter_code,
                              row.l_basecombi_id, RawSql{PriorInvestTypes(row.c_invest_type)});
        }
    }
    return conditions;
}

// Needs at least one condition, because an empty list would leave "and ()" in the statement.
QString PriorPositionsSql(const QStringList& conditions)
{
    // One long chain of "or" would nest deeper than a database allows.
    QStringList groups;
    // Each portion gets its own brackets: four conditions in portions of two become (c1 or c2) or
    // (c3 or c4).
    for (const QStringList& portion : Portions(conditions))
        groups << "(" + portion.join(" or ") + ")";
    // There is one line for each fund, portfolio and security. If it is held under types "1" and
    // "3", min reports "1", the one that comes first in the selling order.
    return Sql(R"(select a.l_fund_id, a.l_basecombi_id, a.vc_inter_code, min(a.c_invest_type) c_invest_type,
                         max(a.l_current_amount) l_current_amount
                    from tunitstock a
                   where a.c_position_flag = '1' and a.l_current_amount > 0 and ({})
                   group by l_fund_id, l_basecombi_id, vc_inter_code)",
               RawSql{groups.join(" or ")});
}

// A single finding fits a message box; several go into a table. Its seven columns have to match
// the order in which CheckHigherPriorityPosition joins the details.
void ShowPriorPositions(const QString& message, const QStringList& details)
{
    if (details.size() == 1)
        return AppMsgBox(message);
    const QString fund = GetRepFundStr();
    ShowErrorDlg("以下证券有优先级更高投资类型的持仓",
                 Text("{}序号|60^{}名称|80^组合编号|80^组合名称|80^证券代码|80^证券名称|80^校验信息|500", fund, fund),
                 details, {.minWidth = 650, .mode = ErrorDlgMode::CancelWithDetails});
}

} // namespace

bool CheckDayEndFlow()
{
    // The chain stops as soon as it is decided: with the parameter off the table is not read, and
    // Refuse runs only when the flag is "1".
    return !GetSysParameterBool(param::CheckDayEndFlow)
           || FetchSQL("select c_deal_flag from tflow where l_flow_id = 25").AsString() != "1"
           || Refuse("系统正在进行日终流程处理，下一日初始化尚未完成，\r\n如需下达指令，请联系系统管理员");
}

bool CheckOperatorPriceRange(int operatorNo, int fundId, const QString& interCode, double price)
{
    // A price of zero or less counts as not given and has no range to keep.
    if (!FMoreThan(price, 0) || !GetSysParameterBool(param::CheckPriceRange))
        return true;
    const Record range = InstrdOpenQuery(Sql(R"(select en_lower_price, en_upper_price, c_set_level
                                                  from TOPINSTRSTOCKPRICE
                                                 where l_role_id = -1 and l_operator_no = {} and l_fund_id = {}
                                                   and vc_inter_code = {})",
                                             operatorNo, fundId, interCode))
                             ->Current();
    const double lower = range.Number("en_lower_price");
    const double upper = range.Number("en_upper_price");
    // No stored range means no limit. The bounds themselves are allowed: in a range of 10 to 12,
    // both 10 and 12 pass, while 12.5 goes on to the level below.
    if (!range || (!FMoreThan(lower, price) && !FLessThan(upper, price)))
        return true;

    const QString message = Text("指令价格应该在价格区间内({}<=price<={})", FormatFloatEx("###,##0.000", lower),
                                 FormatFloatEx("###,##0.000", upper));
    const QString level = range.String("c_set_level");
    if (level == rangeAsks)
        return AppMsgYesNo(1, message + "，是否要继续");
    // Level "2" refuses, and a level other than "1" or "2" lets the price pass without a word.
    return level != rangeForbids || Refuse(message);
}

bool CheckModifiedPrice(const TInstrDirect& instruction)
{
    const IN_DAILYSTOCK& row = instruction.FirstRow();
    return CheckOperatorPriceRange(instruction.header->l_modify_operator, instruction.header->l_fund_id,
                                   row.vc_inter_code, row.en_price1);
}

bool CheckSettleTradeDays(const QString& market, int firstSettleDate, int secondSettleDate)
{
    if (!GetSysParameterBool(param::CheckSettleDays) || market != MarketNo::Interbank)
        return true;
    const auto passes = [&](int date, const QString& question) {
        // A date of 0 means that there is none to check. The dealer is asked only about a day
        // without trading, and a "no" to the first question spares the second.
        return date == 0 || IsTradeDay(date, market) || AppMsgYesNo(2, question);
    };
    return passes(firstSettleDate, "首次交割日不是系统交易日，是否继续？")
           && passes(secondSettleDate, "到期交割日不是系统交易日，是否继续？");
}

bool CheckTriggeredMultiDay(const IN_DIRECT& header, bool isModification, bool isPreset)
{
    if (!isModification || isPreset)
        return true;
    // Finds the preset behind this daily instruction by way of the instruction table, together
    // with its daily limits.
    const Record preset = InstrdOpenQuery(Sql(R"(select a.l_daily_maxamount, a.en_daily_maxbalance
                                                   from tpreinstructionstock a, tinstruction b
                                                  where a.l_instruction_no = b.l_instruction_no
                                                    and a.l_index_modify_instruction = b.l_index_modify_instruction
                                                    and a.L_DEPT_ID = b.L_DEPT_ID and a.L_ORG_ID = b.L_ORG_ID
                                                    and b.l_daily_instruction_no = {} and b.l_index_daily_modify = {})",
                                              header.l_daily_instruction_no, header.l_index_daily_modify))
                              ->Current();
    // Without a daily amount or balance above zero the rule does not apply.
    if (preset.Number("l_daily_maxamount") <= 0 && preset.Number("en_daily_maxbalance") <= 0)
        return true;
    // Going into the next calendar day is allowed when the begin time is not before the end time:
    // 210000 to 023000 passes, 090000 to 150000 of the next day is refused.
    return header.l_begin_date == header.l_end_date
           || (header.l_begin_time >= header.l_end_time && header.l_end_date == IncIntDate(header.l_begin_date, 1))
           || Refuse("预置指令触发出来的指令不允许修改为多日指令！");
}

bool IsAlwaysMultiDayPreset(const QString& businClass)
{
    return IsOneOf(businClass, {BusinClass::Exchange, BusinClass::OfflineSubscription, "E", "x"});
}

bool IsValidTime(int time)
{
    // The time is a number of the form HHMMSS: 93015 splits into 9, 30 and 15, and 0 is midnight.
    // 240000 fails because there is no hour 24.
    return time >= 0 && QTime::isValid(time / 10000, time / 100 % 100, time % 100);
}

// Reports the first bad value. It looks at each value by itself, so a begin after the end is not
// noticed here.
std::optional<QString> CheckDateTimeValues(const IN_DIRECT& header)
{
    if (!IsValidDate(header.l_begin_date))
        return "开始日期应为日期";
    if (!IsValidDate(header.l_end_date))
        return "结束日期应为日期";
    if (!IsValidTime(header.l_begin_time))
        return "开始时间应为时间";
    if (!IsValidTime(header.l_end_time))
        return "结束时间应为时间";
    return std::nullopt;
}

DateChecks::DateChecks(bool isPreset) : isPreset(isPreset), today(vxGetDate()) {}

bool DateChecks::CheckInstrDateTime(const TInstrDirect& instruction)
{
    // The header comes first, because the row checks compare its dates and need them to be real
    // ones.
    auto refusal = CheckDateTimeValues(*instruction.header);
    if (!refusal)
        refusal = CheckStockRowDates(instruction);
    return !refusal || instruction.Fail(*refusal);
}

std::optional<QString> DateChecks::CheckStockRowDates(const TInstrDirect& instruction)
{
    const IN_DIRECT& header = *instruction.header;
    // Presets may begin later than the business date, and so may other instructions where the
    // parameter is not "0".
    const bool mustHaveBegun = !isPreset && GetSysParameter(param::AllowLaterBeginDate, "0") == "0";
    QHash<int, int> businessDates;
    for (const IN_DAILYSTOCK& row : instruction.stocks) {
        // Rows often share a fund, so its business date is fetched once per instruction.
        if (!businessDates.contains(row.l_fund_id))
            businessDates[row.l_fund_id] = GetBusinessDate(row.l_fund_id);
        const StockInfo stock = StockInfoA(row.vc_inter_code);
        // Some markets go by the calendar day, others by the business date of the row's fund, so
        // rows of one instruction can be held to different dates.
        const int date = MarketA(stock.market).usesCalendarDate ? today : businessDates[row.l_fund_id];
        if (mustHaveBegun && header.l_begin_date > date)
            return Text("开始日期不能大于该{}[{}]的业务日期", GetRepFundStr(), row.l_fund_id);
        if (row.c_invest_type.trimmed().isEmpty())
            return "投资类型不能为空";
        if (stock.stockType != futureStockType)
            continue;
        // The instruction may end on the last trade day itself. A stored value that is no date is
        // shown as the plain number.
        if (const int last = LastTradeDate(row.vc_inter_code); last < header.l_end_date) {
            return Text("指令结束日期不能大于{}的最后交易日({})", stock.reportCode,
                        IsValidDate(last) ? GetFormatedDate(last) : ToText(last));
        }
    }
    return std::nullopt;
}

int DateChecks::LastTradeDate(const QString& future)
{
    // Testing for the key, not for a value, keeps a contract whose lookup gave 0 from being
    // queried again.
    if (!lastTradeDates.contains(future)) {
        lastTradeDates[future] =
            FetchSQL(Sql("select l_last_trade_date from TFuturesInfo where vc_inter_code = {}", future)).AsInteger();
    }
    return lastTradeDates[future];
}

// Turns the rows into conditions, runs them as one query and makes one sentence for each position
// found. The text is returned in either case; show only decides whether the dealer sees it here.
std::optional<QString> CheckHigherPriorityPosition(std::span<const IN_DAILYSTOCK> stocks, const QString& businClass,
                                                   bool show)
{
    // The emptiness test has to stay first, since front() needs a row.
    if (stocks.empty() || !HasPriorityRule(businClass, stocks.front().c_entrust_direction))
        return std::nullopt;
    const QStringList conditions = PriorPositionConditions(stocks, businClass);
    if (conditions.isEmpty())
        return std::nullopt;

    const QString sql = PriorPositionsSql(conditions);
    vxWriteLog(5, sql);
    QString message;
    QStringList details;
    for (const Record& position : InstrdOpenQuery(sql)->Snapshot()) {
        const int fundId = position.Integer("l_fund_id");
        const QString fundName = vxGetFundName(fundId);
        const CombiInfo combi = CombiA(position.Integer("l_basecombi_id"));
        const StockInfo stock = StockInfoA(position.String("vc_inter_code"));
        const QString held = Text("有{}的持仓", DictionaryA(dict::InvestType, position.String("c_invest_type")));
        details << Join("|", fundId, fundName, combi.code, combi.name, stock.reportCode, stock.name, held);
        message += Text("基金[{}]组合[{}]对证券[{}({})]{}，不允许下达！", fundName, combi.name, stock.name,
                        stock.reportCode, held);
    }
    if (details.isEmpty())
        return std::nullopt;
    if (show)
        ShowPriorPositions(message, details);
    return message;
}

bool RiskJudgeApplies(const QString& businClass, const QString& market)
{
    if (businClass == "D") {
        // The default "&" marks a parameter that is not set. In that case class "D" falls through
        // to the general list below; otherwise a "1" in the parameter exempts it from judgement.
        const QString exempt = GetSysParameter(param::DistributionWithoutRisk, "&");
        if (!vxposex("&", exempt))
            return !vxposex("1", exempt);
    }
    QString key = businClass;
    // Offline subscriptions are listed by market: on market "j" the key is the class followed by
    // "j", and markets outside the four share the key "CQ".
    if (businClass == BusinClass::OfflineSubscription)
        key = IsOneOf(market, {MarketNo::Shanghai, MarketNo::Shenzhen, "j", "r"}) ? key + market : "CQ";
    return !vxposex(key, GetSysParameter(param::ClassesWithoutRisk));
}

} // namespace placement
