#pragma once

#include "platform/host/settings.h"

/// The system parameters of the trading services. A list of funds is joined by ",", and "-1" in it stands for all.
namespace tradingparam {
constexpr int OperatorOptions = 60254;
constexpr int AmountTolerance = 60398; ///< percent
constexpr int BalanceTolerance = 60399;
constexpr int RollbackChecksSettlement = 60679;
constexpr int RollbackAfterConfirmation = 60910;
constexpr int DepositBalanceTolerance = 60965;
constexpr int RollbackChecksTradeInstruction = 61104;
constexpr int LimitPriceClasses = 61304;
constexpr int RemittingFunds = 61325;
constexpr int InterbankPurchaseMayOverdraw = 61425;
constexpr int ListWithdrawalStatus = 61846;
constexpr int QuoteReview = 62069;
constexpr int ProtectPremium = 62090; ///< percent
constexpr int ProtectDiscount = 62107;
constexpr int OwnCodeChangePrice = 62742;
constexpr int LimitPriceFunds = 62937;
constexpr int BondParamsOfExchange = 63231;
constexpr int BondParamsOfClassE = 63232;
constexpr int ProtectPriceFunds = 63261;
constexpr int OverdrawingFunds = 63551;
constexpr int OverdrawingFundsEnabled = 63552;
} // namespace tradingparam

/// Whether a parameter that lists funds names this one, or all.
bool IsFundInParameter(int fundId, int number, const QString& fallback = {});

/// What the operator options dialog reads.
QString GetSysParameter60254(const QString& fallback);
