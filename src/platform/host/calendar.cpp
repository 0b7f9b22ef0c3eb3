/*
 * Answers date questions from the host's calendar, stepping day by day where trade days must be
 * counted or found.
 */
#include "platform/host/calendar.h"

#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/host.h"

namespace {

// Tries the date itself first. The limit makes a market without trade days raise instead of
// looping forever.
int FirstTradeDayFrom(int date, const QString& market)
{
    constexpr int longestClosure = 366;
    for (int days = 0; days <= longestClosure; ++days)
        if (const int day = IncIntDate(date, days); IsTradeDay(day, market))
            return day;
    throw Error(Text("市场{}在{}之后没有交易日", market, date));
}

} // namespace

int vxGetInitDate()
{
    return CurrentHost().calendar->InitDate();
}

int GetBusinessDate(int fundId)
{
    return CurrentHost().calendar->BusinessDate(fundId);
}

bool IsTradeDay(int date, const QString& market)
{
    return CurrentHost().calendar->IsTradeDay(date, market);
}

int BetweenTradeDatesA(int begin, int end, const QString& market)
{
    int count = 0;
    for (int date = begin; date <= end; date = IncIntDate(date, 1))
        count += IsTradeDay(date, market);
    return count;
}

int GetTradeDate(int date, int settleSpeed, const QString& market)
{
    date = FirstTradeDayFrom(date, market);
    // Each step starts a day later, or it would find the same day again. From a Saturday with
    // speed 1 and only the weekend closed, the result is Tuesday.
    for (int i = 0; i < settleSpeed; ++i)
        date = FirstTradeDayFrom(IncIntDate(date, 1), market);
    return date;
}

HistoryDecision IsQueryHisTable(const QString& funds, int from, int to)
{
    const int fund = StrToIntNE(vxGetCol(funds, 0, u','));
    // Only the first fund listed decides what counts as today.
    const int today = fund > 0 ? GetBusinessDate(fund) : vxGetInitDate();
    if (from > to)
        return {.warning = "开始日期不能晚于结束日期！"};
    // If today is 20260309, a range of 20260301 to 20260309 is refused, but one ending on 20260308
    // is history.
    if (from < today && to >= today)
        return {.history = true, .warning = "不能同时查询当前数据和历史数据!"};
    return {.history = from < today};
}
