#include "module/instruction/trading/entrust_status.h"

#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/params.h"

#include <QHash>

namespace {

const QHash<QString, QString> entrustStatuses = {
    {"1", "未报"},
    {"2", "待报"},
    {"3", "正报"},
    {"4", "已报"},
    {"5", "废单"},
    {"6", "部成"},
    {"7", "已成交"},
    {"8", "部撤"},
    {"9", "已撤"},
    {"a", "待撤"},
    {"c", "已拒绝"},
    {"e", "本方已修改"},
    {"f", "已过期"},
    {"g", "待复核"},
    {"A", "未撤"},
    {"B", "未撤"},
    {"C", "未撤"},
    {"E", "撤废"},
    {"F", "已撤(撤单委托或前台撤单)"},
};

const QHash<QString, QString> quoteStatuses = {
    {"1", "未处理"}, {"2", "待成交"}, {"3", "已成交"}, {"4", "待拒绝"},
    {"5", "已拒绝"}, {"7", "已撤"},   {"8", "已过期"}, {"9", "部成"},
};

QString FilterItems(TradeKind kind)
{
    switch (kind) {
    case TradeKind::Entrust:
        return "1g|未报;2|待报;3|正报;4|已报;5|废单;9|已撤;a|待撤;c|已拒绝;e|本方已修改;f|已过期";
    case TradeKind::Quote:
        return "1|未处理;2|待成交;4|待拒绝;5|已拒绝;7|已撤;8|已过期";
    case TradeKind::UnmodifiableEntrust:
        return "1g|未报;2|待报;3|正报;4|已报;5|废单;9|已撤;a|待撤;c|已拒绝;f|已过期";
    case TradeKind::DealtEntrust:
        return "1g|未报;2|待报;3|正报;4|已报;5|废单;6|部成;7|已成;9|已撤;a|待撤";
    case TradeKind::PartlyWithdrawnEntrust:
        return FilterItems(TradeKind::DealtEntrust) + ";8|部撤";
    }
    return {};
}

} // namespace

QString GetEntrustStatusName(TradeKind kind, const QString& status, const QString& modifiedFlag)
{
    const QString code = status.left(1);
    if (kind == TradeKind::Entrust)
        return entrustStatuses.value(code);
    if (kind != TradeKind::Quote)
        return {};
    return code == "1" && FlagToBool(modifiedFlag) ? "未处理(已修改)" : quoteStatuses.value(code);
}

QString GetEntrustStatusList(TradeKind kind)
{
    QString items = FilterItems(kind);
    if (kind != TradeKind::Quote && FlagToBool(GetSysParameter(tradingparam::ListWithdrawalStatus)))
        items += ";F|已撤(撤单委托或前台撤单)";
    if (GetSysParameter(tradingparam::QuoteReview, "0") == "0")
        items.remove(u'g');
    return items;
}
