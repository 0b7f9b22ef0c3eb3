-- Reference data: accounts, parties, securities and codes.

create table tdictionary (
    l_dictionary_no integer,
    c_lemma_item text,
    vc_item_name text,
    primary key (l_dictionary_no, c_lemma_item)
);

create table tcurrencyinfo (
    vc_currency_no text,
    vc_currency_name text,
    primary key (vc_currency_no)
);

create table tmarketinfo (
    c_market_no text,
    vc_market_name text,
    vc_currency_no text default 'CNY',
    c_calendar_date_flag text default '0', -- 1: its orders are dated today, not with the business date
    vc_virtual_seat text,
    vc_virtual_stockholder text,
    primary key (c_market_no)
);

create table tfundinfo (
    l_fund_id integer,
    vc_fund_code text,
    vc_fund_name text,
    vc_fund_caption text, -- the full name
    vc_currency_no text default 'CNY',
    l_default_combi_id integer default 0,
    l_bank_id integer default 0, -- its party number on the interbank market
    vc_bank_account text,
    vc_buy_checks text, -- the kinds of availability check that may not be overridden, a character each
    vc_sale_checks text,
    c_fund_status text default '1', -- 1 open, 2 cancelled
    l_org_id integer default 0,
    l_dept_id integer default 0,
    l_foreign_custodian integer default 0,
    l_local_custodian integer default 0, -- the bank
    c_trust text,
    vc_bank_linkman text,
    vc_bank_phone text,
    vc_bank_fax text,
    primary key (l_fund_id)
);

-- Asset units.
create table tasset (
    l_asset_id integer,
    l_fund_id integer default 0,
    vc_asset_no text,
    vc_asset_name text,
    vc_unchecked_busin_classes text, -- whose purchases may exceed the available cash
    en_available_balance number default 500000000, -- its cash, in yuan
    vc_capital_account_qh text,
    l_securities_branch integer default 0,
    c_third_party_custody text default '0',
    l_local_custodian integer default 0, -- the bank
    c_trust text,
    vc_bank_linkman text,
    vc_bank_phone text,
    vc_bank_fax text,
    primary key (l_asset_id)
);

-- Portfolios.
create table tcombi (
    l_combi_id integer,
    l_fund_id integer default 0,
    l_asset_id integer default 0,
    vc_combi_no text,
    vc_combi_name text,
    vc_markets text, -- those it may trade on, joined by ","; null: all
    c_combi_status text default '1', -- 1 open, 2 expired
    primary key (l_combi_id)
);

create table tstockholder (
    vc_stockholder_id text,
    c_market_no text,
    vc_stockholder_name text,
    l_fund_id integer default 0,
    vc_bind_seat text,
    primary key (vc_stockholder_id, c_market_no)
);

create table tseat (
    vc_seat_id text,
    c_market_no text,
    vc_seat_name text,
    primary key (vc_seat_id, c_market_no)
);

-- Counterparties.
create table ttraderival (
    l_rival_id integer,
    vc_rival_code text,
    vc_name text,
    vc_full_name text,
    c_rival_type text,
    c_market_type text default '2', -- 2 interbank
    l_bank_id integer default 0, -- its party number there
    c_inside_flag text default '0', -- 1: one of our own funds
    c_status text default '1', -- 1 valid
    vc_address text,
    vc_linkman text,
    vc_phone text,
    vc_fax text,
    primary key (l_rival_id)
);

create table tissuer (
    l_issuer_id integer,
    vc_issuer_code text,
    vc_issuer_name text,
    vc_phone text,
    vc_fax text,
    primary key (l_issuer_id)
);

create table tentrustdirection (
    c_market_no text,
    c_entrust_direction text,
    vc_entrustdir_name text,
    c_side text, -- 1 buy, 2 sell
    c_protect_side text, -- its protective price lies 1 below, 2 above the last price
    vc_busin_classes text, -- in which it is used, joined by ","
    -- checked against what is available: N not at all, 0 today, 1 on the settlement day
    c_cash_control_type text default '0',
    c_stock_control_type text default '0',
    primary key (c_market_no, c_entrust_direction)
);

-- The kinds of booking.
create table tbusinflag (
    l_busin_flag integer,
    vc_busin_caption text,
    vc_busin_group text, -- the business that it belongs to
    l_vesk_type_id integer,
    l_vesk_type_dtl_id integer,
    primary key (l_busin_flag)
);

-- How a kind of booking is checked and settled.
create table toutbusinessconfig (
    l_busin_flag integer default 0,
    c_market_no text,
    c_busin_class text,
    c_judge_available text,
    c_execute_type text,
    c_secrsettle_flag text,
    l_expand_no integer default 0
);

