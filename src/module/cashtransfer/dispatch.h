#pragma once

#include "module/cashtransfer/channels/channels.h"

namespace cashtransfer {

/// Completes the instruction and sends it, once, to the cash system that the system parameters choose for its fund.
/// What raises on the way has sent nothing.
SendResult SendTransferVeskEx(TCmdTotalInfo& cmd);

/// Sets the cash status of a pending settlement record. A negative code is a failure.
SendResult UpdateCashStatus(const QString& serialNo, const QString& originalNo, const QString& status,
                            const QString& remark);

} // namespace cashtransfer
