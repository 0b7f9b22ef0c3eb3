/*
 * Defines the swaption, cap and floor, and exercise products, which share one query builder, one
 * rollback check and one rollback service. Each product fills an OptionScreen with what sets it
 * apart, and OptionProduct turns that into the Product with its instruction source, deal query and
 * rollback. A rollback is first offered by the state of the listed row, then checked against the
 * stored deal, and only then sent to the service. The field lists are plain text that Qualified
 * prefixes with an alias, so one list can serve several tables.
 */
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/queries.h"
#include "module/swaps/instruction_list.h"
#include "module/swaps/product.h"
#include "module/swaps/products/common.h"
#include "module/swaps/products/option_codes.h"
#include "module/swaps/products/option_columns.h"
#include "module/swaps/query_dialogs.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/deal_entry_library.h"
#include "platform/host/prompts.h"

namespace swaps {
namespace {

/// c_source of tswaptionreceipt
const char* const enteredByHand = "2";

// Lists of fields are joined by "," and carry no alias.

/// What every option has, in its instruction and in its deal.
const char* const optionFields = R"(c_option_type, c_entrust_direction, vc_inter_code, l_begin_date l_begin_date_qsr,
    l_option_date, l_fee_pay_date, en_balance, en_price, en_fee_ratio, en_fee, vc_option_time, en_fee_price,
    c_settle_type, c_clear_mode, c_institution_type, vc_margin_type)";
// Used for the instruction as well as for the deals, so each name must exist in
// instructionswaption and in both receipt tables.
const char* const capFloorFields =
    "c_rate_type, vc_rate_period, vc_pay_period, c_pay_date_type, c_drawbenchmrk, c_calc_days_type, l_first_rate_date";
// The rollback reads l_confirm_no, l_trade_date and c_deal_status from the listed row, so these
// must stay selected.
const char* const receiptFields =
    R"(l_confirm_no, l_trade_date, l_daily_instruction_no, l_index_daily_modify, l_fund_id,
    l_basecombi_id, l_trade_rival_no, l_operator_no, c_deal_status)";
// IsExercised reads c_exercise_status from the listed row to decide whether a rollback is offered.
const char* const exerciseFields =
    "c_exercise_status, l_exe_daily_instruction_no, l_exe_index_daily_modify, L_exe_date";

// Joins the lists, splits them at each comma and puts the alias before each field: alias d with
// "x, y z" and an empty list gives "d.x, d.y z". A renamed field keeps its new name, and an empty
// list adds nothing. An expression with a comma inside it would be cut in two. The result is
// RawSql so that Sql inserts it as SQL text.
RawSql Qualified(const QString& alias, const QStringList& lists)
{
    QStringList fields;
    for (const QString& field : lists.join(u',').split(u',', Qt::SkipEmptyParts))
        fields << Join(".", alias, field.trimmed());
    return {fields.join(", ")};
}

/// The deals that were booked on the instruction, today or earlier.
QString BookedDealsSql(const QString& ownFields, const Record& instruction, bool withRolledBack)
{
    // Both halves of the union use this same list, because union all matches columns by position.
    const QStringList fields = {receiptFields, "vc_deal_no, vc_remark", optionFields, ownFields};
    // States 3 and 4, rolled back and void, are added only on request.
    QStringList statuses = {"0", "1", "2"};
    if (withRolledBack)
        statuses << "3"
                 << "4";
    // The conditions stand outside the union, so they are written once and hold for both tables.
    // The instruction number is matched together with its date.
    return Sql(R"(select * from (select {} from tswaptionreceipt a
                                 union all
                                 select {} from thisswaptionreceipt b) a
                   where a.c_deal_status in ({}) and a.l_daily_instruction_no = {} and a.l_trade_date = {})",
               Qualified("a", fields), Qualified("b", fields), statuses, instruction.Integer("l_daily_instruction_no"),
               instruction.Integer("l_date"));
}

