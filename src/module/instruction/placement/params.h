#pragma once

/// The system parameters of placement. Lists are joined by ",".
namespace placement::param {
constexpr int ApproveOwnInstructions = 10301;
constexpr int CheckPriceRange = 50301;
constexpr int ParallelRowsMode = 60018;
constexpr int JudgeFutureInstructions = 60102;
constexpr int AutoApprove = 60115;
constexpr int CheckDayEndFlow = 60401;
constexpr int CheckSettleDays = 60510;
constexpr int MultiDayPresetClasses = 60513;
constexpr int ConvertIntoOwnPortfolio = 60535;
constexpr int CheckInvestPriority = 60586; ///< of the investment types 2 and 3
constexpr int ClassesWithoutRisk = 60660;
constexpr int AllowLaterBeginDate = 60712;
constexpr int ClassesNeedingSummary = 60799;
constexpr int SendApprovalMessage = 60802;
constexpr int JudgePresets = 61067;
constexpr int FundsWithoutNextDayCashCheck = 61720;
constexpr int CheckNewInvestPriority = 61907; ///< of the investment types 8 and 9
constexpr int ExternalRiskControl = 61994;
constexpr int MultiDayPresetFunds = 62451;
constexpr int DistributionWithoutRisk = 62754;
} // namespace placement::param
