/*
 * Answers date questions from the database on each call: the business date from tsysteminfo, the
 * holidays of a market from tholiday.
 */
#include "workbench/reference/stored_calendar.h"

#include "platform/base/dates.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"

namespace workbench {

int StoredCalendar::InitDate()
{
    return FetchSQL("select l_init_date from tsysteminfo").AsInteger();
}

int StoredCalendar::BusinessDate(int)
{
    return InitDate();
}

bool StoredCalendar::IsTradeDay(int date, const QString& market)
{
    if (date == InitDate())
        return true;
    // Validity comes first, as the conversion needs a real date; Qt numbers Saturday 6 and Sunday
    // 7.
    if (!IsValidDate(date) || IntToDateTime(date).dayOfWeek() > Qt::Friday)
        return false;
    return FetchSQL(Sql("select 1 from tholiday where c_market_no = {} and l_date = {}", market, date)).IsNull();
}

} // namespace workbench
