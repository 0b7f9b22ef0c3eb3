#pragma once

// The reference rows that every test starts from (src/workbench/database/demo/0*.sql). Each security is also in the
// history of the 30 days before the business date.

namespace known {

constexpr int Dealer = 1001; ///< every right; the operator unless a test says otherwise
constexpr int SecondDealer = 1002;
constexpr int Manager = 1003;      ///< sees everything, but may not quote, match or book
constexpr int JuniorDealer = 1004; ///< hardly any sub-right; operates Fund, only queries SecondCombi, sees no other
constexpr auto DealerName = "林晓舟";
constexpr auto SecondDealerName = "周明远";
constexpr auto ManagerName = "沈若岚";
constexpr auto Trader = "qllinxz"; ///< Dealer's code on the interbank market

constexpr int Fund = 1;
constexpr int Asset = 11;
constexpr int Combi = 101;
constexpr int SiblingCombi = 102; ///< of the same fund and asset unit
constexpr int FundBankId = 310001;
constexpr auto FundName = "青岚稳健债券";
constexpr auto CombiName = "稳健利率组合";

constexpr int SecondFund = 2;
constexpr int SecondAsset = 21;
constexpr int SecondCombi = 201;
constexpr int SecondFundBankId = 310002;
constexpr auto SecondFundName = "青岚双利增强";

constexpr int ThirdFund = 3;
constexpr int ThirdCombi = 301;
constexpr int CancelledFund = 4;
constexpr int ExpiredCombi = 401;

constexpr int Rival = 1;
constexpr int SecondRival = 2;
constexpr int InvalidRival = 5;
constexpr int OwnInstitution = 901; ///< Fund as a counterparty
constexpr auto RivalName = "临川银行";
constexpr auto SecondRivalName = "东屿证券";

// Standard bond forwards: a trade unit of 10, a price step of 0.0001, and 1 to 1,000 lots of 1,000,000 in a quote.
constexpr auto Contract = "880301YH";
constexpr auto ContractCode = "CDB3_M1";
constexpr auto ContractName = "国开3年近季";
constexpr auto SecondContract = "880501YH";
constexpr auto SecondContractCode = "CDB5_M1";

// The internal codes of the other kinds of security.
constexpr auto Bond = "990011YH";
constexpr auto SecondBond = "990215YH";
constexpr auto ExchangeBond = "019911SS";
constexpr auto Share = "609001SS";  ///< last price 12.5, limits 11.25 and 13.75
constexpr auto Future = "T00001ZJ"; ///< last traded 77 days after the business date
constexpr auto RateSwap = "900101YH";
constexpr auto Swaption = "900201YH";
constexpr auto CapFloor = "900202YH";
constexpr auto ProfitSwap = "900301CW";

} // namespace known
