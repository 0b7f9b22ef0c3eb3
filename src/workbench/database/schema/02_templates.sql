-- What operators save for their lists and query dialogs.

-- A grid layout, a condition set of a data view, or a favourite of a query dialog.
create table ttemplatequeryconfig (
    l_config_id integer,
    vc_config_name text,
    l_operator_no integer default 0, -- the owner
    vc_config_key1 text, -- the screen
    vc_config_key2 text, -- the data view; of a favourite, 1 the normal dialog or 2 the review dialog
    c_config_type text, -- 1 layout, 2 conditions
    c_default text, -- 1 the owner's default
    c_public_template text default '0', -- 1 every operator may use it
    l_fixed_cols integer default 0,
    c_hight_light text,
    l_hight_color integer default 0,
    c_show_print text,
    c_show_total text,
    c_orientation text, -- 1 landscape, 2 portrait
    c_title_all_page text,
    c_adjust_size text,
    c_print_center text,
    vc_title text,
    vc_title_font text,
    vc_left_subtitle text,
    vc_center_subtitle text,
    vc_right_subtitle text,
    primary key (l_config_id)
);
create index idx_templatequeryconfig_key on ttemplatequeryconfig (vc_config_key1, vc_config_key2);

-- Its columns, or its conditions.
create table ttemplatefieldinfo (
    l_config_id integer,
    l_index integer default 0,
    vc_field_name text,
    vc_config_logic text,
    vc_config_value text,
    vc_caption text,
    l_width integer default -1,
    c_visible text,
    c_print text
);
create index idx_templatefieldinfo_config on ttemplatefieldinfo (l_config_id);

-- What the general query offers as the values of a field. A field without a row takes free text.
create table tqueryfieldvalue (
    vc_field_name text,
    c_source_type text, -- 1 a list "code:text;...", 2 a select with a column vc_value, 6 a date, 8 a dictionary
    vc_value text,
    primary key (vc_field_name)
);

-- Who entered and who checked a change under review. The review records of a table tX stand in tcheckX, by this number.
create table tcheck (
    l_input_no integer,
    l_input_operator integer default 0,
    l_check_operator integer default 0,
    primary key (l_input_no)
);
