#pragma once

// Where the quote page keeps the operator's choices, and the installation's switches for it.

#include "module/bondforward/operator_option.h"
#include "module/bondforward/params.h"
#include "platform/base/text.h"

namespace bondforward::quotes {

/// The filters and the automatic refresh, each under the name of its control.
inline constexpr const char* screenSection = "CDBClickConfirm";

inline constexpr const char* optionsSection = "CDBSwapParam";

namespace setting {
inline constexpr OperatorOption SendStatuses{screenSection, "chkSendStatus", "1,2,3,4"};
inline constexpr OperatorOption ChangePage{optionsSection, "ChangePageSet_Cdb", "2"}; ///< 2: a notice shows the page
inline constexpr OperatorOption ShownTabs{optionsSection, "ShowSet_Cdb", "1,2"};
inline constexpr OperatorOption ActiveBonds{optionsSection, "HqCodes", ""};
inline constexpr OperatorOption CombinedQuotes{optionsSection, "Multi", "2"};
} // namespace setting

/// Whether an instruction may have applications, which keep it from being quoted while they are open.
inline bool InstructionsHaveApplications()
{
    return GetSysParameter(param::ApplicationKinds, "0") != "0";
}

/// Whether quotes are approved first, which rules out those without instruction.
inline bool QuotesAreApproved()
{
    return vxposex("4", GetSysParameter(param::ApplicationKinds));
}

} // namespace bondforward::quotes
