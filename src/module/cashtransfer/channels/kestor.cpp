/*
 * Sends an instruction as JSON in an ESB envelope and judges the reply. The text is put together
 * from hand-written pieces: MakeEsbRequest opens the envelope and writes the header, and the body
 * from GetKestorBizBody closes that header and then the whole. The message id made on the way is
 * kept beside the text, because RefusalIn accepts only a reply that repeats it. A refusal is an
 * optional text throughout, and having none means that the instruction was sent.
 */
#include "module/cashtransfer/channels/channels.h"
#include "module/cashtransfer/channels/http.h"
#include "module/cashtransfer/params.h"
#include "platform/base/text.h"
#include "platform/host/clock.h"
#include "platform/host/log.h"
#include "platform/host/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace cashtransfer {
namespace {

/// A status of the reply, and what its values from "1" on mean.
struct Status
{
    const char* name;
    QStringList failures;
};

// The position in a list is the reply's value less one, so the texts must keep their order. The
// order of the rows matters too: the first status that is not "0" supplies the reason.
const Status statuses[] = {
    {"connectStatus", {"无效的主机名端口号无效.", "用户名密码不正确.", "连接的服务器不正确."}},
    {"sendStatus",
     {"输入参数不符合规则或者输入流为空.", "MD5出错.", "网络超时.", "服务器已接受指令MD5校验已通过，业务处理失败."}},
    {"getStatus", {"输入参数不符合规则或者输入流为空.", "获取失败.", "MD5值校验失败."}},
};

// Pairs are written by hand because a QJsonObject would sort them.
QString JsonStrPair(const QString& key, const QString& value)
{
    // Putting the value in a one-element array lets Qt do the quoting and escaping; the outer
    // brackets are then cut off. The value a"b becomes ["a\"b"] and leaves "a\"b". The key is
    // written as it is, so it must need no escaping.
    const QString inBrackets = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    return Text(R"("{}":{})", key, inBrackets.sliced(1, inBrackets.size() - 2));
}

QString GetKestorBizBody(const TCmdTotalInfo& cmd)
{
    FieldLayout layout(cmd);
    layout.Range("OccurDate", "RivalAccoInfo")
        .Fields({"MiddleAccoInfo"})
        .Range("SettleType", "RateType")
        .Item("CommandDetailID")
        .Fields({"BourseFlag"})
        .Item("SysType", "6")
        .Fields({"CounterSyncFlag"})
        .Range("LimitTimeUnit", "CustodianNo")
        .Fields({"Explain"})
        .Range("iInstrNo", "TradeRemark")
        .Fields({"attachmentfiles"});
    QStringList pairs;
    for (const auto& [key, value] : layout.Values())
        pairs << JsonStrPair(key, value.AsString());
    // The two leading braces close sysHeader and Header, which MakeEsbRequest left open. The five
    // at the end close bizBody, request, Body, Transaction and the outermost object. Neither half
    // is valid JSON without the other.
    return R"(}},"Body":{"request":{"bizHeader":{},"bizBody":{)" + pairs.join(u',') + "}}}}}";
}

struct EsbRequest
{
    QString msgId;
    QString text;
};

EsbRequest MakeEsbRequest(const QString& body, const QString& idPrefix, const QString& headerMembers)
{
    const QDateTime now = vxGetSysDateTime();
    // The id is the prefix, 17 digits of time down to the millisecond and a random number from 0
    // to 9998 padded to four digits, so 7 is written as 0007. The random part tells apart messages
    // made within one millisecond.
    const QString msgId = idPrefix + now.toString("yyyyMMddHHmmsszzz")
                          + QString::asprintf("%.4d", QRandomGenerator::global()->bounded(9999));
    QStringList header = {JsonStrPair("msgId", msgId), JsonStrPair("msgDate", now.toString("yyyy-MM-dd")),
                          JsonStrPair("msgTime", now.toString("HH:mm:ss.zzz"))};
    // The setting is inserted as raw JSON, so it must hold complete pairs such as "a":"b". A blank
    // one is left out, since joining it would leave a stray comma.
    if (!headerMembers.trimmed().isEmpty())
        header << headerMembers;
    return {msgId, R"({"Transaction":{"Header":{"sysHeader":{)" + header.join(u',') + body};
}

/// The value at the path as text; else why there is none, which is no valid value of anything that is read.
QString GetJsonValue(const QString& json, const QStringList& path)
{
    QJsonParseError failure;
    QJsonValue value = QJsonDocument::fromJson(json.toUtf8(), &failure).object();
    if (failure.error != QJsonParseError::NoError)
        return failure.errorString();
    // A missing step yields an undefined value, whose object is empty, so the remaining steps stay
    // undefined and the loop needs no check of its own.
    for (const QString& key : path)
        value = value.toObject().value(key);
    return value.isUndefined() ? Text("回复报文中没有{}", path.last()) : value.toVariant().toString();
}

std::optional<QString> RefusalIn(const QString& reply, const QString& msgId)
{
    const QString repliedId = GetJsonValue(reply, {"Transaction", "Header", "sysHeader", "msgId"});
    vxWriteLog(5, "回复报文msgId:" + repliedId);
    // Also catches a reply that is not JSON or has no id, because the explanation returned in
    // place of the value does not equal the id sent.
    if (repliedId != msgId)
        return "划拨失败，回复报文流水号msgId与发送报文流水号不匹配！";

    std::optional<QString> refusal;
    // The loop goes on after the first refusal so that the log shows all the statuses.
    for (const Status& status : statuses) {
        const QString value = GetJsonValue(reply, {"Transaction", "Body", "response", "bizBody", status.name});
        vxWriteLog(5, Text("回复报文{}:{}", status.name, value));
        // A connectStatus of "2" picks index 1, the text about the user name and password. A
        // number beyond the list, such as "9", gives the whole reply as the reason.
        if (!refusal && value != "0")
            refusal = status.failures.value(qsizetype(StrToIntNE(value)) - 1, reply);
    }
    return refusal;
}

QString PostEsbJson(const QString& url, const QString& json)
{
    const QString reply = HttpPost(url, "application/json", json);
    vxWriteLog(5, "ESB回复报文:" + reply);
    return reply;
}

SendResult SendEsbRequest(const QString& url, const EsbRequest& request)
{
    vxWriteLog(5, Text("发送Esb资金划拨指令：开始,url={}\r\n sJson = {} msgId = {}", url, request.text, request.msgId));
    std::optional<QString> refusal;
    // Only HTTP failures turn into a result here; other exceptions pass on to the caller.
    try {
        refusal = RefusalIn(PostEsbJson(url, request.text), request.msgId);
    } catch (const HttpError& error) {
        refusal = error.Explanation();
    }
    vxWriteLog(5, refusal.value_or("发送Esb资金划拨指令：结束."));
    return refusal ? SendResult{SendResult::Failed, *refusal} : SendResult{SendResult::Sent};
}

} // namespace

SendResult SendToKestor(const TCmdTotalInfo& cmd)
{
    return SendEsbRequest(GetSysParameter(param::ChannelAddress),
                          MakeEsbRequest(GetKestorBizBody(cmd), GetSysParameter(param::EsbMessagePrefix),
                                         GetSysParameter(param::EsbHeaderMembers)));
}

} // namespace cashtransfer
