#include "module/cashtransfer/channels/channels.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/services.h"

namespace cashtransfer {
namespace {

/// What the cash management system wants beside the instruction's own fields.
struct TVeskInfo
{
    int BatchNo = 0;
    QString CommandTypeID;
    QString CommandDetailID;
};

TVeskInfo AddVeskNewField(const TCmdTotalInfo& cmd)
{
    const int batchNo = StrToInt(cmd.SerialNo);
    const QString sql = Sql("select to_char(nvl(a.l_vesk_type_id,5))||'|'||(to_char(a.l_vesk_type_dtl_id)) fid"
                            " from tbusinflag a where a.l_busin_flag = {}",
                            SqlNumber(cmd.BusinFlag));
    const QString types = FetchSQL(sql).AsString();
    return {batchNo, vxGetCol(types, 0), vxGetCol(types, 1)};
}

TvxPackage MakeVeskPackage(const TCmdTotalInfo& cmd, const TVeskInfo& vesk, const VeskServer& server)
{
    FieldLayout layout(cmd);
    layout.Item("ip_address", server.address)
        .Item("port", server.port)
        .Fields({"OccurDate"})
        .Item("BatchNo", vesk.BatchNo)
        .Range("SerialNo", "TraderName")
        .Item("ComAuditerCode")
        .Item("ComAuditerName")
        .Range("BusinNo", "FlowApproveInfo")
        .Fields({"Explain"})
        .Item("CommandTypeID", vesk.CommandTypeID)
        .Item("CommandDetailID", vesk.CommandDetailID)
        .Range("BrokerName", "CapitalAccount")
        .Fields({"MiddleAccoInfo"})
        .Item("SubAccoInfo")
        .Item("MainWorkGroup", 0)
        .Item("SysType")
        .Item("CounterSyncFlag", "0")
        .Item("ActualRemitPrevail", "0")
        .Item("AgentAccoInfo")
        .Fields({"BourseFlag"})
        .Range("TransferDeadline", "RateType");
    return PacketOf(layout.Values(), [](const QString& name, double number) {
        return name == "DepositBala" ? FormatFixed(number, 4) : FloatToStr(number);
    });
}

} // namespace

SendResult SendToVesk(const TCmdTotalInfo& cmd, const VeskServer& server)
{
    for (const char* stage : {"InitializeVeskInfo...", "CopyCmdToVeskInfo...", "AddVeskNewField..."})
        vxWriteLog(0, stage);
    const TVeskInfo vesk = AddVeskNewField(cmd);
    vxWriteLog(0, "MakeVeskPackage...");
    const QString request = MakeVeskPackage(cmd, vesk, server).GetText();

    vxWriteLog(0, "调用svc_vesk_hkzl传入参数：" + request);
    const ServiceReply reply = CallService("svc_vesk_hkzl", request);
    if (reply.Failed()) {
        vxWriteLog(0, "发送失败.\r\n" + reply.text);
        return {SendResult::Failed, reply.text};
    }

    const TvxPackage answer = reply.Packet();
    const QString number = answer.String("RespNo");
    const QString info = answer.String("RespInfo");
    vxWriteLog(0, "RespNo.\r\n" + number);
    vxWriteLog(0, "RespInfo.\r\n" + info);
    if (number == "0")
        return {SendResult::Sent};
    vxWriteLog(0, "发送失败.\r\n" + info);
    return {SendResult::Failed, "VESK系统返回错误信息为:" + info};
}

} // namespace cashtransfer
