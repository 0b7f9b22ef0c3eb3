#pragma once

#include "platform/host/rights.h"

namespace bondforward {

/// The function right whose sub-rights gate the bond forward desk.
inline constexpr const char* deskRight = "6939";

/// Otherwise he sees and locks only the instructions that were dispensed to him.
inline bool MayWorkOnAllInstructions()
{
    return HaveRights(deskRight, "1");
}

inline bool MaySendQuotes()
{
    return HaveRights(deskRight, "2");
}

inline bool MayKeepDrafts()
{
    return HaveRights(deskRight, "a");
}

/// Lets him set the quote options of all operators.
inline bool MayAdministerQuotes()
{
    return HaveRights(deskRight, "3");
}

} // namespace bondforward
