/*
 * Turns raw field values into cell text and assembles the columns that the deal, instruction,
 * candidate and match history grids have in common. The displays keep three cases apart: null
 * mostly stays blank, a value that means "none" becomes notApplicable, and the rest is formatted
 * or looked up.
 */
#include "module/realdeal/lists/displays.h"

#include "module/instruction/trading/codes.h"
#include "module/realdeal/operations/product.h"
#include "platform/base/text.h"
#include "platform/host/reference.h"

namespace realdeal::shown {
namespace {

constexpr double tenThousand = 10000;

CellDisplay Numbered(QString (*nameOf)(int), int least)
{
    // Both values are captured by copy, since the display outlives this call. With a least of 1,
    // id 0 shows notApplicable; with 0 it would be looked up and shown as "0-name".
    return UnlessNull([nameOf, least](const Value& value) {
        const int id = value.AsInteger();
        return id < least ? notApplicable : Text("{}-{}", id, nameOf(id));
    });
}

} // namespace

CellDisplay UnlessNull(const CellDisplay& text)
{
    // The kind of the wrapped display is passed on, so a numeric column stays numeric. Null has to
    // be caught before the inner display runs, as a code list would show its fallback text for it.
    return {text.GetKind(),
            [text](const Value& value, const Record& row) { return value.IsNull() ? QString() : text(value, row); }};
}

CellDisplay NumberedFund(int least)
{
    return Numbered(vxGetFundName, least);
}

CellDisplay NumberedCombi(int least)
{
    return Numbered(vxGetCombiName, least);
}

CellDisplay Serial()
{
    // Only negative numbers are replaced; 0 is shown as it is.
    return display::Numeric(
        [](const Value& number) { return number.AsInteger() < 0 ? notApplicable : number.AsString(); });
}

CellDisplay InvestType()
{
    return [](const Value& value) {
        const QString code = value.AsString();
        return code.isEmpty() || code == "0" ? notApplicable : Text("{}-{}", code, DictionaryA(dict::InvestType, code));
    };
}

CellDisplay DealSource()
{
    // Any source other than importedSource counts as entered by hand.
    return display::Codes({{importedSource, "接口导入"}}, "手工录入");
}

CellDisplay MatchSource()
{
    const CellDisplay text = display::Codes({{"0", "未匹配"},
                                             {"1", "后台自动匹配成功"},
                                             {"2", "前台自动匹配成功"},
                                             {"3", "手工匹配成功"},
                                             {"4", "手工拆分成功"}});
    // The row is needed as well as the code: a deal that was not imported gets an empty cell,
    // whatever its match source says.
    return [text](const Value& code, const Record& deal) { return IsImported(deal) ? text(code) : QString(); };
}

CellDisplay InstructionSource()
{
    return display::Codes(
        {{"1", "常规指令"}, {"2", "组合交易"}, {"3", "撮合交易"}, {"4", "个股指令"}, {"e", "模糊指令"}});
}

GridColumn FaceValueColumn(const QString& caption)
{
    // Cell and footer need the same divisor, or the total would not fit the rows above it. Face
    // values of 50,000,000 and 30,000,000 show as 5,000 and 3,000, with 8,000 below.
    return {"EN_BALANCE",
            caption,
            UnlessNull(display::Number("#,##0", tenThousand)),
            {},
            {Footer::Kind::Sum, "#,##0", tenThousand}};
}

GridColumn DealDateColumn(const QString& field)
{
    // The footer cell holds the caption of the totals row; the figures stand under other columns,
    // such as the count in DealNoColumn.
    return {field, "成交日期", display::Date, {}, {Footer::Kind::Label, "汇总"}};
}

GridColumn DealNoColumn()
{
    return {"VC_DEAL_NO", "成交编号", {}, {}, {Footer::Kind::Count, "#,##0条"}};
}

Columns MatchColumns()
{
    // Wide enough for the names that a match will bring, also when the list opens with none.
    constexpr int nameWidth = 125;
    return {
        {"L_DAILY_INSTRUCTION_NO", "指令序号", Serial()},
        {"L_INDEX_DAILY_MODIFY", "修改序号", Serial()},
        {.field = "L_FUND_ID", .caption = "@JJ@", .display = NumberedFund(), .width = nameWidth},
        {.field = "L_BASECOMBI_ID", .caption = "组合", .display = NumberedCombi(), .width = nameWidth},
    };
}

Columns InstructionKeyColumns()
{
    return {
        {"L_DATE", "日期", display::Date},
        {"L_DAILY_INSTRUCTION_NO", "指令序号"},
        {"L_INDEX_DAILY_MODIFY", "修改序号"},
        {"L_FUND_ID", "@JJ@", display::FundName},
        {"L_BASECOMBI_ID", "组合", display::CombiName},
    };
}

Columns InstructionDateColumns()
{
    return {
        {"L_DIRECT_OPERATOR", "下达人", display::OperatorName},
        {"L_DIRECT_DATE", "下达日期", display::Date},
        {"L_BEGIN_DATE", "开始日期", display::Date},
        {"L_END_DATE", "结束日期", display::Date},
    };
}

Columns CandidateKeyColumns()
{
    return {
        {"C_SOURCE", "指令来源", InstructionSource()}, {"L_DAILY_INSTRUCTION_NO", "指令序号"},
        {"L_INDEX_DAILY_MODIFY", "修改序号"},          {"L_FUND_ID", "@JJ@", NumberedFund()},
        {"L_BASECOMBI_ID", "组合", NumberedCombi()},
    };
}

// The caller supplies the direction display, so that the history writes directions the way the
// product's other grids do.
Columns MatchHistoryColumns(const CellDisplay& direction)
{
    const CellDisplay result = display::Codes(
        {{"0", "未匹配"}, {"1", "匹配"}, {"2", "匹配但可用风控未通过"}, {"3", "匹配成功"}}, notApplicable);
    // The match source codes differ from those in MatchSource: "1" is the downstream interface
    // here but a successful background match there, so the two lists can't be shared. Funds and
    // portfolios start at 1, which makes an attempt with id 0 read notApplicable.
    return {
        {"L_DATE", "成交日期", display::Date},
        {"L_DAILY_INSTRUCTION_NO", "指令序号"},
        {"L_INDEX_DAILY_MODIFY", "修改序号"},
        {"C_ENTRUST_DIRECTION", "委托方向", direction},
        {"L_FUND_ID", "@JJ@", NumberedFund(1)},
        {"L_BASECOMBI_ID", "组合", NumberedCombi(1)},
        {"C_INVEST_TYPE", "投资类型", InvestType()},
        {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
        {"C_MATCH_RESULT", "匹配结果", UnlessNull(result)},
        {"C_MATCH_SOURCE", "匹配来源", display::Codes({{"1", "下行接口"}, {"2", "手工点击"}}, notApplicable)},
        {"D_DATETIME", "匹配时间"},
        {.field = "VC_MATCH_INFO", .caption = "匹配信息", .width = 400},
    };
}

} // namespace realdeal::shown
