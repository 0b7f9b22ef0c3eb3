#pragma once

// The codes that the server's tables and services use, named once for all screens.

#include "platform/data/record.h"

#include <compare>
#include <initializer_list>

/// One version of an instruction: a row of tinstruction.
struct InstructionKey
{
    int date = 0;
    int number = 0;
    int modifyNumber = 0;

    /// From a row with l_date, l_daily_instruction_no and l_index_daily_modify.
    static InstructionKey Of(const Record& row)
    {
        return {row.Integer("l_date"), row.Integer("l_daily_instruction_no"), row.Integer("l_index_daily_modify")};
    }

    auto operator<=>(const InstructionKey&) const = default;
};

/// c_instruction_status
namespace InstrStatus {
constexpr const char* Pending = "1";  ///< live: the only status in which it can be dealt
constexpr const char* Modified = "2"; ///< replaced by a later version
constexpr const char* Cancelled = "3";
constexpr const char* Paused = "4";
constexpr const char* ApprovalRefused = "5";
constexpr const char* DispenseRefused = "6";
constexpr const char* ModificationAwaitingApproval = "7";
constexpr const char* AwaitingRiskPrompt = "b";
} // namespace InstrStatus

/// c_entrust_execute_status and c_deal_execute_status
namespace ExecuteStatus {
constexpr const char* None = "1";
constexpr const char* Partial = "2";
constexpr const char* Complete = "3";
} // namespace ExecuteStatus

/// c_dispense_status
namespace DispenseStatus {
constexpr const char* Waiting = "1";
constexpr const char* Dispensed = "2";
constexpr const char* Refused = "3";
} // namespace DispenseStatus

/// c_lock_flag
namespace LockFlag {
constexpr const char* Free = "0";
constexpr const char* Taken = "1";
} // namespace LockFlag

/// c_check_status of tcheckbankrealdeal
namespace CheckStatus {
constexpr const char* Pending = "1";
constexpr const char* Passed = "2";
constexpr const char* Refused = "3";
constexpr const char* RolledBack = "4";
constexpr const char* BookingFailed = "5"; ///< passed, but the deal could not be booked
} // namespace CheckStatus

/// c_busin_class
namespace BusinClass {
constexpr const char* Exchange = "1";
constexpr const char* Interbank = "2";
constexpr const char* Futures = "4";
constexpr const char* ProfitSwap = "18";
constexpr const char* RateOption = "24";
constexpr const char* BondForward = "26";
constexpr const char* BondForwardQuote = "43"; ///< only in requests to the entrust services
constexpr const char* OpenFund = "A";
constexpr const char* Deposit = "B";
constexpr const char* OfflineSubscription = "C";
constexpr const char* RateSwap = "P";
constexpr const char* AgreementRepo = "f";
} // namespace BusinClass

/// c_entrust_direction
namespace Direction {
constexpr const char* Buy = "1";
constexpr const char* Sell = "2";
constexpr const char* BondBuy = "3";
constexpr const char* BondSell = "4";
constexpr const char* Repo = "5";        ///< borrows cash
constexpr const char* ReverseRepo = "6"; ///< lends cash
constexpr const char* BuyToOpen = "V";
constexpr const char* SellToClose = "W";
constexpr const char* SellToOpen = "X";
constexpr const char* BuyToClose = "Y";
constexpr const char* OfBondForwards = "V,W,X,Y";
constexpr const char* BuyRateOption = "1f";
constexpr const char* SellRateOption = "1g";
constexpr const char* Exercise = "1h";
constexpr const char* Exercised = "1i";
} // namespace Direction

/// The side of a direction, as in EntrustDirectionInfo.
namespace TradeSide {
constexpr const char* Buy = "1";
constexpr const char* Sell = "2";
} // namespace TradeSide

/// c_market_no
namespace MarketNo {
constexpr const char* Shanghai = "1";
constexpr const char* Shenzhen = "2";
constexpr const char* Interbank = "5";
constexpr const char* OverTheCounter = "6";
constexpr const char* ShanghaiConnect = "n";
constexpr const char* ShenzhenConnect = "o";
} // namespace MarketNo

/// c_stock_type
namespace StockType {
constexpr const char* BondForward = "41";
} // namespace StockType

/// c_stock_target_type: the figure by which an instruction is complete.
namespace StockTarget {
constexpr const char* Balance = "1";
constexpr const char* Amount = "2";
} // namespace StockTarget

/// c_risk_type
namespace RiskType {
constexpr const char* Entrust = "1"; ///< a quote or a deal
constexpr const char* Instruction = "2";
} // namespace RiskType

/// TvxMsg::MsgType
namespace NoticeType {
constexpr const char* RiskApprovalOfNew = "1";
constexpr const char* RiskApprovalOfModified = "2";
constexpr const char* InstructionCompleted = "14";
constexpr const char* FlowApprovalOfNew = "16";
constexpr const char* FlowApprovalOfModified = "17";
constexpr const char* DealAwaitsReview = "318";
constexpr const char* DealReviewed = "319";
constexpr const char* Quote = "424";

/// Those after which a dealer's instruction list is out of date.
constexpr std::initializer_list<const char*> InstructionChanges = {"5", "9", "10", "11"};
} // namespace NoticeType

/// TvxMsg::MsgSubType: the desk that a notice is for.
namespace NoticeSubType {
constexpr const char* BondForward = "50054";
constexpr const char* RateSwap = "80"; ///< and interest rate options
constexpr const char* ProfitSwap = "3138";
} // namespace NoticeSubType

/// Numbers for DictionaryA.
namespace dict {
constexpr int InterestPayment = 10081;
constexpr int InstructionStatus = 40308;
constexpr int ApprovalStatus = 40309;
constexpr int DispenseStatus = 40310;
constexpr int ExecuteStatus = 40311;
constexpr int SettleType = 40334;
constexpr int InstructionLevel = 40345;
constexpr int InvestType = 40351;
constexpr int InterestKind = 40359;
constexpr int DayCount = 40362;
constexpr int DepositType = 40369;
constexpr int DealStatus = 40395;
constexpr int BusinClass = 40396;
constexpr int RateType = 40403;
constexpr int RateSwapKind = 60066;
constexpr int PayPeriod = 60067;
constexpr int AccrualMethod = 60068;
constexpr int ResetPeriod = 60114;
constexpr int OptionTerm = 60116;
constexpr int TermUnit = 60137;
constexpr int ClearMode = 60369;
constexpr int CalculationAgent = 60370;
constexpr int DayCountAdjustment = 60609;
constexpr int PayDateAdjustment = 60610;
constexpr int RateSwapStatus = 60611;
constexpr int SalesAgent = 60708;
constexpr int ProfitSwapKind = 61162;
constexpr int DealMethod = 61165;
constexpr int OuterRating = 110000;
constexpr int InnerRating = 110001;
} // namespace dict
