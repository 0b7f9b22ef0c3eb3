/*
 * Holds the terms and rows that go with an instruction's header when its business class needs more
 * than securities and bonds: deposits, swaps, agreement repos, conditional futures orders and rate
 * options. They are data only and are converted by the same routines as the header, so the type
 * and position of a member shape the text. Dates are ints, and 0 stands for a date that was not
 * set. Of these records, the risk prompt's code reads the agreement repo's to choose which
 * security rows are judged.
 */
#pragma once

// The further parts that instructions of some business classes have. Names and order are the server's.

#include <QString>

/// A deposit row.
struct IN_DAILYDEPOSIT
{
    QString vc_inter_no;
    QString vc_account_no;
    QString vc_account_name;
    QString vc_place;
    int l_bank = 0;
    QString vc_minor_bank;
    QString vc_deposit_owner;
    double en_rate = 0;
    // The number says nothing without c_limit_unit, which stands apart from it further down.
    int l_limit_time = 0;
    QString vc_remark;
    // TrialRecords fills in the expiry date of a deposit instruction's deposits when an
    // instruction is judged before it is stored.
    int l_expire_date = 0;
    int l_notify_days = 0;
    int l_draw_date = 0;
    QString c_draw_type;
    int l_notify_date = 0;
    int l_deposit_confirm_no = 0;
    int l_confirm_no = 0;
    int l_interest_start_date = 0;
    QString c_auto_redeposit;
    QString c_interest_deposit;
    QString vc_receipt_no;
    QString c_interest_pay_type;
    QString c_deposit_type;
    QString vc_provincecode;
    QString vc_cityno;
    int l_basecombi_id = 0;
    int l_fund_id = 0;
    QString c_advance_limit_flag;
    double en_advance_rate = 0;
    QString c_limit_unit;
    int l_payback_count = 0;
    int l_interest_received_date = 0;
    double en_supposed_interest = 0;
    double en_punitive_balance = 0;
    int l_first_clear_date = 0;
    int l_account_id = 0;
    QString vc_bank_branch_code;
    // Read together with c_pay_inteval_unit: changing one without the other changes the length of
    // the interval.
    int l_pay_inteval = 0;
    QString c_pay_inteval_unit;
    int l_interest_pay_date = 0;
    QString c_settle_delay_type;
    QString c_pay_delay_type;
    int l_use_days = 0;
    QString c_advance_draw_cost_type;
    int l_first_settle_date = 0;
};

/// The terms of an interest rate swap.
struct IN_DAILYRATEEXCHANGE
{
    QString c_exchange_type;
    // A text here, whereas the deposit's l_limit_time is an int with a separate unit.
    QString vc_limit_time;
    int l_begin_date = 0;
    int l_end_date = 0;
    int l_first_begin_date = 0;
    // The owner's twelve members are followed by the rival's twelve in the same order, so a rival
    // value stands twelve places after its counterpart: en_owner_rate is at index 6 and
    // en_rival_rate at 18. A member added to one side only would break that.
    QString c_owner_rate_type;
    double en_owner_rate = 0;
    QString vc_owner_pay_period;
    QString c_owner_calc_method;
    QString c_owner_day_type;
    QString vc_owner_rate_period;
    int l_owner_first_rate_date = 0;
    int l_owner_first_pay_date = 0;
    QString c_owner_calc_days_type;
    QString c_owner_pay_date_type;
    QString c_owner_bail_changeflag;
    int l_owner_bail_submit_date = 0;
    QString c_rival_rate_type;
    double en_rival_rate = 0;
    QString vc_rival_pay_period;
    QString c_rival_calc_method;
    QString c_rival_day_type;
    QString vc_rival_rate_period;
    int l_rival_first_rate_date = 0;
    int l_rival_first_pay_date = 0;
    QString c_rival_calc_days_type;
    QString c_rival_pay_date_type;
    QString c_rival_bail_changeflag;
    int l_rival_bail_submit_date = 0;
    int l_trade_date = 0;
    double en_dv01 = 0;
    double en_irs_value = 0;
};

/// The terms of an agreement repo.
struct IN_TREATYHGDETAIL
{
    int l_fund_id = 0;
    int l_basecombi_id = 0;
    // JudgedDirection reads this from the first detail only, and turns it round: Direction::Sell
    // selects the Direction::BondBuy rows, and any other value the Direction::BondSell rows. If
    // there is no detail, no risk list can be completed for the batch.
    QString c_entrust_direction;
    QString vc_inter_code;
    int l_hg_days = 0;
    double en_hg_ratio = 0;
    QString c_market_no;
    int l_trade_rival_no = 0;
    int l_start_date = 0;
    int l_end_date = 0;
    double en_instr_balance = 0;
    // Starts at "0", while the other texts of the record start empty.
    QString c_fund_across = "0";
    int l_redeem_liquidate = 0;
    QString c_first_settle_type;
    QString c_second_settle_type;
    int l_second_trade_rival_no = 0;
    double en_instr_redeem_balance = 0;
};

