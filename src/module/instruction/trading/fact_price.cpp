#include "module/instruction/trading/fact_price.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/params.h"
#include "module/instruction/trading/trade_units.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"

namespace {

constexpr const char* belowLastPrice = "1";
constexpr const char* aboveLastPrice = "2";
constexpr const char* valuedAtFace = "2";

struct MarketPrices
{
    double last = 0;
    double upLimit = 0;
    double downLimit = 0;
    double protective = 0;
};

double OrElse(double price, double fallback)
{
    return FEqual(price, 0) ? fallback : price;
}

/// The rules for one row; the first that applies gives its price.
struct Valuation
{
    std::optional<double> Price() const;
    std::optional<double> ByDirection() const;
    std::optional<double> ByFrozenClass() const;
    double ChangePrice() const;
    double BondPrice() const;
    double LastPriceIfWanted() const { return useLastPrice ? ReadPrices().last : 0; }
    bool HasPrice() const { return !FEqual(price, 0); }
    MarketPrices ReadPrices() const;

    QString interCode;
    QString direction;
    double price;
    QString businClass;
    bool useLastPrice;
    int fundId;
    StockInfo stock = StockInfoA(interCode);
    bool useLimitPrice = UseLimitPrice(interCode, businClass, fundId);
};

MarketPrices Valuation::ReadPrices() const
{
    const Record row = SelectFirst(Sql(R"(
        select a.en_last_price,a.en_uplimited_price,a.en_downlimited_price,a.en_yesterday_close_price,
               a.en_buy_protective_price,a.en_sale_protective_price,a.c_default_price,a.en_open_price,a.en_zzd_price
          from tstockinfo a where a.vc_inter_code = {})",
                                       interCode));
    const bool unlimited = IsOneOf(stock.market, {MarketNo::ShanghaiConnect, MarketNo::ShenzhenConnect}) && !HasPrice();
    const double up = unlimited ? 0 : row.Number("en_uplimited_price");
    const double down = unlimited ? 0 : row.Number("en_downlimited_price");
    const double close = row.Number("en_yesterday_close_price");
    const double previous = stock.market == MarketNo::Interbank ? row.Number("en_zzd_price") : close;
    const double last = OrElse(row.Number("en_last_price"), OrElse(previous, row.Number("en_open_price")));
    vxWriteLog(6, Text("[GetFactPrice]:dDownLimtPrice:{};dUpLimitPrice:{};dYesterPrice:{};dLastPirce:{}", down, up,
                       close, last));

    const bool byDefault = row.String("c_default_price") == "1";
    return {
        .last = last,
        .upLimit = byDefault ? OrElse(last, close) : OrElse(up, last),
        .downLimit = byDefault ? OrElse(last, close) : OrElse(down, last),
        .protective = row.Number(direction == Direction::Buy ? "en_buy_protective_price" : "en_sale_protective_price"),
    };
}

double Valuation::ChangePrice() const
{
    const QString bond = UseOwnCodeChangePrice(interCode, direction)
                             ? QuotedStr(interCode)
                             : Sql("(select vc_frozen_code from TSTOCKINFO where vc_inter_code = {})", interCode);
    return FetchSQL(
               Sql("select nvl(en_change_price,0) FactPrice from TBONDPROPERTY where vc_inter_code = {}", RawSql{bond}))
        .AsFloat();
}

std::optional<double> Valuation::ByDirection() const
{
    if (IsOneOf(direction, {"h", "j"}))
        return 1;
    if (direction == "A")
        return ChangePrice();
    if (IsOneOf(direction, {"R", "S"})) {
        const QString sql = Sql(R"(select nvl(a.en_warrant_price,0) FactPrice from TWARRANTINFO a,TSTOCKINFO b
                                    where a.vc_execute_code=b.vc_report_code and a.c_market_no = b.c_market_no
                                      and b.vc_inter_code = {})",
                                interCode);
        return FetchSQL(sql).AsFloat();
    }
    if (IsOneOf(direction, {"O", "T", "U"}))
        return 0;
    if (IsOneOf(direction, {"0", "b"}))
        return IsOneOf(stock.market, {"j", "r"}) ? price : 0;
    if (IsOneOf(direction, {"l", "M", "98"}))
        return LastPriceIfWanted();
    if (IsOneOf(direction, {"C", "$"}))
        return HasPrice() ? price : ReadPrices().last;
    return std::nullopt;
}

double Valuation::BondPrice() const
{
    if (FMoreThan(price, 0))
        return price;
    const double last = ReadPrices().last;
    const double protective = GetProtectPrice(interCode, direction, price, last);
    if (!useLastPrice)
        return 0;
    return IsFundInParameter(fundId, tradingparam::ProtectPriceFunds, "-1") ? protective : last;
}

std::optional<double> Valuation::ByFrozenClass() const
{
    const Record type = SelectFirst(Sql(R"(
        select a.c_fund_frozen_class c_fund_frozen_class, a.en_face_values FactPrice from TSTOCKTYPE a, TSTOCKINFO b
         where a.c_stock_type = b.c_stock_type and a.c_market_no = b.c_market_no and b.vc_inter_code = {})",
                                        interCode));
    if (!type)
        return std::nullopt;
    if (type.String("c_fund_frozen_class") == valuedAtFace)
        return type.Number("FactPrice");
    if (HasPrice())
        return price;
    if (!useLimitPrice)
        return LastPriceIfWanted();

    const QString side = EntrustDirectionA(stock.market, direction).side;
    if (side == TradeSide::Buy)
        return ReadPrices().upLimit;
    return side == TradeSide::Sell ? ReadPrices().downLimit : 0;
}

