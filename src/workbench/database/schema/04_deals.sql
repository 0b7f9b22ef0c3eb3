-- Interbank deals, their review and matching, and their settlement.

create table tbankrealdeal (
    l_date integer,
    l_serial_no integer,
    l_time integer default 0,
    c_status text default '1', -- 1 unmatched, 2 matched, 3 booked, 4 split
    c_source text default '1', -- 1 imported, 2 entered by hand
    c_cancel_flag text default '0', -- 1 rolled back
    c_lock_flag text default '0', -- 1 while a dealer works on it
    l_lock_operator integer default 0,
    vc_deal_no text, -- the market's number for it
    c_busin_class text default '26',
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 0,
    l_stock_serial_no integer default 0,
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text,
    vc_inter_code text,
    c_entrust_direction text,
    l_trade_rival_no integer default 0,
    en_balance number default 0, -- the face value
    en_rate number default 0,
    en_first_net_price number default 0,
    en_first_full_price number default 0,
    en_first_settle_interest number default 0,
    en_first_clear_balance number default 0,
    en_first_mature_yield number default 0,
    en_second_clear_balance number default 0,
    en_second_mature_yield number default 0,
    en_mature_settle_interest number default 0,
    en_mature_net_price number default 0,
    l_settle_speed integer default 0,
    l_hg_days integer default 0,
    c_first_settle_type text,
    c_second_settle_type text,
    l_first_settle_date integer default 0,
    l_second_settle_date integer default 0,
    en_fee_js2 number default 0, -- the settlement service fee
    en_fee_jg number default 0, -- the handling fee
    en_fee_gh number default 0,
    en_fee_jsdl number default 0,
    vc_remark text,
    en_fee number default 0,
    l_operator_no integer default 0,
    vc_operator_name text, -- the trader on the interbank market
    -- 0 unmatched, 1 by the server, 2 automatically from the screen, 3 by hand, 4 split by hand
    c_match_source text default '0',
    vc_match_info text,
    l_fuzzy_daily_instruction_no integer default 0,
    l_fuzzy_index_daily_modify integer default 0,
    vc_original_deal_no text,
    l_entrust_serial_no integer default 0,
    vc_quote_id text,
    l_instance_id integer default 0,
    c_trade_type text,
    c_trade_method text, -- dictionary 61165
    c_is_force text default '0', -- 1 a forced close
    c_clear_method text default '1', -- 1 central, 2 bilateral
    vc_instrid text, -- its settlement instruction
    l_instr_date integer default 0,
    primary key (l_date, l_serial_no)
) with history;
create index idx_bankrealdeal_instruction on tbankrealdeal (l_daily_instruction_no, l_date);
create index idx_bankrealdeal_deal_no on tbankrealdeal (vc_deal_no);
create index idx_hisbankrealdeal_instruction on thisbankrealdeal (l_daily_instruction_no, l_date);

-- Confirmations that a second dealer reviews before they are booked.
create table tcheckbankrealdeal (
    l_date integer default 0,
    l_serial_no integer,
    l_time integer default 0,
    c_check_status text default '1', -- 1 waiting, 2 passed, 3 rejected, 4 rolled back, 5 passed but not booked
    l_input_operator integer default 0,
    l_check_operator integer,
    l_check_date integer,
    vc_deal_no text, -- the market's number for it
    c_busin_class text default '26',
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 0,
    l_stock_serial_no integer default 0,
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text,
    vc_inter_code text,
    c_entrust_direction text,
    l_trade_rival_no integer default 0,
    en_balance number default 0, -- the face value
    en_rate number default 0,
    en_first_net_price number default 0,
    en_first_full_price number default 0,
    en_first_settle_interest number default 0,
    en_first_clear_balance number default 0,
    en_first_mature_yield number default 0,
    en_second_clear_balance number default 0,
    en_second_mature_yield number default 0,
    en_mature_settle_interest number default 0,
    en_mature_net_price number default 0,
    l_settle_speed integer default 0,
    l_hg_days integer default 0,
    c_first_settle_type text,
    c_second_settle_type text,
    l_first_settle_date integer default 0,
    l_second_settle_date integer default 0,
    en_fee_js2 number default 0, -- the settlement service fee
    en_fee_jg number default 0, -- the handling fee
    en_fee_gh number default 0,
    en_fee_jsdl number default 0,
    vc_remark text
);
create index idx_checkbankrealdeal_instruction on tcheckbankrealdeal (l_daily_instruction_no, l_index_daily_modify, l_date);

