#pragma once

// The ways to the outside cash systems. Each sends an instruction at most once.

#include "module/cashtransfer/cmd_total_info.h"

namespace cashtransfer {

struct SendResult
{
    static constexpr int Sent = 0;
    static constexpr int Failed = -1;
    static constexpr int SentWithoutWriteBack = -9999; ///< a cash system may answer so; the status is left alone

    int code = Failed; ///< any other code is a failure of the cash system's own
    QString error;
};

struct VeskServer
{
    QString address;
    QString port;
};

/// The cash management system, through the trading server.
SendResult SendToVesk(const TCmdTotalInfo& cmd, const VeskServer& server);

// Through the bridge libraries. These raise when the library or its function is missing.
SendResult CallSendTransferCmd(const TCmdTotalInfo& cmd);
SendResult CallSendTransferCmdmerrin(const TCmdTotalInfo& cmd);
SendResult CallHollinwickSendTransferCmd(const TCmdTotalInfo& cmd);
SendResult CallSendTransferTrevalCmdEx(const TCmdTotalInfo& cmd);

/// Over the middleware bus, after the attachments have been uploaded.
SendResult SendTransferTALVEN2Cmd(const TCmdTotalInfo& cmd);

/// JSON in an ESB envelope, over HTTP.
SendResult SendToKestor(const TCmdTotalInfo& cmd);

/// A SOAP form over HTTP. Sets the instruction's OASerialNo.
SendResult SendToOA(TCmdTotalInfo& cmd);

} // namespace cashtransfer
