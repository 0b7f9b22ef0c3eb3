/*
 * Gives security rows their fact prices, flags and control types. CompleteSingleRows and
 * CompleteBatchRows set prices first and then run FillControls with their own class lists, while
 * CompleteTrialRows fills flags and prices but no control types. Prices come either from
 * FactPrices, which remembers what it has looked up, or from one query for the rows of an
 * instruction. Many fields are filled just when empty, so the order of the steps decides which
 * value wins; some business classes overwrite what the caller gave.
 */
#include "module/instruction/placement/row_completion.h"

#include "module/instruction/placement/params.h"
#include "module/instruction/placement/stock_sql.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/fact_price.h"
#include "module/instruction/trading/params.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"

#include <QHash>

namespace placement {
namespace {

/// The c_instruction_type of one security for several portfolios.
constexpr const char* acrossPortfolios = "3";

/// The c_fund_frozen_class of securities that are valued at their face value.
constexpr const char* atFaceValue = "2";

/// The business classes whose control types follow a rule of their own.
struct ControlRules
{
    const char* checkedToday;
    const char* byHeaderSpeed; ///< however slow
};

constexpr ControlRules singleRules = {"F,J,W,7", "A,B,C,D,E,G,I,U,d,k,r,H,n,o"};
// Class "G" is in the first list here but in the second for single instructions. Class "r" is in
// neither list here, so in a batch it goes through FillBySettleSpeed.
constexpr ControlRules batchRules = {"F,G,J,W,7", "A,B,C,D,E,I,U,d,k,H,n,o"};

void FillIfEmpty(QString& field, const QString& value)
{
    if (field.isEmpty())
        field = value;
}

bool IsStockConnect(const QString& interCode)
{
    return IsOneOf(StockInfoA(interCode).market, {MarketNo::ShanghaiConnect, MarketNo::ShenzhenConnect});
}

/// The server values such a row itself, at its protective price.
bool IsValuedByServer(const IN_DAILYSTOCK& row)
{
    return FEqual(row.en_price1, 0) && StockInfoA(row.vc_inter_code).bondPriceFlag == "1";
}

void FillFlags(IN_DAILYSTOCK& row)
{
    FillIfEmpty(row.c_amount_balance_flag, "0");
    FillIfEmpty(row.c_risk_influence_flag, "0");
}

void FillFromConfiguration(IN_DAILYSTOCK& row, const QString& speed)
{
    // With both types given there is nothing to fill, and the lookup is spared.
    if (!row.c_cash_control_type.isEmpty() && !row.c_stock_control_type.isEmpty())
        return;
    const BusinessDealConfig config = GetBusinessDealConfig(row.vc_inter_code, row.c_entrust_direction, speed);
    FillIfEmpty(row.c_cash_control_type, config.cashControlType);
    FillIfEmpty(row.c_stock_control_type, config.stockControlType);
}

bool NeedsNoCashCheck(const IN_DIRECT& header, const IN_DAILYSTOCK& row, int speed)
{
    return header.c_busin_class == BusinClass::Interbank && speed == 1
           && IsOneOf(row.c_entrust_direction, {Direction::Buy, Direction::BondBuy})
           && StockInfoA(row.vc_inter_code).market == MarketNo::Interbank
           && IsFundInParameter(header.l_fund_id, param::FundsWithoutNextDayCashCheck);
}

// Takes the settle speed from the row for agreement repo and "S", and from the header otherwise.
// Speeds 0 to 3, and class "V" at whatever speed, look up the configuration under the speed
// itself.
void FillBySettleSpeed(const IN_DIRECT& header, IN_DAILYSTOCK& row)
{
    const QString& businClass = header.c_busin_class;
    const int speed =
        IsOneOf(businClass, {BusinClass::AgreementRepo, "S"}) ? row.l_settle_speed : header.l_settle_speed;
    if ((speed >= 0 && speed <= 3) || businClass == "V") {
        // Must precede the configuration, which fills empty fields alone and would otherwise set
        // the cash type first.
        if (NeedsNoCashCheck(header, row, speed))
            FillIfEmpty(row.c_cash_control_type, "N");
        FillFromConfiguration(row, ToText(speed));
    } else {
        // Cleared so that the configuration replaces even a cash type given by the caller, while a
        // given stock type stays. At speed 5, class "N" is looked up under "0" and other classes
        // under "N".
        row.c_cash_control_type.clear();
        FillFromConfiguration(row, businClass == "N" ? "0" : "N");
    }
    // Stands last because it overwrites whatever the steps above chose.
    if (businClass == BusinClass::Exchange && IsStockConnect(row.vc_inter_code))
        row.c_cash_control_type = "2";
}

void FillControls(const IN_DIRECT& header, IN_DAILYSTOCK& row, const ControlRules& rules)
{
    FillFlags(row);
    // Follows FillFlags, whose default "0" it replaces, along with a value the caller gave.
    if (row.c_entrust_direction == "E" && IsOneOf(header.c_busin_class, {BusinClass::OpenFund, "n"}))
        row.c_amount_balance_flag = "2";

    // The first list overwrites both control types; the other two branches start from the values
    // already in the row.
    if (vxposex(header.c_busin_class, rules.checkedToday))
        row.c_cash_control_type = row.c_stock_control_type = "0";
    else if (vxposex(header.c_busin_class, rules.byHeaderSpeed))
        FillFromConfiguration(row, ToText(header.l_settle_speed));
    else
        FillBySettleSpeed(header, row);
}

bool HasFactPrices(const IN_DIRECT& header)
{
    return !IsOneOf(header.c_busin_class, {BusinClass::Futures, "r"});
}

// Such an instruction is priced through FactPrices; the others have their rows looked up together
// by QueryPrices.
bool IsPricedAsOne(const TInstrDirect& instruction)
{
    return instruction.stocks.size() == 1 || instruction.header->c_instruction_type == acrossPortfolios
           || IsOneOf(instruction.header->c_busin_class, {"S", "W"});
}

double FirstRowPrice(const TInstrDirect& instruction, FactPrices& prices)
{
    return prices.Of(instruction.FirstRow(), instruction.header->c_busin_class, instruction.header->l_fund_id);
}

/// By internal code.
QHash<QString, Record> QueryPrices(const TInstrDirect& instruction)
{
    QHash<QString, Record> prices;
    for (const Record& row : SelectAll(GetStockSqlForPrice(instruction.stocks))) {
        // When the query returns a code more than once, its first record counts.
        if (!prices.contains(row.String("vc_inter_code")))
            prices.insert(row.String("vc_inter_code"), row);
    }
    return prices;
}

/// A security that the query did not find stays as it is.
void ValueUnpriced(IN_DAILYSTOCK& row, const Record& prices, const QString& businClass)
{
    if (!prices)
        return;
    // An empty side selects the ordinary fact price. With limit prices in use, a purchase is
    // valued at the upper limit and a sale at the lower one, the least favourable price for each.
    QString side;
    if (UseLimitPrice(row.vc_inter_code, businClass, row.l_fund_id) && !IsStockConnect(row.vc_inter_code))
        side = EntrustDirectionA(row.c_market_no, row.c_entrust_direction).side;
    row.en_fact_price = prices.Number(side == TradeSide::Buy    ? "en_uplimited_price"
                                      : side == TradeSide::Sell ? "en_downlimited_price"
                                                                : "FactPrice");
}

void ValueByQuery(const TInstrDirect& instruction)
{
    const QString& businClass = instruction.header->c_busin_class;
    const QHash<QString, Record> queried = QueryPrices(instruction);
    for (IN_DAILYSTOCK& row : instruction.stocks) {
        const Record prices = queried.value(row.vc_inter_code);
        // The server's rows come first and are reset to 0 even if they brought a fact price. Of
        // the rest, a row with neither price takes a queried one, and a row with a price of 10.5
        // gets 10.5 unless its security is valued at face value.
        if (IsOneOf(businClass, {BusinClass::Exchange, "i", "x"}) && IsValuedByServer(row))
            row.en_fact_price = 0;
        else if (FEqual(row.en_price1, 0) && FEqual(row.en_fact_price, 0))
            ValueUnpriced(row, prices, businClass);
        else if (prices.String("c_fund_frozen_class") == atFaceValue)
            row.en_fact_price = prices.Number("FactPrice");
        else
            row.en_fact_price = row.en_price1;
    }
}

void ValueAsOne(const TInstrDirect& instruction, FactPrices& prices)
{
    const IN_DIRECT& header = *instruction.header;
    if (header.c_instruction_type == acrossPortfolios) {
        // Each row belongs to a fund of its own here, so it is priced with that fund rather than
        // the header's.
        for (IN_DAILYSTOCK& row : instruction.stocks)
            row.en_fact_price = prices.Of(row, header.c_busin_class, row.l_fund_id);
        return;
    }
    const double price = FirstRowPrice(instruction, prices);
    for (IN_DAILYSTOCK& row : instruction.stocks) {
        // Rows that brought a fact price keep it: if the first row has 10 and the others 0 and
        // 9.8, they end as 10, 10 and 9.8.
        if (FEqual(row.en_fact_price, 0))
            row.en_fact_price = price;
    }
}

} // namespace

double FactPrices::Of(const IN_DAILYSTOCK& row, const QString& businClass, int fundId)
{
    if (!FEqual(row.en_fact_price, 0))
        return row.en_fact_price;
    // useLastPrice is not part of the key, as it is the same for the object's whole life. A price
    // the row brought itself is returned above and not remembered.
    const std::tuple key(row.vc_inter_code, row.c_entrust_direction, row.en_price1, businClass, fundId);
    if (!known.contains(key)) {
        known[key] =
            GetFactPrice(row.vc_inter_code, row.c_entrust_direction, row.en_price1, businClass, useLastPrice, fundId);
    }
    return known[key];
}

void CompleteSingleRows(const TInstrDirect& instruction)
{
    const IN_DIRECT& header = *instruction.header;
    FactPrices prices(false);
    for (IN_DAILYSTOCK& row : instruction.stocks) {
        vxWriteLog(5, Text("instrDirect_single -> Stock[I].en_fact_price:{}", row.en_fact_price));
        // Rows skipped here keep the fact price they came with, whereas ValueByQuery resets those
        // valued by the server.
        if (HasFactPrices(header) && header.c_busin_class != "G" && !IsValuedByServer(row))
            row.en_fact_price = prices.Of(row, header.c_busin_class, row.l_fund_id);
        FillControls(header, row, singleRules);
    }
}

void CompleteBatchRows(const TInstrDirect& instruction, FactPrices& prices)
{
    // The pricing below works from a first row, so an empty list goes no further.
    if (HasFactPrices(*instruction.header) && !instruction.stocks.empty()) {
        if (IsPricedAsOne(instruction))
            ValueAsOne(instruction, prices);
        else
            ValueByQuery(instruction);
    }
    for (IN_DAILYSTOCK& row : instruction.stocks)
        FillControls(*instruction.header, row, batchRules);
}

void CompleteTrialRows(const TInstrDirect& instruction, FactPrices& prices)
{
    for (IN_DAILYSTOCK& row : instruction.stocks)
        FillFlags(row);
    if (!HasFactPrices(*instruction.header) || instruction.stocks.empty())
        return;

    if (IsPricedAsOne(instruction)) {
        const double price = FirstRowPrice(instruction, prices);
        // Unlike ValueAsOne, this gives the first row's price to every row, including those that
        // brought their own.
        for (IN_DAILYSTOCK& row : instruction.stocks)
            row.en_fact_price = price;
        return;
    }
    const QHash<QString, Record> queried = QueryPrices(instruction);
    for (IN_DAILYSTOCK& row : instruction.stocks) {
        // Just the entered price counts in a trial: without one the queried price is used even if
        // the row brought a fact price.
        if (FEqual(row.en_price1, 0))
            ValueUnpriced(row, queried.value(row.vc_inter_code), instruction.header->c_busin_class);
        else
            row.en_fact_price = row.en_price1;
    }
}

} // namespace placement
