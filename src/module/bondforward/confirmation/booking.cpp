/*
 * Books a bond forward deal with the server and, where due, sends a cash transfer for it.
 * CDBTradeSingleDeal packs the booking into a packet, calls the deal service, tells the listener
 * and then the dealer, and last looks at completing the instruction. The serial number in the
 * server's reply links a booked deal to its cash transfer; SendCashTransfer takes that number from
 * a listed deal instead.
 */
#include "module/bondforward/confirmation/booking.h"

#include "module/bondforward/confirmation/button_states.h"
#include "module/bondforward/confirmation/completion.h"
#include "module/bondforward/confirmation/operator_options.h"
#include "module/instruction/trading/cash_transfer.h"
#include "module/instruction/trading/data_rights.h"
#include "module/instruction/trading/deal_services.h"
#include "module/instruction/trading/stopwatch.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/rights.h"
#include "platform/host/session.h"

namespace bondforward {
namespace {

// The instruction's identity comes from the context, the figures agreed from the terms. The
// contract value travels as en_first_net_balance, whereas en_balance is the face value: an amount
// of 1,000 gives 1000 * 100 = 100000.
TvxPackage BookingPacket(const Booking& booking)
{
    constexpr int decimals = 4;
    const ConfirmContext& context = booking.context;
    const DealTerms& terms = booking.terms;
    const ComputerInfo computer = vxGetComputerInfo();
    return TvxPackage()
        .Add("l_date", context.key.date)
        .Add("l_fund_id", context.fundId)
        .Add("l_basecombi_id", context.combiId)
        .Add("c_invest_type", context.investType)
        .Add("vc_inter_code", context.interCode)
        .Add("c_entrust_direction", context.direction)
        .Add("l_daily_instruction_no", context.key.number)
        .Add("l_index_daily_modify", context.key.modifyNumber)
        .Add("vc_deal_no", terms.dealNo)
        .Add("vc_remark", terms.remark)
        .Add("en_fee_js2", terms.serviceFee, decimals)
        .Add("en_fee_jy", terms.handlingFee, decimals)
        .Add("l_entrust_serial_no", 0)
        .Add("l_deal_amount", terms.amount, decimals)
        .Add("en_first_net_price", terms.price, decimals)
        .Add("en_first_net_balance", terms.balance, decimals)
        .Add("en_balance", terms.amount * faceValue, decimals)
        .Add("l_trade_rival_no", 0)
        .Add("l_settle_speed", 0)
        .Add("l_settle_date", context.settleDate)
        .Add("c_warningrisk_mode", "0")
        .Add("c_risk_judge_flag", "0")
        .Add("vc_mac", computer.macAddress)
        .Add("vc_volserial_no", computer.volumeSerialNo)
        .Add("vc_computer_name", computer.computerName)
        .Add("vc_computer_name", computer.computerName)
        .Add("l_operator_no", booking.operatorNo)
        .Add("vc_source_no", "0")
        .Add("en_fee_gh", "0.00");
}

CashTransferOutcome TransferCash(const QString& serialNo)
{
    return CallDirectCashTransfer({.originalNumbers = serialNo, .businClass = BusinClass::BondForward});
}

/// The lines that follow the message of success.
QStringList TransferCashAfterBooking(const QString& reply)
{
    const QString serialNo = TvxPackage(reply).String("l_serial_no");
    // Without a serial number there is nothing to refer the transfer to, so the dealer sees the
    // message of success alone.
    if (serialNo.isEmpty())
        return {};
    // Declared outside the guarded call, so that there is an outcome to report even after an
    // error. One that is neither sent nor has messages yields the failure line; one that was sent
    // without messages adds no line.
    CashTransferOutcome outcome;
    Guarded([&] { outcome = TransferCash(serialNo); });
    return outcome.sent || !outcome.messages.isEmpty() ? outcome.messages : QStringList{"生成划款单失败！"};
}

} // namespace

bool CDBTradeSingleDeal(const Booking& booking, const ScreenOptions& options)
{
    const qint64 start = GetPerfCounter();
    const ConfirmContext& context = booking.context;
    // Needs both the screen's option and the system's. It is read before the server is called, so
    // an error in reading it stops the booking instead of hiding one already made.
    const bool transfersCash = options.FbCashTransfer && option::DirectCashTransfer.IsOn();
    const DealReply reply = CallSvrPublicDeal("svc_cdb_deal", false, BookingPacket(booking),
                                              {context.direction, RiskType::Entrust, context.fundId, context.combiId});
    vxWriteLog(5, Text("[CDBTradeSingleDeal] iCallRet: {}", int(reply.outcome)));

    // From here on no error may hide from the dealer, or from the screen, what the server did.
    const bool booked = reply.outcome == DealOutcome::Done;
    // The listener is optional, and an error in it must not keep the dealer from the message
    // below.
    if (booking.onOutcome)
        Guarded([&] { booking.onOutcome(booked); });
    if (booked) {
        const QStringList cashLines = transfersCash ? TransferCashAfterBooking(reply.text) : QStringList();
        AppMsgBox((QStringList{"标准债券远期确认操作成功！"} + cashLines).join("\r\n"));
    } else {
        AppMsgStop(booking.failure + reply.text);
    }
    vxWriteLog(2, Text("标准远期交易确定前台确定总耗时{}毫秒", GetElapsedMs(start)));

    // Comes after the result is shown, because it may put a question of its own to the dealer.
    // Whatever happens in it, the caller still gets the server's outcome.
    if (booked)
        Guarded([&] { CompleteAfterBooking(context); });
    return booked;
}

bool SendCashTransfer(const Record& instruction, const Record& deal)
{
    if (deal.String("c_cash_status") == CashStatus::NotDue)
        return Refuse("划款指令状态为无需生成！");
    if (!CheckCombiRight(instruction.Integer("l_basecombi_id"), right::Operate))
        return false;

    // Messages from the transfer take precedence over the two fixed texts, whether or not it was
    // sent; the return value goes by `sent` alone.
    const CashTransferOutcome outcome = TransferCash(deal.String("l_serial_no"));
    if (outcome.messages.isEmpty())
        AppMsgBox(outcome.sent ? "生成划款指令成功！" : "生成划款单失败！");
    else
        AppMsgBox(outcome.messages.join("\r\n"));
    return outcome.sent;
}

} // namespace bondforward
