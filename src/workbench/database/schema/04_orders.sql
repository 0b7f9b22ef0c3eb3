-- What the interbank interface knows of a deal beside its terms, and who may see it before it is matched.

-- The party under whose id a bond forward deal was struck: one of our own funds...
create table tbankselforder (
    vc_deal_no text,
    vc_self_party_id text
);

-- ...or an affiliate.
create table tbankaffiliatesorder (
    vc_deal_no text,
    vc_self_party_id text
);

-- The same of a swap or an option.
create table tbankswapsorder (
    vc_deal_no text,
    vc_self_partyid text
);

create table tworkgroup (
    l_workgroup_id integer,
    c_workgroup_type text, -- f: dealers who see each other's unmatched deals
    c_status text default '1', -- 1 active
    primary key (l_workgroup_id)
);

-- Its members.
create table topworkgroup (
    l_workgroup_id integer,
    l_operator_no integer,
    l_begin_date integer default 0,
    l_end_date integer default 0,
    c_status text default '1', -- 1 active
    primary key (l_workgroup_id, l_operator_no)
);