-- The attempts to match a deal to an instruction.
create table tbankmatchinfo (
    l_date integer default 0,
    l_serial_no integer default 0,
    vc_deal_no text,
    c_new text default '1', -- 1: of the latest attempt
    c_match_result text, -- 0 no match, 1 match, 2 match that failed the risk check, 3 matched
    c_match_source text, -- 1 the interface, 2 a dealer
    d_datetime date,
    vc_match_info text,
    l_match_operator integer default 0,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 0,
    l_stock_serial_no integer default 0,
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text,
    c_entrust_direction text,
    l_trade_rival_no integer default 0,
    c_first_settle_type text,
    c_second_settle_type text,
    l_operator_no integer default 0,
    en_price number default 0,
    l_amount number default 0,
    l_deal_amount number default 0
) with history;
create index idx_bankmatchinfo_deal_no on tbankmatchinfo (vc_deal_no);

-- By how much a deal may exceed its instruction.
create table tmatchconfigset (
    l_fund_id integer default -1, -- -1: the funds without a row of their own
    vc_busin_class text,
    c_element text default '6', -- 6 the quantity
    en_tolerance number default 0
);

-- What booked deals leave to be paid and delivered.
create table tpendsettle (
    l_date integer default 0,
    l_serial_no integer,
    vc_original_no text, -- the serial number of the deal
    vc_confirm_no text,
    l_relate_no integer default 0,
    c_status text default '1', -- 1 valid
    -- of the cash transfer: 0 none is due, 1 and 4 to be generated, 2 and 3 generated
    c_cash_status text default '0',
    l_cash_datetime integer default 0,
    c_busin_class text,
    l_busin_flag integer default 0,
    c_cash_direction text, -- 1 in, 2 out
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text,
    vc_stockholder_id text,
    vc_bind_seat text,
    c_market_no text,
    c_stock_type text,
    vc_inter_code text,
    c_entrust_direction text,
    l_trade_rival_no integer default 0,
    l_trade_date integer default 0,
    l_settle_date integer default 0,
    c_clear_speed text,
    c_settle_type text,
    c_cashsettle_flag text,
    c_stocksettle_flag text,
    vc_currency_no text default 'CNY',
    l_settle_amount number default 0,
    en_price number default 0,
    en_settle_balance number default 0,
    en_net_balance number default 0,
    en_full_balance number default 0,
    en_hg_interest number default 0,
    en_fee_total number default 0,
    en_fee_jy number default 0,
    en_fee_yh number default 0,
    en_fee_gh number default 0,
    en_fee_yj number default 0,
    en_fee_js number default 0,
    en_fee_zg number default 0,
    en_fee_js2 number default 0,
    en_fee_jg number default 0,
    en_risk_fund number default 0,
    en_fee_other number default 0,
    vc_remark text,
    primary key (l_serial_no)
) with history;
create index idx_pendsettle_original on tpendsettle (vc_original_no);

-- Fee totals. The fee calculation declares its variables by these columns.
create table tbusintotal (
    en_fee_jy number default 0,
    en_fee_yh number default 0,
    en_fee_gh number default 0,
    en_fee_yj number default 0,
    en_fee_js number default 0,
    en_fee_zg number default 0,
    en_fee_js2 number default 0,
    en_fee_jg number default 0,
    en_risk_fund number default 0,
    en_fee_qt number default 0
);

-- The serial numbers of deals.
create sequence seqrealdealno start with 10001;
