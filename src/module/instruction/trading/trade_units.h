#pragma once

// In which quantities and at which prices a security may be traded. `settlement` selects among a bond's own trading
// parameters, and `paramKind` the system parameter that lets them apply.

#include "platform/host/reference_records.h"

#include <optional>

double GetTradeUnit(const QString& interCode, const QString& direction, int settlement = 1,
                    const QString& paramKind = "1");

/// The step is the same for every direction.
double GetPriceStep(const QString& interCode, int interval, double price, int settlement = 1,
                    const QString& paramKind = "1");

bool IsWholeMultiple(qint64 amount, double unit);

/// Whether the amount is a whole number of the direction's trade units.
bool CheckAmountUnit(const QString& interCode, const QString& direction, qint64 amount);

/// Why the price is too high for the security's type; nothing when it is allowed. `label` is what the price is called.
std::optional<QString> CheckPriceCeiling(const QString& interCode, double price, const QString& label, bool show);

/// Whether the security is of a kind that may have trading parameters of its own.
bool IsBondParamStock(const StockInfo& stock);
bool IsBondParamEnabled(const QString& paramKind);