/// The options that the instruction exercised, each with the swap that it delivered.
QString ExercisedDealsSql(const Record& instruction, bool withRolledBack)
{
    // Joins a table of options to the table of swaps that goes with it. The outer join keeps an
    // option that has no delivered swap; its remark and swap deal number are then null. The remark
    // is the swap's, not the option's.
    const auto select = [](const char* options, const char* swaps) {
        return RawSql{Sql(R"(select {}, aa.vc_remark, aa.vc_deal_no vc_deal_no_rate
                               from {} a, {} aa
                              where a.l_irs_confirm_no = aa.l_confirm_no(+) and a.l_irs_trade_date = aa.l_date(+))",
                          Qualified("a", {receiptFields, "vc_option_deal_no", optionFields, exerciseFields}),
                          RawSql{options}, RawSql{swaps})};
    };
    // Without rolled-back deals only options that are still exercised are listed. With them, an
    // option whose exercise was undone appears too, provided it still carries the number and date
    // of the exercising instruction.
    QStringList statuses = {ExerciseStatus::Exercised};
    if (withRolledBack)
        statuses << ExerciseStatus::NotExercised;
    // Matches the l_exe fields, because l_daily_instruction_no in the same row is the instruction
    // on which the option was traded.
    return Sql(R"(select * from ({} union all {}) a
                   where a.c_exercise_status in ({}) and a.l_exe_daily_instruction_no = {} and a.l_exe_date = {})",
               select("tswaptionreceipt", "trateexchangereceipt"),
               select("thisswaptionreceipt", "thisrateexchangereceipt"), statuses,
               instruction.Integer("l_daily_instruction_no"), instruction.Integer("l_date"));
}

bool CheckExerciseDate(const Record& instruction)
{
    // Compares with the business date of the system, not with the clock. An exercise date equal to
    // it passes; only a later one is refused.
    return instruction.Integer("l_option_date") <= vxGetInitDate() || Refuse("行权日期大于当前业务日期，不能行权！");
}

bool IsBookedOption(const Record& deal)
{
    return IsBooked(deal.String("c_deal_status"));
}

bool IsExercised(const Record& deal)
{
    return deal.String("c_exercise_status") == ExerciseStatus::Exercised;
}

/// The exercise status in which a screen may not roll a deal back, and what it then says.
struct ExerciseRule
{
    const char* refusedStatus;
    const char* refusal;
};

/// Reads the deal afresh: it may have been exercised or rolled back since it was listed.
bool CheckCanRollBack(const Record& deal, const std::optional<ExerciseRule>& rule)
{
    // Looks only in tswaptionreceipt, which fits the screens: they offer no rollback for past
    // instructions.
    const Record stored = InstrdOpenQuery(Sql(R"(select c_deal_status,c_exercise_status,c_source from tswaptionreceipt a
                                                  where a.l_trade_date = {} and a.l_confirm_no = {})",
                                              deal.Integer("l_trade_date"), deal.Integer("l_confirm_no")))
                              ->Current();
    // The checks run from source to booking to exercise status, and the first that fails gives the
    // dealer its message.
    if (stored.String("c_source") != enteredByHand)
        return RefuseWithWarning("当前成交的数据来源不是手工录入，不允许回溯！");
    if (!CheckBooked(stored.String("c_deal_status")))
        return false;
    // Without a rule the exercise status does not matter. With one, the refusal is shown only when
    // the stored status equals the refused one.
    return !rule || stored.String("c_exercise_status") != rule->refusedStatus || RefuseWithWarning(rule->refusal);
}

TvxPackage RollBackRequest(const Record& deal)
{
    return TvxPackage()
        .Add("l_confirm_no", deal.Integer("l_confirm_no"))
        .Add("l_trade_date", deal.Integer("l_trade_date"));
}

/// All in which the option screens differ from each other.
struct OptionScreen
{
    QString section;
    QString word;
    QString logWord;
    CodeTexts optionTypes;
    // Needed beside the option types: swaptions and their exercises share the types 1 and 2, and
    // only the direction separates them.
    QStringList directions;
    QString instructionFields; ///< beyond those of every option
    Columns instructionColumns;
    DealEntry entry;
    std::function<QString(const Record& instruction, bool withRolledBack)> dealSql;
    Columns dealColumns;
    // Judges the listed row, so it decides only whether a rollback is offered; CheckCanRollBack
    // decides whether it goes ahead.
    bool (*offersRollBack)(const Record& deal);
    // Empty where the exercise status plays no part, as for caps and floors.
    std::optional<ExerciseRule> exerciseRule;
};

InstructionSource Instructions(const OptionScreen& screen)
{
    // Only the codes go into the condition; the names beside them are for display.
    QStringList types;
    for (const auto& [type, name] : screen.optionTypes)
        types << type;
    return {
        .fields = "a.l_operator_no, " + Qualified("d", {optionFields, screen.instructionFields}).text,
        .tables = {"instructionswaption d"},
        .conditions = JoinedToInstruction("d")
                      + Sql(" and d.c_option_type in ({}) and d.c_entrust_direction in ({})", types, screen.directions),
        .sqlLog = Text("[{}] {}指令查询SQL: ", screen.logWord, screen.word),
        .columns = screen.instructionColumns,
    };
}

