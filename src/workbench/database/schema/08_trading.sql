-- What the shared trading services ask about: availability, risk limits, and the settlement side of a deal.

-- What is taken out of a position until it is released.
create table tstockdecrease (
    l_serial_no integer default 0, -- of the entrust, deal, instruction, freeze or settlement
    l_basecombi_id integer default 0,
    vc_inter_code text,
    c_invest_type text default '1',
    l_settle_speed integer default 0, -- 0 from today on
    -- pledged by 1 an entrust, 2 a deal; 3 locked, 4 frozen; 5 to 7 pledges in settlement
    l_operation_type integer default 1,
    l_amount number default 0, -- in units of 100 yuan of face value
    l_operator_no integer default 0
);

-- The risk library's rules: the largest quantity of one row.
create table trisklimit (
    l_fund_id integer default -1, -- -1: all
    vc_inter_code text, -- null: all
    l_max_amount number default 0,
    c_forbid_flag text default '0', -- 0 only warns
    vc_message text
);

-- Settlement instructions of the depository.
create table tsettleinstruction (
    l_date integer default 0,
    l_confirm_no integer default 0, -- the deal's vc_instr_id
    c_source text default '1', -- 1 made from the deal
    c_status text default '1', -- 2 waiting for review
    c_send_status text default '1', -- 3 to 5 on its way or sent
    c_match_flag text default '1', -- 3, 4, 5 and a: confirmed
    vc_instrsts text default 'IS01', -- IS06 to IS08 are void
    vc_givacct_id text,
    vc_takacct_id text,
    vc_orgtrcnfrmind text,
    vc_ctrcnfrmind text
);

-- Trade instructions of the clearing house.
create table tsqsjyinst (
    l_date integer default 0,
    vc_tradeid text, -- the deal's vc_instr_id
    c_sourcefrom text default '0',
    c_distributionflag text default '1',
    c_auditstatus text default '1', -- 2 and 3: under review
    c_send_status text default '0', -- 1 to 4 on its way or sent
    c_match_flag text default '1', -- 3 to 5: confirmed
    c_buyerstatus text, -- 4 and 8: confirmed
    c_sellerstatus text
);

-- Bonds that are traded before their issue.
create table twhenisusedinfo (
    vc_inter_code text,
    c_invitebids_fashion text -- 1: bid for by rate, so valued at par
);
