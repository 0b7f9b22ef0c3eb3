/*
 * Builds the selects that price an instruction's securities and writes its rows to the temporary
 * table. Both price selects divide the rows by whether they carry a price, and cut the codes into
 * portions that fit a list in SQL; they return text and leave running it to the caller.
 * InsertTmpStocks fetches the bid price once, turns each conversion or exercise into three rows
 * and runs the inserts as one block. Nothing is kept between calls.
 */
#include "module/instruction/placement/stock_sql.h"

#include "module/instruction/placement/params.h"
#include "module/instruction/placement/timed_log.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/queries.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/reference.h"
#include "platform/host/settings.h"

namespace placement {
namespace {

// Oracle refuses more than 1000 expressions in one "in" list; 500 stays well below that.
constexpr int maxListSize = 500;

// Entrust directions.
constexpr const char* convert = "A";
constexpr const char* exerciseCall = "R";
constexpr const char* exercisePut = "S";

constexpr double faceValue = 100;

/// For what is given up for nothing: 0 would mean "at any price".
constexpr double nominalPrice = 0.000001;

// With `priced` true it takes the rows whose price is not 0, with false those at 0. If no row
// qualifies the result has no portions at all, which callers test with isEmpty().
QList<QStringList> CodeLists(std::span<const IN_DAILYSTOCK> stocks, bool priced)
{
    QStringList codes;
    for (const IN_DAILYSTOCK& row : stocks) {
        if (FEqual(row.en_price1, 0) != priced)
            codes << row.vc_inter_code;
    }
    return Portions(codes);
}

// For 1200 codes this gives three conditions, of 500, 500 and 200 codes. The outer brackets are
// needed because TmpStockSql adds an "and", which would otherwise bind to the last condition
// alone. An empty argument would give "()", which is not valid SQL, so callers test for it first.
QString IsAnyOf(const QList<QStringList>& codeLists)
{
    QStringList conditions;
    for (const QStringList& codes : codeLists)
        conditions << Sql("(b.vc_inter_code in ({}))", codes);
    return "(" + conditions.join(" or ") + ")";
}

bool IsCreditWarrant(const QString& interCode)
{
    return IsOneOf(StockInfoA(interCode).stockType, {"36", "37", "47"});
}

/// The security that a conversion or an exercise uses up.
IN_DAILYSTOCK GivenUp(IN_DAILYSTOCK row, const StockInfo& stock)
{
    // The row is a copy, and its amounts and balances stay as given; the code, direction, price
    // and risk flag change.
    row.vc_inter_code = stock.relatedCode;
    row.c_entrust_direction = row.c_entrust_direction == convert ? Direction::BondSell : Direction::Sell;
    row.en_price1 = nominalPrice;
    row.c_risk_influence_flag = "1";
    return row;
}

/// Makes it a row of whole shares: `shares` for each `units` that it had.
void ExchangeForShares(IN_DAILYSTOCK& row, double shares, double units, double price)
{
    // The amounts are cut to whole shares before the balances are worked out, so a balance is that
    // of the shares really received. With 1000 units, shares 100, units 12 and price 12, the
    // amount is 8333 and the balance 99996.
    row.en_price1 = price;
    row.l_amount = TruncEx(row.l_amount * shares / units);
    row.en_balance = row.l_amount * price;
    row.l_daily_maxamount = TruncEx(row.l_daily_maxamount * shares / units);
    row.en_daily_maxbalance = row.l_daily_maxamount * price;
}

IN_DAILYSTOCK Converted(IN_DAILYSTOCK row, const StockInfo& stock)
{
    const double stored =
        InstrdOpenQuery(Sql("select * from tbondproperty a where a.vc_inter_code = {}", stock.relatedCode))
            ->Number("en_change_price");
    // Replacing 0 by 100 also keeps the division in ExchangeForShares defined; a unit then becomes
    // one share.
    const double price = FEqual(stored, 0) ? faceValue : stored;
    // The price serves as divisor and as share price, so a unit is worth its face value of 100. At
    // a price of 12.5, 10 units become 80 shares with a balance of 1000.
    ExchangeForShares(row, faceValue, price, price);
    row.vc_inter_code = stock.secondRelatedCode;
    row.c_entrust_direction = Direction::Buy;
    row.c_risk_influence_flag = "1";
    if (GetSysParameterInt(param::ConvertIntoOwnPortfolio) == 0) {
        row.l_basecombi_id = row.l_other_combi_id;
        row.c_invest_type = row.c_other_invest_type;
    }
    return row;
}

IN_DAILYSTOCK Exercised(IN_DAILYSTOCK row, const StockInfo& stock)
{
    const auto warrant =
        InstrdOpenQuery(Sql("select * from twarrantinfo a where a.vc_execute_code = {} and a.c_market_no = {}",
                            stock.reportCode, stock.market));
    // The ratio is in shares for one warrant: at 0.5, 1000 warrants become 500 shares, valued at
    // the exercise price.
    ExchangeForShares(row, warrant->Number("en_warrant_ratio"), 1, warrant->Number("en_warrant_price"));
    row.vc_inter_code = StockInfoB(warrant->String("vc_stock_code"), stock.market).interCode;
    // Exercising a call brings shares in, exercising a put hands them over.
    row.c_entrust_direction = row.c_entrust_direction == exerciseCall ? Direction::Buy : Direction::Sell;
    row.c_risk_influence_flag = "0";
    return row;
}

// Returns the row alone, or for a conversion or an exercise three rows: the order itself, what it
// uses up and what it brings. The bid price, if there is one, replaces the row's own price first.
QList<IN_DAILYSTOCK> Expanded(IN_DAILYSTOCK row, std::optional<double> facePrice)
{
    row.en_price1 = facePrice.value_or(row.en_price1);
    if (!IsOneOf(row.c_entrust_direction, {convert, exerciseCall, exercisePut}))
        return {row};
    // Marks the order's own row; the two rows derived from it set their own flags. A row that is
    // returned alone keeps the flag it came with.
    row.c_risk_influence_flag = "3";
    const StockInfo stock = StockInfoA(row.vc_inter_code);
    return {row, GivenUp(row, stock),
            row.c_entrust_direction == convert ? Converted(row, stock) : Exercised(row, stock)};
}

} // namespace

QList<QStringList> Portions(const QStringList& items)
{
    QList<QStringList> portions;
    // mid() stops at the end of the list, so the last portion may be shorter, and an empty list
    // gives no portion.
    for (qsizetype first = 0; first < items.size(); first += maxListSize)
        portions << items.mid(first, maxListSize);
    return portions;
}

QString TmpStockSql(std::span<const IN_DAILYSTOCK> stocks)
{
    QStringList wanted;
    if (const auto unpriced = CodeLists(stocks, false); !unpriced.isEmpty())
        wanted << IsAnyOf(unpriced);
    // A row with a price is looked up only if its type has frozen class '2', where the face value
    // counts in any case.
    if (const auto priced = CodeLists(stocks, true); !priced.isEmpty())
        wanted << "(" + IsAnyOf(priced) + " and a.c_fund_frozen_class='2')";

    QString sql;
    if (!wanted.isEmpty()) {
        // Class '2' takes the face value. Others take the last price, or yesterday's close while
        // the last price is 0: a last price of 0 and a close of 9.8 give 9.8. The conditions go in
        // as RawSql because they are finished SQL and not a value.
        sql = Sql(R"(select a.c_fund_frozen_class, b.vc_inter_code,
                            decode(a.c_fund_frozen_class, '2', a.en_face_values,
                                   decode(sign(b.en_last_price), 0, b.en_yesterday_close_price, b.en_last_price)) FactPrice
                       from TSTOCKTYPE a, TSTOCKINFO b
                      where a.c_stock_type = b.c_stock_type and a.c_market_no = b.c_market_no and ({}))",
                  RawSql{wanted.join(" or ")});
    }
    vxWriteLog(5, "[GetTmpStockSQL]:" + sql);
    return sql;
}