Product OptionProduct(const OptionScreen& screen)
{
    // Both lambdas keep copies of what they need, because the screen is a temporary that ends
    // before the product is used. Past instructions are turned down before the deal is looked at.
    const auto isOffered = [offers = screen.offersRollBack](const Record& deal, bool history) {
        return !history && offers(deal);
    };
    const auto rollBack = [word = screen.word, rule = screen.exerciseRule](const Record& deal) {
        // The order matters: the service is called only after the stored deal has passed all
        // checks.
        return CheckCanRollBack(deal, rule) && CallDealRollBack(word, "svc_IRO_dealRB", RollBackRequest(deal));
    };
    return {
        .section = screen.section,
        .word = screen.word,
        .logWord = screen.logWord,
        .businClass = BusinClass::RateOption,
        .noticeTypes = NoticeType::InstructionChanges,
        .noticeSubType = NoticeSubType::RateSwap,
        .showQueryDialog = ShowSwaptionQryDlg,
        .instructions = Instructions(screen),
        .entry = screen.entry,
        .deals = {screen.dealSql, Text("[{}]成交确认 sSQL ：= ", screen.logWord), "c_deal_status", screen.dealColumns},
        .rollback = {isOffered, rollBack},
    };
}

} // namespace

// An exercised swaption can't be rolled back here: it is not offered, and the rule refuses it if
// it was exercised after the list was read. The entry function is the same as for exercises, and
// lastParameter tells the two apart. Binding exerciseFields leaves a function of the instruction
// and the flag, as dealSql needs.
Product SwaptionProduct()
{
    return OptionProduct({
        .section = "SwaptionDeal",
        .word = "利率互换期权",
        .logWord = "利率互换期权",
        .optionTypes = SwaptionTypes(),
        .directions = {Direction::BuyRateOption, Direction::SellRateOption},
        .instructionColumns = SwaptionInstructionColumns(),
        .entry = {.library = dealentry::rateLibraryName, .function = "SwaptiondealInstr", .lastParameter = "1"},
        .dealSql = std::bind_front(BookedDealsSql, exerciseFields),
        .dealColumns = SwaptionDealColumns(),
        .offersRollBack = [](const Record& deal) { return IsBookedOption(deal) && !IsExercised(deal); },
        .exerciseRule = ExerciseRule{ExerciseStatus::Exercised, "当前成交已行权，不能做按成交回溯操作！"},
    });
}

// Has no exercise rule, so a booked deal that was entered by hand may be rolled back. Its extra
// fields are given twice, once for the instruction and once for the deals.
Product CapFloorProduct()
{
    return OptionProduct({
        .section = "SwaptionSxDeal",
        .word = "利率上下限期权",
        .logWord = "利率互换上下限",
        .optionTypes = CapFloorTypes(),
        .directions = {Direction::BuyRateOption, Direction::SellRateOption},
        .instructionFields = capFloorFields,
        .instructionColumns = CapFloorInstructionColumns(),
        .entry = {.library = dealentry::rateLibraryName, .function = "SwaptionSxdealInstr"},
        .dealSql = std::bind_front(BookedDealsSql, capFloorFields),
        .dealColumns = CapFloorDealColumns(),
        .offersRollBack = IsBookedOption,
    });
}

// Mirrors the swaption screen: here the option must be exercised for a rollback. The offer does
// not look at the deal status, so an exercised option that is not booked is refused only by
// CheckCanRollBack. CheckExerciseDate keeps a deal from being entered before the option's exercise
// date.
Product ExerciseProduct()
{
    return OptionProduct({
        .section = "SwaptionExecDeal",
        .word = "利率互换期权行权",
        .logWord = "利率互换期权行权",
        .optionTypes = SwaptionTypes(),
        .directions = {Direction::Exercise, Direction::Exercised},
        .instructionFields = "l_iro_confirm_no, l_iro_trade_date",
        .instructionColumns = ExerciseInstructionColumns(),
        .entry = {.library = dealentry::rateLibraryName,
                  .function = "SwaptiondealInstr",
                  .lastParameter = "3",
                  .mayEnter = CheckExerciseDate},
        .dealSql = ExercisedDealsSql,
        .dealColumns = ExerciseDealColumns(),
        .offersRollBack = IsExercised,
        .exerciseRule = ExerciseRule{ExerciseStatus::NotExercised, "当前成交未行权，不能做按成交回溯操作！"},
    });
}

} // namespace swaps
