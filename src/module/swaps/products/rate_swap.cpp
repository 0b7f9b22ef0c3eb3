/*
 * Describes interest rate swaps (利率互换) as one Product: how their instructions and deals are
 * queried, which columns show them, and how a deal is rolled back. LegFields gives both queries
 * the same terms for the two sides, and LegColumns builds one side's grid columns. Field names tie
 * the functions together: a field dropped from DealSql would be missing from the deal's row, and
 * so from the rollback request too.
 */
#include "module/instruction/trading/codes.h"
#include "module/swaps/product.h"
#include "module/swaps/products/common.h"
#include "module/swaps/query_dialogs.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/deal_entry_library.h"
#include "platform/host/session.h"

namespace swaps {
namespace {

const char* const word = "利率互换";

/// The terms that an instruction and a deal have alike, each led by the qualifier of their table.
QString LegFields(const QString& qualifier)
{
    QStringList fields = {qualifier + "l_first_begin_date", qualifier + "vc_limit_time"};
    // With the qualifier "c." and the side "owner", the pattern "c_{}_rate_type" becomes
    // "c.c_owner_rate_type".
    for (const char* side : {"owner", "rival"})
        for (const char* field :
             {"c_{}_rate_type", "en_{}_rate", "c_{}_calc_method", "c_{}_day_type", "vc_{}_pay_period",
              "vc_{}_rate_period", "l_{}_first_rate_date", "l_{}_first_pay_date", "c_{}_calc_days_type",
              "c_{}_pay_date_type", "c_{}_bail_changeflag", "l_{}_bail_submit_date"})
            fields << qualifier + Text(field, side);
    return fields.join(", ");
}

/// For what only a floating leg has.
CellDisplay IfFloating(const QString& rateTypeField, const CellDisplay& shown)
{
    // Captures copies, because the returned function outlives this call and references to the
    // parameters would dangle.
    return [=](const Value& value, const Record& row) {
        return IsFixedLeg(row, rateTypeField) ? QString("N/A") : shown(value, row);
    };
}

// Whether LegColumns includes the payment and reset periods: deals show them, instructions do not.
enum class Periods { Omitted, Shown };

Columns LegColumns(const QString& side, const QString& party, Periods periods)
{
    const QString rateType = Text("C_{}_RATE_TYPE", side);
    Columns columns;
    // The side goes into the field name and the party into the caption: "OWNER" and "本方" give
    // C_OWNER_RATE_TYPE under "本方利率类型".
    const auto add = [&](const char* field, const char* caption, const CellDisplay& shown = {}) {
        columns << GridColumn{Text(field, side), party + caption, shown};
    };
    add("C_{}_RATE_TYPE", "利率类型", display::Dictionary(dict::RateType));
    add("EN_{}_RATE", "利率/差", LegRate(rateType, "#,##0BPS"));
    if (periods == Periods::Shown)
        add("VC_{}_PAY_PERIOD", "支付周期");
    // A fixed leg shows "N/A" here and for the first rate date below, whatever the row holds.
    add("C_{}_CALC_METHOD", "计息方法", IfFloating(rateType, display::Dictionary(dict::AccrualMethod)));
    add("C_{}_DAY_TYPE", "计息基准", display::Dictionary(dict::DayCount));
    if (periods == Periods::Shown)
        add("VC_{}_RATE_PERIOD", "重置频率");
    add("L_{}_FIRST_RATE_DATE", "首次利率确定日", IfFloating(rateType, display::Date));
    add("L_{}_FIRST_PAY_DATE", "首期定期支付日", display::Date);
    add("C_{}_CALC_DAYS_TYPE", "计息天数调整", display::Dictionary(dict::DayCountAdjustment));
    add("C_{}_PAY_DATE_TYPE", "支付日调整", display::Dictionary(dict::PayDateAdjustment));
    return columns;
}

Columns BothLegs(Periods periods)
{
    return LegColumns("OWNER", "本方", periods) + LegColumns("RIVAL", "对手方", periods);
}

Columns InstructionColumns()
{
    const Columns terms = {
        {"C_EXCHANGE_TYPE", "互换类型", display::Dictionary(dict::RateSwapKind)},
        NotionalInTenThousands(),
        {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
        {"L_BEGIN_PAY_DATE", "起息日", display::Date},
        {"L_END_PAY_DATE", "到期日", display::Date},
        {"L_FIRST_BEGIN_DATE", "首期起息日", display::Date},
    };
    return InstructionHeadColumns() + terms + BothLegs(Periods::Omitted) + SwapStateColumns();
}

Columns DealColumns()
{
    const Columns terms = {
        {"C_EXCHANGE_TYPE", "互换类型", display::Dictionary(dict::RateSwapKind)},
        {"vc_limit_time", "互换期限"},
        NotionalInTenThousands(),
        {"EN_FEE", "费用", display::Number("#,##0.00")},
        {"L_BEGIN_DATE", "起息日", display::Date},
        {"L_END_DATE", "到期日", display::Date},
        {"L_FIRST_BEGIN_DATE", "首期起息日", display::Date},
        {"L_TRADE_RIVAL_NO", "交易对手", display::RivalName},
        {"L_OPERATOR_NO", "操作员", display::OperatorName},
        {.field = "C_STATUS",
         .caption = "状态",
         .display = display::Dictionary(dict::RateSwapStatus),
         .width = statusWidth},
    };
    return SwapDealHeadColumns("L_DATE") + terms + BothLegs(Periods::Shown) + Columns{{"VC_REMARK", "备注"}};
}

QString DealSql(const Record& instruction, bool withRolledBack)
{
    // Both halves of the union use this one list, since union all pairs columns by position. The
    // leg fields need no qualifier because each inner select reads a single table.
    const RawSql fields{R"(l_confirm_no, l_date, vc_deal_no, c_exchange_type, l_fund_id, l_basecombi_id, en_balance,
                           l_begin_date, l_end_date, l_daily_instruction_no, l_index_daily_modify, l_trade_rival_no,
                           l_operator_no, en_fee, c_status, vc_remark, vc_frozen_serial_nos, l_input_date, )"
                        + LegFields({})};
    // Status "4" stands for rolled-back deals and is added only on request. A deal whose status is
    // not in the list is not shown.
    QStringList statuses = {"0", "1", "2", "3", "5", "6", "7", "8"};
    if (withRolledBack)
        statuses << "4";
    // The deal's l_input_date must equal the instruction's l_date, and the deal's l_date its
    // l_trade_date. An instruction of 20260306 with the trade date 20260309 thus finds deals with
    // l_input_date 20260306 and l_date 20260309. The l_index_daily_modify is not compared, so it
    // does not narrow the list.
    return Sql(R"(select * from (select {} from trateexchangereceipt a
                                 union all
                                 select {} from thisrateexchangereceipt b) a
                   where a.c_status in ({}) and a.l_daily_instruction_no = {} and a.l_input_date = {} and a.l_date = {})",
               fields, fields, statuses, instruction.Integer("l_daily_instruction_no"), instruction.Integer("l_date"),
               instruction.Integer("l_trade_date"));
}

