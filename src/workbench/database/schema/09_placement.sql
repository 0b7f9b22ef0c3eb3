-- What only the placing of instructions touches.

-- The rows of an instruction that is being drafted, for the host's own price and risk screens.
create table ttempinstructionstock (
    l_temp_no integer default 0,
    l_stock_serial_no integer default 0,
    vc_inter_code text,
    c_entrust_direction text,
    c_original_entrust_direction text, -- of the row that it was expanded from
    en_price number default 0,
    l_amount number default 0,
    en_balance number default 0,
    l_daily_maxamount number default 0,
    en_daily_maxbalance number default 0,
    l_basecombi_id integer default 0,
    l_fund_id integer default 0,
    c_busin_class text,
    en_earnest_balance number default 0,
    c_first_settle_type text,
    c_risk_influence_flag text,
    c_invest_type text
);

-- The prices to which an operator may modify an instruction.
create table topinstrstockprice (
    l_role_id integer default -1,
    l_operator_no integer default 0,
    l_fund_id integer default 0,
    vc_inter_code text,
    en_lower_price number default 0,
    en_upper_price number default 0,
    c_set_level text default '1' -- 1 asks, 2 forbids
);

-- The steps of the day's processing; 25 ends the day.
create table tflow (
    l_flow_id integer,
    c_deal_flag text default '0', -- 1 done
    primary key (l_flow_id)
);

-- The funds whose instructions reach the dealer only when they are approved.
create table tapprovalrule (
    l_fund_id integer,
    c_need_risk_approve text default '0',
    c_need_flow_approve text default '0',
    primary key (l_fund_id)
);

-- The trade schemes that were reported as waiting for approval.
create table tapprovalmessage (
    vc_schema_no text,
    l_need_risk_approve integer default 0,
    l_need_flow_approve integer default 0
);

-- Daily and preset instructions.
create sequence seqinstructionno start with 1001;
