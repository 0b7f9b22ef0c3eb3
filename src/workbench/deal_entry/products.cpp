/*
 * Describes five kinds of instruction as plain data for the dealing dialog, which has no code of
 * its own for any of them. The fields listed in the terms must be columns of the terms table, and
 * they appear in the order given here. A deal query takes a date and then an instruction number,
 * and must return vc_deal_no and vc_remark. The three option kinds are built from one shared
 * description.
 */
#include "workbench/deal_entry/products.h"

namespace workbench {
namespace {

constexpr int rateTypes = 40403;

CellDisplay Percent()
{
    // The format has no percent sign, so the captions of these columns carry it.
    return display::Number("#,##0.0000", 0.01);
}

// Its callers share the business class, the terms table and the leading terms; the title and the
// further columns, which go last, set them apart.
DealProduct OptionProduct(const QString& name, const Columns& further)
{
    const Columns terms = {
        {"c_option_type", "期权类型",
         display::Codes({{"1", "支付固定利率互换期权"},
                         {"2", "收取固定利率互换期权"},
                         {"3", "利率上限期权"},
                         {"4", "利率下限期权"}})},
        {"c_entrust_direction", "委托方向", display::Direction("5")},
        {"en_price", "执行利率(%)", Percent()},
        {"en_fee", "期权费(元)", display::Number("#,##0.00")},
        {"l_begin_date", "起始日", display::Date},
        {"l_option_date", "行权日", display::Date},
        {"c_settle_type", "交割方式", display::Codes({{"1", "实物交割"}, {"2", "现金清算"}})},
    };
    return {name, "24", "tinstructionswaption", terms + further,
            R"(select vc_deal_no, vc_remark from tswaptionreceipt
                where l_trade_date = {} and l_daily_instruction_no = {} and c_deal_status = '2')"};
}

} // namespace

DealProduct ProfitSwapProduct()
{
    // The values fill DealProduct by position, so their order must follow its members.
    return {"收益互换",
            "18",
            "tinstructionprofitswap",
            {
                {"c_exchange_type", "互换类型", display::Dictionary(61162)},
                {"vc_contract_no", "主协议编号"},
                {"l_begin_date", "开始交易日", display::Date},
                {"l_end_date", "最后交易日", display::Date},
                {"c_lld_rate_type", "融资端利率类型", display::Dictionary(rateTypes)},
                {"en_lld_rate", "融资端利率/差(%)", Percent()},
                {"en_fee", "手续费(元)", display::Number("#,##0.00")},
                {"c_advance_close_flag", "提前交割", display::Codes({{"1", "是"}}, "否")},
            },
            R"(select vc_deal_no, vc_remark from tfimprofitswap
                where l_trade_date = {} and l_daily_instruction_no = {} and c_status <> '2')"};
}

DealProduct RateSwapProduct()
{
    // This receipt is looked up by its input date, not a trade date, and another status value is
    // ruled out than for the profit swap.
    return {"利率互换",
            "P",
            "trateexchange",
            {
                {"c_exchange_type", "互换类型", display::Dictionary(60066)},
                {"vc_limit_time", "互换期限"},
                {"l_begin_date", "起息日", display::Date},
                {"l_end_date", "到期日", display::Date},
                {"c_owner_rate_type", "本方利率类型", display::Dictionary(rateTypes)},
                {"en_owner_rate", "本方利率/差(%)", Percent()},
                {"c_rival_rate_type", "对手方利率类型", display::Dictionary(rateTypes)},
                {"en_rival_rate", "对手方利率/差(%)", Percent()},
            },
            R"(select vc_deal_no, vc_remark from trateexchangereceipt
                where l_input_date = {} and l_daily_instruction_no = {} and c_status <> '4')"};
}

DealProduct SwaptionProduct()
{
    return OptionProduct("利率互换期权", {{"c_clear_mode", "清算方式", display::Dictionary(60369)}});
}

DealProduct CapFloorProduct()
{
    return OptionProduct("利率上下限期权", {{"c_rate_type", "利率基准", display::Dictionary(rateTypes)}});
}

DealProduct ExerciseProduct()
{
    // Exercising is an instruction of its own, so the deal query of the option itself would not
    // find it and is replaced.
    DealProduct product = OptionProduct("利率互换期权行权", {{"l_iro_confirm_no", "期权确认编号"}});
    // Finds the option by the date and number of its exercise, and shows the option's deal number.
    // The remark is that of the resulting swap; the outer join (+) keeps the row, with a null
    // remark, when there is no such swap.
    product.dealSql =
        R"(select a.vc_option_deal_no vc_deal_no, s.vc_remark from tswaptionreceipt a, trateexchangereceipt s
                          where a.l_exe_date = {} and a.l_exe_daily_instruction_no = {} and a.c_exercise_status = '1'
                            and a.l_irs_trade_date = s.l_date(+) and a.l_irs_confirm_no = s.l_confirm_no(+))";
    return product;
}

} // namespace workbench
