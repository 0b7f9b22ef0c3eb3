#include "platform/host/rights.h"

#include "platform/base/sql.h"
#include "platform/host/host.h"

namespace {

QString LimitSql(Rights::Unit unit, const QString& column, const QString& kinds)
{
    Rights& rights = *CurrentHost().rights;
    if (rights.IsUnlimited(kinds))
        return {};
    return Sql("{} in ({})", RawSql{column}, rights.Permitted(unit, kinds));
}

} // namespace

bool HaveRights(const QString& number, const QString& subRight)
{
    return !subRight.isEmpty() && MenuRight(number).contains(subRight);
}

QString MenuRight(const QString& number)
{
    return CurrentHost().rights->SubRights(number);
}

QList<int> vxGetFundList(const QString& kinds)
{
    return CurrentHost().rights->Permitted(Rights::Unit::Fund, kinds);
}

QList<int> vxGetFundAssetUnitList(const QString& kinds)
{
    return CurrentHost().rights->Permitted(Rights::Unit::AssetUnit, kinds);
}

QList<int> vxGetFundCombiList(const QString& kinds)
{
    return CurrentHost().rights->Permitted(Rights::Unit::Portfolio, kinds);
}

QString vxCombiRightLimitSQL(const QString& column, const QString& kinds)
{
    return LimitSql(Rights::Unit::Portfolio, column, kinds);
}

QString vxFundRightLimitSQL(const QString& column, const QString& kinds)
{
    return LimitSql(Rights::Unit::Fund, column, kinds);
}
