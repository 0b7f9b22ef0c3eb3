-- Instructions. By their defaults a row is live, dispensed and unlocked, so the screens list it.

-- One row for each version of an instruction.
create table tinstruction (
    l_date integer,
    l_daily_instruction_no integer,
    l_index_daily_modify integer default 1,
    l_instruction_no integer default 0, -- of the preset that triggered it
    l_index_modify_instruction integer default 0,
    c_busin_class text, -- dictionary 40396
    -- 1 live, 2 replaced by a later version, 3 cancelled, b waiting for the risk prompt
    c_instruction_status text default '1',
    c_dispense_status text default '2', -- 2 handed to the dealer
    c_entrust_execute_status text default '1', -- 1 nothing, 2 part, 3 all
    c_deal_execute_status text default '1',
    c_branch_deal_status text default '0',
    c_lock_flag text default '0', -- 1 while a dealer works on it
    c_approve_status text default '3',
    c_risk_approve_status text default '0', -- 1 waiting
    c_flow_approve_status text default '0',
    c_eft_status text,
    c_stock_target_type text default '2', -- it is complete by 1 balance, 2 amount
    l_operator_no integer default 0, -- the dealer
    c_instruction_type text default '1',
    c_source text default '1',
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    l_trade_rival_no integer default 0,
    l_begin_date integer default 0,
    l_end_date integer default 0,
    l_begin_time integer default 0,
    l_end_time integer default 0,
    c_instruction_level text default '1',
    vc_summary text,
    l_direct_operator integer default 0, -- whose instruction it is
    l_direct_instead_operator integer default 0, -- who placed it
    l_direct_date integer default 0,
    l_direct_time integer default 0,
    l_modify_operator integer default 0,
    l_org_id integer default 0,
    l_dept_id integer default 0,
    d_heart_beat date, -- the placing client was alive then
    l_busin_begin_date integer default 0,
    l_busin_end_date integer default 99991231,
    l_modify_date integer default 0,
    vc_modify_reason text,
    l_cancel_operator integer default 0,
    vc_cancel_reason text,
    l_approve_operator integer default 0,
    l_approve_time integer default 0,
    l_dispense_operator integer default 0,
    l_dispense_time integer default 0,
    l_settle_speed integer default 0,
    l_hg_days integer default 0,
    c_first_settle_type text,
    c_second_settle_type text,
    l_first_settle_date integer default 0,
    l_second_settle_date integer default 0,
    c_owner_bailtype text,
    c_rival_bailtype text,
    c_require_origin text,
    c_purpose_type text,
    primary key (l_daily_instruction_no, l_index_daily_modify, l_date)
) with history;
create index idx_hisinstruction_date on thisinstruction (l_date);

-- An instruction's security rows. The running totals are split into today's and those of all earlier days.
create table tinstructionstock (
    l_date integer,
    l_daily_instruction_no integer,
    l_index_daily_modify integer default 1,
    l_stock_serial_no integer default 1,
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text default '1',
    vc_inter_code text,
    c_market_no text default '5',
    c_entrust_direction text,
    l_amount number default 0, -- in units of 100 yuan of face value
    en_balance number default 0,
    c_price_type text,
    en_price1 number default 0,
    en_fact_price number default 0,
    l_daily_maxamount number default 0,
    en_daily_maxbalance number default 0,
    l_trade_rival_no integer default 0,
    c_instruction_status text default '1',
    c_entrust_execute_status text default '1',
    c_deal_execute_status text default '1',
    l_begin_date integer default 0,
    l_end_date integer default 99991231,
    l_today_entrust_amount number default 0,
    l_total_entrust_amount number default 0,
    en_today_entrust_balance number default 0,
    en_total_entrust_balance number default 0,
    l_today_deal_amount number default 0,
    l_total_deal_amount number default 0,
    en_today_deal_balance number default 0,
    en_total_deal_balance number default 0,
    en_pricebp number default 0,
    en_profit_ratio number default 0,
    c_yield_ratio_type text,
    en_interest number default 0,
    l_settle_speed integer default 0,
    c_first_settle_type text,
    c_second_settle_type text,
    l_first_settle_date integer default 0,
    l_second_settle_date integer default 0,
    c_amount_balance_flag text default '0',
    c_fund_bonus_type text,
    l_contract_no integer default 0,
    vc_rivaltrader_name text,
    primary key (l_daily_instruction_no, l_index_daily_modify, l_date, l_stock_serial_no)
) with history;

-- What an instruction pledges.
create table tinstructionhgmortagage (
    l_date integer default 0,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 1,
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text default '1',
    vc_inter_code text,
    l_mortagage_amount number default 0,
    en_ratio number default 0,
    c_mortagage_side text default '1', -- 1 ours, 2 the counterparty's
    c_bail_type text -- 3 bonds
) with history;
create index idx_instructionhgmortagage_instruction on tinstructionhgmortagage (l_daily_instruction_no, l_index_daily_modify, l_date);

-- A deposit instruction's terms.
create table tinstructiondepositdetail (
    l_date integer default 0,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 1,
    l_confirm_no integer default 0,
    l_deposit_confirm_no integer default 0,
    vc_inter_no text,
    l_bank integer default 0,
    vc_account_no text,
    vc_account_name text,
    en_rate number default 0,
    l_limit_time integer default 0,
    c_limit_unit text,
    c_deposit_type text,
    c_draw_type text,
    l_draw_date integer default 0,
    l_notify_date integer default 0,
    l_interest_start_date integer default 0,
    l_expire_date integer default 0,
    c_auto_redeposit text,
    c_interest_deposit text,
    c_advance_limit_flag text,
    vc_remark text
);

-- Preset instructions, which wait for their trigger.
create table tpreinstruction (
    l_instruction_no integer,
    l_index_modify_instruction integer default 1,
    l_date integer default 0,
    c_busin_class text,
    c_instruction_status text default '1',
    l_operator_no integer default 0,
    c_instruction_type text default '1',
    c_source text default '1',
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    l_trade_rival_no integer default 0,
    l_begin_date integer default 0,
    l_end_date integer default 0,
    l_begin_time integer default 0,
    l_end_time integer default 0,
    c_instruction_level text default '1',
    vc_summary text,
    l_direct_operator integer default 0, -- whose instruction it is
    l_direct_instead_operator integer default 0, -- who placed it
    l_direct_date integer default 0,
    l_direct_time integer default 0,
    l_modify_operator integer default 0,
    l_org_id integer default 0,
    l_dept_id integer default 0,
    d_heart_beat date, -- the placing client was alive then
    primary key (l_instruction_no, l_index_modify_instruction)
);

create table tpreinstructionstock (
    l_instruction_no integer,
    l_index_modify_instruction integer default 1,
    l_stock_serial_no integer default 1,
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text default '1',
    vc_inter_code text,
    c_market_no text default '5',
    c_entrust_direction text,
    l_amount number default 0, -- in units of 100 yuan of face value
    en_balance number default 0,
    c_price_type text,
    en_price1 number default 0,
    en_fact_price number default 0,
    l_daily_maxamount number default 0,
    en_daily_maxbalance number default 0,
    l_trade_rival_no integer default 0,
    l_org_id integer default 0,
    l_dept_id integer default 0,
    primary key (l_instruction_no, l_index_modify_instruction, l_stock_serial_no)
);
