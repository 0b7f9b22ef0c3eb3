#include "module/cashtransfer/channels/talven2_info.h"
#include "module/cashtransfer/channels/talven2_log.h"
#include "module/cashtransfer/codes.h"
#include "platform/base/codepage.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"

namespace cashtransfer {
namespace {

constexpr int transferFunction = 5100072;

TCmdTALVEN2Info CopyCmdToTALVEN2Info(const TCmdTotalInfo& cmd)
{
    return {cmd, StrToIntNE(vxGetCol(cmd.BusinFlag, 0)), vxGetCol(cmd.BusinFlag, 1)};
}

void LogTALVEN2Info(int level, const TCmdTALVEN2Info& info, const QString& title)
{
    FieldLayout padded(info), plain(info);
    padded.Range("OccurDate", "CustodianNo")
        .Fields({"Explain"})
        .Range("iInstrNo", "TradeRemark")
        .Fields({"agency_organ_no", "sale_channel"});
    plain.Fields({"invest_contract_type", "pledge_code", "CounterSyncFlag", "settle_day_start", "settle_day_end"});
    const auto write = [&](const FieldLayout& layout, int width) {
        for (const auto& [name, value] : layout.Values())
            WriteTALVEN2Log(level, Text("[  {}] {}", name.leftJustified(width), value.AsString()));
    };

    WriteTALVEN2Log(level, title + "---打印结构体TCmdInfo开始---");
    write(padded, 19);
    write(plain, 0);
    WriteTALVEN2Log(level, "---打印结构体TCmdInfo结束---");
}

/// The name of the first field that the platform requires and that is empty.
std::optional<QString> CheckTALVEN2Info(const TCmdTALVEN2Info& info)
{
    const QString sql = Sql(R"(select o.c_secrsettle_flag from toutbusinessconfig o
                                where o.c_market_no='6' and o.c_busin_class='M' and o.l_busin_flag <> 40118
                                  and o.l_busin_flag = {})",
                            info.businFlagNo);
    const bool movesNoSecurity = FetchSQL(sql).AsString() == "0";
    const std::pair<QString TCmdTotalInfo::*, const char*> required[] = {
        {&TCmdTotalInfo::FundCode, "基金代码"},      {&TCmdTotalInfo::CombiCode, "组合编号"},
        {&TCmdTotalInfo::AssetCode, "资产单元编号"}, {&TCmdTotalInfo::SeatCode, "席位名称"},
        {&TCmdTotalInfo::InvestType, "投资类型"},    {&TCmdTotalInfo::StockType, "证券类别"},
        {&TCmdTotalInfo::Market, "交易市场"},        {&TCmdTotalInfo::StockCode, "证券代码"},
        {&TCmdTotalInfo::StockName, "证券名称"},     {&TCmdTotalInfo::EntrustDir, "委托方向"},
        {&TCmdTotalInfo::ClearSpeed, "清算速度"},    {&TCmdTotalInfo::MoneyType, "币种"},
    };
    for (const auto& [field, name] : required) {
        if ((info.*field).trimmed().isEmpty() && !(field == &TCmdTotalInfo::InvestType && movesNoSecurity))
            return Text("{}为空,不允许下达资金划拨指令。", name);
    }
    return std::nullopt;
}

void CutText(QString& text, int bytes, const char* logLabel)
{
    if (Cp936Length(text) <= bytes)
        return;
    WriteTALVEN2Log(0, logLabel + text);
    text = LeftCp936(text, bytes);
}

/// Why an account cannot be sent, if so.
std::optional<QString> CutTALVEN2Info(TCmdTALVEN2Info& info)
{
    CutText(info.RiskApproveInfo, 4000, "传入的风控审批信息超长，需要截位，截位前为：");
    CutText(info.FlowApproveInfo, 4000, "传入的流程审批信息超长，需要截位，截位前为：");
    CutText(info.PurposeName, 1024, "传入的款项超长，需要截位，截位前为：");
    try {
        info.selfAccount = ConvertAccoRow(info.SelfAccoInfo);
        info.rivalAccount = ConvertAccoRow(info.RivalAccoInfo);
    } catch (const std::exception& error) {
        return ErrorText(error);
    }
    info.SelfAccoInfo = info.selfAccount.Row();
    info.RivalAccoInfo = info.rivalAccount.Row();
    return std::nullopt;
}

void MapTALVEN2Units(TCmdTALVEN2Info& info)
{
    static const QHash<int, int> directions = {{1, 1}, {-1, 2}};
    static const QHash<QString, QString> depositories = {{"1", "3"}, {"2", "4"}};
    static const QHash<QString, QString> units = {{"天", "1"}, {"周", "2"}, {"月", "3"}, {"季", "4"}, {"年", "5"}};
    info.Direct = directions.value(info.Direct, 0);
    info.BourseFlag = depositories.value(info.BourseFlag, info.BourseFlag);
    info.LimitTimeUnit = units.value(info.LimitTimeUnit, info.LimitTimeUnit);
}

QString GetBondApplyFlag(const QString& stockType)
{
    const QString sql = Sql(R"(select count(*) iCount FROM tstocktype a
                                where a.c_asset_class in('3','6')  and a.c_market_no in('1','2')
                                  and a.vc_stocktype_name like '%债%' and a.c_stock_type = {})",
                            stockType);
    WriteTALVEN2Log(5, "查询是否是债券申购SQL：" + sql);
    return FetchSQL(sql).AsInteger() > 0 ? "1" : "0";
}

} // namespace

SendResult SendTransferTALVEN2Cmd(const TCmdTotalInfo& cmd)
{
    TCmdTALVEN2Info info = CopyCmdToTALVEN2Info(cmd);
    LogTALVEN2Info(0, info, "Vorn传入划款指令信息");
    WriteTALVEN2Log(0, Text("iBusinFlag{}sBusinClass{}", info.businFlagNo, info.businClass));

    std::optional<QString> refusal = CheckTALVEN2Info(info);
    if (!refusal)
        refusal = CutTALVEN2Info(info);
    if (refusal) {
        WriteTALVEN2Log(0, "生成划款指令失败：" + *refusal);
        return {SendResult::Failed, *refusal};
    }
    MapTALVEN2Units(info);

    if (info.businClass == businclass::OfflineSubscription)
        info.bondFlag = GetBondApplyFlag(info.StockType);
    if (!info.BillPath.isEmpty() || info.businClass == businclass::OtherOffExchange)
        UploadAttachments(info);

    LogTALVEN2Info(0, info, "重组后传入划款指令信息");
    return CallTALVEN2Function(transferFunction, info);
}

} // namespace cashtransfer
