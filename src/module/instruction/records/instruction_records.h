/*
 * Holds plain data records without behaviour, which the conversions in record_text.cpp turn into
 * text and back field by field. A member's type decides its form: an int is written as digits, a
 * double with twelve decimals and a QString as it stands. A placement has a header, IN_DIRECT,
 * with security rows and pledged bonds in records of their own, and OUT_INSTRUCTION holds its
 * outcome; a cancel has a separate request and outcome. The initial values matter, since they are
 * what is sent for a member that nobody sets.
 */
#pragma once

// What a host fills in to place, modify or cancel an instruction, and what it gets back. It needs none of the
// module's code to do so. Dates are yyyymmdd and times hhmmss.
//
// In every record the members' names, misspellings included, and their order are the server's: texts are made
// from both (record_type.h).

#include <QString>

/// The header of an instruction.
struct IN_DIRECT
{
    // BuildRiskList looks a result up by this number and takes the first that matches, so it has
    // to be distinct within a batch. Two instructions left at 0 would both be given the first
    // result numbered 0.
    int l_temp_no = 0;              ///< ties the request to its result
    int l_instruction_no = 0;       ///< of a preset instruction
    int l_daily_instruction_no = 0; ///< 0 for a new one
    int l_index_modify_instruction = 0;
    int l_index_daily_modify = 0;
    int l_fund_id = 0;
    int l_basecombi_id = 0;
    // A QString without an initial value is sent as an empty text, which is not the same as "0".
    QString c_entrust_restrict;
    QString c_instruction_type;
    QString c_target_type;
    double en_target_value = 0;
    int l_begin_date = 0;
    // Times are numbers, so a leading zero is lost: 09:30:00 is held as 93000 and written as
    // "93000". Midnight and a time that is not set are both 0.
    int l_begin_time = 0;
    QString c_clear_mode;
    QString c_institution_type;
    int l_end_date = 0;
    int l_end_time = 0;
    QString c_instruction_level;
    int l_trade_rival_no = 0;
    int l_settle_speed = 0;
    int l_hg_days = 0;
    QString c_first_settle_type;
    QString c_second_settle_type;
    int l_first_settle_date = 0;
    int l_second_settle_date = 0;
    QString c_require_origin;
    QString c_purpose_type;
    QString c_power_type;
    QString vc_etf_code;
    int l_direct_operator = 0;
    int l_direct_instead_operator = 0;
    // Free text can contain the separator of the positional form. ObjectToRecordText refuses such
    // a value with an error that names the field; it does not escape it.
    QString vc_summary;
    QString vc_summary2;
    int l_modify_operator = 0;
    QString vc_modify_reason;
    // The header holds no rows itself, so this count and the ones further down are plain numbers
    // that do not follow when rows are added or removed.
    int l_stock_count = 0;
    int l_bond_count = 0;
    QString c_judge_risk;
    QString c_trade_reason;
    // JudgedDirection tests this. For BusinClass::AgreementRepo only the rows of one side reach
    // the risk prompt; for other classes the rows are not filtered by direction.
    QString c_busin_class;
    QString c_judge_availablebalance;
    QString c_judge_availableamount;
    int l_batch_serial_no = 0;
    int l_group_id = 0;
    int l_bail_count = 0;
    QString c_owner_bailtype;
    QString c_rival_bailtype;
    QString c_etf_auto;
    QString vc_broker_no;
    int l_inquire_id = 0;
    int l_operator_no = 0;
    QString c_price_control_type;
    QString vc_inquire_info;
    QString c_arbi_type;
    QString c_exec_phase;
    int l_combitemplate_id = 0;
    QString vc_short_code;
    QString vc_long_code;
    int l_arbi_sets = 0;
    int l_toentr_sets = 0;
    QString c_etf_manual;
    double en_target_base = 0;
    QString vc_active_mode;
    QString vc_active_param;
    QString vc_other_param;
    // Starts at "1", whereas c_judge_risk, c_judge_availablebalance and c_judge_availableamount
    // start empty and have to be set explicitly to say anything.
    QString c_judge_flow = "1";
    int l_deposit_count = 0;
    int l_schema_id = 0;
    int l_futurepluscof_count = 0;
    QString c_draft_flag = "0"; ///< "1" a draft, "2" placed from a draft, "A" / "B" new / modified and taking effect
    QString c_source = "1";
    QString vc_source_no;
    QString c_cancel_approve_status;
    QString c_direct_approve_status;
    int l_invest_adviser = 0;
    QString c_target_base = "1";
    QString c_approve_type;
    QString c_quote_side = "0";
    QString c_special_flag = "0";
    int l_insider_trading_no = 0;
    QString c_cancel_status = "2";
    QString c_paystock_mode;
    int l_org_id = 0;
    int l_dept_id = 0;
    QString c_oper_flag;
    QString c_exchange_type;
    int l_hg_batch_no = 0;
    QString c_treatyhg_flag = "0";
    QString vc_ip_address;
    QString vc_mac;
    QString vc_volserial_no;
    QString vc_adviser_station;
    QString c_search_source = "0";
    QString vc_basket_no;
    int l_default_operator = 0;
    int l_iscombi_risk = 0;
    int l_apply_no = 0;
    int l_crmw_batch_serial_no = 0;
    QString c_dispute_resolutio;
    QString c_pledged_replace_type;
    QString c_quote_type;
    int l_vouchplan_serial_no = 0;
    QString c_multiday_control_type;
    QString vc_index;
    QString c_bankentr_auto = "0";
    QString vc_trade_rival_name;
    int l_profitswapstock_count = 0;
    int l_inquire_result_modify_index = 0;
};

