/*
 * Decides whether the operator holds a kind of right on a portfolio, at the level the installation
 * has chosen: fund, asset unit or portfolio. One lookup yields both the verdict and the name of
 * the unit it was made on, so a refusal names the level that was checked.
 */
#include "module/instruction/trading/data_rights.h"

#include "platform/base/text.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/settings.h"

#include <QHash>

namespace {

enum RightsLevel { PerFund = 1, PerAssetUnit = 2, PerPortfolio = 3 };

struct Unit
{
    bool permitted = false;
    QString name;
};

Unit UnitOf(int combiId, const QString& kind)
{
    const CombiInfo combi = CombiA(combiId);
    switch (GetSysParameterInt(param::RightsLevel, PerFund)) {
    case PerFund:
        return {vxGetFundList(kind).contains(combi.fundId),
                Text("{}[{}]", GetRepFundStr(), FundInfoA(combi.fundId).name)};
    case PerAssetUnit:
        return {vxGetFundAssetUnitList(kind).contains(combi.assetId), Text("资产单元[{}]", AssetA(combi.assetId).name)};
    case PerPortfolio:
        return {vxGetFundCombiList(kind).contains(combiId), Text("组合[{}]", combi.name)};
    default:
        // A level outside 1 to 3 grants nothing, and the refusal then carries no unit name.
        return {};
    }
}

QString KindText(const QString& kind)
{
    static const QHash<QString, QString> texts = {
        {right::Query, "的查询权限"},
        {right::Operate, "的操作权限"},
        {right::Review, "的复核权限"},
        {right::Approve, "的审批权限"},
    };
    return texts.value(kind);
}

} // namespace

RightCheck CheckCombiRightEx(int combiId, const QString& kind, bool show)
{
    const Unit unit = UnitOf(combiId, kind);
    if (unit.permitted)
        return {.granted = true};
    const QString message = "没有" + unit.name + KindText(kind);
    if (show)
        AppMsgBox(message);
    return {.message = message};
}

bool CheckCombiRight(int combiId, const QString& kind)
{
    return CheckCombiRightEx(combiId, kind, true).granted;
}

bool IsCombiInRightList(int combiId, bool queryOnly)
{
    // The portfolio list is used whatever the rights level is, so the answer can differ from that
    // of CheckCombiRightEx.
    return vxGetFundCombiList(queryOnly ? right::Query : right::QueryAndOperate).contains(combiId);
}
