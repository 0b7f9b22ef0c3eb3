#pragma once

// By how much deals may exceed their instruction.

#include <QString>

enum class Tolerated { Amount = 1, Balance = 2 };

/// The value with its tolerance added, an amount cut to a whole number; for a value of 0, the factor.
double GetBearableValue(Tolerated kind, int fundId, const QString& businClass, double value, const QString& direction);

/// The class under which tmatchconfigset knows the business; "-1" for any other.
QString GetMatchBusinClass(const QString& businClass, const QString& direction);