// Reads the status afresh, because the grid's row may be older than the database. It asks only
// trateexchangereceipt, which fits the rule in RateSwapProduct that nothing is rolled back from
// history.
bool CheckDealRollBack(const Record& deal)
{
    return CheckBooked(
        FetchSQL(Sql("select c_status from trateexchangereceipt a where a.l_date = {} and a.l_confirm_no = {}",
                     deal.Integer("l_date"), deal.Integer("l_confirm_no")))
            .AsString());
}

/// The service finds the deal by its instruction, not by its own number.
bool DealRollBack(const Record& deal)
{
    TvxPackage request;
    request.Add("l_operator_no", vxGetOperatorNo());
    // The names double as row fields and request items, so DealSql must go on selecting all four.
    for (const char* item : {"l_date", "l_daily_instruction_no", "l_index_daily_modify", "c_exchange_type"})
        request.Add(item, deal.String(item));
    return CallDealRollBack(word, "svc_IRS_dealRB", request);
}

} // namespace

Product RateSwapProduct()
{
    // The "c." passed to LegFields must match the alias in `tables`. In `rollback`, the first
    // function judges by the row alone, and the second reaches the service only after the fresh
    // check has passed.
    return {
        .section = "SwapDeal",
        .word = word,
        .logWord = word,
        .businClass = BusinClass::RateSwap,
        .noticeTypes = NoticeType::InstructionChanges,
        .noticeSubType = NoticeSubType::RateSwap,
        .showQueryDialog = ShowSwapQryDlg,
        .instructions =
            {
                .fields = Join(", ", SwapInstructionFields(), LegFields("c.")),
                .tables = {"rateexchange c"},
                .conditions = SwapInstructionConditions() + " and b.vc_inter_code not in ('900901YH','900902YH')",
                .columns = InstructionColumns(),
            },
        .entry = {.library = dealentry::rateLibraryName, .function = "SwapdealInstr"},
        .deals = {DealSql, "[利率互换]成交确认 sSQL ：= ", "c_status", DealColumns()},
        .rollback = {[](const Record& deal, bool history) { return !history && IsBooked(deal.String("c_status")); },
                     [](const Record& deal) { return CheckDealRollBack(deal) && DealRollBack(deal); }},
    };
}

} // namespace swaps
