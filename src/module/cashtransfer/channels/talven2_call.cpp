#include "module/cashtransfer/channels/mq_client.h"
#include "module/cashtransfer/channels/talven2_info.h"
#include "module/cashtransfer/channels/talven2_log.h"
#include "module/cashtransfer/lists.h"
#include "module/cashtransfer/params.h"
#include "platform/base/codepage.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"

namespace cashtransfer {
namespace {

constexpr int loginNo = 3324011;
constexpr int packerVersion = 2;
constexpr qsizetype mostServersTried = 10;
constexpr std::chrono::seconds replyTimeout(60);

std::unique_ptr<IPacker> Packed(const TCmdTALVEN2Info& info)
{
    auto packer = NewPacker(packerVersion);
    Cmdinfo2IFPack(info, *packer);
    return packer;
}

SendResult Raised(const std::exception& error)
{
    return {-2, " 资金划拨发送异常:" + ErrorText(error)};
}

SendResult ResultOf(const IUnPacker* reply)
{
    if (!reply)
        return {SendResult::Failed, "返回包为空"};
    const QString info = FromCp936(reply->GetStr("error_info"));
    const auto code = reply->GetInt("error_no");
    const SendResult result =
        code ? SendResult{*code, info} : SendResult{SendResult::Failed, "返回包中没有error_no" + info};
    WriteTALVEN2Log(0, Text("Result = {},sErrMsg = {}", result.code, result.error));
    return result;
}

SendResult CallThroughHost(int function, const TCmdTALVEN2Info& info)
{
    try {
        const auto packer = Packed(info);
        WriteTALVEN2Log(5, Text("总线调用{}开始", function));
        const FundReply reply = CallFundNo(function, *packer);
        if (reply.result != 0) {
            WriteTALVEN2Log(0, "CallFundNo报错,sErrMsg = " + reply.error);
            return {SendResult::Failed, reply.error};
        }
        WriteTALVEN2Log(5, Text("总线调用{}结束", function));
        return ResultOf(NewUnPacker(reply.data).get());
    } catch (const std::exception& error) {
        return Raised(error);
    }
}

/// Spares the next instruction the wait for the servers that are down. This one has been answered, so a failure here
/// must not change its result.
void MoveToFront(QStringList servers, qsizetype index)
{
    servers.move(index, 0);
    try {
        ExecuteSQL(Sql(" update tsysparameter a set a.vc_value = {} where a.l_serial_no = {} ", JoinCommaText(servers),
                       param::ChannelAddress));
    } catch (const std::exception& error) {
        WriteTALVEN2Log(0, "回写系统参数61875失败：" + ErrorText(error));
    }
}

SendResult CallListedServer(int function, const TCmdTALVEN2Info& info, const QStringList& servers)
{
    SendResult unsent;
    TMqsdkService service(loginNo, replyTimeout);
    for (qsizetype i = 0; i < std::min(servers.size(), mostServersTried); ++i) {
        if (servers[i].isEmpty())
            continue;
        std::unique_ptr<IPacker> packer;
        try {
            WriteTALVEN2Log(0, "OneIPPort=" + servers[i]);
            service.Init(servers[i]);
            WriteTALVEN2Log(0, "连接成功");
            packer = Packed(info);
        } catch (const std::exception& error) {
            unsent = Raised(error);
            continue;
        }

        // From here on this server may have the instruction, so no other is tried whatever happens.
        const FunctionReply reply = service.CallFunID(function, *packer);
        service.Close();
        if (reply.code < 0) {
            WriteTALVEN2Log(0, "CallFunID报错,sErrMsg = " + reply.error);
            return {SendResult::Failed, reply.error};
        }
        if (reply.unpacker && i > 0)
            MoveToFront(servers, i);
        return ResultOf(reply.unpacker.get());
    }
    return unsent;
}

} // namespace

SendResult CallTALVEN2Function(int function, const TCmdTALVEN2Info& info)
{
    // Read from the table, where other clients reorder it.
    const QString sql = Sql("select a.vc_value FROM tsysparameter a where a.l_serial_no = {} ", param::ChannelAddress);
    const QString servers = FetchSQL(sql).AsString().trimmed();
    WriteTALVEN2Log(0, "sSysParameter" + servers);
    return servers.isEmpty() ? CallThroughHost(function, info)
                             : CallListedServer(function, info, SplitCommaText(servers));
}

} // namespace cashtransfer
