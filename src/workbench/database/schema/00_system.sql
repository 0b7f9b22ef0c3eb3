-- The system's own state: its date, settings, operators, rights and notices.
--
-- In all tables a date is an integer yyyymmdd and a time an integer hhmmss; 0 is "none". A table "with history" has
-- a twin (tinstruction, thisinstruction) that holds the rows of earlier business days.

-- One row.
create table tsysteminfo (
    l_init_date integer default 0 -- the business date
);

create table tsysparameter (
    l_serial_no integer,
    vc_name text,
    vc_value text,
    primary key (l_serial_no)
);

-- The settings of the interbank interface.
create table tbanksysparameter (
    l_serial_no integer,
    vc_name text,
    vc_value text,
    primary key (l_serial_no)
);

-- The operators' own settings, by two keys.
create table topconfigure (
    l_role_id integer default -1,
    l_operator_no integer default 0, -- -1: all operators
    vc_key_no1 text,
    vc_key_no2 text,
    vc_key_name1 text,
    vc_key_name2 text,
    vc_key_value text,
    c_key_status text default '1'
);
create index idx_opconfigure_key on topconfigure (vc_key_no1, vc_key_no2, l_operator_no);

create table toperator (
    l_operator_no integer,
    vc_operator_name text,
    l_org_id integer default 0,
    l_dept_id integer default 0,
    c_status text default '1', -- 1 active
    primary key (l_operator_no)
);

-- Function rights. Without a row the operator may not use the function at all.
create table topmenuright (
    l_operator_no integer,
    vc_menu_no text,
    vc_sub_rights text, -- a character each
    primary key (l_operator_no, vc_menu_no)
);

-- Data rights. An operator holds on a fund or an asset unit what he holds on one of its portfolios.
create table topcombiright (
    l_operator_no integer,
    l_combi_id integer, -- -1: every portfolio
    vc_rights text, -- a character each: 1 query, 2 operate, 3 review, 4 approve
    primary key (l_operator_no, l_combi_id)
);

-- The traders under whose names operators quote on the interbank market.
create table tlocalcurrencyloginset (
    l_operator_no integer default -1, -- -1: all operators
    vc_localcurrency_user text, -- the trader's code
    vc_local_trader text, -- his name
    vc_fund_ids text default '-1' -- joined by ","; -1: all funds
);

-- The weekdays on which a market is closed.
create table tholiday (
    c_market_no text,
    l_date integer,
    primary key (c_market_no, l_date)
);

-- Where the files for outside systems are kept.
create table tinterfacepath (
    c_interface_type text,
    c_interface_subtype text,
    vc_path text
);

create table toperatelog (
    l_date integer default 0,
    l_time integer default 0,
    l_operator_no integer default 0,
    l_type integer default 0,
    vc_title text,
    vc_text text
);

-- Workflow notices. Each workbench on this file picks up those that it has not seen.
create table tnotice (
    l_notice_no integer,
    l_date integer default 0,
    l_time integer default 0,
    vc_type text,
    vc_sub_type text,
    vc_parameter text, -- values joined by "|"
    vc_content text,
    vc_sender text,
    vc_receiver text, -- -1: everybody
    l_org_id integer default 0,
    l_dept_id integer default 0,
    primary key (l_notice_no)
);

-- Ids of all kinds. The demo rows stay below the start of each sequence.
create sequence seqgeneral start with 100001;
