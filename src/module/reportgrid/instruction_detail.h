#pragma once

#include <QString>

namespace reportgrid {

/// The forms on which an instruction can be printed.
namespace DetailKind {
constexpr const char* BondTrade = "1";
constexpr const char* PledgedRepo = "2";
constexpr const char* CreditLending = "3";
constexpr const char* BuyOutRepo = "4";
constexpr const char* BondForward = "5";
constexpr const char* BondLending = "6";
constexpr const char* RiskMitigationWarrant = "7";
constexpr const char* BlockBondTrade = "8";
constexpr const char* AgreementRepo = "9";
constexpr const char* FixedIncomeTrade = "10";
} // namespace DetailKind

/// Shows one version of an instruction in the print preview, on the form of that kind, and waits until it is closed.
/// False, without a preview, for an unknown kind, a number that is none, or an instruction that does not exist or
/// lacks its bonds. A failed query raises.
bool ShowInstructionDetailDlg(bool history, const QString& kind, int date, const QString& instructionNo,
                              const QString& modifyNo);

} // namespace reportgrid
