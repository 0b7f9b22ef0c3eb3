/*
 * Calls numbered functions on the middleware bus, one request and one answer at a time. TMqComm
 * owns the connection and the message objects, which are reused from call to call. Connect must
 * come first, and RecvBiz relies on the handle left by the last SendBiz. TMqsdkService wraps this:
 * Init turns a failed connection into an exception, while CallFunID turns each failure into a code
 * that tells how far the call got.
 */
#include "module/cashtransfer/channels/mq_client.h"

#include "platform/base/codepage.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/clock.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace cashtransfer {
namespace {

constexpr int connectMilliseconds = 5000;

// Process, thread and time together keep requests apart when several processes or threads send at
// once.
QString NewRequestId()
{
    return Join("_", QCoreApplication::applicationPid(), quintptr(QThread::currentThreadId()),
                vxGetSysDateTime().toString("dd hh:mm:ss.zzz"));
}

} // namespace

TMqComm::TMqComm(int loginNo, std::chrono::milliseconds receiveTimeout)
    : loginNo(loginNo), receiveTimeout(receiveTimeout)
{
}

void TMqComm::Configure(const QString& servers)
{
    const QString section = "mqsdk";
    for (const char* key : {"safe_level", "cert_file", "cert_pwd"})
        config->SetString("safe", key, {});
    // These keys can be set from outside, with the second value of the pair as the default. The
    // ones below are fixed by the program.
    for (const auto& [key, fallback] : {std::pair{"if_error_log", "1"}, {"if_sendRecv_log", "0"}, {"writedata", "0"}})
        config->SetString(section, key, GetMqsdkConfig(section, key, fallback));
    config->SetString(section, "servers", servers);
    config->SetString(section, "prior_server_index", "0");
    config->SetString(section, "login_name", ToText(loginNo));
    config->SetString(section, "init_recv_buf_size", "2048");
    config->SetString(section, "init_send_buf_size", "2048");
    config->SetString(section, "send_queue_size", "10000");
}

std::optional<QString> TMqComm::Connect(const QString& servers, const QString& backupServers)
{
    try {
        if (servers.isEmpty())
            throw Error("连接地址不能为空!");
        // Both lists go into one setting, separated by a semicolon: "a" and "b" give "a;b".
        const QString all = backupServers.isEmpty() ? servers : servers + ";" + backupServers;
        // The old connection goes before the configuration is changed, as it was made from the
        // same configuration object.
        Disconnect();
        Configure(all);
        connection = NewConnection(*config);
        if (connection->Create() != 0)
            throw Error(Text("连接初始化失败[{}]", all));

        int code = connection->Connect(connectMilliseconds);
        if (code != 0)
            code = connection->Connect(connectMilliseconds);
        // A server that cannot be reached after the second attempt is reported by return value. An
        // empty address or a failed Create raises instead, and the handler below puts its prefix
        // before that text.
        if (code != 0)
            return Text("[{}]{}", code, connection->GetErrorMsg(code));
        return std::nullopt;
    } catch (const std::exception& error) {
        throw Error("Connect异常:" + ErrorText(error));
    }
}

std::optional<QString> TMqComm::SendBiz(int function, const QString& branch, const IPacker& packer, int packetId)
{
    if (!connection)
        return "尚未连接";
    request->SetRequest(function);
    request->SetItem(BusTag::Branch, ToCp936(branch));
    request->SetItem(BusTag::PacketId, QByteArray::number(packetId));
    request->SetItem(BusTag::Data, packer.GetPackBuf());
    request->SetItem(BusTag::RequestId, ToCp936(NewRequestId()));
    sendHandle = connection->Send(request->GetBuffer());
    if (sendHandle > 0)
        return std::nullopt;
    // A handle of 0 is a failure too, but one without an error code, so the text is empty. Callers
    // must test whether there is a value, not whether the text is empty.
    return sendHandle < 0 ? connection->GetErrorMsg(sendHandle) : QString();
}

std::optional<QString> TMqComm::RecvBiz(std::unique_ptr<IUnPacker>& unpacker)
{
    QByteArray buffer;
    if (const int code = connection->Receive(sendHandle, buffer, int(receiveTimeout.count())))
        return Text("RecvBiz返回失败[{}]:{}", code, connection->GetErrorMsg(code));

    reply->SetBuffer(buffer);
    const auto item = [&](BusTag tag) { return FromCp936(reply->GetItem(tag)); };
    const int type = StrToIntNE(item(BusTag::PacketType));
    const bool isAnswer = type == 1 || type == 3;
    const int code = isAnswer ? StrToIntNE(item(BusTag::ReturnCode)) : type;
    // Only types 1 and 3 count as answers, and for them the return code decides. Type 3 with code
    // 0 succeeds, type 1 with code 12 fails with 12, and type 5 fails with 5. The type needs its
    // own test because a packet of type 0 would otherwise show code 0 and pass.
    if (!isAnswer || code != 0)
        return Text("RecvBiz返回失败[{}]:营业部[{}]功能号[{}] 全局请求号[{}], {}", code, item(BusTag::Branch),
                    item(BusTag::Function), item(BusTag::RequestId), item(BusTag::ErrorInfo));
    unpacker = NewUnPacker(reply->GetItem(BusTag::Data));
    return std::nullopt;
}

void TMqsdkService::Init(const QString& servers, const QString& backupServers)
{
    if (const auto failure = comm.Connect(servers, backupServers))
        throw Error(
            Text("Mqsdk初始化连接失败:主服务器地址[{}]备用服务器地址[{}],{}", servers, backupServers, *failure));
}

FunctionReply TMqsdkService::CallFunID(int function, const IPacker& packer)
{
    // Shared by all service objects in the process and atomic, so calls from different threads get
    // different numbers. The first call sends 1.
    static std::atomic<int> lastPacketId;
    try {
        // The stage of the failure picks the code: sending gives NotAccepted, receiving gives
        // NoValidReply, and an exception at either stage gives Raised.
        if (const auto failure = comm.SendBiz(function, "0", packer, ++lastPacketId))
            return {FunctionReply::NotAccepted, Text("功能号{}调用失败:{}", function, *failure)};
        FunctionReply reply;
        if (const auto failure = comm.RecvBiz(reply.unpacker))
            return {FunctionReply::NoValidReply, Text("功能号{}应答失败:{}", function, *failure)};
        return reply;
    } catch (const std::exception& error) {
        return {FunctionReply::Raised, "[CallFunID]异常:" + ErrorText(error)};
    }
}

} // namespace cashtransfer
