#pragma once

// The steps that fill an instruction, in the order in which they run. Each relies on what the earlier ones filled,
// leaves a field alone when its query finds nothing, and raises to stop the row.

#include "module/cashtransfer/transfer.h"

namespace cashtransfer {

/// What the row itself and the reference data tell.
void MakeCmdInfoBase(Transfer& transfer);

/// The trading instruction that the row comes from.
void GetInstrModifyNo(Transfer& transfer);
void GetRemarks(Transfer& transfer);
void GetBillPath(Transfer& transfer);
void GetDepositInfo(Transfer& transfer);

/// Through whom a fund was bought.
void GetAgencyOrganNo(Transfer& transfer);

/// A stock repo's market is that of its target security.
void GetMarketNO(Transfer& transfer);

/// The depository. An interbank deal is refused without one.
void GetBondTrusteeAgency(Transfer& transfer);
void GetDealNo(Transfer& transfer);
void GetInsApproveInfo(Transfer& transfer);

/// The bank accounts of a pending settlement, which the server knows.
void GetBankAccoInfoByPrintData(Transfer& transfer);

/// The bank accounts of a deposit's distribution.
void GetBankAccoInfo(Transfer& transfer);

/// The custodian bank.
void GetTrusteeInfo(Transfer& transfer);
void GetPurposeInfo(Transfer& transfer);

/// Who issued the trading instruction and who deals for it.
void GetInstrInfo(Transfer& transfer);

/// Makes the security's issuer the counterparty.
void GetIssueInfo(Transfer& transfer);
void GetPledgeCodes(Transfer& transfer);

/// What a lookup logs when its error goes no further.
void LogLookupError(const Run& run, const char* lookup, const std::exception& error);

} // namespace cashtransfer