std::optional<double> Valuation::Price() const
{
    if (const auto fixed = ByDirection())
        return fixed;
    if (stock.bondPriceFlag == "1" && IsOneOf(businClass, {BusinClass::Exchange, "i", "x"}))
        return BondPrice();
    if (direction == "[") {
        if (HasPrice())
            return price;
        return useLimitPrice ? ReadPrices().downLimit : LastPriceIfWanted();
    }
    if (IsOneOf(stock.market, {"j", "r"}) && stock.bondCodeClass == "B"
        && IsOneOf(businClass, {BusinClass::Exchange, BusinClass::Interbank}))
        return HasPrice() ? price : ReadPrices().protective;
    if (stock.stockType == "]") {
        const QString sql =
            Sql("SELECT t.c_invitebids_fashion FROM TWhenIsusedInfo t where t.vc_inter_code = {}", interCode);
        if (FetchSQL(sql).AsString() == "1")
            return 100;
    }
    return ByFrozenClass();
}

double WithMargin(const QString& protectSide, double lastPrice)
{
    if (protectSide == belowLastPrice)
        return lastPrice * (1 - GetSysParameterFloat(tradingparam::ProtectDiscount) / 100);
    if (protectSide == aboveLastPrice)
        return lastPrice * (1 + GetSysParameterFloat(tradingparam::ProtectPremium) / 100);
    return 0;
}

double WithinDayLimits(const StockInfo& stock, double price)
{
    if (FEqual(stock.upLimitRatio, 0) && FEqual(stock.downLimitRatio, 0))
        return price;
    if (FMoreThan(price, stock.upLimitPrice)) {
        price = stock.upLimitPrice;
        vxWriteLog(5, Text("保护价超过涨停价取涨停价：{}", price));
    }
    if (FLessThan(price, stock.downLimitPrice)) {
        price = stock.downLimitPrice;
        vxWriteLog(5, Text("保护价低于跌停价取跌停价：{}", price));
    }
    return price;
}

/// Without the noise that the multiplication leaves.
double Steps(double count, double step)
{
    return RoundExA(count * step, 10);
}

} // namespace

double GetFactPrice(const QString& interCode, const QString& direction, double price, const QString& businClass,
                    bool useLastPrice, int fundId)
{
    const auto factPrice = Valuation{interCode, direction, price, businClass, useLastPrice, fundId}.Price();
    if (factPrice)
        vxWriteLog(6, Text("GetFactPrice:{}", *factPrice));
    return factPrice.value_or(0);
}

double GetProtectPrice(const QString& interCode, const QString& direction, double limitPrice, double lastPrice)
{
    if (FMoreThan(limitPrice, 0)) {
        vxWriteLog(5, Text("GetProtectPrice 限价，保护价直接取限价:{}", limitPrice));
        return limitPrice;
    }
    if (direction.isEmpty()) {
        const double price = OrElse(limitPrice, lastPrice);
        vxWriteLog(5, Text("GetProtectPrice委托方向为空，保护价直接取最新价:{}", price));
        return price;
    }

    const StockInfo stock = StockInfoA(interCode);
    const double withMargin = WithMargin(EntrustDirectionA(stock.market, direction).protectSide, lastPrice);
    const double step = GetPriceStep(interCode, 0, 0);
    if (step <= 0)
        return withMargin;

    const double price = Steps(RoundExA(WithinDayLimits(stock, withMargin) / step), step);
    const double ceiling = StockTypeA(stock.market, stock.stockType).priceCeiling;
    if (ceiling <= 0 || !FMoreThan(price, ceiling))
        return price;
    const double capped = Steps(TruncEx(ceiling / step), step);
    vxWriteLog(5,
               Text("GetProtectPrice: 保护价超过了委托价格上限,取委托价格上限作为保护价。原保护价={} 变更后的保护价={}",
                    price, capped));
    return capped;
}

bool UseLimitPrice(const QString& interCode, const QString& businClass, int fundId)
{
    if (businClass != "I") {
        const StockInfo stock = StockInfoA(interCode);
        if (IsOneOf(stock.stockKind, {"3", "5"}) || FEqual(stock.upLimitRatio, 0))
            return false;
    }
    return vxposex(businClass, GetSysParameter(tradingparam::LimitPriceClasses))
           && (fundId == -1 || IsFundInParameter(fundId, tradingparam::LimitPriceFunds, "-1"));
}

bool UseOwnCodeChangePrice(const QString& interCode, const QString& direction)
{
    const StockInfo stock = StockInfoA(interCode);
    if (stock.market != MarketNo::Shanghai || !GetSysParameterBool(tradingparam::OwnCodeChangePrice))
        return false;
    return (stock.stockKind == "3" && IsOneOf(direction, {"T", "U", "B"}))
           || (stock.stockType == "F" && IsOneOf(direction, {"T", "U"}))
           || (stock.stockType == "5" && direction == "A");
}
