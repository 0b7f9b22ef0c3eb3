#pragma once

#include <QList>
#include <QString>

/// Kinds of data right. Written together, as in "12", they ask for all of them.
namespace right {
constexpr const char* Query = "1";
constexpr const char* Operate = "2";
constexpr const char* Review = "3";
constexpr const char* Approve = "4";
constexpr const char* QueryAndOperate = "12";
} // namespace right

/// What the logged-in operator may do.
class Rights
{
public:
    enum class Unit { Fund, AssetUnit, Portfolio };

    virtual ~Rights() = default;

    /// The sub-rights held of a numbered function or menu, a character each.
    virtual QString SubRights(const QString& number) = 0;

    /// Whether the operator holds these kinds of right on everything.
    virtual bool IsUnlimited(const QString& kinds) = 0;

    /// The ids on which the operator holds these kinds of right, ascending; all of them when he is unlimited.
    virtual QList<int> Permitted(Unit unit, const QString& kinds) = 0;
};

bool HaveRights(const QString& number, const QString& subRight);
QString MenuRight(const QString& number);

QList<int> vxGetFundList(const QString& kinds);
QList<int> vxGetFundAssetUnitList(const QString& kinds);
QList<int> vxGetFundCombiList(const QString& kinds);

// An SQL condition that limits a column to the operator's portfolios or funds; empty when he is unlimited.
QString vxCombiRightLimitSQL(const QString& column, const QString& kinds);
QString vxFundRightLimitSQL(const QString& column, const QString& kinds);
