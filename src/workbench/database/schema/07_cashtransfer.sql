-- What cash-transfer generation looks up about a settlement, whichever business it comes from.

create table tbankinfo (
    l_bank_no integer,
    vc_bank_no text, -- the bank's code
    vc_bank_name text,
    vc_bic_code text,
    vc_ios_bank text, -- the BIC that goes with the code
    primary key (l_bank_no)
);

-- The lists of ids are joined by ","; -1 is all.
create table tselfbankaccount (
    c_account_type text default '1', -- 1 our own, 2 to 4 a counterparty's
    c_status text default '1',
    c_dvp text,
    c_account_manage_type text,
    vc_fund_ids text,
    vc_asset_ids text,
    vc_used_fund_ids text,
    vc_used_asset_ids text,
    vc_bank_no text,
    vc_account_no text,
    vc_account_name text,
    vc_bank_name text,
    vc_interbank_no text,
    vc_province_code text,
    vc_city_no text,
    vc_pay_no text,
    vc_margin_account text,
    c_actual_account text,
    vc_linkman text,
    vc_phone text,
    vc_fax text,
    vc_email text
);

-- Templates of the purpose text. 0 and '!' stand for "any".
create table tcashpurpose (
    l_org_id integer default 0,
    l_busin_flag integer default 0,
    c_busin_class text default '!',
    c_entrust_direction text default '!',
    vc_inter_code text default '!',
    c_dvp text default '!',
    c_market_no text default '!',
    c_stock_type text default '!',
    l_local_custodian integer default 0,
    vc_purpose text
);

create table tstockmarketinfo (
    vc_inter_code text,
    l_date integer,
    vc_report_code text,
    c_market_no text,
    c_stock_type text,
    l_company_id integer default 0,
    vc_currency_no text default 'CNY',
    primary key (vc_inter_code, l_date)
);

create table tcustomclass (vc_inter_code text, vc_custom_class text);

-- Groups of asset units; type g is a sub-product.
create table taccountgroup (l_group_id integer, c_group_type text, vc_group_name text, vc_subproduct_code text);
create table tgroupfundcombi (l_group_id integer, l_asset_id integer);

create table tinstructionapprove (
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 1,
    c_approve_type text, -- 1 risk, 2 workflow
    c_approve_result text default '3', -- 3 approved
    l_approve_operator integer default 0,
    l_approve_date integer default 0,
    l_approve_time integer default 0,
    l_risk_no integer default 0,
    vc_approve_postil text
);

-- Confirmations of business off the exchanges.
create table toutconfirm (
    l_confirm_no integer,
    l_date integer default 0,
    l_confirm_date integer default 0,
    c_status text default '1',
    c_busin_class text,
    c_busin_pro_type text, -- 1 an execution, 2 its confirmation
    l_execconfirm_no integer default 0,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 1,
    l_stock_serial_no integer default 1,
    c_entrust_direction text,
    c_channel_no text, -- 0 sold directly
    vc_seat_id text,
    vc_fund_account text,
    vc_remark text,
    primary key (l_confirm_no)
);

-- Deals on the exchanges.
create table trealdeal (
    l_realdeal_serial_no integer,
    l_date integer default 0,
    c_valid text default '1',
    c_hgxz text, -- 1 a leg of a repo that is rolled over
    c_busin_class text,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 1,
    l_entrust_serial_no integer default 0,
    c_entrust_direction text,
    vc_deal_no text,
    vc_origin_deal_no text,
    en_deal_price number,
    l_hg_days integer default 0,
    vc_summary text,
    primary key (l_realdeal_serial_no)
);

-- The payments of interest rate swaps.
create table trateexchangereceiptdetail (
    l_confirm_no integer,
    l_date integer default 0,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 1,
    vc_deal_no text
);

-- Repos: the bonds pledged for a deal and for a settlement, and the share behind a stock repo.
create table tdealhgmortagage (l_serial_no integer, vc_inter_code text);
create table thgmortagage (l_serial_no integer, vc_inter_code text, c_effect_status text, c_bail_type text);
create table thgregister (l_serial_no integer, vc_target_inter_code text);

create table tdepositcontract (vc_inter_no text, c_rate_type text);
create table tdepositreceipt (
    l_confirm_no integer,
    l_deposit_confirm_no integer default 0,
    vc_receipt_no text,
    c_rate_type text,
    en_rate number default 0
);

-- Trusts and project investments.
create table ttrustcontract (l_contract_id integer, c_contract_type text, vc_purpose text);
create table talterinvestcontract (l_contract_id integer, vc_contract_name text);
create table ttrustinvestproduct (l_product_id integer, vc_stock_code1 text, vc_stock_name1 text);
create table ttrustbusinapply (
    l_ps_serial_no integer, -- the settlement
    l_product_id integer,
    vc_contract_type text,
    vc_bill_path text,
    vc_remark text
);

-- The application forms that were faxed to a fund's issuer.
create table tfaxsendinfo (
    l_date integer default 0,
    l_applyfax_serial_no integer,
    l_daily_instruction_no integer default 0,
    l_index_daily_modify integer default 1,
    l_stock_serial_no integer default 1,
    vc_file text
) with history;

-- Attached files, and the file servers: 0 and 1 keep attachments, 3 is the cash platform's.
create table tadjunctlist (s_group_id text, s_svr_path text, s_file_name text, s_file_ext text);
create table tadjunctlistset (
    l_serial_no integer,
    vc_ip text,
    l_port integer default 0,
    vc_user text,
    vc_passwd text,
    vc_path text,
    primary key (l_serial_no)
);
