#pragma once

#include "platform/host/calendar.h"

namespace workbench {

/// The stored business date, which all funds share, and the weekdays that are no holiday. The business date is
/// always a trade day, so that the demo works on a Sunday.
class StoredCalendar : public Calendar
{
public:
    int InitDate() override;
    int BusinessDate(int fundId) override;
    bool IsTradeDay(int date, const QString& market) override;
};

} // namespace workbench