/// A security row of an instruction.
struct IN_DAILYSTOCK
{
    QString vc_inter_code;
    // In an agreement repo this decides whether the row reaches the risk prompt: if the repo's
    // first detail has Direction::Sell, only rows with Direction::BondBuy do.
    QString c_entrust_direction;
    // A double in spite of its prefix, so 100 is written as "100.000000000000". The prefix of a
    // name is no sure guide to the type.
    double l_amount = 0;
    double en_balance = 0;
    QString c_price_type;
    double en_price1 = 0;     ///< 0: no limit
    double en_fact_price = 0; ///< what the row is valued at
    double en_profit_ratio = 0;
    double en_interest = 0;
    QString c_invest_type;
    QString c_cash_control_type;
    QString c_stock_control_type;
    // The risk prompt does not use this or the row's l_fund_id; RiskRecord takes both from the
    // result.
    int l_basecombi_id = 0;
    QString c_market_no;
    QString vc_other_inter_code;
    QString c_exceed_flag;
    double en_fee = 0;
    int l_contract_no = 0;
    QString c_amount_balance_flag;
    int l_fund_id = 0;
    double en_earnest_balance = 0;
    double en_price2 = 0;
    double en_instr_target_ratio = 0;
    double en_combi_target_ratio = 0;
    double en_interest_payment_balance = 0;
    QString c_risk_influence_flag;
    QString c_fund_bonus_type;
    // This and several members below have namesakes in IN_DIRECT. The two are converted
    // separately, and nothing in the records keeps them equal.
    int l_settle_speed = 0;
    int l_first_settle_date = 0;
    QString c_first_settle_type;
    double l_daily_maxamount = 0;
    double en_daily_maxbalance = 0;
    double en_estimate_fee = 0;
    int l_combi_arbi_sets = 0;
    int l_combi_toentr_sets = 0;
    int l_other_combi_id = 0;
    QString c_other_invest_type;
    double en_basis = 0;
    // Starts at 1, while the other numbers of the row start at 0.
    double en_rate_exchage = 1;
    int l_inquire_id = 0;
    int l_begin_date = 0;
    int l_begin_time = 0;
    int l_end_date = 0;
    int l_end_time = 0;
    int l_trade_rival_no = 0;
    QString vc_engaged_no;
    int l_second_settle_date = 0;
    QString c_second_settle_type;
    int l_stock_serial_no = 0;
    int l_quotation_operator = 0;
    double en_spring_price = 0;
    QString vc_rivaltrader_name;
    int l_rivalaccount_no = 0;
    QString c_trade_type;
    QString vc_rival_seat;
    QString c_clear_type;
    QString c_yield_ratio_type;
    QString vc_rivaltrader_id;
    QString vc_rival_bank_account;
    double en_prepay_balance = 0;
    QString c_covered;
    QString vc_rival_holder;
    QString vc_source_no;
    int l_other_fund_id = 0;
    double en_contract_balance = 0;
    QString vc_origin_contract_no;
    QString c_autodrop_flag;
    QString c_reserve_flag;
    QString c_multi_ins_relate_flag;
    QString c_channel_no;
    QString vc_saleorg_code;
    QString c_clear_mode;
    QString c_institution_type;
    QString vc_vote_senate_no;
    QString vc_stockholder_id;
    QString vc_compact_id;
    QString c_bulkunderweight_flag;
    // An int, unlike the other en_ members: it is written without decimals, and a fraction
    // assigned to it is cut off.
    int en_pricebp = 0;
    QString vc_report_refid;
    int l_Restricted_No = 0;
    QString c_strategy_placing;
    QString c_fastredemption_flag;
    double en_target_value = 0;
    QString c_Restricted_flag;
    QString c_cashgroup_prop;
    double en_profit_ratio2 = 0;
    QString c_fix_settle_type;
    int l_virtual_combi_id = 0;
    // A double, unlike the other identifiers of the row, so it is written with twelve decimals.
    double l_cashgroup_id = 0;
    int l_open_date = 0;
    QString c_orderrestrictions;
    QString vc_rival_market_remark;
    QString vc_report_seat;
    int l_affiliation = 0;
    int l_other_affiliation = 0;
    QString c_cash_settle_type;
    QString c_original_direction;
    int l_target_asset_id = 0;
};

