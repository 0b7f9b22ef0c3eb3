/*
 * Defines the columns of the grids for instructions, quotes, drafts, quotes without instruction,
 * fills and market depth. Small helpers build the groups that several lists share, and the public
 * functions join them with +, so the order of the operands is the order of the columns. Each
 * column names a field and may carry a display function that turns the raw value into text. Most
 * of these look at the value alone; the status of a quote also needs other fields of its record.
 */
#include "module/bondforward/quotes/list_columns.h"

#include "module/bondforward/instruction_columns.h"
#include "module/bondforward/lock_column.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/entrust_status.h"
#include "module/instruction/trading/lookups.h"
#include "platform/base/text.h"
#include "platform/host/reference.h"

namespace bondforward::quotes {
namespace {

/// Of the security that the field names, by its internal code or by its code on one of the bond markets.
CellDisplay Security(QString StockInfo::*detail)
{
    // The member pointer is captured by value because the function outlives this call; it lets one
    // lookup serve both the report code and the name.
    return [detail](const Value& value) {
        const QString code = value.AsString();
        QString text = StockInfoA(code).*detail;
        for (const char* market : {MarketNo::Interbank, MarketNo::Shanghai, MarketNo::Shenzhen}) {
            for (const char* prefix : {"B", ""}) {
                // The first text found stays, and the remaining rounds then look nothing up. For
                // code 123 the order is the internal code, then B123 and 123 on the interbank
                // market, then the same pair for Shanghai and for Shenzhen. The test is on the
                // text, so a security whose detail is empty also leads to the next attempt.
                if (text.isEmpty())
                    text = StockInfoB(prefix + code, market).*detail;
            }
        }
        return text.isEmpty() ? "未维护" : text;
    };
}

CellDisplay Names(IdKind kind)
{
    return [kind](const Value& ids) { return GetIdNameList(ids.AsString(), kind); };
}

// A quote without instruction carries the number 0. Other values, including lists of several
// numbers, are shown as they are.
QString InstructionNumbersText(const Value& numbers)
{
    return numbers.AsString() == "0" ? "N/A" : numbers.AsString();
}

// Besides its own value this reads confirmflag, c_side, c_quote_type and c_order_status, so the
// query behind the list must deliver them. A confirmflag of 0 takes the status name from the
// entrust names, anything else from the quote names.
QString QuoteStatusText(const Value& value, const Record& quote)
{
    const QString status = value.AsString();
    const TradeKind kind = quote.String("confirmflag") == "0" ? TradeKind::Entrust : TradeKind::Quote;
    const QString name = GetEntrustStatusName(kind, status, quote.String("c_side"));
    const bool inOrderBook = quote.String("c_quote_type") == "4" && IsOneOf(status, {"4", "6"});
    // The order status counts only for quote type 4 in status 4 or 6; otherwise it is left empty
    // and adds nothing. With type 4, status 6 and order status I, the name is followed by (冻结).
    const QString order = inOrderBook ? quote.String("c_order_status") : QString();
    return name + (order == "0" ? "(有效)" : order == "I" ? "(冻结)" : "");
}

QString EntrustStatusText(const Value& status)
{
    return GetEntrustStatusName(TradeKind::Entrust, status.AsString());
}

/// The value lists the statuses of all the quote's applications; the worst counts.
QString ApprovalText(const Value& value)
{
    const QString statuses = value.AsString().trimmed();
    // Without this, a quote that has no application would fall through to 审批通过.
    if (statuses.isEmpty())
        return {};
    // Rejection must be tested first: statuses 4 and 1 together give 审批拒绝, while 1 or 5 without a
    // 4 gives 待审批.
    if (vxposex("4", statuses))
        return "审批拒绝";
    return vxposex("1", statuses) || vxposex("5", statuses) ? "待审批" : "审批通过";
}

Columns WhenColumns()
{
    return {{"L_DATE", "日期", display::Date}, {"l_time", "时间", display::Time}};
}

Columns ShareColumns()
{
    // Fitted to a combined quote's lists of names, these would push the contract and the price out of sight.
    constexpr int oneName = 130;
    return {
        {.field = "vc_fund_ids", .caption = "@JJ@", .display = Names(IdKind::Fund), .width = oneName},
        {.field = "vc_combi_ids", .caption = "组合", .display = Names(IdKind::Portfolio), .width = oneName},
        {.field = "vc_fund_captions", .caption = "基金全称", .display = Names(IdKind::FundFullName), .width = oneName},
    };
}

GridColumn InstructionNumbersColumn()
{
    return {"l_daily_instruction_no", "指令序号", InstructionNumbersText};
}

GridColumn QuoteTypeColumn()
{
    return {"C_QUOTE_TYPE", "报单类型",
            display::Codes({{"1", "对话报价"}, {"2", "请求报价"}, {"3", "点击成交报价"}, {"4", "匿名点击报价"}}),
            column::Hidden};
}

// The defaults suit quotes and drafts; FillColumns passes the fields of the deal instead.
// VC_STOCKNAME goes through the same lookup as the code column, so that field must hold a security
// code, not a name.
Columns TermsColumns(const char* amount = "l_amount", const char* price = "en_first_net_price",
                     const char* priceCaption = "价格(元)")
{
    return {
        {"VC_BUSIN_CLASS", "业务分类",
         display::Codes({{"2", "利率互换"},
                         {"4", "现券买卖"},
                         {"15", "质押式回购"},
                         {"42", "标准利率互换"},
                         {"43", "标准债券远期"}}),
         column::Hidden},
        {"C_ENTRUST_DIRECTION", "委托方向", display::Direction(MarketNo::Interbank)},
        {"VC_INTER_CODE", "证券代码", Security(&StockInfo::reportCode)},
        {"VC_STOCKNAME", "证券名称", Security(&StockInfo::name)},
        {amount, "数量(张)", display::Number("#,##0")},
        {price, priceCaption, display::Number("0.0000")},
        {"VC_TRADER_CODE", "本方交易员编号"},
        {"VC_TRADER_NAME", "本方交易员姓名"},
    };
}

GridColumn ValidTimeColumn(const char* caption = "有效时间")
{
    return {"L_VALID_TIME", caption, display::Time};
}

} // namespace

// listsHistory is asked whenever a send status is displayed, not once when the columns are built,
// so the list can switch to history without new columns. Whatever the function refers to must live
// as long as the grid.
Columns InstructionColumns(std::function<bool()> listsHistory)
{
    const CellDisplay sendStatus = display::Codes({{"1", "未发送"}, {"2", "已发送"}}, "部分发送");
    const Columns marks = {{checkField, "选择", display::CheckBox, column::Editable | column::Hidden},
                           LockColumn::Definition()};
    const Columns sent = {
        {"sDialogueOfferStatus", "发送状态",
         [=](const Value& status) { return listsHistory() ? QString("N/A") : sendStatus(status); }},
        {"l_unEntrust_Amount", "未委托数量(张)", display::Number("#,##0")},
        {"en_entrust_percent", "委托比例(%)", PercentDisplay()},
    };
    return marks + InstructionTermsColumns() + sent + InstructionProgressColumns(dict::ExecuteStatus)
           + InstructionOriginColumns();
}

// Covers sent and received quotes in one list; CONFIRMFLAG tells them apart, with 0 for sent and
// anything else shown as 接收.
Columns QuoteColumns()
{
    const Columns status = {{checkField, "选择", display::CheckBox, column::Hidden | column::NotSelectable},
                            {"C_ENTRUST_STATUS", "状态", QuoteStatusText}};
    const Columns identity = {
        {"CONFIRMFLAG", "发送/接收", display::Codes({{"0", "发送"}}, "接收"), column::Hidden},
        InstructionNumbersColumn(),
        QuoteTypeColumn(),
        {"VC_QUOTE_ID", "报价单号"},
        {"L_ENTRUST_SERIAL_NO", "委托/接收序号", {}, column::Hidden},
        {"l_original_serial_no", "原委托序号", {}, column::Hidden},
    };
    const Columns outcome = {
        ValidTimeColumn("本币有效时间"),
        {"vc_applystatus", "审批状态", ApprovalText},
        {"vc_error_code", "错误编号"},
        {"VC_ERROR_MSG", "错误原因"},
    };
    return status + WhenColumns() + ShareColumns() + identity + TermsColumns() + outcome;
}

Columns DraftColumns()
{
    const Columns identity = {{"L_ENTRUST_SERIAL_NO", "委托序号"}, InstructionNumbersColumn(), QuoteTypeColumn()};
    // Here the check column is visible and editable, while QuoteColumns hides it. Columns{...}
    // makes a list of a single column so that it can be joined with the others.
    return Columns{{checkField, "选择", display::CheckBox, column::Editable}} + WhenColumns() + ShareColumns()
           + identity + TermsColumns() + Columns{ValidTimeColumn()};
}

// A row here belongs to one fund and one portfolio, so their ids are looked up directly and not
// through the lists of ShareColumns. The status is always an entrust status, without the order
// book suffix of QuoteStatusText.
Columns NoInstrColumns()
{
    const Columns identity = {
        {"l_fund_id", "@JJ@", display::FundName},
        {"l_basecombi_id", "组合", display::CombiName},
        {"vc_fund_caption", "@JJ@全称", [](const Value& fund) { return FundInfoA(fund.AsInteger()).fullName; }},
        {"L_ENTRUST_SERIAL_NO", "委托序号"},
        {"C_ENTRUST_STATUS", "状态", EntrustStatusText},
        QuoteTypeColumn(),
    };
    return WhenColumns() + identity + TermsColumns() + Columns{ValidTimeColumn()};
}

Columns FillColumns()
{
    // The time has no display function here, unlike in WhenColumns, so it appears as the query
    // delivers it.
    const Columns fill = {{"L_DATE", "日期", display::Date}, {"l_time", "时间"}, {"vc_deal_no", "成交编号"}};
    const Columns quote = {
        InstructionNumbersColumn(),
        {"VC_QUOTE_ID", "报价单号"},
        {"L_ENTRUST_SERIAL_NO", "委托序号", {}, column::Hidden},
        QuoteTypeColumn(),
    };
    return fill + ShareColumns() + quote + TermsColumns("l_deal_amount", "en_deal_price", "成交价格(元)");
}

Columns MarketDepthColumns()
{
    const CellDisplay price = display::Number("0.0000");
    // Lots may show up to two decimals, and trailing zeros are dropped: 1500.5 appears as 1,500.5
    // and 1500 as 1,500. These amounts are in 手, those of TermsColumns in 张.
    const CellDisplay lots = display::Number("#,##0.##");
    return {
        {"vc_report_code", "合约代码"},
        {"vc_inter_code", "合约名称", Security(&StockInfo::name)},
        {"l_time", "时间", display::Time},
        {"l_level", "档位"},
        {"en_bprice", "买价(元)", price},
        {"en_bleft_amount", "买可成交量(手)", lots},
        {"en_btotal_amount", "买总量(手)", lots},
        {"en_sprice", "卖价(元)", price},
        {"en_sleft_amount", "卖可成交量(手)", lots},
        {"en_stotal_amount", "卖总量(手)", lots},
    };
}

} // namespace bondforward::quotes
