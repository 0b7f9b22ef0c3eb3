/*
 * Takes a cash-transfer instruction through its last preparation and hands it to one receiving
 * system. The route is worked out from the system parameters while sending, and the instruction is
 * changed in place: MOM group, custom classes, account texts and business flag are settled before
 * the one call that sends it. A failed group lookup is tolerated, whereas an exception from
 * another step goes on to the caller. Writing the cash status is a service call of its own, which
 * SendTransferVeskEx does not make.
 */
#include "module/cashtransfer/dispatch.h"

#include "module/cashtransfer/account_info.h"
#include "module/cashtransfer/codes.h"
#include "module/cashtransfer/lists.h"
#include "module/cashtransfer/params.h"
#include "platform/base/codepage.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"
#include "platform/host/services.h"
#include "platform/host/settings.h"

namespace cashtransfer {
namespace {

constexpr int accountTextBytes = 10240;
constexpr int customClassBytes = 100;
constexpr const char* newShareAllotment = "73174";

// Ties a channel number to its sender, the line logged before sending and the text put before an
// error. Two numbers may share a sender, as Talven2 and Valuation do, and then differ in the error
// text alone.
struct Channel
{
    const char* number;
    std::function<SendResult(TCmdTotalInfo&)> send;
    const char* logLine;
    const char* errorPrefix;
};

const Channel channels[] = {
    {channel::Orvel, CallSendTransferCmd, "[SendTransferVeskEx]发送划款指令到ORVEL", "ORVEL系统返回错误信息为:"},
    {channel::Merrin, CallSendTransferCmdmerrin, "[SendTransferVeskEx]发送划款指令到MERRIN",
     "MerrinQARN系统返回错误信息为:"},
    {channel::Talven, CallHollinwickSendTransferCmd, "[SendTransferVeskEx]发送划款指令到TALVEN",
     "TALVEN系统返回错误信息为:"},
    {channel::Treval, CallSendTransferTrevalCmdEx, "[SendTransferVeskEx]发送划款指令到YHZG",
     "银行资管系统返回错误信息为:"},
    {channel::Talven2, SendTransferTALVEN2Cmd, "[SendTransferVeskEx]发送划款指令到TALVEN2.0",
     "TALVEN2.0系统返回错误信息为:"},
    {channel::Valuation, SendTransferTALVEN2Cmd, "[SendTransferVeskEx]发送划款指令到TALVEN2.0",
     "估值系统返回错误信息为:"},
    {channel::Kestor, SendToKestor, "[SendTransferCmdEx]发送划款指令到Kestor", "Kestor系统返回错误信息为:"},
    {channel::OA, SendToOA, "[SendTransferCmdEx]发送划款指令到OA", "OA系统返回错误信息为:"},
};

// The group only adds to the instruction, so a failed query is logged and both fields keep what
// they held.
void GetMomGroupInfo(TCmdTotalInfo& cmd)
{
    if (cmd.AssetID.isEmpty())
        return;
    try {
        const Record group = SelectFirst(Sql(R"(
            select a.VC_SUBPRODUCT_CODE,a.vc_group_name
              from taccountgroup a, tgroupfundcombi b
             where a.c_group_type = 'g' and a.l_group_id = b.l_group_id and b.l_asset_id = {} and rownum = 1)",
                                             StrToIntNE(cmd.AssetID)));
        cmd.SubProductCode = group.String("VC_SUBPRODUCT_CODE");
        cmd.SubProductName = group.String("vc_group_name");
    } catch (const std::exception& error) {
        vxWriteLog(0, Text("取资产单元{}MOM资产单元组信息失败{}", cmd.AssetID, ErrorText(error)));
    }
}

// Needs the business class behind the "|" in BusinFlag, so it has to run before SendTransferVeskEx
// cuts that part off.
QString GetCustomClass(const TCmdTotalInfo& cmd)
{
    // A stock repo has taken the market of its target by now, but is itself listed off the exchange.
    const bool isStockRepo = vxGetCol(cmd.BusinFlag, 1) == businclass::StockRepo;
    const QString interCode = StockInfoB(cmd.StockCode, isStockRepo ? market::OffExchange : cmd.Market).interCode;
    const QString classes =
        FetchSQL(Sql(" select t.vc_custom_class from tcustomclass t where t.vc_inter_code = {}", interCode)).AsString();
    // The limit counts bytes in code page 936, not characters. A longer list is cut at the last
    // comma that fits, so that no class is sent in half: of three classes of 40 bytes, two go out
    // (40 + 1 + 40 = 81), as the third would make 122.
    return Cp936Length(classes) > customClassBytes ? SplitText(classes, u',', customClassBytes).value(0) : classes;
}

SendResult SendByChannel(const QString& number, TCmdTotalInfo& cmd)
{
    const auto chosen = std::ranges::find(channels, number, [](const Channel& known) { return QString(known.number); });
    if (chosen == std::end(channels))
        return {SendResult::Failed};
    vxWriteLog(0, chosen->logLine);
    // This compares with the bare flag. It has been cut by now: OA is reached only as the
    // configured channel, which is not one of those that keep the business class.
    if (number == channel::OA && cmd.BusinFlag != newShareAllotment)
        return {SendResult::Failed, "仅73174-新股配售中签支持对接OA系统"};

    const SendResult result = chosen->send(cmd);
    return {result.code, result.code == SendResult::Sent ? QString() : chosen->errorPrefix + result.error};
}

} // namespace

