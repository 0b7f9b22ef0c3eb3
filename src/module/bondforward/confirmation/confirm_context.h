#pragma once

#include "module/instruction/trading/codes.h"

namespace bondforward {

/// Quantities are counted in 张, each of this much face value.
inline constexpr int faceValue = 100;

inline constexpr int FiPriceDecimals = 4;

/// The instruction that a deal is confirmed against, as it was listed when the dealer took it.
struct ConfirmContext
{
    InstructionKey key;
    int stockSerialNo = 0;
    int fundId = 0;
    int combiId = 0;
    QString interCode;
    QString direction;
    QString investType;
    int settleSpeed = 0;
    QString firstSettleType;
    int settleDate = 0;
    int rivalNo = 0;
    double price = 0; ///< the instruction's limit, never the dealer's entry
    double totalAmount = 0;
    double leftAmount = 0; ///< neither entrusted nor dealt
    double interest = 0;
    int directOperator = 0;
    int insteadOperator = 0;

    /// From a row of the instruction list.
    static ConfirmContext Of(const Record& instruction);

    /// The same, with the terms that a review record of it was entered with.
    static ConfirmContext Of(const Record& instruction, const Record& review);

    double DealAmount() const { return totalAmount - leftAmount; }
};

/// What was agreed with the counterparty.
struct DealTerms
{
    QString dealNo;
    QString remark;
    double price = 0;
    double amount = 0;
    double balance = 0; ///< the contract value
    double serviceFee = 0;
    double handlingFee = 0;

    static DealTerms Of(const Record& review);
};

} // namespace bondforward
