/*
 * Calls a service, logs the request and the outcome, and reduces the reply to a code with, for
 * result 0, its packet. Another result that is not a failure shows the dealer a message but still
 * returns code 0 and an empty packet.
 */
#include "module/instruction/trading/reported_call.h"

#include "platform/base/text.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"

ReportedReply CallAndReport(const ReportedService& service, const TvxPackage& request)
{
    vxWriteLog(5, service.requestLog + request.GetText());
    const ServiceReply reply = CallService(service.name, request);
    if (reply.result == 0) {
        vxWriteLog(5, service.replyLog + reply.text);
        return {.packet = reply.Packet()};
    }

    vxWriteLog(CallLogText(service.name, request, reply));
    if (!reply.Failed()) {
        AppMsgBox(service.unknownReply + reply.text);
        return {};
    }
    // Without an ErrCode item the box shows the raw reply text, so the dealer still sees what came
    // back.
    const auto code = reply.Packet().GetItem("ErrCode");
    AppMsgBox(service.failure + (code ? Text("({}){}", *code, reply.ErrMsg()) : reply.text));

    // A failure must not read as success only because its code is 0.
    return {.code = reply.ErrCode() != 0 ? reply.ErrCode() : -1};
}

QString CallLogText(const QString& service, const TvxPackage& request, const ServiceReply& reply)
{
    return Text("CallService[{}]\r\nInParam={}\r\nReturnMessage={}", service, request.GetText(), reply.text);
}
