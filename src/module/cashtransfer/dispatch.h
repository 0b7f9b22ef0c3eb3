#pragma once

#include "module/cashtransfer/channels/channels.h"

namespace cashtransfer {

/// Where the system parameters, as they are now, send an instruction of a fund: the funds that always go to the
/// bank's system first, then those of the cash management service, then the configured channel.
struct Route
{
    QString configured;      ///< the value of param::Channel
    QString channel;         ///< one of `channel`, or "-1" for the cash management service; empty when none is set
    bool byFundList = false; ///< the fund is one of param::TrevalFunds

    bool ToVesk() const { return channel == "-1"; }
};

Route ChooseRoute(const QString& fundId);

/// Completes the instruction and sends it, once, to the cash system that the system parameters choose for its fund.
/// What raises on the way has sent nothing.
SendResult SendTransferVeskEx(TCmdTotalInfo& cmd);

/// Sets the cash status of a pending settlement record. A negative code is a failure.
SendResult UpdateCashStatus(const QString& serialNo, const QString& originalNo, const QString& status,
                            const QString& remark);

} // namespace cashtransfer
