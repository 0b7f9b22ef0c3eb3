#pragma once

// What an instruction must pass before it is sent. A check that gives a bool gives true to go on.

#include "module/instruction/placement/batch.h"

#include <QHash>

#include <optional>

namespace placement {

// These tell or ask the dealer themselves.
bool CheckDayEndFlow();
bool CheckOperatorPriceRange(int operatorNo, int fundId, const QString& interCode, double price);
bool CheckSettleTradeDays(const QString& market, int firstSettleDate, int secondSettleDate);

/// An instruction that a preset triggered may be modified to last overnight, but no longer.
bool CheckTriggeredMultiDay(const IN_DIRECT& header, bool isModification, bool isPreset);

/// The modifying operator's price range for the first row; true without rows.
bool CheckModifiedPrice(const TInstrDirect& instruction);

constexpr const char* priceRangeText = "人员控制价格范围";
constexpr const char* multiDayPresetText = "当前业务不允许下达多日预置指令";

/// Whether presets of this business may last several days in any installation.
bool IsAlwaysMultiDayPreset(const QString& businClass);

bool IsValidTime(int time);

/// Which of the header's dates and times is none; nothing when all are valid.
std::optional<QString> CheckDateTimeValues(const IN_DIRECT& header);

/// The date checks of one placement, as of the day on which it began.
class DateChecks
{
public:
    explicit DateChecks(bool isPreset);

    /// Writes a refusal to the instruction's output.
    bool CheckInstrDateTime(const TInstrDirect& instruction);

private:
    std::optional<QString> CheckStockRowDates(const TInstrDirect& instruction);
    int LastTradeDate(const QString& future);

    bool isPreset;
    int today;
    QHash<QString, int> lastTradeDates;
};

/// Why the rows may not be sold while their portfolios hold the securities under an investment type that is to be sold
/// first; nothing when they may.
std::optional<QString> CheckHigherPriorityPosition(std::span<const IN_DAILYSTOCK> stocks, const QString& businClass,
                                                   bool show);

bool RiskJudgeApplies(const QString& businClass, const QString& market);

} // namespace placement
