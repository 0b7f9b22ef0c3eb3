/*
 * Finds the quantity unit and price step of a security and checks amounts and prices against them.
 * A unit fixed by the direction comes first, then the bond's own trading parameters where they
 * apply, then the security's general data. The amount check builds on the same unit lookup, with a
 * few exceptions for Shenzhen.
 */
#include "module/instruction/trading/trade_units.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/params.h"
#include "platform/base/text.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"

namespace {

constexpr double lowestPrice = 0.001;

/// Empty when the security's own units and step hold.
BondTradingInfo ApplicableBondParams(const StockInfo& stock, int settlement, const QString& paramKind)
{
    // The empty record tests as false, which is how GetTradeUnit and GetPriceStep know to fall
    // back on the security's own values.
    return IsBondParamStock(stock) && IsBondParamEnabled(paramKind) ? BondTradingParams(stock.interCode, settlement)
                                                                    : BondTradingInfo();
}

/// The unit that a direction has whatever the security says.
std::optional<double> UnitOfDirection(const StockInfo& stock, const QString& direction)
{
    const bool singly =
        IsOneOf(stock.stockType, {"a", "23"}) || (stock.stockType == "k" && stock.market == MarketNo::Shenzhen);
    // These cases ignore both the security's units and the bond parameters. Direction "$" is
    // covered only for the types in singly; for other types it goes on to the ordinary lookup.
    if ((direction == "$" && singly) || IsOneOf(direction, {"M", "98"}))
        return 1;
    if (IsOneOf(direction, {"l", "["}))
        return 100;
    if (IsOneOf(direction, {"T", "U"}) && stock.stockType == "47")
        return 10;
    return std::nullopt;
}

} // namespace

bool IsBondParamStock(const StockInfo& stock)
{
    if (stock.market != MarketNo::Shenzhen)
        return false;
    // Type "5" qualifies only if its parameter text holds a '=' or a '{'; the types below qualify
    // by type alone.
    if (stock.stockType == "5")
        return stock.bondParameters.contains(u'=') || stock.bondParameters.contains(u'{');
    return IsOneOf(stock.stockType, {"3", "4", "6", "8", "S", "T"});
}

bool IsBondParamEnabled(const QString& paramKind)
{
    // Kinds "1" and "E" each depend on a system parameter of their own; any other kind is enabled
    // without one.
    if (paramKind == "1")
        return GetSysParameterBool(tradingparam::BondParamsOfExchange);
    return paramKind != "E" || GetSysParameterBool(tradingparam::BondParamsOfClassE);
}

double GetTradeUnit(const QString& interCode, const QString& direction, int settlement, const QString& paramKind)
{
    const StockInfo stock = StockInfoA(interCode);
    if (const auto unit = UnitOfDirection(stock, direction))
        return *unit;

    const QString side = EntrustDirectionA(stock.market, direction).side;
    const BondTradingInfo bond = ApplicableBondParams(stock, settlement, paramKind);
    if (side == TradeSide::Buy)
        return bond ? bond.buyUnit : stock.buyUnit;
    if (side == TradeSide::Sell)
        return bond ? bond.sellUnit : stock.sellUnit;
    // A direction that is neither a buy nor a sell has no unit to look up, so single pieces are
    // allowed.
    return 1;
}

double GetPriceStep(const QString& interCode, int interval, double price, int settlement, const QString& paramKind)
{
    // The step can depend on the price, so a missing price is replaced by the lowest one before
    // the lookup.
    if (FEqual(price, 0))
        price = lowestPrice;
    const StockInfo stock = StockInfoA(interCode);
    // For these markets the step comes from the interval data even if bond parameters exist, and
    // only here does the interval argument count.
    if (IsOneOf(stock.market, {"3", "4", "7", "9", "k"}))
        return PriceInterval(stock.market, stock.stockType, price, interval, stock.intervalCode);
    const BondTradingInfo bond = ApplicableBondParams(stock, settlement, paramKind);
    return bond ? bond.priceStep : PriceInterval(interCode, price);
}

bool IsWholeMultiple(qint64 amount, double unit)
{
    // Divides, cuts to whole units and multiplies back: 250 with unit 100 gives 200 and fails, 300
    // gives 300 and passes. FEqual absorbs the rounding of fractional units.
    return FEqual(TruncEx(vxDivDef(double(amount), unit)) * unit, double(amount));
}

bool CheckAmountUnit(const QString& interCode, const QString& direction, qint64 amount)
{
    const QString market = StockInfoA(interCode).market;
    const bool shenzhen = market == MarketNo::Shenzhen;
    const QString side = EntrustDirectionA(market, direction).side;
    // These directions have no unit to keep to, so any amount passes, including 0.
    if ((shenzhen && IsOneOf(direction, {"U", "T"})) || !IsOneOf(side, {TradeSide::Buy, TradeSide::Sell}))
        return true;

    // Direction "B" on the selling side in Shenzhen may be for any whole quantity, whatever unit
    // the security has.
    const double unit =
        shenzhen && direction == "B" && side == TradeSide::Sell ? 1 : GetTradeUnit(interCode, direction);
    // A unit of 0 or below, as from incomplete reference data, fails the check and never reaches
    // the division.
    return unit > 0 && IsWholeMultiple(amount, unit);
}

std::optional<QString> CheckPriceCeiling(const QString& interCode, double price, const QString& label, bool show)
{
    const StockInfo stock = StockInfoA(interCode);
    const StockTypeInfo type = StockTypeA(stock.market, stock.stockType);
    // A price of 0 means none was entered, and a ceiling of 0 means the type has none. A price
    // equal to the ceiling is allowed.
    if (FEqual(price, 0) || FEqual(type.priceCeiling, 0) || !FMoreThan(price, type.priceCeiling))
        return std::nullopt;

    const QString message =
        Text("{}不能超过{}的价格上限{}", label.isEmpty() ? "价格" : label, type.name, type.priceCeiling);
    // The reason is returned either way; show adds the log entry and the message box, so a caller
    // that displays the text itself should pass false.
    if (show) {
        vxWriteLog(0, "【算法交易】弹框提示记录日志（258）：" + message);
        AppMsgBox(message);
    }
    return message;
}
