/*
 * Sends instructions through four bridge libraries, each with a record layout of its own. A public
 * function finds the exported function, copies the instruction into the layout which that library
 * takes, and lets CallBridge make the call. The layouts are positional lists built from a shared
 * head, so the order of fields is part of the contract with the library. A missing library or
 * function raises before anything has been sent.
 */
#include "module/cashtransfer/channels/channels.h"
#include "module/cashtransfer/params.h"
#include "platform/base/text.h"
#include "platform/host/cash_bridge.h"
#include "platform/host/library.h"
#include "platform/host/settings.h"

namespace cashtransfer {
namespace {

// Every layout here starts with this run of fields, so a change to it shifts the later places in
// all the records.
FieldLayout CommonHead(const TCmdTotalInfo& cmd)
{
    return FieldLayout(cmd).Range("OccurDate", "CustodianNo");
}

TCmdInfo CopyCmdToCmdInfo(const TCmdTotalInfo& cmd)
{
    // The nameless texts keep the places that the libraries expect.
    return {
        CommonHead(cmd)
            .Fields({"MiddleAccoInfo", "Explain", "CounterSyncFlag", "ApprovalNo", "SubProductCode", "SubProductName"})
            .Item("")
            .Item("")
            .Fields({"CustomClass"})
            .Item("")
            .Fields({"RelateSerialNo"})
            .Values()};
}

// Fields adds single named fields, while Range adds a run from the first name to the last. A field
// inserted between those two in the instruction's own order would therefore enter this record too.
TCmdTALVENInfo CopyCmdToTALVENInfo(const TCmdTotalInfo& cmd)
{
    return {CommonHead(cmd).Fields({"Explain"}).Range("iInstrNo", "TradeRemark").Values()};
}

TCmdTrevalInfo CopyCmdToTrevalInfo(const TCmdTotalInfo& cmd)
{
    return {CommonHead(cmd).Fields({"Explain"}).Values()};
}

template <class Function>
Function* GetBridgeProc(const char* file, const char* name)
{
    const auto library = Library::Load(file);
    if (!library)
        throw Error(Text("未找到文件{}", file));
    Function* function = library->Find<Function>(name);
    if (!function)
        throw Error(Text("{}文件中未找到函数{}", file, name));
    return function;
}

cash_bridge::Orvel* GetPemberliteProc(const char* name)
{
    return GetBridgeProc<cash_bridge::Orvel>("pemberlite.dll", name);
}

cash_bridge::Merrin* GetDrossmereProc(const char* name)
{
    return GetBridgeProc<cash_bridge::Merrin>("drossmere.dll", name);
}

cash_bridge::Talven* GetHollinwickProc(const char* name)
{
    return GetBridgeProc<cash_bridge::Talven>("hollinwick.dll", name);
}

cash_bridge::Treval* GetTrevalProc(const char* name)
{
    return GetBridgeProc<cash_bridge::Treval>("trevalSendCashInstr.dll", name);
}

// The bridge functions share one shape: the record, then a text that they fill with the error,
// then any extras. The returned number goes into the result unchanged, so the cash system's own
// codes reach the caller.
template <class Function, class Record, class... Extra>
SendResult CallBridge(Function* send, Record record, const Extra&... extra)
{
    SendResult result;
    result.code = send(std::move(record), result.error, extra...);
    return result;
}

} // namespace

SendResult CallSendTransferCmd(const TCmdTotalInfo& cmd)
{
    return CallBridge(GetPemberliteProc("SendTransferCmd"), CopyCmdToCmdInfo(cmd));
}

SendResult CallSendTransferCmdmerrin(const TCmdTotalInfo& cmd)
{
    return CallBridge(GetDrossmereProc("SendTransferCmdmerrin"), CopyCmdToCmdInfo(cmd),
                      GetSysParameter(param::MerrinExtra));
}

SendResult CallHollinwickSendTransferCmd(const TCmdTotalInfo& cmd)
{
    // This library exports the same function name as pemberlite.dll but takes another record type.
    // The name alone does not tell them apart, so the getter and the copy function must be changed
    // together.
    return CallBridge(GetHollinwickProc("SendTransferCmd"), CopyCmdToTALVENInfo(cmd));
}

SendResult CallSendTransferTrevalCmdEx(const TCmdTotalInfo& cmd)
{
    return CallBridge(GetTrevalProc("SendTransferTrevalCmdEx"), CopyCmdToTrevalInfo(cmd));
}

} // namespace cashtransfer
