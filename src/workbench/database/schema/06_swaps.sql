-- Swaps and options: the terms that instructions carry, and the deals. Rates are fractions. A leg of rate type 0 pays
-- its rate; any other pays that benchmark plus its rate.

-- The interest rate swap of an instruction, or the one underlying its swaption.
create table trateexchange (
    l_date integer,
    l_daily_instruction_no integer,
    l_index_daily_modify integer default 1,
    l_trade_date integer default 0,
    c_exchange_type text,
    vc_limit_time text,
    l_begin_date integer default 0,
    l_end_date integer default 0,
    l_first_begin_date integer default 0,
    c_owner_rate_type text,
    en_owner_rate number default 0,
    vc_owner_pay_period text,
    c_owner_calc_method text,
    c_owner_day_type text,
    vc_owner_rate_period text,
    l_owner_first_rate_date integer default 0,
    l_owner_first_pay_date integer default 0,
    c_owner_calc_days_type text,
    c_owner_pay_date_type text,
    c_rival_rate_type text,
    en_rival_rate number default 0,
    vc_rival_pay_period text,
    c_rival_calc_method text,
    c_rival_day_type text,
    vc_rival_rate_period text,
    l_rival_first_rate_date integer default 0,
    l_rival_first_pay_date integer default 0,
    c_rival_calc_days_type text,
    c_rival_pay_date_type text,
    c_owner_bail_changeflag text,
    l_owner_bail_submit_date integer default 0,
    c_rival_bail_changeflag text,
    l_rival_bail_submit_date integer default 0,
    en_dv01 number default 0,
    en_irs_value number default 0,
    primary key (l_daily_instruction_no, l_index_daily_modify, l_date)
) with history;

-- Interest rate swap deals.
create table trateexchangereceipt (
    l_date integer,
    l_confirm_no integer,
    l_input_date integer default 0, -- the date of the instruction
    c_status text default '2', -- dictionary 60611: 2 valid, 4 rolled back
    vc_deal_no text,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 0,
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    l_trade_rival_no integer default 0,
    l_operator_no integer default 0,
    en_balance number default 0,
    en_fee number default 0,
    c_exchange_type text,
    vc_limit_time text,
    l_begin_date integer default 0,
    l_end_date integer default 0,
    l_first_begin_date integer default 0,
    c_owner_rate_type text,
    en_owner_rate number default 0,
    vc_owner_pay_period text,
    c_owner_calc_method text,
    c_owner_day_type text,
    vc_owner_rate_period text,
    l_owner_first_rate_date integer default 0,
    l_owner_first_pay_date integer default 0,
    c_owner_calc_days_type text,
    c_owner_pay_date_type text,
    c_rival_rate_type text,
    en_rival_rate number default 0,
    vc_rival_pay_period text,
    c_rival_calc_method text,
    c_rival_day_type text,
    vc_rival_rate_period text,
    l_rival_first_rate_date integer default 0,
    l_rival_first_pay_date integer default 0,
    c_rival_calc_days_type text,
    c_rival_pay_date_type text,
    c_owner_bail_changeflag text,
    l_owner_bail_submit_date integer default 0,
    c_rival_bail_changeflag text,
    l_rival_bail_submit_date integer default 0,
    vc_frozen_serial_nos text,
    vc_remark text,
    primary key (l_date, l_confirm_no)
) with history;

-- The option of an instruction.
create table tinstructionswaption (
    l_date integer,
    l_daily_instruction_no integer,
    l_index_daily_modify integer default 1,
    c_option_type text, -- 1 payer swaption, 2 receiver swaption, 3 cap, 4 floor
    c_entrust_direction text, -- 1f buy, 1g sell; 1h and 1i exercise
    vc_inter_code text,
    en_balance number default 0, -- the notional
    en_price number default 0, -- the strike
    en_fee_ratio number default 0, -- the implied volatility
    en_fee_price number default 0, -- the premium as a part of the notional
    en_fee number default 0,
    l_fee_pay_date integer default 0,
    vc_option_time text,
    l_begin_date integer default 0,
    l_option_date integer default 0,
    c_settle_type text, -- 1 physical, 2 cash
    c_clear_mode text,
    c_institution_type text,
    vc_margin_type text,
    c_rate_type text,
    vc_rate_period text,
    vc_pay_period text,
    c_pay_date_type text,
    c_drawbenchmrk text,
    c_calc_days_type text,
    l_first_rate_date integer default 0,
    vc_remark text,
    l_iro_confirm_no integer default 0, -- the deal that an exercise is for
    l_iro_trade_date integer default 0,
    primary key (l_daily_instruction_no, l_index_daily_modify, l_date)
) with history;