QString GetStockSqlForPrice(std::span<const IN_DAILYSTOCK> stocks)
{
    QStringList selects;
    // `limit` is added to the condition of an inner join, so securities that fail it drop out of
    // the result.
    const auto add = [&](bool priced, const char* marketPrice, const char* limit) {
        for (const QStringList& codes : CodeLists(stocks, priced)) {
            selects << Sql(R"(select b.vc_inter_code, a.c_fund_frozen_class,
                                     decode(a.c_fund_frozen_class, '2', a.en_face_values, {}) factprice,
                                     b.en_uplimited_price, b.en_downlimited_price, b.en_yesterday_close_price,
                                     b.en_open_price
                                from tstockinfo b
                               inner join tstocktype a
                                  on a.c_stock_type = b.c_stock_type and a.c_market_no = b.c_market_no{}
                               where b.vc_inter_code in ({}))",
                           RawSql{marketPrice}, RawSql{limit}, codes);
        }
    };
    add(false, "0", "");
    add(true, "decode(sign(b.en_last_price), 0, b.en_yesterday_close_price, b.en_last_price)",
        " and a.c_fund_frozen_class='2'");

    // "union" drops equal rows. A class '2' security that occurs both with and without a price is
    // found by two selects with the same face value, and comes back once.
    const QString sql = selects.join(" union ");
    vxWriteLog(5, "[GetStockSqlForPrice]:" + sql);
    return sql;
}