/// A bond that an instruction pledges.
struct IN_DAILYBOND
{
    // In the positional form a value's place is its member's index in this order: l_fund_id is 0
    // and l_mortagage_amount is 5. Inserting or moving a member shifts the values after it.
    int l_fund_id = 0;
    int l_basecombi_id = 0;
    QString vc_inter_code;
    QString c_invest_type;
    double en_ratio = 0;
    double l_mortagage_amount = 0;
    QString c_mortagage_side;
    QString c_bail_type;
    QString c_multi_ins_relate_flag;
    double en_hg_balance = 0;
    QString c_effect_status;
    double l_old_mortagage_amount = 0;
    QString c_judge_avaliable;
};

/// What became of one placement.
struct OUT_INSTRUCTION
{
    // Starts at 0, so a record into which nothing was read looks the same as a reply with code 0.
    int ErrCode = 0;
    QString ErrMsg;
    int l_warn_code = 0;
    QString vc_warn_msg;
    // A reply read from the tagged form leaves a member alone when its name is absent. A reused
    // record can therefore still show the numbers of an earlier placement.
    int l_daily_instruction_no = 0;
    int l_index_daily_modify = 0;
    int l_instruction_no = 0;
    int l_index_modify_instruction = 0;
    int l_operator_no = 0;
    QString vc_RiskMsg;
};

/// A request to cancel one instruction.
struct IN_DAILYCANCEL
{
    // Together with l_index_daily_modify this names what to cancel; OUT_INSTRUCTION returns
    // members of the same two names.
    int l_daily_instruction_no = 0;
    int l_index_daily_modify = 0;
    int l_cancel_operator = 0;
    QString vc_cancel_reason;
    QString vc_ip_address;
    QString vc_mac;
    QString vc_volserial_no;
    QString vc_terminalinfo_extend;
};

/// What became of one cancel.
struct OUT_DAILYCANCEL
{
    int ErrCode = 0;
    QString ErrMsg;
    int l_warn_code = 0;
    QString vc_warn_msg;
};
