/*
 * Turns the text fields of an instruction request into table rows. TaggedFields reads a packet of
 * named fields, and ListedFields reads numbered records whose values are known only by position,
 * using the names in a RecordList. InsertFields then writes either kind, taking from each row what
 * the table has a column for. Field names are in lower case throughout, since that is how the
 * columns are looked up.
 */
#include "workbench/services/instruction_records.h"

namespace workbench {

// The order of the names is the format of the record: the first value goes to vc_inter_code, the
// second to c_entrust_direction, the third to l_amount. A name added or removed in the middle
// shifts all that follow. The literals are joined into one string, so each line but the last must
// end in a space, or two names would merge.
const RecordList stockList = {
    "stock", "tinstructionstock",
    "vc_inter_code c_entrust_direction l_amount en_balance c_price_type en_price1 en_fact_price en_profit_ratio "
    "en_interest c_invest_type c_cash_control_type c_stock_control_type l_basecombi_id c_market_no "
    "vc_other_inter_code c_exceed_flag en_fee l_contract_no c_amount_balance_flag l_fund_id en_earnest_balance "
    "en_price2 en_instr_target_ratio en_combi_target_ratio en_interest_payment_balance c_risk_influence_flag "
    "c_fund_bonus_type l_settle_speed l_first_settle_date c_first_settle_type l_daily_maxamount "
    "en_daily_maxbalance en_estimate_fee l_combi_arbi_sets l_combi_toentr_sets l_other_combi_id "
    "c_other_invest_type en_basis en_rate_exchage l_inquire_id l_begin_date l_begin_time l_end_date l_end_time "
    "l_trade_rival_no vc_engaged_no l_second_settle_date c_second_settle_type l_stock_serial_no "
    "l_quotation_operator en_spring_price vc_rivaltrader_name l_rivalaccount_no c_trade_type vc_rival_seat "
    "c_clear_type c_yield_ratio_type vc_rivaltrader_id vc_rival_bank_account en_prepay_balance c_covered "
    "vc_rival_holder vc_source_no l_other_fund_id en_contract_balance vc_origin_contract_no c_autodrop_flag "
    "c_reserve_flag c_multi_ins_relate_flag c_channel_no vc_saleorg_code c_clear_mode c_institution_type "
    "vc_vote_senate_no vc_stockholder_id vc_compact_id c_bulkunderweight_flag en_pricebp"};

// The instruction store inserts into these tables and also deletes from them by
// l_daily_instruction_no and l_index_daily_modify, so a table listed here needs both columns. As
// in stockList, the names stand in the order of the values.
const QList<RecordList> legLists = {
    {"bond", "tinstructionhgmortagage",
     "l_fund_id l_basecombi_id vc_inter_code c_invest_type en_ratio l_mortagage_amount c_mortagage_side "
     "c_bail_type"},
    {"deposit", "tinstructiondepositdetail",
     "vc_inter_no vc_account_no vc_account_name vc_place l_bank vc_minor_bank vc_deposit_owner en_rate "
     "l_limit_time vc_remark l_expire_date l_notify_days l_draw_date c_draw_type l_notify_date "
     "l_deposit_confirm_no l_confirm_no l_interest_start_date c_auto_redeposit c_interest_deposit vc_receipt_no "
     "c_interest_pay_type c_deposit_type vc_provincecode vc_cityno l_basecombi_id l_fund_id c_advance_limit_flag "
     "en_advance_rate c_limit_unit"},
    {"rateexchange", "trateexchange",
     "c_exchange_type vc_limit_time l_begin_date l_end_date l_first_begin_date c_owner_rate_type en_owner_rate "
     "vc_owner_pay_period c_owner_calc_method c_owner_day_type vc_owner_rate_period l_owner_first_rate_date "
     "l_owner_first_pay_date c_owner_calc_days_type c_owner_pay_date_type c_owner_bail_changeflag "
     "l_owner_bail_submit_date c_rival_rate_type en_rival_rate vc_rival_pay_period c_rival_calc_method "
     "c_rival_day_type vc_rival_rate_period l_rival_first_rate_date l_rival_first_pay_date c_rival_calc_days_type "
     "c_rival_pay_date_type c_rival_bail_changeflag l_rival_bail_submit_date l_trade_date en_dv01 en_irs_value"},
    {"instructionprofitswap", "tinstructionprofitswap",
     "l_trade_date c_advance_close_flag c_exchange_type l_begin_date l_end_date en_balance c_advance_close_enable "
     "l_first_confirm_no l_first_trade_date en_fee en_swap_value en_fee_income_ratio en_margin_balance "
     "vc_contract_no c_qyd_pay_period_type vc_qyd_pay_period c_qyd_pay_date_type c_lld_rate_type en_lld_rate "
     "c_lld_pay_period_type vc_lld_pay_period c_lld_pay_date_type c_lld_day_type c_margin_direction "
     "c_margin_day_type vc_margin_pay_period en_qyd_interest en_margin_interest en_lld_interest "
     "c_margin_pay_date_type"},
    {"swaption", "tinstructionswaption",
     "c_option_type c_entrust_direction vc_option_time vc_inter_code en_balance en_price en_fee_price en_fee_ratio "
     "en_fee l_fee_pay_date l_option_date l_begin_date c_rate_type vc_rate_period vc_pay_period c_pay_date_type "
     "c_institution_type c_clear_mode c_settle_type vc_margin_type c_drawbenchmrk l_iro_confirm_no "
     "l_iro_trade_date vc_remark c_calc_days_type l_first_rate_date"},
};

Fields TaggedFields(const TvxPackage& packet)
{
    Fields fields;
    // Names that differ only in case fall together, and the later value replaces the earlier.
    for (const auto& [name, value] : packet.Items())
        fields[name.toLower()] = value;
    return fields;
}

QList<Fields> ListedFields(const TvxPackage& instruction, const RecordList& list)
{
    const QStringList names = QString(list.fields).split(u' ');
    const QString prefix = list.item;
    QList<Fields> records;
    for (const auto& [name, value] : instruction.Items()) {
        // After the prefix there must be a number: "stock12" is a record of the list "stock",
        // "stockcount" is not. Empty records are skipped.
        if (value.isEmpty() || !name.startsWith(prefix) || !ParseInteger(name.mid(prefix.size())))
            continue;
        const QStringList values = value.split(u'|');
        Fields& fields = records.emplace_back();
        // A record may be shorter than the list, and its missing fields become empty texts. Values
        // beyond the last name are dropped. Records keep the order in which the packet gives them,
        // which later decides their serial numbers.
        for (qsizetype i = 0; i < names.size(); ++i)
            fields[names[i]] = values.value(i);
    }
    return records;
}

void InsertFields(const ServiceCall& call, const QString& table, const QList<Fields>& rows)
{
    if (rows.isEmpty())
        return;
    // Selects no rows, only the column names, which are lowered to match the keys of Fields.
    QStringList columns = call.db.Select(Sql("select * from {} where 1 = 0", RawSql{table})).Columns();
    for (QString& column : columns)
        column = column.toLower();

    for (const Fields& row : rows) {
        FieldValues values;
        for (const QString& column : std::as_const(columns)) {
            const QString text = row.value(column);
            // The column's prefix decides the type. An l_amount of "1000" is stored as a number,
            // whereas a vc_inter_code of "000123" stays text and keeps its zeros.
            const bool isNumber = column.startsWith("l_") || column.startsWith("en_");
            // A field that the row lacks reads as empty too, so it is left out in the same way.
            // "0" is not empty and is written.
            if (!text.isEmpty())
                values.emplace_back(column, isNumber ? Value(StrToFloat(text)) : Value(text));
        }
        call.Insert(table, values);
    }
}

} // namespace workbench
