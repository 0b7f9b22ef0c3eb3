/*
 * Checks a deal's price, quantity and number, the portfolio and the state of the instruction
 * before booking. Most checks return true to let the deal pass, or show their reason and return
 * false, so callers can chain them with &&. PriceRefusal only returns its text, leaving the caller
 * to show it. Prices and quantities are compared through the floating-point helpers, not with bare
 * operators.
 */
#include "module/bondforward/confirmation/deal_checks.h"

#include "module/bondforward/params.h"
#include "module/instruction/trading/queries.h"
#include "module/instruction/trading/tolerance.h"
#include "module/instruction/trading/trade_units.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"

namespace bondforward {

std::optional<QString> PriceRefusal(const QString& direction, double limit, double price)
{
    const QString limitText = FormatFloatEx("#,##0.0000", limit);
    // Only a price worse for the portfolio is refused. With a limit of 100, buying at 100.01 is
    // refused and at 99.99 accepted; selling is the reverse. The limit itself passes, and so does
    // any other direction.
    if (IsOneOf(direction, {Direction::BuyToOpen, Direction::BuyToClose}) && FMoreThan(price, limit))
        return Text("成交价格高于指令价格({}元)", limitText);
    if (IsOneOf(direction, {Direction::SellToClose, Direction::SellToOpen}) && FLessThan(price, limit))
        return Text("成交价格小于指令价格({}元)", limitText);
    return std::nullopt;
}

bool CheckDealPrice(const QString& interCode, double price)
{
    // CheckPriceCeiling returns true when the price is refused, the opposite of the checks in this
    // file.
    if (CheckPriceCeiling(interCode, price, "成交价格", true))
        return false;

    const double step = StockTypeA(MarketNo::Interbank, StockType::BondForward).priceStep;
    // With a step of 0.005, a price of 100.012 is 20002.4 steps; the nearest multiple is 100.01,
    // so it is refused. A step of zero or less disables the check and avoids the division.
    const double nearest = step > 0 ? RoundExA(price / step) * step : price;
    if (FEqual(nearest, price))
        return true;
    vxWriteLog("edtPriceValidate dMindifferencePrice,dYS,dPrice：" + Join(",", step, nearest, price));
    return Refuse(Text("成交价格必须是最小价差[{}]的整数倍", step));
}

bool CheckEnteredPrice(const ConfirmContext& context, double price)
{
    // Without a limit the ceiling and step are skipped here too; ConfirmDeal applies them itself.
    if (!FMoreThan(context.price, 0))
        return true;
    if (!CheckDealPrice(context.interCode, price))
        return false;
    const auto refusal = PriceRefusal(context.direction, context.price, price);
    return !refusal || Refuse(*refusal);
}

bool CheckTradeUnit(const ConfirmContext& context, double amount)
{
    // Rounded, not cut off, because the product may fall just below a whole number.
    return CheckAmountUnit(context.interCode, context.direction, qRound64(amount * faceValue))
           || RefuseWithWarning("成交数量应当是最小买卖单位的整数倍!");
}

bool CheckUnDealAmount(const ConfirmContext& context, double amount)
{
    // With 80 already counted and a total of 100, entering 20 passes and entering 30 is refused.
    const double total = amount + context.DealAmount();
    vxWriteLog("[CheckUnDealAmount] edtAmount.AsFloat,FdDealAmount：" + Join(",", amount, context.DealAmount()));
    vxWriteLog(Text("[CheckUnDealAmount] dDealAndUnCheck：{}", total));
    vxWriteLog(Text("[CheckUnDealAmount] FdTotalAmount：{}", context.totalAmount));
    return !FMoreThan(total, context.totalAmount)
           || Refuse(
               Text("录入的待成交数量+已委托和成交数量({}张)不得大于指令限量({}张)！", total, context.totalAmount));
}

bool CheckTolerance(const ConfirmContext& context, double amount)
{
    const double tolerated = TruncEx(GetBearableValue(Tolerated::Amount, 0, "0", context.totalAmount, "0"));
    if (!FMoreThan(amount + context.DealAmount(), tolerated))
        return true;
    const QString rule = GetSysParameter(param::OverInstruction, "1");
    // Rule 2 leaves the decision to the user and rule 3 refuses; any other value, including the
    // default 1, lets the excess through.
    if (rule == "2")
        return AppMsgYesNo(1, Text("成交总数量将超出指令容忍限量({}张),是否继续?", tolerated));
    return rule != "3" || RefuseWithWarning(Text("成交数量不能超出指令容忍限量({}张)!", tolerated));
}

bool CheckDealNoUnused(const QString& dealNo)
{
    // Only rows with cancel flag 0 count, so the number of a cancelled deal can be used again.
    return FetchSQL(Sql("select count(*) from tbankrealdeal where c_cancel_flag = '0' and vc_deal_no = {}", dealNo))
               == 0
           || Refuse("成交编号已经存在");
}

bool CheckPortfolioMayTrade(int combiId, const QString& code, const QString& direction)
{
    const auto refusal = CheckCombiStockValid(combiId, code, direction, BusinClass::BondForward);
    return !refusal || Refuse(*refusal);
}

InstructionState InstructionState::Read(const InstructionKey& key)
{
    TVXQuery query;
    // The modification number is part of the key, so the statuses belong to exactly the version
    // that was taken.
    OpenTVxQuery(query, Sql(R"(select a.c_instruction_status, a.c_deal_execute_status from tinstruction a
                                where a.l_date = {} and a.l_daily_instruction_no = {} and a.l_index_daily_modify = {})",
                            key.date, key.number, key.modifyNumber));
    return {query.String("c_instruction_status"), query.String("c_deal_execute_status")};
}

bool InstructionState::IsOpen() const
{
    // Names the accepted execution statuses, so an unknown or empty one counts as not open.
    return FsInstrStatus == InstrStatus::Pending
           && IsOneOf(FsDealStatus, {ExecuteStatus::None, ExecuteStatus::Partial});
}

bool CheckInstructionOpen(const InstructionKey& key)
{
    return InstructionState::Read(key).IsOpen()
           || RefuseWithWarning("当前指令不是一个有效的未成交完成指令，不能做确认操作！");
}

} // namespace bondforward
