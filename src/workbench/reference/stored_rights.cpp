/*
 * Turns the operator's stored rights into SQL conditions and lists of ids. Holds builds the
 * condition that both IsUnlimited and Permitted use, so the two agree on what holding a right
 * means.
 */
#include "workbench/reference/stored_rights.h"

#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/session.h"

namespace workbench {
namespace {

constexpr int everyPortfolio = -1;

/// The operator holds each of the kinds on the portfolio, by its own row or by the one for every portfolio.
RawSql Holds(const QString& kinds, const RawSql& portfolio)
{
    // A condition that is true lets each kind be appended with "and"; with no kinds it stays true
    // and nothing is restricted. Two kinds may be granted by two different rows.
    QString condition = "1 = 1";
    for (const QChar kind : kinds) {
        condition += Sql(R"( and exists (select 1 from topcombiright r
                                          where r.l_operator_no = {} and r.l_combi_id in ({}, {})
                                            and instr(r.vc_rights, {}) > 0))",
                         vxGetOperatorNo(), everyPortfolio, portfolio, QString(kind));
    }
    return {condition};
}

struct Level
{
    const char* table;
    const char* id; ///< also a column of tcombi
};

Level LevelOf(Rights::Unit unit)
{
    if (unit == Rights::Unit::Fund)
        return {"tfundinfo", "l_fund_id"};
    if (unit == Rights::Unit::AssetUnit)
        return {"tasset", "l_asset_id"};
    return {"tcombi", "l_combi_id"};
}

} // namespace

QString StoredRights::SubRights(const QString& number)
{
    return FetchSQL(Sql("select vc_sub_rights from topmenuright where l_operator_no = {} and vc_menu_no = {}",
                        vxGetOperatorNo(), number))
        .AsString();
}

bool StoredRights::IsUnlimited(const QString& kinds)
{
    // With -1 as the portfolio too, only the row for every portfolio can count.
    return !FetchSQL(Sql("select 1 from dual where {}", Holds(kinds, {SqlLiteral(everyPortfolio)}))).IsNull();
}

QList<int> StoredRights::Permitted(Unit unit, const QString& kinds)
{
    const Level level = LevelOf(unit);
    const RawSql id{level.id};
    // An unlimited operator gets the unit's whole table, including funds without a portfolio.
    // Otherwise one permitted portfolio is enough to list its fund, and distinct removes the
    // repeats.
    const Rows rows = SelectRows(IsUnlimited(kinds) ? Sql("select {} from {} order by 1", id, RawSql{level.table})
                                                    : Sql("select distinct c.{} from tcombi c where {} order by 1", id,
                                                          Holds(kinds, {"c.l_combi_id"})));

    QList<int> ids;
    for (int row = 0; row < rows.Count(); ++row)
        ids << rows.At(row, 0).AsInteger();
    return ids;
}

} // namespace workbench
