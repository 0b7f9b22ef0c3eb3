/*
 * Turns the raw fields of an instruction's record into the texts its printed form shows. Several
 * functions first test for a marker that stands for differing rows and then give the mixed text.
 * The marker depends on the field: a negative price, mixedNumber, "-" or "0". CommonValues reads
 * the record, looks up names and dictionary texts, and pairs them with macro keys in the shape
 * DetailValues takes.
 */
#include "module/reportgrid/detail/field_texts.h"

#include "module/reportgrid/detail/detail_source.h"
#include "platform/base/dates.h"
#include "platform/host/clock.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"

namespace reportgrid {
namespace {

QString MomentText(int date, int time)
{
    // Date 0 gives an empty text whatever the time is, so an unset moment never prints a lone
    // time.
    return date == 0 ? QString() : GetFormatedDate(date) + u' ' + GetFormatedTime(time);
}

} // namespace

QString Figure(double value, int decimals)
{
    // Two decimals make the picture "###,##0.00"; none leaves out the point as well.
    return FormatFloatEx(decimals == 0 ? "###,##0" : "###,##0." + QString(decimals, u'0'), value);
}

QString PriceText(double value)
{
    // Any value below zero counts as the marker, so a figure that can truly be negative must go
    // through Figure instead.
    return value < 0 ? mixedText : Figure(value, 4);
}

QString DateText(int date)
{
    return date == mixedNumber ? mixedText : date == 0 ? QString() : GetFormatedDate(date);
}

QString SpeedText(int days)
{
    // Unlike a date, 0 is a real value here and reads "T+0".
    return days == mixedNumber ? mixedText : Text("T+{}", days);
}

QString DirectionText(const Record& row)
{
    const QString direction = row.String("c_entrust_direction");
    return direction == "-" ? mixedText : EntrustDirectionA(MarketNo::Interbank, direction).name;
}

QString SettleTypeText(const QString& code)
{
    return code == "0" ? mixedText : DictionaryA(dict::SettleType, code);
}

DetailValues::Values CommonValues(const Record& row, QueryForm form)
{
    const bool aggregate = form == QueryForm::Aggregate;
    // A marker counts in the aggregate form alone; a plain row with id 0 shows whatever the lookup
    // gave. The name is an argument, so it is looked up even when the mixed text replaces it.
    const auto unlessMixed = [&](int id, int marker, const QString& name) {
        return aggregate && id == marker ? mixedText : name;
    };
    const auto person = [&](const char* field) { return vxGetOperatorName(row.Integer(field)); };
    const auto status = [&](int dictionary, const char* field) { return DictionaryA(dictionary, row.String(field)); };
    // Approval and dispensing keep no date of their own.
    const auto step = [&](const char* time) {
        // A time below 1 leaves the field empty; otherwise the instruction's own date is put
        // before the step's time.
        return row.Integer(time) < 1 ? QString() : MomentText(row.Integer("l_direct_date"), row.Integer(time));
    };
    const int fund = row.Integer("l_fund_id");
    const int combi = row.Integer("l_basecombi_id");
    // An aggregate row's combi may be the marker 0, so its asset comes from a field of its own
    // rather than from the combi.
    const int asset = aggregate ? row.Integer("l_asset_id") : vxGetCombiAsset(combi);
    const int rival = row.Integer("l_trade_rival_no");

    return {
        {"L_DAILY_INSTRUCTION_NO", row.String("l_daily_instruction_no")},
        {"L_INSTRUCTION_NO", row.String("l_instruction_no")},
        {"L_DIRECT_OPERATOR", person("l_direct_operator")},
        {"L_DIRECT_DATETIME", MomentText(row.Integer("l_direct_date"), row.Integer("l_direct_time"))},
        {"L_APPROVE_OPERATOR", person("l_approve_operator")},
        {"L_APPROVE_DATETIME", step("l_approve_time")},
        {"L_DISPENSE_OPERATOR", person("l_dispense_operator")},
        {"L_DISPENSE_DATETIME", step("l_dispense_time")},
        {"L_OPERATOR_NO", person("l_operator_no")},
        {"C_INSTRUCTION_STATUS", status(dict::InstructionStatus, "c_instruction_status")},
        {"C_APPROVE_STATUS", status(dict::ApprovalStatus, "c_approve_status")},
        {"C_DISPENSE_STATUS", status(dict::DispenseStatus, "c_dispense_status")},
        {"C_DEAL_EXECUTE_STATUS", status(dict::DealStatus, "c_deal_execute_status")},
        {"L_FUND_ID", unlessMixed(fund, 0, vxGetFundName(fund))},
        {"VC_ASSET", unlessMixed(asset, 0, AssetA(asset).name)},
        {"L_BASECOMBI_ID", unlessMixed(combi, 0, vxGetCombiName(combi))},
        {"L_TRADE_RIVAL_NO", unlessMixed(rival, mixedNumber, TradeRivalA(rival).name)},
        {"VC_SUMMARY", row.String("vc_summary")},
        {"VC_PRINT_OPERATOR", vxGetOperatorName(vxGetOperatorNo())},
        {"VC_PRINT_DATETIME", MomentText(vxGetDate(), vxGetTime())},
    };
}

} // namespace reportgrid
