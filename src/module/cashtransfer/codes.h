#pragma once

// The codes by which cash transfer tells one kind of business from another.

namespace cashtransfer::businclass {

constexpr const char* Interbank = "2";
constexpr const char* CreditWarrant = "15";
constexpr const char* OpenFund = "A";
constexpr const char* Deposit = "B";
constexpr const char* OfflineSubscription = "C";
constexpr const char* Project = "H";
constexpr const char* OtherOffExchange = "M";
constexpr const char* WealthProduct = "n";
constexpr const char* Trust = "o";
constexpr const char* StockRepo = "p";

} // namespace cashtransfer::businclass

namespace cashtransfer::market {

constexpr const char* Shanghai = "1";
constexpr const char* Shenzhen = "2";
constexpr const char* Interbank = "5";
constexpr const char* OffExchange = "6";

} // namespace cashtransfer::market
