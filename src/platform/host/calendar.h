#pragma once

#include <QString>

struct HistoryDecision
{
    bool history = false; ///< the range needs the history tables
    QString warning;      ///< why the range cannot be queried; empty when it can
};

/// Business dates and trade days; dates are yyyymmdd.
class Calendar
{
public:
    virtual ~Calendar() = default;
    virtual int InitDate() = 0;
    virtual int BusinessDate(int fundId) = 0;
    virtual bool IsTradeDay(int date, const QString& market) = 0;
};

/// The system's business date.
int vxGetInitDate();
int GetBusinessDate(int fundId);
bool IsTradeDay(int date, const QString& market);

/// The trade days from `begin` to `end`, both counted.
int BetweenTradeDatesA(int begin, int end, const QString& market);

/// The settlement date: `settleSpeed` trade days after the first trade day from `date` on.
int GetTradeDate(int date, int settleSpeed, const QString& market);

/// Whether a date range of these funds (ids joined by ","; empty for all) lies in the history tables.
HistoryDecision IsQueryHisTable(const QString& funds, int from, int to);
