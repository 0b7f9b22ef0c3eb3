-- Quotes on the interbank market.

-- One row for each quote or draft.
create table tbankentrust (
    l_date integer,
    l_entrust_serial_no integer,
    l_time integer default 0,
    l_original_serial_no integer default 0,
    l_operator_no integer default 0,
    c_entrust_status text, -- b draft
    c_order_status text default '0', -- 0 valid, I frozen
    c_op_type text default '0', -- 0 sent, 5 saved as a draft, 6 a changed draft
    c_quote_type text default '4', -- 1 dialogue, 2 request, 3 click, 4 anonymous click
    vc_busin_class text default '43', -- 43 standard bond forward
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text,
    vc_inter_code text,
    c_entrust_direction text,
    en_balance number default 0, -- the face value
    en_first_net_price number default 0,
    vc_quote_id text,
    vc_original_quote_id text,
    l_settle_speed integer default 0,
    c_clear_type text,
    l_first_settle_date integer default 0,
    vc_trader_code text,
    l_trade_rival_no integer default 0,
    vc_rivaltrader_id text,
    vc_rivaltrader_name text,
    vc_bank_account text,
    vc_remark text,
    c_price_type text,
    l_valid_time integer default 0,
    vc_mkt_quote_id text,
    l_second_settle_date integer default 0,
    c_first_settle_type text,
    c_second_settle_type text,
    vc_trader_name text,
    vc_bank_account_name text,
    vc_error_code text,
    vc_error_msg text,
    primary key (l_entrust_serial_no, l_date)
);

-- An instruction's share of a quote.
create table tbankconfirm (
    l_date integer default 0,
    l_entrust_serial_no integer default 0,
    l_daily_instruction_no integer default 0, -- 0: a quote without instruction
    l_index_daily_modify integer default 0,
    l_stock_serial_no integer default 0,
    c_status text default '1', -- 1 valid
    vc_busin_class text default '43', -- 43 standard bond forward
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    c_invest_type text,
    vc_inter_code text,
    c_entrust_direction text,
    en_balance number default 0, -- the face value
    en_first_net_price number default 0,
    vc_quote_id text,
    vc_original_quote_id text,
    l_settle_speed integer default 0,
    c_clear_type text,
    l_first_settle_date integer default 0,
    vc_trader_code text,
    l_trade_rival_no integer default 0,
    vc_rivaltrader_id text,
    vc_rivaltrader_name text,
    vc_bank_account text,
    vc_remark text
);
create index idx_bankconfirm_entrust on tbankconfirm (l_entrust_serial_no, l_date);

-- A quote's fills.
create table tbankentrustdeal (
    l_date integer default 0,
    l_entrust_serial_no integer default 0,
    vc_deal_no text,
    l_deal_time date,
    l_deal_amount number default 0, -- the face value
    en_deal_price number default 0
);
create index idx_bankentrustdeal_entrust on tbankentrustdeal (l_entrust_serial_no);

create sequence seqentrustno start with 10001;

-- The market's five best bids and offers for a contract. Amounts are face values: what the desk can deal, and in all.
create table tbankyspquotation (
    vc_inter_code text,
    vc_market_type text default '43', -- 43 standard bond forward
    l_time integer default 0,
    en_buy_price1 number default 0,
    en_buy_amount1 number default 0,
    en_buy_total_amount1 number default 0,
    en_sale_price1 number default 0,
    en_sale_amount1 number default 0,
    en_sale_total_amount1 number default 0,
    en_buy_price2 number default 0,
    en_buy_amount2 number default 0,
    en_buy_total_amount2 number default 0,
    en_sale_price2 number default 0,
    en_sale_amount2 number default 0,
    en_sale_total_amount2 number default 0,
    en_buy_price3 number default 0,
    en_buy_amount3 number default 0,
    en_buy_total_amount3 number default 0,
    en_sale_price3 number default 0,
    en_sale_amount3 number default 0,
    en_sale_total_amount3 number default 0,
    en_buy_price4 number default 0,
    en_buy_amount4 number default 0,
    en_buy_total_amount4 number default 0,
    en_sale_price4 number default 0,
    en_sale_amount4 number default 0,
    en_sale_total_amount4 number default 0,
    en_buy_price5 number default 0,
    en_buy_amount5 number default 0,
    en_buy_total_amount5 number default 0,
    en_sale_price5 number default 0,
    en_sale_amount5 number default 0,
    en_sale_total_amount5 number default 0,
    primary key (vc_inter_code, vc_market_type)
);

-- An application for approval on an instruction.
create table tbankinstructionapply (
    l_date integer default 0,
    l_daily_instruction_no integer default 0,
    c_status text default '1' -- 1 and 5 waiting, 2 done with, 4 refused
);
