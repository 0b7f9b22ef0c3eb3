/*
 * Builds the column sets for rate options: the deal list, the instruction pane, the match history
 * and the candidates of the match dialog. Terms that several sets share are picked by field name
 * out of one table, so that a term keeps its caption and display wherever it appears. Displays are
 * wrapped in layers: the inner one formats the value, the outer ones blank a null or put N/A where
 * the row's kind of option lacks the term. Rates stay fractions in the data and are scaled only
 * while a cell is drawn. The order in which columns are appended is their order in the set.
 */
#include "module/instruction/trading/codes.h"
#include "module/realdeal/lists/columns.h"
#include "module/realdeal/lists/displays.h"
#include "module/realdeal/operations/product.h"
#include "platform/base/text.h"
#include "platform/host/reference.h"

namespace realdeal {
namespace {

using namespace shown;

// Turns a stored fraction into the figure under a "(%)" caption: 0.0325 reads 3.25.
constexpr double percent = 100;
// Turns a stored fraction into basis points: 0.0015 reads 15.
constexpr double basisPoints = 10000;
// The rate type code of a fixed leg. LegTerms takes a leg with another code as floating.
constexpr const char* fixedRate = "0";

/// A term that only one kind of option has.
CellDisplay OnlyFor(const char* matchType, const CellDisplay& text)
{
    // The kind is tested before the value, so a row of the other kind reads N/A even where the
    // value is null, while a null in a row of the right kind stays blank. The display is copied
    // into the lambda but `matchType` is kept as a bare pointer: pass a constant that lives as
    // long as the columns.
    return {text.GetKind(), [matchType, text = UnlessNull(text)](const Value& value, const Record& row) {
                return row.String("c_match_type") == matchType ? text(value, row) : notApplicable;
            }};
}

// The factor is applied before the mask rounds, so the mask counts decimals of the scaled figure:
// 0.0325 with factor 100 and two decimals reads 3.25. A factor of 1 only formats.
CellDisplay Scaled(const QString& mask, double factor)
{
    // Captures by value, because the display is called long after this function has returned.
    return UnlessNull(
        display::Numeric([=](const Value& value) { return FormatFloatEx(mask, value.AsFloat() * factor); }));
}

// A null code gives an empty text without a lookup. The match history uses this same function, so
// that directions read alike in both places.
QString OptionDirection(const Value& code)
{
    return code.IsNull() ? QString() : GetOptionDirectionText(code.AsString());
}

/// The terms that a deal and an instruction share, picked by field.
Columns Terms(std::initializer_list<const char*> fields)
{
    // A code outside these four reads N/A. A null reads blank, since the column below wraps this
    // display in UnlessNull.
    const CellDisplay optionType = display::Codes(
        {{"1", "支付固定利率互换期权"}, {"2", "收取固定利率互换期权"}, {"3", "利率上限期权"}, {"4", "利率下限期权"}},
        notApplicable);
    // The order in this table has no effect on the lists; Terms returns the columns in the order
    // in which the caller names them.
    const Columns all = {
        {"VC_INTER_CODE", "合约代码", [](const Value& code) { return StockInfoA(code.AsString()).reportCode; }},
        {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
        {"L_OPERATOR_NO", "执行人", display::OperatorName},
        {"C_OPTION_TYPE", "期权类型", UnlessNull(optionType)},
        {"C_ENTRUST_DIRECTION", "委托方向", OptionDirection},
        {"L_BEGIN_DATE_QSR", "起始日", OnlyFor(MatchType::Swaption, display::Date)},
        {"L_OPTION_DATE", "行权日", OnlyFor(MatchType::Swaption, display::Date)},
        {"L_FEE_PAY_DATE", "期权费支付日", display::Date},
        {"EN_PRICE", "执行利率(%)", Scaled("#,##0.00", percent)},
        {"EN_FEE_RATIO", "隐含波动率(%)", Scaled("#,##0.0000", percent)},
        {"VC_OPTION_TIME", "期权期限", display::Dictionary(dict::OptionTerm)},
        {"EN_FEE_PRICE", "期权价格(bps)", Scaled("#,##0.00", basisPoints)},
        {"EN_FEE", "期权费", Scaled("#,##0.00", 1)},
        {"C_SETTLE_TYPE", "交割方式",
         UnlessNull(display::Codes({{"1", "实物交割"}, {"2", "现金清算"}}, notApplicable))},
        {"C_CLEAR_MODE", "清算方式", display::Dictionary(dict::ClearMode)},
        {"C_INSTITUTION_TYPE", "计算机构", display::Dictionary(dict::CalculationAgent)},
        {"VC_MARGIN_TYPE", "双边保证金制度"},
    };
    Columns picked;
    // Every name passed in must stand in the table above, spelled exactly the same, because the
    // search result is dereferenced as it is. When a field is renamed or dropped there, change the
    // calls of Terms with it.
    for (const char* field : fields)
        picked << *std::ranges::find(all, QString(field), &GridColumn::field);
    return picked;
}

// Puts the columns under a common heading by writing it before the caption, parted by a bar: "行权日"
// under "互换期权" becomes "互换期权|行权日". The columns are taken by value, so the caller's own set keeps
// its captions.
Columns Banded(const QString& band, Columns columns)
{
    for (GridColumn& column : columns)
        column.caption.prepend(band + "|");
    return columns;
}

// The caption of the day count column is a parameter because the deal list words it differently
// from the instruction and candidate lists.
Columns CapTerms(const QString& dayCountCaption = "计息基准")
{
    Columns terms = {
        {"C_RATE_TYPE", "利率基准", display::Dictionary(dict::RateType)},
        {"VC_RATE_PERIOD", "重置频率", display::Dictionary(dict::ResetPeriod)},
        {"VC_PAY_PERIOD", "支付频率", display::Dictionary(dict::PayPeriod)},
        {"C_PAY_DATE_TYPE", "支付日调整", display::Dictionary(dict::PayDateAdjustment)},
        {"C_DRAWBENCHMRK", dayCountCaption, display::Dictionary(dict::DayCount)},
        {"C_CALC_DAYS_TYPE", "计息天数调整", display::Dictionary(dict::DayCountAdjustment)},
        {"L_FIRST_RATE_DATE", "首次利率确定日", display::Date},
    };
    // Wrapping in one loop after the table means that a term added above is limited to caps and
    // floors without further work.
    for (GridColumn& term : terms)
        term.display = OnlyFor(MatchType::CapOrFloor, term.display);
    return terms;
}

/// A leg of the underlying swap; `side` is OWNER or RIVAL.
Columns LegTerms(const QString& side)
{
    // The fixed or floating test needs the leg's rate type, which is another column of the same
    // row, so the displays below take the row as well as their value. For side OWNER the field is
    // C_OWNER_RATE_TYPE.
    const auto isFixed = [rateType = Text("C_{}_RATE_TYPE", side)](const Record& row) {
        return row.String(rateType) == fixedRate;
    };
    // For terms that a fixed leg does not have. The inner display is given the value alone, so it
    // must be one that does not look at the row.
    const auto floatingOnly = [isFixed](const CellDisplay& text) {
        return [=](const Value& value, const Record& row) { return isFixed(row) ? notApplicable : text(value); };
    };
    // One column holds the whole rate of a fixed leg and the spread of a floating one. A fixed
    // 0.025 reads "2.5000%", a floating 0.0015 reads "15BPS".
    const auto rate = [isFixed](const Value& value, const Record& row) {
        return isFixed(row) ? FormatFloatEx("#,##0.0000", value.AsFloat() * percent) + "%"
                            : FormatFloatEx("#,##0", value.AsFloat() * basisPoints) + "BPS";
    };
    Columns terms = {
        {"C_{}_RATE_TYPE", "利率类型", display::Dictionary(dict::RateType)},
        {"EN_{}_RATE", "利率/差", rate},
        {"VC_{}_PAY_PERIOD", "支付周期", display::Dictionary(dict::PayPeriod)},
        {"C_{}_CALC_METHOD", "计息方法", floatingOnly(display::Dictionary(dict::AccrualMethod))},
        {"C_{}_DAY_TYPE", "计息基准", display::Dictionary(dict::DayCount)},
        {"VC_{}_RATE_PERIOD", "重置频率", display::Dictionary(dict::ResetPeriod)},
        {"L_{}_FIRST_RATE_DATE", "首次利率确定日", floatingOnly(display::Date)},
        {"L_{}_FIRST_PAY_DATE", "首期定期支付日", display::Date},
        {"C_{}_CALC_DAYS_TYPE", "计息天数调整", display::Dictionary(dict::DayCountAdjustment)},
        {"C_{}_PAY_DATE_TYPE", "支付日调整", display::Dictionary(dict::PayDateAdjustment)},
    };
    // OnlyFor goes on last and is therefore asked first: a cap or floor reads N/A before the leg's
    // rate type is looked at, and a null is blanked before `rate` would format it as zero.
    for (GridColumn& term : terms) {
        term.field = Text(term.field, side);
        term.display = OnlyFor(MatchType::Swaption, term.display);
    }
    return terms;
}

Columns DealColumns()
{
    // A status code that is not listed reads "无效记录"; a null status is blanked by the UnlessNull
    // around it below.
    const CellDisplay status = display::Codes({{OptionStatus::Unmatched, "未匹配"},
                                               {OptionStatus::Matched, "待处理"},
                                               {OptionStatus::Booked, "已处理"},
                                               {OptionStatus::RolledBack, "成交回溯"},
                                               {OptionStatus::Void, "已作废"}},
                                              "无效记录");
    Columns columns = {DealDateColumn("L_TRADE_DATE"), {"L_CONFIRM_NO", "确认编号"}, DealNoColumn()};
    columns += MatchColumns();
    // The match source is part of the set but hidden, left out of printing and not offered for
    // selection.
    columns += {
        {"C_DEAL_STATUS", "成交状态", UnlessNull(status)},
        {"C_SOURCE", "数据来源", DealSource()},
        {"C_MATCH_SOURCE", "匹配来源", MatchSource(), column::Hidden | column::NotPrinted | column::NotSelectable},
        {"VC_OPERATOR_NAME", "交易员"},
    };
    columns += Terms({"VC_INTER_CODE", "L_TRADE_RIVAL_NO", "C_OPTION_TYPE", "C_ENTRUST_DIRECTION"});
    // Stands between two calls of Terms because the face value column comes from the shared
    // displays and not from the table of terms.
    columns += FaceValueColumn("名义本金（万元）");
    columns += Terms({"L_FEE_PAY_DATE", "EN_PRICE", "EN_FEE_RATIO", "VC_OPTION_TIME", "EN_FEE_PRICE", "EN_FEE",
                      "C_SETTLE_TYPE", "C_CLEAR_MODE", "C_INSTITUTION_TYPE", "VC_MARGIN_TYPE", "L_OPERATOR_NO"});
    // This begin date is shown for both kinds of option. L_BEGIN_DATE_QSR, under the swaption
    // heading below, is a separate field that reads N/A for a cap or floor.
    columns += GridColumn{"L_BEGIN_DATE", "起息日/起始日", display::Date};
    columns += GridColumn{"L_END_DATE", "到期日", display::Date};
    columns += Banded("互换期权", Terms({"L_BEGIN_DATE_QSR", "L_OPTION_DATE"}));
    columns += GridColumn{"VC_LIMIT_TIME", "利率互换明细|期限"};
    columns += Banded("本方成交信息", LegTerms("OWNER"));
    columns += Banded("对手方成交信息", LegTerms("RIVAL"));
    columns += Banded("上下限期权", CapTerms("利息基准"));
    columns += GridColumn{"VC_REMARK", "备注"};
    return columns;
}

Columns InstructionColumns()
{
    Columns columns = InstructionKeyColumns();
    columns += GridColumn{"EN_INSTR_BALANCE", "名义本金(万元)", UnlessNull(display::Number("#,##0", 10000))};
    columns += Terms({"VC_INTER_CODE", "C_OPTION_TYPE", "C_ENTRUST_DIRECTION", "L_TRADE_RIVAL_NO", "L_OPERATOR_NO",
                      "L_BEGIN_DATE_QSR", "L_OPTION_DATE", "L_FEE_PAY_DATE", "EN_PRICE", "EN_FEE_RATIO", "EN_FEE",
                      "VC_OPTION_TIME", "EN_FEE_PRICE", "C_SETTLE_TYPE", "C_CLEAR_MODE", "C_INSTITUTION_TYPE",
                      "VC_MARGIN_TYPE"});
    columns += CapTerms();
    columns += InstructionDateColumns();
    columns += {
        {"C_DEAL_EXECUTE_STATUS", "成交状态", display::Dictionary(dict::ExecuteStatus)},
        {"C_SOURCE", "指令来源", InstructionSource()},
        {"VC_SUMMARY", "指令备注"},
    };
    return columns;
}

Columns CandidateColumns()
{
    Columns columns = CandidateKeyColumns();
    columns += Terms({"L_TRADE_RIVAL_NO", "VC_INTER_CODE", "C_OPTION_TYPE", "C_ENTRUST_DIRECTION"});
    // EN_PRICE1 and EN_PRICE are two fields: this one is shown as stored, the next one is scaled
    // to a percentage.
    columns += GridColumn{"EN_PRICE1", "价格", display::Number("#,##0.00")};
    columns += Terms({"EN_PRICE"});
    columns += GridColumn{"EN_BALANCE", "名义本金(万元)", display::Number("#,##0.0000", 10000)};
    columns += Terms({"VC_OPTION_TIME", "L_FEE_PAY_DATE", "EN_FEE_PRICE", "EN_FEE"});
    return columns + CapTerms();
}

} // namespace

// The four sets are given by position: deals, instructions, match history, candidates. They share
// one type, so the compiler would not notice two of them being swapped.
ProductColumns RateOptionColumns()
{
    return {DealColumns(), InstructionColumns(), MatchHistoryColumns(OptionDirection), CandidateColumns()};
}

} // namespace realdeal