-- Option deals. The instruction, fund and portfolio of an unmatched one are -1.
create table tswaptionreceipt (
    l_trade_date integer,
    l_confirm_no integer,
    l_date integer default 0,
    c_deal_status text default '0', -- 0 unmatched, 1 matched, 2 booked, 3 rolled back, 4 void
    c_source text default '1', -- 1 imported, 2 entered by hand
    c_match_source text default '0', -- as in tbankrealdeal
    c_lock_flag text default '0',
    vc_deal_no text,
    l_daily_instruction_no integer default -1,
    l_index_daily_modify integer default -1,
    l_fund_id integer default -1,
    l_basecombi_id integer default -1,
    l_trade_rival_no integer default 0,
    l_operator_no integer default 0,
    vc_operator_name text,
    c_option_type text, -- 1 payer swaption, 2 receiver swaption, 3 cap, 4 floor
    c_entrust_direction text, -- 1f buy, 1g sell; 1h and 1i exercise
    vc_inter_code text,
    en_balance number default 0, -- the notional
    en_price number default 0, -- the strike
    en_fee_ratio number default 0, -- the implied volatility
    en_fee_price number default 0, -- the premium as a part of the notional
    en_fee number default 0,
    l_fee_pay_date integer default 0,
    vc_option_time text,
    l_begin_date integer default 0,
    l_option_date integer default 0,
    c_settle_type text, -- 1 physical, 2 cash
    c_clear_mode text,
    c_institution_type text,
    vc_margin_type text,
    c_rate_type text,
    vc_rate_period text,
    vc_pay_period text,
    c_pay_date_type text,
    c_drawbenchmrk text,
    c_calc_days_type text,
    l_first_rate_date integer default 0,
    vc_remark text,
    c_exercise_status text, -- 1 exercised, 0 not, or no longer
    vc_option_deal_no text, -- the number of the exercise
    l_exe_date integer,
    l_exe_daily_instruction_no integer,
    l_exe_index_daily_modify integer,
    l_irs_confirm_no integer, -- the swap that the exercise delivered
    l_irs_trade_date integer,
    primary key (l_trade_date, l_confirm_no)
) with history;
create index idx_swaptionreceipt_instruction on tswaptionreceipt (l_daily_instruction_no);

-- The swap underlying a swaption deal.
create table tswaptionreceiptdetail (
    l_trade_date integer,
    l_confirm_no integer,
    c_exchange_type text,
    vc_limit_time text,
    l_begin_date integer default 0,
    l_end_date integer default 0,
    l_first_begin_date integer default 0,
    c_owner_rate_type text,
    en_owner_rate number default 0,
    vc_owner_pay_period text,
    c_owner_calc_method text,
    c_owner_day_type text,
    vc_owner_rate_period text,
    l_owner_first_rate_date integer default 0,
    l_owner_first_pay_date integer default 0,
    c_owner_calc_days_type text,
    c_owner_pay_date_type text,
    c_rival_rate_type text,
    en_rival_rate number default 0,
    vc_rival_pay_period text,
    c_rival_calc_method text,
    c_rival_day_type text,
    vc_rival_rate_period text,
    l_rival_first_rate_date integer default 0,
    l_rival_first_pay_date integer default 0,
    c_rival_calc_days_type text,
    c_rival_pay_date_type text,
    primary key (l_trade_date, l_confirm_no)
) with history;

-- The total-return swap of an instruction: qyd is its equity leg, lld its financing leg.
create table tinstructionprofitswap (
    l_date integer,
    l_daily_instruction_no integer,
    l_index_daily_modify integer default 1,
    l_trade_date integer default 0,
    c_exchange_type text,
    en_balance number default 0,
    l_begin_date integer default 0,
    l_end_date integer default 0,
    c_advance_close_enable text default '0',
    c_advance_close_flag text default '0',
    vc_contract_no text,
    c_qyd_pay_period_type text,
    vc_qyd_pay_period text,
    c_qyd_pay_date_type text,
    en_qyd_interest number default 0,
    c_lld_rate_type text,
    en_lld_rate number default 0,
    c_lld_pay_period_type text,
    vc_lld_pay_period text,
    c_lld_pay_date_type text,
    c_lld_day_type text,
    en_lld_interest number default 0,
    c_margin_direction text,
    c_margin_day_type text,
    vc_margin_pay_period text,
    c_margin_pay_date_type text,
    en_margin_interest number default 0,
    en_margin_balance number default 0,
    en_fee number default 0,
    en_fee_income_ratio number default 0,
    en_swap_value number default 0,
    l_first_confirm_no integer default 0, -- the deal that an early termination ends
    l_first_trade_date integer default 0,
    primary key (l_daily_instruction_no, l_index_daily_modify, l_date)
) with history;

-- Marks the instructions that came from the financing desk.
create table tinstructionfim (
    l_date integer,
    l_daily_instruction_no integer,
    l_index_daily_modify integer default 1,
    primary key (l_daily_instruction_no, l_index_daily_modify, l_date)
) with history;

-- Total-return swap deals.
create table tfimprofitswap (
    l_trade_date integer,
    l_confirm_no integer,
    c_status text default '0', -- 0 running, 1 ended, 2 void
    vc_deal_no text,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 0,
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    l_trade_rival_no integer default 0,
    l_operator_no integer default 0,
    c_exchange_type text,
    en_balance number default 0,
    l_begin_date integer default 0,
    l_end_date integer default 0,
    c_advance_close_enable text default '0',
    c_advance_close_flag text default '0',
    vc_contract_no text,
    c_qyd_pay_period_type text,
    vc_qyd_pay_period text,
    c_qyd_pay_date_type text,
    en_qyd_interest number default 0,
    c_lld_rate_type text,
    en_lld_rate number default 0,
    c_lld_pay_period_type text,
    vc_lld_pay_period text,
    c_lld_pay_date_type text,
    c_lld_day_type text,
    en_lld_interest number default 0,
    c_margin_direction text,
    c_margin_day_type text,
    vc_margin_pay_period text,
    c_margin_pay_date_type text,
    en_margin_interest number default 0,
    en_margin_balance number default 0,
    en_fee number default 0,
    en_fee_income_ratio number default 0,
    en_swap_value number default 0,
    l_first_end_date integer default 0, -- as first agreed
    en_remaining_time number default 0,
    vc_remark text,
    primary key (l_trade_date, l_confirm_no)
) with history;

-- Their underlyings.
create table tfimprofitswapstock (
    l_trade_date integer default 0,
    l_confirm_no integer default 0,
    vc_inter_code text,
    c_entrust_direction text,
    en_amount number default 0,
    en_price number default 0,
    en_balance number default 0
) with history;
