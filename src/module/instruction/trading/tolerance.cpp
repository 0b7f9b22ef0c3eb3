/*
 * Works out how far a deal may go beyond its instruction by raising a value by a tolerance
 * percentage. The business class and direction are first mapped to a matching class, under which
 * tmatchconfigset is searched; a system parameter serves when it has no row.
 */
#include "module/instruction/trading/tolerance.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/params.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/log.h"

namespace {

// One row of the mapping; directions is a comma-separated list in which the direction must be one
// entry.
struct MatchClass
{
    const char* directions;
    const char* businClass;
    const char* matchClass;
};

constexpr MatchClass matchClasses[] = {
    {"5", "2", "2"},   {"6", "2", "3"},    {"5,6", "O", "4"}, {"?,-", "2", "5"},
    {"5,6", "Z", "6"}, {"3,4", "15", "7"}, {"5", "19", "8"},  {"6", "19", "9"},
};

int ToleranceParameter(Tolerated kind, const QString& businClass)
{
    if (kind == Tolerated::Amount)
        return tradingparam::AmountTolerance;
    return businClass == BusinClass::Deposit ? tradingparam::DepositBalanceTolerance : tradingparam::BalanceTolerance;
}

/// The fund's own setting, else the one for all funds, else the system's.
double TolerancePercent(Tolerated kind, int fundId, const QString& businClass, const QString& direction)
{
    // Fund -1 stands for all funds. Ranking by descending fund id puts the fund's own row first,
    // and rankss < 2 drops the general one. A row with a null tolerance counts as 0 percent and
    // still keeps the system parameter from being used. The kind plays no part in this query, only
    // in the choice of that parameter.
    const Record setting = SelectFirst(Sql(R"(
        select * from (select nvl(t.en_tolerance, 0.0) en_tolerance,
                              DENSE_RANK() over(order by t.l_fund_id desc) as rankss
                         from tmatchconfigset t
                        where t.l_fund_id in (-1, {}) and vc_busin_class = {} and t.c_element in ('6')
                        order by t.l_fund_id desc)
         where rankss < 2)",
                                           fundId, GetMatchBusinClass(businClass, direction)));
    const double percent =
        setting ? setting.Number("en_tolerance") : GetSysParameterFloat(ToleranceParameter(kind, businClass));
    vxWriteLog(5,
               Text(setting ? "GetBearableValue tmatchconfigset 容忍度dBear: {}" : "GetBearableValue 容忍度dBear: {}",
                    percent));
    return percent;
}

} // namespace

double GetBearableValue(Tolerated kind, int fundId, const QString& businClass, double value, const QString& direction)
{
    // From here on percent is the whole, not the surplus: a tolerance of 5 becomes 105.
    const double percent = TolerancePercent(kind, fundId, businClass, direction) + 100;
    // A value of 0 asks for the factor itself, such as 1.05 for 5 percent.
    if (value == 0)
        return percent / 100;
    const double tolerated = percent * value / 100;
    // With 5 percent, 1001 becomes 1051.05: a balance keeps the fraction, an amount is cut to
    // 1051.
    return kind == Tolerated::Amount ? TruncEx(tolerated) : tolerated;
}

QString GetMatchBusinClass(const QString& businClass, const QString& direction)
{
    // This test goes before the table and covers every class but "15". Direction "3" gives "1" for
    // class "2" but "7" for class "15"; direction "1" with class "15" finds no row and gives "-1".
    if (vxposex(direction, "1,2,3,4,B") && businClass != "15")
        return "1";
    for (const MatchClass& row : matchClasses) {
        if (businClass == row.businClass && vxposex(direction, row.directions))
            return row.matchClass;
    }
    return "-1";
}
