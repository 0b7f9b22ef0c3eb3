#pragma once

#include <QString>

#include <optional>

namespace bondforward::quotes {

/// The terms of a standard bond forward contract, as far as a quote must keep to them.
struct Contract
{
    QString status;
    int enableDate = 0;
    int disableDate = 0;
    int lastTradeDate = 0;
    int lastTradeTime = 0;
    double lotFaceValue = 0; ///< yuan
    int minLots = 0;         ///< of one quote
    int maxLots = 0;

    /// Nothing when the contract is not maintained.
    static std::optional<Contract> Load(const QString& interCode);

    /// Why it cannot be quoted on that business date; nothing when it can.
    std::optional<QString> RefusalOn(int date) const;

    // Both in yuan. A price is per 100 of face value.
    double FaceAmount(double lots) const { return lots * lotFaceValue; }
    double Worth(double lots, double price) const { return price * FaceAmount(lots) / 100; }
};

/// Nothing when the price is a multiple of the market's step, or there is no step.
std::optional<QString> PriceStepRefusal(double price);

} // namespace bondforward::quotes
