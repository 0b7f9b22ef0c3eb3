/*
 * Asks the server what has reduced the deliverable amount of some bonds and shows the answer as a
 * grid under a message. The positions travel as numbered items of one request, and the reply's
 * numbered items are parsed into records, then turned into rows joined by "|". Codes become names
 * only for display. A failed query ends the display before any question is asked, so the caller
 * gets the same false as for a refusal.
 */
#include "module/instruction/trading/amount_decrease.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/error_dialog.h"
#include "module/instruction/trading/reported_call.h"
#include "platform/base/text.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/settings.h"

#include <QHash>

namespace {

constexpr ReportedService decreaseQuery = {
    .name = "svc_qry_amountd",
    .requestLog = "券可用减少明细服务字符串：",
    .replyLog = "查询券可用减少明细返回串：",
    .failure = "查询券可用减少明细失败:",
    .unknownReply = "查询券可用减少明细失败未知返回:",
};

struct Operation
{
    QString name;
    QString serialLabel;
};

/// A code that the desk does not know keeps the operation of the row before it.
Operation OperationOf(int code, const Operation& previous)
{
    // An unknown code 9 after a row with code 1 is shown as 委托质押 with the label 委托序号:. On the
    // first row there is nothing to keep, so both texts stay empty.
    static const QHash<int, Operation> operations = {
        {1, {"委托质押", "委托序号:"}}, {2, {"成交质押", "成交序号:"}}, {3, {"锁定", "指令序号:"}},
        {4, {"手工冻结", "冻结序号:"}}, {5, {"在途质押", "交割序号:"}}, {6, {"调整质押券复核", "交割序号:"}},
        {7, {"提交入库", "成交序号:"}},
    };
    return operations.value(code, previous);
}

AmountDecrease ReadDetail(const QString& item)
{
    // Fields are known only by position, and 1 to 3 hold the bond position in the order in which
    // the request sends it. value() gives an empty text for a field that a short item lacks.
    const QStringList values = item.split(u'|');
    return {
        .serialNo = values.value(0),
        .position = {StrToIntNE(values.value(1)), values.value(2), values.value(3)},
        .settleSpeed = StrToIntNE(values.value(4)),
        .operation = StrToIntNE(values.value(5)),
        .faceAmount = StrToFloatNE(values.value(6)),
        .operatorNo = StrToIntNE(values.value(7)),
    };
}

QString DecreaseColumns(bool withInvestType)
{
    // The titles must stay in the order in which DecreaseRow adds its values, and both need the
    // same withInvestType, or cells land under the wrong titles.
    return Text(
        "序号|110^{}|100^组合|100^{}清算速度|60^债券代码|80^债券名称|100^券面总额(万元)|100^操作类型|100^操作交易员|80",
        GetRepFundStr(), withInvestType ? "投资类型|80^" : "");
}

QString DecreaseRow(const AmountDecrease& decrease, const Operation& operation, bool withInvestType)
{
    const CombiInfo combi = CombiA(decrease.position.combiId);
    const StockInfo bond = StockInfoA(decrease.position.interCode);

    QStringList values{operation.serialLabel + decrease.serialNo, FundInfoA(combi.fundId).name, combi.name};
    if (withInvestType)
        values << DictionaryA(dict::InvestType, decrease.position.investType);
    values << (decrease.settleSpeed == 0 ? "T+0" : decrease.settleSpeed == 1 ? "T+1" : "T+N");
    // The amount is in yuan and the column in units of 10,000, so 1,500,000 is shown as 150.0000.
    values << bond.reportCode << bond.name << FormatFloatEx("#,##0.0000", decrease.faceAmount / 10000);
    values << operation.name << OperatorA(decrease.operatorNo).name;
    return values.join(u'|');
}

} // namespace

AmountDecreases QueryAmountDecreaseDetail(const QList<BondPosition>& bonds)
{
    if (bonds.isEmpty()) {
        AppMsgBox("传入数据为空，无法统计!");
        return {.code = -1};
    }
    TvxPackage request;
    request.Add("l_count", bonds.size());
    for (qsizetype i = 0; i < bonds.size(); ++i)
        request.Add(Text("bond{}", i), Join("|", bonds[i].combiId, bonds[i].interCode, bonds[i].investType));

    const ReportedReply reply = CallAndReport(decreaseQuery, request);
    AmountDecreases decreases{.code = reply.code};
    // The next number asked for is the count read so far, so reading stops at the first missing
    // Detail item.
    while (const auto item = reply.packet.GetItem(Text("Detail{}", decreases.details.size())))
        decreases.details << ReadDetail(*item);
    return decreases;
}

bool ShowAmountDecreaseDetail(const QString& message, const QList<BondPosition>& bonds, bool ask)
{
    const AmountDecreases decreases = QueryAmountDecreaseDetail(bonds);
    if (decreases.code != 0)
        return false;
    if (decreases.details.isEmpty()) {
        if (ask)
            return AppMsgYesNo(2, message);
        AppMsgBox(message);
        return false;
    }

    const bool withInvestType = GetSysParameter(param::ShowInvestType, "0") != "0";
    QStringList rows;
    Operation operation;
    for (const AmountDecrease& decrease : decreases.details) {
        operation = OperationOf(decrease.operation, operation);
        rows << DecreaseRow(decrease, operation, withInvestType);
    }
    const bool confirmed = ShowErrorDlg(
        message, DecreaseColumns(withInvestType), rows,
        {.minWidth = withInvestType ? 930 : 850, .colorRows = ask, .yesNo = ask, .mode = ErrorDlgMode::OkWithDetails});
    // Closing a dialog that asked nothing must not count as consent.
    return ask && confirmed;
}