std::optional<double> GetBidFacePrice(const QString& interCode)
{
    if (IsCreditWarrant(interCode))
        return std::nullopt;
    // The outer join keeps a security that has no row in tbondproperty, and its price is then 100,
    // as it is for a stored 0 or null. A null bid target counts as '1', so such a security does
    // get a price.
    const auto issue = InstrdOpenQuery(
        Sql(R"(select decode(nvl(a.en_curr_face_price, 0), 0, 100, a.en_curr_face_price) en_curr_face_price,
                      nvl(b.c_bid_target, '1') c_bid_target
                 from tbondproperty a, tstockissueinfo b
                where a.vc_inter_code(+) = b.vc_inter_code and b.vc_inter_code = {})",
            interCode));
    if (!IsOneOf(issue->String("c_bid_target"), {"1", "2"}))
        return std::nullopt;
    return issue->Number("en_curr_face_price");
}

std::optional<double> BidFacePriceOf(const QString& businClass, std::span<const IN_DAILYSTOCK> stocks)
{
    // Reads the first security only; the emptiness test comes before front(), which must not be
    // called without rows.
    return businClass == "G" && !stocks.empty() ? GetBidFacePrice(stocks.front().vc_inter_code) : std::nullopt;
}

QString GetBidTarget(const QString& interCode)
{
    // The two tables also differ in what a null means: '2' for credit warrants, '1' for the rest.
    return FetchSQL(Sql(IsCreditWarrant(interCode)
                            ? "select nvl(c_bid_target,'2') from tcrmwissueinfo where vc_inter_code = {}"
                            : "select nvl(c_bid_target,'1') from tstockissueinfo where vc_inter_code = {}",
                        interCode))
        .AsString();
}

void InsertTmpStocks(int tempNo, const QString& businClass, std::span<const IN_DAILYSTOCK> stocks)
{
    const TimedLog log;
    vxWriteLog(5, "插临时指令证券表InsertTmpPreStock开始");
    const auto facePrice = BidFacePriceOf(businClass, stocks);
    QStringList inserts;
    for (const IN_DAILYSTOCK& given : stocks) {
        for (const IN_DAILYSTOCK& row : Expanded(given, facePrice)) {
            // Serial numbers count inserted rows, not given ones: after a conversion in first
            // place, the second given row gets number 4. The direction as given goes into all rows
            // that come from it, which ties them to their order.
            inserts << InsertSql("TTEMPINSTRUCTIONSTOCK", {{"L_TEMP_NO", tempNo},
                                                           {"VC_INTER_CODE", row.vc_inter_code},
                                                           {"C_ENTRUST_DIRECTION", row.c_entrust_direction},
                                                           {"EN_PRICE", row.en_price1},
                                                           {"L_AMOUNT", row.l_amount},
                                                           {"EN_BALANCE", row.en_balance},
                                                           {"L_DAILY_MAXAMOUNT", row.l_daily_maxamount},
                                                           {"EN_DAILY_MAXBALANCE", row.en_daily_maxbalance},
                                                           {"L_BASECOMBI_ID", row.l_basecombi_id},
                                                           {"L_FUND_ID", row.l_fund_id},
                                                           {"C_BUSIN_CLASS", businClass},
                                                           {"EN_EARNEST_BALANCE", row.en_earnest_balance},
                                                           {"C_FIRST_SETTLE_TYPE", row.c_first_settle_type},
                                                           {"C_ORIGINAL_ENTRUST_DIRECTION", given.c_entrust_direction},
                                                           {"C_RISK_INFLUENCE_FLAG", row.c_risk_influence_flag},
                                                           {"C_INVEST_TYPE", row.c_invest_type},
                                                           {"L_STOCK_SERIAL_NO", int(inserts.size()) + 1}});
        }
    }
    // An empty block is not sent; otherwise the inserts all go to the database in one call.
    if (!inserts.isEmpty())
        ExecuteSQL(SqlBlock(inserts));
    log.Write("插临时指令证券表InsertTmpPreStock结束");
}

} // namespace placement
