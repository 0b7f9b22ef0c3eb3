/*
 * Defines what the four bond forward grids show: the result field behind each column, its caption,
 * and how a raw code, time or amount becomes text. The field names have to agree with the columns
 * and aliases that the SQL builders select. Pieces common to several grids come from the helpers
 * in displays and are joined with + in display order.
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

QString CodedDirection(const Value& code)
{
    // The code stays in front of the name, as "code-name", and the name is looked up among the
    // interbank directions. Null gives an empty cell, not a lone dash.
    return code.IsNull() ? QString()
                         : Text("{}-{}", code.AsString(), EntrustDirectionA(MarketNo::Interbank, code.AsString()).name);
}

QString BusinClassName(const Value& code)
{
    // Only a code that reads as a positive number is looked up, so "26" gets its dictionary name
    // and "0" stays blank.
    return code.AsInteger() > 0 ? DictionaryA(dict::BusinClass, code.AsString()) : QString();
}

QString DealTime(const Value& time)
{
    // A time of zero or less counts as not recorded and is left blank, where formatting it would
    // show a false time of day.
    return time.AsInteger() > 0 ? display::Time(time) : QString();
}

Columns DealColumns()
{
    const CellDisplay money = display::Number("#,##0.00");
    // A code outside these four reads "无效记录". Null would fall into that case too, so the column
    // below wraps this display in UnlessNull.
    const CellDisplay status = display::Codes({{BondStatus::Unmatched, "未匹配"},
                                               {BondStatus::Matched, "待处理"},
                                               {BondStatus::Booked, "已处理"},
                                               {BondStatus::Split, "已拆分"}},
                                              "无效记录");
    return Columns{
               DealDateColumn("L_DATE"),
               {"L_TIME", "成交时间", DealTime},
               {"L_SERIAL_NO", "成交序号"},
               DealNoColumn(),
           }
           + MatchColumns()
           + Columns{
               {"C_INVEST_TYPE", "投资类型", InvestType()},
               {"VC_REPORT_CODE", "证券代码"},
               {"VC_STOCK_NAME", "证券名称"},
               {"VC_OPERATOR_NAME", "交易员"},
               {"C_BUSIN_CLASS", "业务分类", BusinClassName},
               {"C_ENTRUST_DIRECTION", "委托方向", CodedDirection},
               {"AMOUNT", "成交数量（张）", display::Number("#,##0")},
               FaceValueColumn("券面总额（万元）"),
               {"EN_FIRST_NET_PRICE", "成交价格", display::Number("#,##0.0000")},
               {"EN_NET_BALANCE", "成交金额", money},
               {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
               {"EN_FEE_JG", "交易手续费", money},
               {"EN_FEE_JS2", "结算服务费", money},
               {"C_STATUS", "状态", UnlessNull(status)},
               {"C_CANCEL_FLAG", "撤单标志", display::Codes({{"1", "撤单"}}, "正常成交")},
               {"C_SOURCE", "数据来源", DealSource()},
               {"C_TRADE_METHOD", "交易方式", display::Dictionary(dict::DealMethod)},
               {"C_MATCH_SOURCE", "匹配来源", MatchSource(), column::Hidden},
               {"VC_REMARK", "备注"},
               {"VC_MATCH_INFO", "匹配信息"},
               {"C_IS_FORCE", "强平标志", display::Codes({{"0", "否"}, {"1", "是"}}, notApplicable)},
               {"C_CLEAR_METHOD", "清算方式",
                display::Codes({{"1", "上清所清算"}, {"2", "双边自行清算"}}, notApplicable)},
           };
}

Columns InstructionColumns()
{
    // L_INSTR_AMOUNT and EN_INSTR_BALANCE are the ordered figures, while L_AMOUNT and EN_BALANCE
    // are what is left after deals, as InstructionSql computes them.
    return InstructionKeyColumns()
           + Columns{
               {"C_INVEST_TYPE", "投资类型", InvestType()},
               {"VC_REPORT_CODE", "证券代码"},
               {"VC_STOCK_NAME", "证券名称"},
               {"C_BUSIN_CLASS", "业务分类", BusinClassName},
               {"C_ENTRUST_DIRECTION", "委托方向", CodedDirection},
               {"EN_PRICE1", "指令价格", display::Number("#,##0.0000")},
               {"L_INSTR_AMOUNT", "指令数量(张)", display::Number("#,##0")},
               {"EN_INSTR_BALANCE", "指令金额", display::Number("#,##0.00")},
               {"L_AMOUNT", "未完成数量(张)", display::Number("#,##0")},
               {"EN_BALANCE", "未完成金额", display::Number("#,##0.00")},
               {"D_DEAL_PERCENT", "指令成交比例(%)", display::Number("0.00")},
               {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
               {"L_OPERATOR_NO", "交易员", display::OperatorName},
               {"C_DEAL_EXECUTE_STATUS", "成交状态", display::Dictionary(dict::ExecuteStatus)},
           }
           + InstructionDateColumns()
           + Columns{{"VC_SUMMARY", "指令备注"}, {"C_SOURCE", "指令来源", InstructionSource()}};
}

Columns CandidateColumns()
{
    // L_AMOUNT is here the row's full ordered amount, counted in pieces of 100 yuan face value.
    // Dividing by 100 gives units of ten thousand yuan: 500,000 pieces are 50,000,000 yuan and
    // show as 5,000.
    return CandidateKeyColumns()
           + Columns{
               {"C_INVEST_TYPE", "投资类型", InvestType()},
               {"VC_REPORT_CODE", "证券代码"},
               {"VC_STOCK_NAME", "证券名称"},
               {"C_ENTRUST_DIRECTION", "委托方向", CodedDirection},
               {"EN_PRICE1", "价格", display::Number("#,##0.0000")},
               {"L_AMOUNT", "券面总额(万元)", display::Number("#,##0", 100)},
               {"EN_BALANCE", "金额", display::Number("#,##0.000000", 10000), column::Hidden},
           };
}

} // namespace

ProductColumns BondForwardColumns()
{
    // The order must follow the fields of ProductColumns. All four have the same type, so two
    // swapped entries would compile and put the columns on the wrong grid.
    return {DealColumns(), InstructionColumns(), MatchHistoryColumns(CodedDirection), CandidateColumns()};
}

} // namespace realdeal