/// The conditions of a conditional futures order.
struct IN_FUTUREPLUSCOF
{
    int l_daily_instruction_no = 0;
    int l_index_daily_modify = 0;
    int l_valid_date = 0;
    QString c_float_price_type;
    QString c_stop_profit;
    // An offset of 0 and one that was never set look the same; c_stop_profit is a separate member
    // and does not follow from it. The same holds for c_stop_order and its offset.
    double en_profit_offset_price = 0;
    QString c_stop_order;
    double en_order_offset_price = 0;
    double en_float_value = 0;
    QString c_trigger_type;
    int l_trigger_num = 0;
    QString c_price_mode;
    double en_offset_price = 0;
};

/// The terms of a total-return swap.
struct IN_DAILYINCOMESWAP
{
    int l_trade_date = 0;
    QString c_advance_close_flag;
    QString c_exchange_type;
    int l_begin_cal_date = 0;
    int l_end_cal_date = 0;
    double en_balance = 0;
    QString c_advance_close_enable;
    int l_first_confirm_no = 0;
    int l_first_trade_date = 0;
    double en_fee = 0;
    double en_swap_value = 0;
    double en_fee_income_ratio = 0;
    double en_margin_balance = 0;
    QString vc_contract_no;
    // The qyd, lld and margin groups are not built alike: only lld has a rate, and margin has no
    // period type. Code for one group cannot be reused for another by shifting the index.
    QString c_qyd_pay_period_type;
    QString vc_qyd_pay_period;
    QString c_qyd_pay_date_type;
    QString c_lld_rate_type;
    double en_lld_rate = 0;
    QString c_lld_pay_period_type;
    QString vc_lld_pay_period;
    QString c_lld_pay_date_type;
    QString c_lld_day_type;
    QString c_margin_direction;
    QString c_margin_day_type;
    QString vc_margin_pay_period;
    double en_qyd_interest = 0;
    double en_margin_interest = 0;
    double en_lld_interest = 0;
    // Stands apart from the other margin members, after the three interest amounts, and has to
    // stay last to keep its position.
    QString c_margin_pay_date_type;
};

/// The terms of an interest rate option.
struct IN_SWAPTION
{
    QString c_option_type;
    QString c_entrust_direction;
    QString vc_option_time;
    QString vc_inter_code;
    double en_balance = 0;
    double en_price = 0;
    double en_fee_price = 0;
    double en_fee_ratio = 0;
    double en_fee = 0;
    int l_fee_pay_date = 0;
    int l_option_date = 0;
    int l_begin_date = 0;
    QString c_rate_type;
    QString vc_rate_period;
    QString vc_pay_period;
    QString c_pay_date_type;
    QString c_institution_type;
    QString c_clear_mode;
    QString c_settle_type;
    QString vc_margin_type;
    // The capitals are part of the name under which the value travels, so this member cannot be
    // renamed to match its neighbours.
    QString C_DRAWBENCHMRK;
    int l_iro_confirm_no = 0;
    int l_iro_trade_date = 0;
    QString vc_remark;
    QString c_calc_days_type;
    int l_first_rate_date = 0;
    QString C_OPTION_DATE_TYPE;
    // Names are compared exactly, so DealClass would not match this with the l_first_begin_date of
    // IN_DAILYRATEEXCHANGE.
    int L_FIRST_BEGIN_DATE = 0;
    QString C_CALC_METHOD;
    double EN_RATE_SPREADS = 0;
};

/// What underlies a total-return swap.
struct IN_PROFITSWAPSTOCK
{
    QString c_target_type;
    QString vc_inter_code;
    QString c_entrust_direction;
    int l_multiplicator = 0;
    // The security row calls its quantity l_amount, so a copy by name does not connect the two.
    double en_amount = 0;
    double en_price = 0;
    double en_advance_close_price = 0;
    double en_balance = 0;
    QString c_ds_period;
    QString c_settle_price_type;
    QString c_paydate_type;
    double en_margin_ratio = 0;
    double en_margin_balance = 0;
    QString c_margin_type;
    double en_margin_rate = 0;
    double en_dv01 = 0;
    double en_swap_value = 0;
};
