#pragma once

/// The system parameters of the executed-deal screens.
namespace realdeal::dealparam {
constexpr int OverInstruction = 10501; ///< a deal beyond its instruction: 2 ask, 3 refuse, else allow
constexpr int BookAfterMatch = 60350;
constexpr int WorkgroupsLimitUnmatched = 61913;
} // namespace realdeal::dealparam