-- The funds that are exempt from a row of toutbusinessconfig.
create table tfundexpandset (
    l_expand_no integer default 0,
    c_layer text default '1', -- 1 fund
    l_account_id integer default 0 -- -1: all
);

create table tstocktype (
    c_market_no text,
    c_stock_type text,
    vc_stocktype_name text,
    c_stock_kind text, -- 3 bond, 4 fund, 8 future, 9 other derivative
    c_asset_class text,
    c_fund_frozen_class text default '1', -- an order is valued at 1 its price, 2 the face value
    en_face_values number default 100,
    en_price_step number default 0,
    en_price_ceiling number default 0, -- 0: none
    primary key (c_market_no, c_stock_type)
);

-- Securities and contracts, with the prices of the business day. One that is only in the history is no longer listed.
create table tstockinfo (
    vc_inter_code text,
    l_date integer,
    vc_report_code text,
    vc_stock_name text,
    c_market_no text default '5',
    c_stock_type text,
    l_company_id integer default 0, -- the issuer
    vc_trade_currency_no text default 'CNY',
    en_face_values number default 100,
    en_buy_unit number default 1,
    en_sale_unit number default 1,
    en_last_price number default 0,
    en_open_price number default 0,
    en_yesterday_close_price number default 0,
    en_avgweighted_price number default 0,
    en_zzd_price number default 0, -- the depository's valuation
    en_uplimited_ratio number default 0,
    en_downlimited_ratio number default 0,
    en_uplimited_price number default 0,
    en_downlimited_price number default 0,
    en_buy_protective_price number default 0,
    en_sale_protective_price number default 0,
    c_default_price text default '0', -- 1: the last price stands in for the limit prices
    vc_frozen_code text, -- the security that this one stands for
    vc_asset_relative_code text, -- the one that it converts into
    vc_assign_code text,
    vc_mixed_type text,
    c_bond_code_class text,
    c_bond_price_flag text default '0',
    vc_bond_parameters text,
    vc_interval_code text,
    primary key (vc_inter_code, l_date)
) with history;

create table tbondproperty (
    vc_inter_code text,
    l_date integer,
    l_publish_date integer default 0,
    l_end_date integer default 0,
    en_exist_limite number default 0, -- years to maturity
    en_year_rate number default 0, -- a fraction
    en_pay_inteval number default 0,
    c_interest_type text,
    c_pay_interest_type text,
    c_yield_ratio_type text,
    c_inside_appraise text,
    c_outer_appraise text,
    en_curr_face_price number default 100,
    en_change_price number default 0, -- of a convertible bond
    c_trustee text, -- the depository
    primary key (vc_inter_code, l_date)
) with history;

-- What replaces a bond's own units and price step for one way of settlement.
create table tbondtradingparam (
    vc_inter_code text,
    l_settlement integer,
    en_buy_unit number default 0,
    en_sale_unit number default 0,
    en_price_step number default 0,
    primary key (vc_inter_code, l_settlement)
);

-- Standard bond forward contracts: one row each, dated the business date.
create table tcdbinfo (
    vc_inter_code text,
    l_date integer default 0,
    vc_report_code text,
    vc_cdb_kind text,
    c_status text default 'B', -- B trading
    en_balance number default 1000000, -- the face value of one lot
    l_min_qty integer default 1, -- lots in one quote
    l_max_qty integer default 1000,
    l_enable_date integer default 0,
    l_disable_date integer default 0,
    l_end_trade_date integer default 0,
    l_end_trade_time integer default 0,
    en_presettle_price number default 0,
    en_price number default 0,
    primary key (vc_inter_code)
);

create table tfuturesinfo (
    vc_inter_code text,
    l_last_trade_date integer default 0,
    primary key (vc_inter_code)
);

create table twarrantinfo (
    vc_execute_code text,
    c_market_no text,
    vc_stock_code text, -- the report code of the underlying
    en_warrant_price number default 0,
    en_warrant_ratio number default 0
);

-- Credit risk mitigation warrants.
create table tcrmwinfo (
    vc_inter_code text,
    vc_bid_inter_code text, -- the reference obligation
    c_trustee text
);

-- Securities that are being auctioned.
create table tstockissueinfo (
    vc_inter_code text,
    c_bid_target text
);

create table tcrmwissueinfo (
    vc_inter_code text,
    c_bid_target text
);

-- Positions.
create table tunitstock (
    l_fund_id integer default 0,
    l_basecombi_id integer default 0,
    vc_inter_code text,
    c_invest_type text default '1',
    c_position_flag text default '1', -- 1 long, 2 short
    l_current_amount number default 0
);