// The order of the tests is the rule: a fund on both lists goes to Treval. An entry of -1 in the
// second list takes in all remaining funds. The configured value is returned in every case,
// because the cutting of the business flag depends on it even when the fund goes elsewhere.
Route ChooseRoute(const QString& fundId)
{
    const QString configured = GetSysParameter(param::Channel, "0");
    const QString veskFunds = GetSysParameter(param::VeskFunds, "#");
    if (vxposex(fundId, GetSysParameter(param::TrevalFunds)))
        return {configured, channel::Treval, true};
    if (vxposex(fundId, veskFunds) || vxposex("-1", veskFunds))
        return {configured, "-1"};
    return {configured, IsOneOf(configured, {"", "0"}) ? QString() : configured};
}

// Expects BusinFlag with its business class. Where the class is cut off here, a further call with
// the same record could no longer recognise a stock repo.
SendResult SendTransferVeskEx(TCmdTotalInfo& cmd)
{
    GetMomGroupInfo(cmd);
    cmd.CustomClass = GetCustomClass(cmd);
    cmd.SelfAccoInfo = GetLimitedAccInfo(cmd.SelfAccoInfo, accountTextBytes);
    cmd.RivalAccoInfo = GetLimitedAccInfo(cmd.RivalAccoInfo, accountTextBytes);

    const VeskServer vesk{GetSysParameter(param::VeskAddress, "0"), GetSysParameter(param::VeskPort, "0")};
    const Route route = ChooseRoute(cmd.FundID);
    vxWriteLog(0, "aCmdInfo.FundID..." + cmd.FundID);
    vxWriteLog(0, "sFundIds..." + GetSysParameter(param::VeskFunds, "#"));
    if (route.byFundList)
        vxWriteLog(0, "基金在63146参数中，始终走银行资管");
    else if (route.channel.isEmpty())
        return {SendResult::Failed, "发送失败,请先设置系统参数61272-资金划拨接口类型"};
    // For example, "41534|A" goes to the cash management service as "41534", but goes whole to
    // Treval when Talven is the configured channel.
    const bool toVesk = route.ToVesk();
    vxWriteLog(0, Text("sIsVesk={};sType={};sSys61272={};BusinFlag = {}", int(toVesk), route.channel, route.configured,
                       cmd.BusinFlag));

    // It is the configured channel that decides this, also for a fund that goes another way.
    if (toVesk || !IsOneOf(route.configured, {channel::Talven, channel::Talven2, channel::Valuation, channel::Kestor}))
        cmd.BusinFlag = vxGetCol(cmd.BusinFlag, 0);

    vxWriteLog(5, "SendTransferVeskEx 发送指令!详细信息:" + GetCmdTotalInfoText(cmd));
    vxWriteLog(0, "ip..." + vesk.address);
    vxWriteLog(0, "port..." + vesk.port);
    return toVesk ? SendToVesk(cmd, vesk) : SendByChannel(route.channel, cmd);
}

SendResult UpdateCashStatus(const QString& serialNo, const QString& originalNo, const QString& status,
                            const QString& remark)
{
    // The money has gone by now, so no remark may keep its status from being written.
    const ServiceReply reply = CallService("svc_updatecashstatus", TvxPackage()
                                                                       .Add("l_serial_no", serialNo)
                                                                       .Add("vc_original_no", originalNo)
                                                                       .Add("c_cash_status", status)
                                                                       .Add("vc_remark", TvxPackage::Defused(remark)));
    return {reply.result, reply.Failed() ? reply.ErrMsg() : QString()};
}

} // namespace cashtransfer
