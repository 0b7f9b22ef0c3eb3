#pragma once

// At which price a security row is valued when the instruction does not say, or says something else than a price.

#include <QString>

/// `price` is the row's own, 0 for none. Without `useLastPrice` most rows without a price stay at 0.
double GetFactPrice(const QString& interCode, const QString& direction, double price, const QString& businClass,
                    bool useLastPrice, int fundId);

/// The limit price, if there is one; else the last price with the installation's margin, on a price step and within
/// the security's limits.
double GetProtectPrice(const QString& interCode, const QString& direction, double limitPrice, double lastPrice);

/// Whether a row without a price is valued at the day's limit price. A fund of -1 asks for the business class alone.
bool UseLimitPrice(const QString& interCode, const QString& businClass, int fundId);

/// Whether a conversion is priced by the security itself, not by the bond that it freezes.
bool UseOwnCodeChangePrice(const QString& interCode, const QString& direction);
