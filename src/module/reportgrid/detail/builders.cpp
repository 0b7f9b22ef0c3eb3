/*
 * Fills the detail form of an instruction, with one Build function for each kind of deal. Each
 * reads its main row through DetailSource, formats the figures into DetailValues under the form's
 * keys, and then adds the lists of bonds, pledges or margins. It returns false when the main row
 * is missing, and for the two kinds that need underlying bonds also when there are none. Some
 * kinds sum over the instruction's rows with Aggregate, the others read a single row with Plain,
 * and the shared helpers take the query form where the formatting depends on it.
 */
#include "module/reportgrid/detail/builders.h"

#include "module/reportgrid/detail/field_texts.h"
#include "platform/base/dates.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"

namespace reportgrid {
namespace {

using Values = DetailValues::Values;
using StockRows = DetailSource::StockRows;

/// Where the lists go in their forms; one that follows another moves down by that one's length.
namespace ListRow {
constexpr int ForwardMargins = 28;
constexpr int RepoPledges = 24;
constexpr int BuyOutBonds = 23;
// Counted as if the bond list above took no extra lines; BuildBuyOutRepo adds its length, so 3
// bonds put the margins at row 29.
constexpr int BuyOutMargins = 26;
constexpr int LentBonds = 21;
// BuildBondLending likewise adds the number of lent bonds: with 2 of them the pledges start at row
// 27.
constexpr int LendingPledges = 25;
} // namespace ListRow

constexpr auto ownSide = "1";
constexpr auto bailInBonds = "3";
constexpr auto yieldToMaturity = "1";

// Quantities count bonds of 100 yuan; the forms show ten thousands of yuan.
constexpr double bondsPerTenThousand = 100;
constexpr double yuanPerTenThousand = 10000;

const QStringList dealTotals = {"sum(b.l_amount / 100) en_amount", "sum(b.en_price1 * b.l_amount) en_net_balance"};

double Total(const QList<Record>& rows, const char* field)
{
    double total = 0;
    for (const Record& row : rows)
        total += row.Number(field);
    return total;
}

/// The start of a line in a list of bonds.
Values BondEntry(const Record& bond)
{
    return {{"l_fund_id", vxGetFundName(bond.Integer("l_fund_id"))},
            {"l_basecombi_id", vxGetCombiName(bond.Integer("l_basecombi_id"))},
            {"vc_stock_name", bond.String("vc_stock_name")},
            {"vc_report_code", bond.String("vc_report_code")}};
}

Values MarginEntry(const Record& margin)
{
    // For the counterparty's margin the fund and portfolio are not looked up but shown as N/A.
    const bool own = margin.String("c_mortagage_side") == ownSide;
    return {{"c_mortagage_side", own ? "本方" : "对手方"},
            {"l_fund_id", own ? vxGetFundName(margin.Integer("l_fund_id")) : "N/A"},
            {"l_basecombi_id", own ? vxGetCombiName(margin.Integer("l_basecombi_id")) : "N/A"},
            {"vc_stock_name", Text("{}({})", margin.String("vc_stock_name"), margin.String("vc_report_code"))},
            {"l_mortagage_amount", Figure(margin.Number("l_mortagage_amount") / bondsPerTenThousand, 2)}};
}

/// Bonds go into the list; of the cash, the last row of each side counts.
void FillMargins(DetailValues& values, const QList<Record>& margins, int firstRow, int decimals)
{
    // Any bail type other than bonds is taken as cash. The two kinds use different divisors: bonds
    // are counted in pieces, 100 to ten thousand yuan, while cash is in yuan, so 1500000 of cash
    // is shown as 150.
    QList<Values> bonds;
    for (const Record& margin : margins) {
        if (margin.String("c_bail_type") == bailInBonds) {
            bonds << MarginEntry(margin);
            continue;
        }
        const double cash = margin.Number("l_mortagage_amount");
        // Each cash row overwrites the key of its side, and an amount of zero or less leaves it
        // blank.
        values.Set(margin.String("c_mortagage_side") == ownSide ? "EN_SELF_BAIL_BALANCE" : "EN_RIVAL_BAIL_BALANCE",
                   cash > 0 ? Figure(cash / yuanPerTenThousand, decimals) : QString());
    }
    // This runs even when there was only cash, with an empty list.
    values.InsertListOrBlank(firstRow, bonds);
}

/// False, after telling the user, when there are none.
bool FillUnderlyingBonds(DetailValues& values, const QList<Record>& bonds, int firstRow)
{
    // Nothing has been written to values by this function at this point, but the callers have
    // already set the main row's values.
    if (bonds.isEmpty()) {
        AppMsgBox("找不到指令对应的标的债券信息！");
        return false;
    }
    QList<Values> entries;
    for (const Record& bond : bonds)
        entries << BondEntry(bond) + Values{{"l_amount", Figure(bond.Number("l_amount") / bondsPerTenThousand, 2)}};
    values.InsertList(firstRow, entries);
    // The total is taken from the raw amounts and rounded once, so the rounding of the single
    // lines does not add up in it.
    values.Set("EN_TOTAL_BOND_AMOUNT", Figure(Total(bonds, "l_amount") / bondsPerTenThousand, 2));
    return true;
}

/// What the purchase or sale of a bond and of a warrant have in common.
Values DealValues(const Record& row)
{
    // An invest type of "0" and a settle date of 0 have no text of their own here; both are shown
    // as mixedText. Such values must not reach the dictionary or the date formatting.
    const QString investType = row.String("c_invest_type");
    const int settleDate = row.Integer("l_first_settle_date");
    return CommonValues(row, QueryForm::Aggregate)
           + Values{{"VC_BOND_NAME", row.String("vc_stock_name")},
                    {"VC_BOND_CODE", row.String("vc_report_code")},
                    {"C_ENTRUST_DIRECTION", DirectionText(row)},
                    {"C_INVEST_TYPE", investType == "0" ? mixedText : DictionaryA(dict::InvestType, investType)},
                    {"EN_AMOUNT", Figure(row.Number("en_amount"), 0)},
                    {"L_SETTLE_SPEED", SpeedText(row.Integer("l_settle_speed"))},
                    {"C_FIRST_SETTLE_TYPE", SettleTypeText(row.String("c_first_settle_type"))},
                    {"L_SETTLE_DATE", settleDate == 0 ? mixedText : DateText(settleDate)},
                    {"EN_PRICE1", PriceText(row.Number("en_price1"))},
                    {"EN_NET_BALANCE", Figure(row.Number("en_net_balance"), 2)}};
}

Values RatingValues(const Record& terms)
{
    return {{"C_INSIDE_APPRAISE", DictionaryA(dict::InnerRating, terms.String("c_inside_appraise"))},
            {"C_OUTER_APPRAISE", DictionaryA(dict::OuterRating, terms.String("c_outer_appraise"))}};
}

void FillBondTerms(DetailValues& values, const Record& terms)
{
    // Without terms the caption falls back to the yield to maturity, and the test for an empty
    // record comes first so that the type is not read from it.
    const bool toMaturity = !terms || terms.String("c_yield_ratio_type") == yieldToMaturity;
    values.Set("EN_PROFIT_RATIO_CAPTION", toMaturity ? "到期收益率(%)" : "行权收益率(%)");
    // The caption is then the only key set; ratings, term, coupon and end date are left untouched.
    if (!terms)
        return;
    values.Set(RatingValues(terms));
    values.Set({{"EN_EXIST_LIMITE", Figure(terms.Number("en_exist_limite"), 2)},
                {"EN_PAY_INTEVAL", Figure(terms.Number("en_pay_inteval"), 2)},
                {"EN_YEAR_RATE", Figure(terms.Number("en_year_rate"), 4)},
                {"C_INTEREST_TYPE", DictionaryA(dict::InterestKind, terms.String("c_interest_type"))},
                {"C_PAY_INTEREST_TYPE", DictionaryA(dict::InterestPayment, terms.String("c_pay_interest_type"))},
                {"L_END_DATE", DateText(terms.Integer("l_end_date"))}});
}

/// Gives the row that it read, or none.
Record FillBondTrade(const DetailSource& source, DetailValues& values)
{
    // The full balance adds the accrued interest to the price before multiplying. At a price of
    // 98.5, interest of 1.2 and 500000 bonds it is 49850000, against a net balance of 49250000.
    // The yield is multiplied by 100, so 0.0325 is shown as 3.25 percent.
    const Record row = source.Aggregate(
        "打印债券买卖指令明细: ", dealTotals
                                      + QStringList{"sum((b.en_price1 + b.en_interest) * b.l_amount) en_full_balance",
                                                    Agreed("b.en_profit_ratio * 100", "-1", "en_profit_ratio"),
                                                    Agreed("b.en_interest", "-1", "en_interest"),
                                                    Agreed("b.en_price1 + b.en_interest", "-1", "en_full_price")});
    if (!row)
        return row;
    values.Set(DealValues(row));
    values.Set({{"EN_INTEREST", PriceText(row.Number("en_interest"))},
                {"EN_PROFIT_RATIO", PriceText(row.Number("en_profit_ratio"))},
                {"EN_FULL_PRICE", PriceText(row.Number("en_full_price"))},
                {"EN_FULL_BALANCE", Figure(row.Number("en_full_balance"), 2)}});
    FillBondTerms(values, source.BondTerms(row.String("vc_inter_code")));
    // The row is handed back because BuildBondForward still needs its settle speed.
    return row;
}

/// A deal with two settlements. `deal` is "REPO" or "LEND", as the form's keys have it.
Values TermValues(const Record& row, QueryForm form, const QString& deal, int amountDecimals)
{
    // The balance is printed as it arrives, so the query must already deliver it in the form's
    // unit; BuildRepo divides by 10000 in its statement. An aggregated rate goes through PriceText
    // like the other aggregated prices, a plain one is always shown with 4 decimals.
    const double rate = row.Number("en_price1");
    return CommonValues(row, form)
           + Values{{"C_" + deal + "_DIRECTION", DirectionText(row)},
                    {"L_" + deal + "_DAYS", Figure(row.Number("l_hg_days"), 0)},
                    {"VC_" + deal + "_CODE", row.String("vc_report_code")},
                    {"L_" + deal + "_SETTLE_SPEED", SpeedText(row.Integer("l_settle_speed"))},
                    {"EN_" + deal + "_RATIO", form == QueryForm::Aggregate ? PriceText(rate) : Figure(rate, 4)},
                    {"EN_" + deal + "_AMOUNT", Figure(row.Number("en_balance"), amountDecimals)},
                    {"C_FIRST_SETTLE_TYPE", SettleTypeText(row.String("c_first_settle_type"))},
                    {"C_SECOND_SETTLE_TYPE", SettleTypeText(row.String("c_second_settle_type"))},
                    {"L_FIRST_SETTLE_DATE", DateText(row.Integer("l_first_settle_date"))},
                    {"L_SECOND_SETTLE_DATE", DateText(row.Integer("l_second_settle_date"))}};
}

/// The principal with simple interest for the days between the two dates.
QString MaturityAmount(int daysInYear, const QString& from, const QString& to)
{
    // This builds SQL text and calculates nothing itself; from and to are SQL expressions that end
    // up in the statement. With 365 days, 1000000 at 3.65 percent for 7 days gives 1000700.
    return Text("b.en_balance * (1 + b.en_price1 / 100 / {} * {})", daysInYear, DaysBetween(from, to));
}

bool BuildRepo(const DetailSource& source, DetailValues& values, const QString& from, const QString& to)
{
    // The amount due is worked out for each row and then summed, so rows with different rates or
    // dates are each counted with their own. It stays in yuan, while the principal is turned into
    // ten thousands.
    const Record row = source.Aggregate("打印质押式回购指令明细: ",
                                        {"sum(b.en_balance) / 10000 en_balance",
                                         Text("sum({}) en_second_settle_balance", MaturityAmount(365, from, to))});
    if (!row)
        return false;
    values.Set(TermValues(row, QueryForm::Aggregate, "REPO", 4));
    values.Set("EN_SECOND_SETTLE_BALANCE", Figure(row.Number("en_second_settle_balance"), 2));
    values.Set("VC_RIVALTRADER_NAME", row.String("vc_rivaltrader_name"));

    const QList<Record> pledged = source.PledgedBonds();
    QList<Values> entries;
    for (const Record& bond : pledged)
        entries << BondEntry(bond)
                       + Values{{"l_mortagage_amount", Figure(bond.Number("l_mortagage_amount"), 0)},
                                {"en_ratio", Figure(bond.Number("en_ratio"), 2)}};
    values.InsertListOrBlank(ListRow::RepoPledges, entries);
    // Without pledged bonds the total is not written at all, rather than shown as 0.
    if (!pledged.isEmpty())
        values.Set("EN_TOTAL_MORT_AMOUNT", Figure(Total(pledged, "l_mortagage_amount"), 0));
    return true;
}

} // namespace

bool BuildBondTrade(const DetailSource& source, DetailValues& values)
{
    return bool(FillBondTrade(source, values));
}

bool BuildBondForward(const DetailSource& source, DetailValues& values)
{
    const Record row = FillBondTrade(source, values);
    if (!row)
        return false;
    // Replaces the text that FillBondTrade set for the same key, so it must come after that call.
    // A speed of 3 becomes "3 天"; a mixed one keeps the earlier text.
    if (const int days = row.Integer("l_settle_speed"); days != mixedNumber)
        values.Set("L_SETTLE_SPEED", Text("{} 天", days));
    // Without margins the list in the form is not touched, unlike in BuildBuyOutRepo, which calls
    // FillMargins in either case.
    if (const QList<Record> margins = source.Margins(); !margins.isEmpty())
        FillMargins(values, margins, ListRow::ForwardMargins, 4);
    return true;
}

bool BuildWarrant(const DetailSource& source, DetailValues& values)
{
    const Record row = source.Aggregate("信用风险缓释凭证指令明细: ", dealTotals);
    if (!row)
        return false;
    values.Set(DealValues(row));
    // The ratings are those of the warrant itself, found by its own code.
    values.Set(RatingValues(source.BondTerms(row.String("vc_inter_code"), "CRWM:")));
    const Record obligation = source.ReferenceObligation(row.String("vc_inter_code"));
    // VC_BOND_NAME and VC_BOND_CODE already hold the warrant; these two keys name the bond that it
    // refers to.
    values.Set("VC_STOCK_NAME", obligation.String("vc_stock_name"));
    values.Set("VC_REPORT_CODE", obligation.String("vc_report_code"));
    return true;
}

bool BuildPledgedRepo(const DetailSource& source, DetailValues& values)
{
    return BuildRepo(source, values, "b.l_first_settle_date", "b.l_second_settle_date");
}

bool BuildAgreementRepo(const DetailSource& source, DetailValues& values)
{
    // A date of 0 is replaced by a.l_date before the days are counted. If both dates are 0, they
    // fall on the same day and no interest is added.
    return BuildRepo(source, values, "decode(b.l_first_settle_date, 0, a.l_date, b.l_first_settle_date)",
                     "decode(b.l_second_settle_date, 0, a.l_date, b.l_second_settle_date)");
}

bool BuildCreditLending(const DetailSource& source, DetailValues& values)
{
    // Interest here runs on a 360-day year, not the 365 of the repos: 1000000 at 3.6 percent for
    // 10 days gives 1001000.
    const QString due = MaturityAmount(360, "b.l_first_settle_date", "b.l_second_settle_date");
    const Record row = source.Plain("打印信用拆借指令明细: ", StockRows::All, {due + " en_second_settle_balance"});
    if (!row)
        return false;
    values.Set(TermValues(row, QueryForm::Plain, "LEND", 4));
    values.Set("EN_SECOND_SETTLE_BALANCE", Figure(row.Number("en_second_settle_balance"), 2));
    return true;
}

bool BuildBuyOutRepo(const DetailSource& source, DetailValues& values)
{
    const Record row = source.Plain("查看指令明细买断式回购指令信息SQL：", StockRows::CashLegs);
    if (!row)
        return false;
    values.Set(TermValues(row, QueryForm::Plain, "REPO", 6));

    const QList<Record> bonds = source.UnderlyingBonds();
    if (!FillUnderlyingBonds(values, bonds, ListRow::BuyOutBonds))
        return false;
    // The amount due comes from the bonds, not from the repo rate: price plus interest, times the
    // quantity, summed over all of them. One bond with 100 and 1.5 for 200000 pieces adds
    // 20300000.
    double due = 0;
    for (const Record& bond : bonds)
        due += (bond.Number("en_interest") + bond.Number("en_fact_price")) * bond.Number("l_amount");
    values.Set("EN_SECOND_SETTLE_BALANCE", Figure(due, 2));
    // The bonds inserted above have pushed the rest of the form down by one row each, so the
    // margin list starts that much lower.
    FillMargins(values, source.Margins(), ListRow::BuyOutMargins + int(bonds.size()), 6);
    return true;
}

bool BuildBondLending(const DetailSource& source, DetailValues& values)
{
    const Record row = source.Plain("显示指令明细中刷新债券借贷信息SQL：", StockRows::CashLegs);
    if (!row)
        return false;
    // Calendar days between the two settlements, which the fee below is charged for. An amount of
    // 5000 at 0.73 percent over 10 days gives 5000 * 0.73 * 100 * 10 / 365 = 10000 yuan.
    const qint64 days =
        IntToDateTime(row.Integer("l_first_settle_date")).daysTo(IntToDateTime(row.Integer("l_second_settle_date")));
    vxWriteLog(5, Text("实际占券天数：{}", days));
    values.Set(TermValues(row, QueryForm::Plain, "REPO", 6));
    // The fee in yuan, of an amount in ten thousands at a rate in percent.
    values.Set("EN_SECOND_SETTLE_BALANCE",
               Figure(row.Number("en_balance") * row.Number("en_price1") * 100 * double(days) / 365, 2));

    const QList<Record> bonds = source.UnderlyingBonds("刷新债券借贷标的券信息sBondSQL：");
    if (!FillUnderlyingBonds(values, bonds, ListRow::LentBonds))
        return false;

    const QList<Record> pledged = source.PledgedBonds("债券借贷获取质押权信息sMortSQL：");
    QList<Values> entries;
    for (const Record& bond : pledged)
        entries << BondEntry(bond) + Values{{"l_mortagage_amount", Figure(bond.Number("l_mortagage_amount"), 2)}};
    // Must follow FillUnderlyingBonds, whose inserted lines the row number takes into account.
    values.InsertList(ListRow::LendingPledges + int(bonds.size()), entries);
    // The key that holds the counterparty's cash margin in FillMargins carries the total of the
    // pledged bonds here, and "0" when nothing is pledged.
    values.Set("EN_RIVAL_BAIL_BALANCE", pledged.isEmpty() ? "0" : Figure(Total(pledged, "l_mortagage_amount"), 2));
    return true;
}

} // namespace reportgrid
