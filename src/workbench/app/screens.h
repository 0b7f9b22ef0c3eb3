#pragma once

#include <QString>

#include <array>

namespace workbench {

/// A screen of the module, as the menu and --open offer it.
struct ScreenEntry
{
    const char* exportName;
    const char* caption;
};

inline constexpr std::array screens = {
    ScreenEntry{"DoCDBTrade", "标准债券远期交易"},     ScreenEntry{"DoViewCDBRealDeal", "标准债券远期成交管理"},
    ScreenEntry{"SwaptionDeal", "利率期权确认"},       ScreenEntry{"DoViewSwaptionRealDeal", "利率期权成交管理"},
    ScreenEntry{"ProfitSwapDeal", "收益互换业务确认"},
};

} // namespace workbench
