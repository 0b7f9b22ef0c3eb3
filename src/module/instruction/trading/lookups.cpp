/*
 * Answers small questions about bonds, ids, traders and interface files from the host's reference
 * data or with a select. The functions do not depend on each other and keep no state. Bond codes
 * are resolved by FindBond, which tries several readings of a code, and id lists are put together
 * from the texts that IdName gives.
 */
#include "module/instruction/trading/lookups.h"

#include "module/frame/sql/list_routines.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/flags.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"

namespace {

constexpr std::pair<const char*, const char*> bondTypesByPrefix[] = {
    {"890", "1"}, {"870", "3"}, {"860", "4"}, {"850", "5"}, {"IBD871", "6"},
};

// The first hit wins. For "123" it tries the internal code "123", then the interbank codes "B123"
// and "123".
StockInfo FindBond(const QString& code, StockInfo (*byInterCode)(const QString&),
                   StockInfo (*byReportCode)(const QString&, const QString&))
{
    if (const StockInfo bond = byInterCode(code))
        return bond;
    if (const StockInfo bond = byReportCode("B" + code, MarketNo::Interbank))
        return bond;
    return byReportCode(code, MarketNo::Interbank);
}

QString IdName(int id, IdKind kind)
{
    switch (kind) {
    case IdKind::Fund:
        return Join("-", id, FundInfoA(id).name);
    case IdKind::Portfolio:
        return Join("-", id, CombiA(id).name);
    case IdKind::FundFullName:
        return FundInfoA(id).fullName;
    case IdKind::TradeRival:
        return Join("-", id, TradeRivalA(id).name);
    }
    return {};
}

} // namespace

QString GetStockTargetType(const QString& instructionType, const QString& entrustRestriction, const QString& targetType)
{
    const bool restrictionAllows =
        OccursIn(instructionType, "2;3;4") ? IsOneOf(entrustRestriction, {"2", "3"}) : entrustRestriction != "4";
    // Both conditions must hold for Balance. Instruction type "3" with restriction "2" and target
    // "4" gives Balance; with restriction "1" it gives Amount, as does an empty target type.
    return restrictionAllows && OccursIn(targetType, "2;4;6;7;9;a;b") ? StockTarget::Balance : StockTarget::Amount;
}

QString GetBondTypeCode(const QString& interCode)
{
    const QString type = StockInfoA(interCode).stockType;
    if (type == "L")
        return "2";
    // The table counts for type "E" only: such a code starting with "IBD871" gives "6", while type
    // "L" has already returned "2".
    for (const auto& [prefix, code] : bondTypesByPrefix) {
        if (type == "E" && interCode.startsWith(prefix))
            return code;
    }
    return {};
}

QString GetBondCodeInfo(const QString& code, BondDetail wanted)
{
    StockInfo bond = FindBond(code, StockInfoA, StockInfoB);
    // Only when all three readings fail is the full data asked. The parameter types of FindBond
    // pick the right overload of FullStockInfo for each argument.
    if (!bond)
        bond = FindBond(code, FullStockInfo, FullStockInfo);
    if (wanted == BondDetail::InterCode)
        return bond.interCode;
    return wanted == BondDetail::ReportCode ? bond.reportCode : bond.name;
}

QString GetIdNameList(const QString& ids, IdKind kind)
{
    QStringList names;
    for (const QString& item : ids.split(u',')) {
        // An item that reads as 0 is no id and adds no name.
        if (const int id = StrToIntNE(item))
            names << IdName(id, kind);
    }
    // Counted from the ids, not from the names, so a skipped item can still count. A single id
    // gets no count in front.
    const int count = GetItemCount(ids);
    return (count > 1 ? Text("({}):", count) : QString()) + names.join(u',');
}

QString GetLocalTraderSQL(const QString& fundIds)
{
    QString servesFunds;
    // Each fund adds a condition of its own, so "1,2" finds only traders who serve both; without
    // funds, 1=1 stands alone.
    for (const QString& id : fundIds.split(u',', Qt::SkipEmptyParts))
        servesFunds += Sql(" and sf_is_includestr({},t.vc_fund_ids)=1 ", id.trimmed());
    const QString sql = Sql(R"(
        select distinct * from (select vc_localcurrency_user,vc_local_trader from TLocalCurrencyLoginSet t
                                 where (1=1{} or vc_fund_ids = '-1') and (l_operator_no= {} or l_operator_no = -1)))",
                            RawSql{servesFunds}, vxGetOperatorNo());
    vxWriteLog(5, "获取本方交易员SQL" + sql);
    return sql;
}

InterfacePath GetInterfacePath(const QString& type, const QString& subType)
{
    const QString sql =
        Sql("select a.vc_path from tinterfacepath a where a.c_interface_type={} and a.c_interface_subtype = {}", type,
            subType);
    const QString path = FetchSQL(sql).AsString();
    const qsizetype separator = path.lastIndexOf(u'\\');
    if (separator < 0)
        return {.directory = path};
    // The stem keeps its leading "\" and ends at the first dot: "dir\lib.x.dll" gives "dir" and
    // "\lib". Without a "\" the whole path counts as the directory.
    return {path.left(separator), path.mid(separator).section(u'.', 0, 0)};
}
