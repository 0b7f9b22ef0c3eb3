/*
 * Reads the terms of a bond forward contract and tells whether it can be quoted on a date and
 * whether a price fits the market's step. A refusal is a message for the dealer, and an empty
 * optional means that nothing stands in the way.
 */
#include "module/bondforward/quotes/entry/contract.h"

#include "module/instruction/trading/codes.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/reference.h"

namespace bondforward::quotes {
namespace {

constexpr const char* trading = "B";

} // namespace

std::optional<Contract> Contract::Load(const QString& interCode)
{
    const Record row = SelectFirst(Sql(R"(select t.l_min_qty, t.l_max_qty, t.l_enable_date, t.l_disable_date,
                                                 t.l_end_trade_date, t.l_end_trade_time, t.c_status, t.en_balance
                                            from tcdbinfo t where t.vc_inter_code = {})",
                                       interCode));
    // No row means the contract is not maintained, which the caller must tell apart from one that
    // is closed for trading.
    if (!row)
        return std::nullopt;
    return Contract{.status = row.String("c_status"),
                    .enableDate = row.Integer("l_enable_date"),
                    .disableDate = row.Integer("l_disable_date"),
                    .lastTradeDate = row.Integer("l_end_trade_date"),
                    .lastTradeTime = row.Integer("l_end_trade_time"),
                    .lotFaceValue = row.Number("en_balance"),
                    .minLots = row.Integer("l_min_qty"),
                    .maxLots = row.Integer("l_max_qty")};
}

std::optional<QString> Contract::RefusalOn(int date) const
{
    if (status != trading)
        return "标债远期合约状态不是交易中";
    if (date < enableDate)
        return "标债远期合约生效日期需要小于等于当前业务日期";
    // The disable date itself is already refused, while the last trading date below still passes.
    // The time limit on that last day is left to CheckAgainstContract.
    if (date >= disableDate)
        return "标债远期合约失效日期需要大于当前业务日期";
    if (date > lastTradeDate)
        return "标债远期合约最后交易日期需要大于等于当前业务日期";
    return std::nullopt;
}

std::optional<QString> PriceStepRefusal(double price)
{
    const double step = StockTypeA(MarketNo::Interbank, StockType::BondForward).priceStep;
    // The quotient is rounded and multiplied back because binary fractions are rarely exact. With
    // a step of 0.005, 100.015 is 20003 steps and passes; 100.012 rounds to 20002 steps, or
    // 100.01, and is refused.
    if (step > 0 && !FEqual(RoundExA(price / step) * step, price))
        return Text("报价价格必须是最小价差[{}]的整数倍", step);
    return std::nullopt;
}

} // namespace bondforward::quotes
