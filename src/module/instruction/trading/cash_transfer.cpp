/*
 * Runs the cash-transfer generator for booked deals and logs how it went. The generator reaches
 * its surroundings through a set of handlers, so the small functions here adapt the host's
 * queries, reference data, notices, log and services to the signatures it expects. A request
 * passes from the logging wrapper to the static method, which builds a new generator, installs the
 * handlers and starts it; the count of records sent and the messages come back the same way.
 */
#include "module/instruction/trading/cash_transfer.h"

#include "module/cashtransfer/send_cmd_info_base.h"
#include "module/instruction/trading/codes.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/messages.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"

using namespace cashtransfer;

namespace {

// True says only that Open returned; a failure can reach the generator only as an exception.
bool DoOpenQuery(const QString& sql, TVXQuery& dataSet)
{
    dataSet.Open(sql);
    return true;
}

bool DoExecuteSQL(const QString& sql)
{
    ExecuteSQL(sql);
    return true;
}

void DoWriteLog(int level, const QString& text)
{
    vxWriteLog(level, text);
}

HolderAndSeat DoGetStockHolderAndSeat(const QString& market, const QString& stockholder, const QString& seatCode)
{
    const SeatInfo seat = SeatA(seatCode, market);
    return {StockHolderA(stockholder, market).name, seat.code, seat.name};
}

CombiDescription DoGetCombiInfo(int combiId)
{
    const CombiInfo combi = CombiA(combiId);
    const AssetInfo asset = AssetA(combi.assetId);
    const FundInfo fund = FundInfoA(combi.fundId);
    return {
        .combiCode = combi.code,
        .combiName = combi.name,
        .assetId = ToText(combi.assetId),
        .assetCode = asset.code,
        .assetName = asset.name,
        .fundId = ToText(combi.fundId),
        .fundCode = fund.code,
        .fundName = fund.name,
        .fundFullName = fund.fullName,
    };
}

StockDescription DoGetStockInfo(const QString& interCode, const QString& businClass)
{
    StockInfo stock = StockInfoA(interCode);
    // For an offline subscription the code, name and type are those of the security that
    // relatedCode names, so the second lookup replaces the first result as a whole.
    if (businClass == BusinClass::OfflineSubscription)
        stock = StockInfoA(stock.relatedCode);
    return {stock.reportCode, stock.name, stock.stockType};
}

QString DoGetEntrustDirName(const QString& direction, const QString& market)
{
    return EntrustDirectionA(market, direction).name;
}

BusinFlagDescription DoGetBusinFlagInfo(int businFlag)
{
    const BusinFlagInfo info = BusinFlagA(businFlag);
    return {.caption = info.caption, .name = info.name};
}

QString DoGetSysParam(int number, const QString& fallback)
{
    return GetSysParameter(number, fallback);
}

bool DoSendMsgToVorn(const QString& type, const QString& subType, const QString& receiver, const QString& parameter,
                     const QString& content)
{
    return SendMsg({.MsgType = type,
                    .MsgSubType = subType,
                    .MsgParameter = parameter,
                    .MsgContent = content,
                    .receiver = receiver});
}

ServiceReply DoCallService(const QString& service, const QString& request)
{
    return CallService(service, request);
}

} // namespace

Events TSendCmdImplement::Handlers()
{
    return {
        .OnOpenQuery = DoOpenQuery,
        .OnExecuteSQL = DoExecuteSQL,
        .OnWriteLog = DoWriteLog,
        .OnGetStockHolderAndSeat = DoGetStockHolderAndSeat,
        .OnGetCombiInfo = DoGetCombiInfo,
        .OnGetStockInfo = DoGetStockInfo,
        .OnGetEntrustDirName = DoGetEntrustDirName,
        .OnGetBusinFlagInfo = DoGetBusinFlagInfo,
        .OnGetSysParam = DoGetSysParam,
        .OnSendMsgToVorn = DoSendMsgToVorn,
        .onCallService = DoCallService,
    };
}

int TSendCmdImplement::DirectCashTransfer(const CashTransferRequest& request, QStringList& messages)
{
    // The generator is given pointers to both queries, so they are declared before it and
    // destroyed after it.
    TVXQuery rows;
    TVXQuery lookups;
    const int operatorNo = vxGetOperatorNo();
    TSendCmdInfoBase generator({&rows, &lookups}, ToText(operatorNo), OperatorA(operatorNo).name);
    // Overwrites just the Events part of the generator and leaves its other members as the
    // constructor set them. It has to come before the run, which calls the host through these
    // handlers.
    static_cast<Events&>(generator) = Handlers();

    const int sent = generator.DirectCashTransfer(request.originalNumbers, request.businClass, messages,
                                                  request.billPath, request.instrNo, request.cashStatusZero);
    vxWriteLog(Text("[TSendCmdImplement.DirectCashTransfer]返回：{}", sent));
    return sent;
}

CashTransferOutcome CallDirectCashTransfer(const CashTransferRequest& request)
{
    CashTransferOutcome outcome;
    try {
        // A count of 3 gives true even if messages report other records, and 0 gives false. The
        // messages are filled by reference, so those given before an exception are still in the
        // outcome returned from the catch block.
        outcome.sent = TSendCmdImplement::DirectCashTransfer(request, outcome.messages) > 0;
    } catch (const std::exception& error) {
        vxWriteLog(5, "调用资金划拨接口异常：" + ErrorText(error));
        return outcome;
    }

    // After the trim, a list of blank messages counts as no warning.
    const QString messages = outcome.messages.join("\r\n").trimmed();
    if (!outcome.sent)
        vxWriteLog(5, "调用资金划拨接口失败：" + messages);
    else if (!messages.isEmpty())
        vxWriteLog(5, "调用资金划拨接口成功,但有警告信息：" + messages);
    else
        vxWriteLog(5, "调用资金划拨接口成功！");
    return outcome;
}
