#include "module/instruction/trading/deal_services.h"

#include "module/instruction/trading/reported_call.h"
#include "module/instruction/trading/risk_bridge.h"
#include "platform/base/text.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"

namespace {

/// The server has booked the deal when its code begins so; only a warning is attached.
constexpr const char* riskWarning = "1010";

constexpr ReportedService completion = {
    .name = "svc_deal_Ins",
    .requestLog = "成交置完成服务字符串：",
    .replyLog = "成交置完成返回串：",
    .failure = "成交置完成失败:",
    .unknownReply = "成交置完成未知返回:",
};

int RefuseCompletion(const QString& reason)
{
    AppMsgBox(reason);
    return -1;
}

DealOutcome AskAboutWarning(const QString& riskMessage, const DealRiskSubject& subject)
{
    const int count = TvxPackage(riskMessage).Integer("RiskCount");
    vxWriteLog(5, "[CallSvrPublicDeal] sErrCode,iRiskCount,sCutRetMsg: " + Join(",", riskWarning, count, riskMessage));
    if (count <= 0)
        return DealOutcome::Done;

    const IN_RISK record{.c_risk_type = subject.riskType,
                         .l_fund_id = subject.fundId,
                         .l_basecombi_id = subject.combiId,
                         .c_entrust_direction = subject.direction};
    if (CallShowRiskServRet(record, riskMessage, 1) != 0) {
        vxWriteLog(5, Text("[CallSvrPublicDeal] Cancel Result: {}", int(DealOutcome::WarningRefused)));
        return DealOutcome::WarningRefused;
    }
    vxWriteLog(5, Text("[CallSvrPublicDeal] Continue Result: {}", int(DealOutcome::WarningAccepted)));
    return DealOutcome::WarningAccepted;
}

} // namespace

int DealCompleteInstr(int number, int modifyNumber, const QString& businClass, const QString& direction)
{
    if (number == 0 || modifyNumber == 0)
        return RefuseCompletion("未指定指令序号或指令修改序号!");
    if (businClass.isEmpty())
        return RefuseCompletion("未指定业务类型!");
    if (direction.isEmpty())
        return RefuseCompletion("未指定委托方向!");

    TvxPackage request;
    request.Add("l_daily_instruction_no", number).Add("l_index_daily_modify", modifyNumber);
    request.Add("vc_busin_class", businClass).Add("vc_entrust_direction", direction);
    return CallAndReport(completion, request).code;
}

DealReply CallSvrPublicDeal(const QString& service, bool prompt, const TvxPackage& request,
                            const DealRiskSubject& subject)
{
    if (service.isEmpty())
        return {};
    const ServiceReply reply = CallService(service, request);
    vxWriteLog(5, Text("CallService[{}] \r\nInParam={}\r\nReturnMessage={}", service, request.GetText(), reply.text));
    if (!reply.Failed())
        return {DealOutcome::Done, reply.text};

    const TvxPackage packet = reply.Packet();
    if (!packet.String("ErrCode").trimmed().startsWith(riskWarning)) {
        vxWriteLog(5, "[CallSvrPublicDeal] (Result < 0) and (ErrCode <> 1010)");
        return {DealOutcome::Failed, reply.text};
    }
    const QString riskMessage = packet.String("RiskMsg");
    return {prompt && !riskMessage.isEmpty() ? AskAboutWarning(riskMessage, subject) : DealOutcome::Done, reply.text};
}
