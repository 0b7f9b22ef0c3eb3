/*
 * Sends an instruction to the OA system as a SOAP form and takes back the serial number that it
 * assigns. MakeOABody fills the form from three sources: fixed values in a system parameter, the
 * instruction itself and reference data on the security. SendOARequest completes the address, and
 * PostOASoap posts the form and decides by a marker in the reply whether it was accepted. The
 * serial number is passed down by reference and written only after acceptance.
 */
#include "module/cashtransfer/account_info.h"
#include "module/cashtransfer/channels/channels.h"
#include "module/cashtransfer/channels/http.h"
#include "module/cashtransfer/codes.h"
#include "module/cashtransfer/lists.h"
#include "module/cashtransfer/params.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"
#include "platform/host/settings.h"

#include <QRegularExpression>

namespace cashtransfer {
namespace {

// Searched for as plain text, so the reply must contain it exactly like this; a space after the
// colon would make it a refusal.
const QString accepted = R"("resCode":"0")";

constexpr const char* envelope =
    R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/")"
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
    "\r\n"
    R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
    ">\r\n    <soap:Body>\r\n        <SETZJDB xmlns=\"urn:DefaultNamespace\">\r\n"
    "{}\r\n        </SETZJDB>\r\n    </soap:Body>\r\n</soap:Envelope>";

// XML 1.0 forbids these characters even in escaped form, and one of them would make the whole form
// unreadable. Tab, line feed and carriage return are allowed and therefore not in the set.
QString XmlEscaped(const QString& text)
{
    static const QRegularExpression notInXml(R"([\x00-\x08\x0b\x0c\x0e-\x1f\x{fffe}\x{ffff}])");
    return text.toHtmlEscaped().replace(notInXml, " ");
}

/// When the allotment must be paid, and what the exchange wants in the payment's note.
QString Remark(const TCmdTotalInfo& cmd)
{
    if (!IsOneOf(cmd.Market, {market::Shanghai, market::Shenzhen}))
        return {};
    // Two lookups: the instruction's security leads to a related code, and that code to the
    // security whose name and report code go into the note.
    const StockInfo allotted = StockInfoA(StockInfoB(cmd.StockCode, cmd.Market).relatedCode);
    const QDate today = vxGetSysDateTime().date();
    // Both texts take the same five values in the same order. With stockholder code A1 and report
    // code 600001, the Shenzhen note asks for A1WXFX600001 and the other for A1600001.
    return Text(cmd.Market == market::Shenzhen
                    ? "{}中签款，新股申购专户出款，并于{}月{}日15点前到账。\r\n备注栏的备注格式为：”{}WXFX{}“"
                    : "{}中签款，新股申购专户出款，并于{}月{}日15点前到账。\r\n应在附注里填写：”{}{}“",
                allotted.name, today.month(), today.day(), cmd.StockholderCode, allotted.reportCode);
}

QString FormDate(const QString& date)
{
    // A date that is missing or not valid leaves the form's field empty instead of raising.
    return IsValidDate(StrToIntNE(date)) ? GetFormatedDate(StrToInt(date)) : QString();
}

QString MakeOABody(const TCmdTotalInfo& cmd)
{
    const QStringList settings = SplitCommaText(GetSysParameter(param::OAFormValues));
    // Looks up one "name=value" entry, ignoring case; the first match wins. Everything after the
    // first equals sign belongs to the value, so "x=a=b" gives "a=b". A name that is not set gives
    // an empty field, not an error.
    const auto fixed = [&](const QString& name) {
        const auto item = std::ranges::find_if(
            settings, [&](const QString& setting) { return setting.startsWith(name + "=", Qt::CaseInsensitive); });
        return item == settings.end() ? QString() : item->section(u'=', 1);
    };
    const BankAccount payee = ConvertAccoRow(cmd.RivalAccoInfo);
    const std::pair<const char*, QString> items[] = {
        {"BMID", fixed("部门id")},
        {"LSHBM", ToText(vxGetInitDate())},
        {"HBZL", fixed("货币种类")},
        {"ZJXZ", fixed("资金性质")},
        {"KXUSE", fixed("用途")},
        {"YKDW", fixed("付款单位")},
        {"YKBANG", fixed("付款银行")},
        {"YKZH", fixed("付款账号")},
        {"SKDW", payee.name},
        {"KHBANG", payee.bankName},
        {"KHZH", payee.number},
        {"HKJE2", FormatFixed(cmd.OccurBala, 4)},
        {"QCR", fixed("起草人")},
        {"LXDH", cmd.RivalPhone},
        {"BZ", Remark(cmd)},
        {"NEXTCLR", fixed("下一环节处理人")},
        {"ZDRQ", FormDate(cmd.TradeDate)},
        {"DZRQ", FormDate(cmd.SettleDate)},
        {"HKLX", fixed("划款类型")},
        {"HKFS", fixed("汇款方式")},
        {"XTBZ", cmd.SerialNo},
        {"FJMC", ""},
    };
    TvxPackage form;
    // Values are escaped here, one by one, because the envelope is filled in afterwards as plain
    // text.
    for (const auto& [key, value] : items)
        form.Add(key, XmlEscaped(value));
    return Text(envelope, form.GetText());
}

/// The value of the member that follows the result code.
QString SerialNoIn(const QString& reply)
{
    // For a reply that goes on with ,"id":"123"} after the marker, the part before the brace is
    // split at the colon and the quotes are dropped, which leaves 123. Only the next 100
    // characters are looked at; without a closing brace among them the number is empty.
    const QString rest = reply.mid(reply.indexOf(accepted) + accepted.size(), 100);
    return rest.contains(u'}') ? vxGetCol(rest.section(u'}', 0, 0), 1, u':').remove(u'"') : QString();
}

SendResult PostOASoap(const QString& url, const QString& body, QString& serialNo)
{
    QString reply;
    try {
        reply = HttpPost(url, "application/soap+xml", body);
    } catch (const HttpError& error) {
        vxWriteLog(5, "调用OA异常错误信息:" + error.Message());
        vxWriteLog(5, error.Explanation());
        return {SendResult::Failed, error.Explanation()};
    }

    vxWriteLog(5, "OA回复报文:" + reply);
    // Without the marker the whole reply becomes the error text, since its form is not known here.
    if (!reply.contains(accepted)) {
        vxWriteLog(5, "OA回复报文中没有找到" + accepted);
        return {SendResult::Failed, reply};
    }
    // The instruction counts as sent even when no number can be read, because the marker alone
    // decides.
    serialNo = SerialNoIn(reply);
    vxWriteLog(5, "OA发送成功，返回流水号为" + serialNo);
    return {SendResult::Sent};
}

SendResult SendOARequest(QString url, const QString& body, QString& serialNo)
{
    const QString year = "#YYYY#";
    // The address may hold a placeholder for the current year, which is filled with the first four
    // characters of today's date. Only its first occurrence is replaced.
    if (const qsizetype position = url.indexOf(year); position >= 0)
        url.replace(position, year.size(), vxGetStrDate().left(4));
    vxWriteLog(5, Text("发送OA资金划拨指令：开始,url={}\r\n sJson = {}", url, body));
    const SendResult result = PostOASoap(url, body, serialNo);
    vxWriteLog(5, "发送OA资金划拨指令：结束.");
    return result;
}

} // namespace

// The instruction is not const because its OASerialNo receives the number. After a failure that
// field keeps the value it had.
SendResult SendToOA(TCmdTotalInfo& cmd)
{
    return SendOARequest(GetSysParameter(param::ChannelAddress), MakeOABody(cmd), cmd.OASerialNo);
}

} // namespace cashtransfer
