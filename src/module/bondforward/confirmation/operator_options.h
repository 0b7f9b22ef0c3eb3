#pragma once

#include "module/bondforward/operator_option.h"

namespace bondforward {

/// Those that this module reads. The options dialog stores further ones for the host's other modules.
namespace option {
inline constexpr OperatorOption ShowHisRealDeal{"OutMarket", "ShowHisRealDeal", "0"};
inline constexpr OperatorOption DirectCashTransfer{"OutMarket", "DirectCashTransfer", "1"};
inline constexpr OperatorOption RiskBtnFocus{"Instruction_Direct", "RiskBtnFocus", "1"}; ///< 1 continue, 2 cancel

/// The percent above which an instruction may be set complete...
inline constexpr OperatorOption CompletePercent{"CDBTrade", "edtCompletePercent", "99.99"};

/// ...and above which that is offered: the same entry, but offered from the first deal on until the operator sets it.
inline constexpr OperatorOption OfferCompletePercent{"CDBTrade", "edtCompletePercent", "0"};
} // namespace option

} // namespace bondforward
