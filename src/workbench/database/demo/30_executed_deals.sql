-- What the interface imported: bond forward deals on instructions 141 to 149 and option deals on 151 to 159, each
-- numbered from 101. A row is written with its age in days in its date, and dated further down.

insert into tinstructionstock (l_date, l_daily_instruction_no, l_basecombi_id, vc_inter_code, c_entrust_direction,
                               l_amount, en_price1) values
    (0, 141, 101, '880502YH', 'V', 600000, 101.2000),
    (0, 142, 201, '880502YH', 'X', 400000, 101.1500),
    (0, 143, 102, '880502YH', 'Y', 300000, 101.2200),
    (0, 144, 301, '881001YH', 'V', 500000, 102.4000),
    (1, 145, 101, '880502YH', 'V', 200000, 101.1600),
    (0, 151, 101, '900201YH', '1f', 2000000, 100),
    (0, 152, 201, '900202YH', '1f', 1500000, 100),
    (0, 153, 102, '900202YH', '1g', 800000, 100),
    (0, 154, 301, '900201YH', '1g', 1000000, 100),
    (1, 155, 101, '900201YH', '1f', 500000, 100);

-- Automatic matching finds 104 and 105; 106 is dearer than any instruction allows, and 107 is a forced close.
insert into tbankrealdeal (l_date, l_serial_no, l_time, vc_deal_no, c_status, l_daily_instruction_no, vc_inter_code,
                           c_entrust_direction, en_balance, en_first_net_price, l_trade_rival_no, c_is_force) values
    (0, 101,  93518, 'SBF0000201', '3', 141, '880502YH', 'V', 20000000, 101.1850, 1, '0'),
    (0, 102,  95240, 'SBF0000206', '2', 141, '880502YH', 'V', 10000000, 101.1900, 2, '0'),
    (0, 103, 100807, 'SBF0000211', '2', 144, '881001YH', 'V', 20000000, 102.3900, 3, '0'),
    (0, 104, 102133, 'SBF0000215', '1',   0, '880502YH', 'X', 20000000, 101.1725, 1, '0'),
    (0, 105, 103946, 'SBF0000222', '1',   0, '880502YH', 'V', 10000000, 101.1950, 4, '0'),
    (0, 106, 105502, 'SBF0000228', '1',   0, '880502YH', 'V', 10000000, 101.2150, 2, '0'),
    (0, 107, 110419, 'SBF0000231', '1',   0, '880502YH', 'W', 10000000, 101.1400, 3, '1'),
    (0, 108, 111250, 'SBF0000236', '4',   0, '881001YH', 'X', 50000000, 102.3500, 1, '0'),
    (1, 109, 101502, 'SBF0000176', '3', 145, '880502YH', 'V', 20000000, 101.1550, 2, '0'),
    (1, 110, 143611, 'SBF0000189', '1',   0, '880501YH', 'W', 10000000, 101.3300, 4, '0');

insert into tinstructionswaption (l_date, l_daily_instruction_no, c_option_type, en_price, en_fee_ratio, en_fee_price,
                                  vc_option_time, c_settle_type) values
    (0, 151, '1', 0.0305, 0.1250, 0.0012, '3M', '1'),
    (0, 152, '3', 0.0320, 0.1425, 0.0008, '6M', '2'),
    (0, 153, '4', 0.0285, 0.1380, 0.0006, '1Y', '2'),
    (0, 154, '2', 0.0295, 0.1175, 0.0015, '6M', '1'),
    (1, 155, '1', 0.0300, 0.1210, 0.0011, '1M', '1');

update tinstructionstock b
   set b.l_date = (select sf_add_days(l_init_date, -b.l_date) from tsysteminfo),
       b.l_fund_id = (select c.l_fund_id from tcombi c where c.l_combi_id = b.l_basecombi_id),
       b.en_balance = round(b.l_amount * b.en_price1, 2),
       b.l_first_settle_date = nvl((select c.l_disable_date from tcdbinfo c where c.vc_inter_code = b.vc_inter_code), 0)
 where b.l_daily_instruction_no between 141 and 169;

update tinstructionswaption o
   set l_date = (select b.l_date from tinstructionstock b where b.l_daily_instruction_no = o.l_daily_instruction_no),
       vc_inter_code = (select b.vc_inter_code from tinstructionstock b
                         where b.l_daily_instruction_no = o.l_daily_instruction_no),
       c_entrust_direction = (select b.c_entrust_direction from tinstructionstock b
                               where b.l_daily_instruction_no = o.l_daily_instruction_no),
       en_balance = (select b.en_balance from tinstructionstock b
                      where b.l_daily_instruction_no = o.l_daily_instruction_no)
 where l_daily_instruction_no between 141 and 169;

update tinstructionswaption
   set en_fee = round(en_balance * en_fee_price, 2), l_fee_pay_date = sf_add_days(l_date, 1),
       l_begin_date = sf_add_days(l_date, 1), l_first_rate_date = l_date,
       l_option_date = sf_add_days(l_date, decode(vc_option_time, '1M', 31, '3M', 92, '6M', 183, 366)),
       c_clear_mode = '2', c_institution_type = '3', vc_margin_type = '无', c_rate_type = '4', vc_rate_period = '3M',
       vc_pay_period = '3M', c_pay_date_type = '2', c_drawbenchmrk = '2', c_calc_days_type = '1'
 where l_daily_instruction_no between 141 and 169;

insert into trateexchange (l_date, l_daily_instruction_no, l_trade_date, c_exchange_type, vc_limit_time, l_begin_date,
                           l_end_date, c_owner_rate_type, en_owner_rate, c_rival_rate_type, en_rival_rate)
select l_date, l_daily_instruction_no, l_date, c_option_type, '1Y', l_option_date, sf_add_days(l_option_date, 365),
       decode(c_option_type, '1', '0', '4'), decode(c_option_type, '1', en_price, 0.0005),
       decode(c_option_type, '1', '4', '0'), decode(c_option_type, '1', 0.0005, en_price)
  from tinstructionswaption where l_daily_instruction_no between 141 and 169 and c_option_type in ('1', '2');

-- Each deal takes the terms of an instruction; the unmatched ones forget it afterwards. No instruction is as large as 106.
insert into tswaptionreceipt (l_trade_date, l_confirm_no, l_date, vc_deal_no, c_deal_status, l_daily_instruction_no,
                              l_index_daily_modify, l_fund_id, l_basecombi_id, l_trade_rival_no, l_operator_no,
                              vc_operator_name, c_match_source, c_option_type, c_entrust_direction, vc_inter_code,
                              en_balance, en_price, en_fee_ratio, en_fee_price, en_fee, l_fee_pay_date, vc_option_time,
                              l_begin_date, l_option_date, c_settle_type, c_clear_mode, c_institution_type,
                              vc_margin_type, c_rate_type, vc_rate_period, vc_pay_period, c_pay_date_type,
                              c_drawbenchmrk, c_calc_days_type, l_first_rate_date)
select o.l_date, d.l_no, o.l_date, 'IRO0000' || d.l_no, d.c_status, o.l_daily_instruction_no, 1, b.l_fund_id,
       b.l_basecombi_id, d.l_rival, decode(d.c_status, '2', 1001, '3', 1001, 0), '林晓舟', '1', o.c_option_type,
       o.c_entrust_direction, o.vc_inter_code, d.en_balance, o.en_price, o.en_fee_ratio, o.en_fee_price,
       round(d.en_balance * o.en_fee_price, 2), o.l_fee_pay_date, o.vc_option_time, o.l_begin_date, o.l_option_date,
       o.c_settle_type, o.c_clear_mode, o.c_institution_type, o.vc_margin_type, o.c_rate_type, o.vc_rate_period,
       o.vc_pay_period, o.c_pay_date_type, o.c_drawbenchmrk, o.c_calc_days_type, o.l_first_rate_date
  from tinstructionswaption o, tinstructionstock b,
       (select 101 l_no, 151 l_terms, '2' c_status, 50000000 en_balance, 1 l_rival from dual
        union all select 102, 151, '1', 50000000, 2 from dual
        union all select 103, 152, '1', 30000000, 3 from dual
        union all select 104, 152, '0', 50000000, 1 from dual
        union all select 105, 154, '0', 40000000, 4 from dual
        union all select 106, 153, '0', 100000000, 2 from dual
        union all select 107, 153, '3', 20000000, 3 from dual
        union all select 108, 154, '4', 10000000, 1 from dual
        union all select 109, 155, '2', 50000000, 2 from dual) d
 where o.l_daily_instruction_no = d.l_terms and b.l_daily_instruction_no = d.l_terms;

insert into tswaptionreceiptdetail (l_trade_date, l_confirm_no, c_exchange_type, vc_limit_time, l_begin_date, l_end_date,
                                    c_owner_rate_type, en_owner_rate, c_rival_rate_type, en_rival_rate)
select r.l_trade_date, r.l_confirm_no, h.c_exchange_type, h.vc_limit_time, h.l_begin_date, h.l_end_date,
       h.c_owner_rate_type, h.en_owner_rate, h.c_rival_rate_type, h.en_rival_rate
  from tswaptionreceipt r, trateexchange h
 where r.l_confirm_no between 101 and 199 and h.l_daily_instruction_no = r.l_daily_instruction_no;

update tswaptionreceiptdetail
   set vc_owner_pay_period = '3M', c_owner_calc_method = '1', c_owner_day_type = '1', vc_owner_rate_period = '3M',
       l_owner_first_rate_date = l_begin_date, l_owner_first_pay_date = sf_add_days(l_begin_date, 92),
       c_owner_calc_days_type = '1', c_owner_pay_date_type = '2',
       vc_rival_pay_period = '3M', c_rival_calc_method = '1', c_rival_day_type = '2', vc_rival_rate_period = '3M',
       l_rival_first_rate_date = l_begin_date, l_rival_first_pay_date = sf_add_days(l_begin_date, 92),
       c_rival_calc_days_type = '1', c_rival_pay_date_type = '2'
 where l_confirm_no between 101 and 199;

insert into tbankswapsorder (vc_deal_no, vc_self_partyid)
select r.vc_deal_no, to_char(f.l_bank_id) from tswaptionreceipt r, tfundinfo f
 where r.l_confirm_no between 101 and 199 and f.l_fund_id = r.l_fund_id;

update tswaptionreceipt
   set l_daily_instruction_no = -1, l_index_daily_modify = -1, l_fund_id = -1, l_basecombi_id = -1, c_match_source = '0'
 where l_confirm_no between 101 and 199 and c_deal_status in ('0', '4');

update tbankrealdeal d
   set l_date = (select sf_add_days(l_init_date, -d.l_date) from tsysteminfo),
       l_first_settle_date = (select c.l_disable_date from tcdbinfo c where c.vc_inter_code = d.vc_inter_code),
       l_fund_id = -1, l_basecombi_id = -1,
       vc_operator_name = '林晓舟', c_trade_method = decode(l_trade_rival_no, 1, '1', '4'),
       en_first_full_price = en_first_net_price,
       en_first_clear_balance = round(en_balance / 100 * en_first_net_price, 2),
       en_fee_jg = en_balance / 400000, en_fee_js2 = en_balance * 1.5 / 1000000, en_fee = en_balance / 250000
 where l_serial_no between 101 and 199;

update tbankrealdeal d
   set l_fund_id = (select b.l_fund_id from tinstructionstock b where b.l_daily_instruction_no = d.l_daily_instruction_no),
       l_basecombi_id = (select b.l_basecombi_id from tinstructionstock b
                          where b.l_daily_instruction_no = d.l_daily_instruction_no),
       l_index_daily_modify = 1, l_stock_serial_no = 1, c_invest_type = '1', c_match_source = '1',
       l_operator_no = decode(c_status, '3', 1001, 0)
 where l_serial_no between 101 and 199 and l_daily_instruction_no > 0;

insert into tbankselforder (vc_deal_no, vc_self_party_id)
select vc_deal_no, decode(l_serial_no, 103, '310003', 104, '310002', '310001')
  from tbankrealdeal where l_serial_no between 101 and 199;

-- The interface tried to match each deal when it came in.
insert into tbankmatchinfo (l_date, l_serial_no, vc_deal_no, c_match_result, c_match_source, d_datetime, vc_match_info,
                            l_daily_instruction_no, l_index_daily_modify, l_fund_id, l_basecombi_id, c_invest_type,
                            c_entrust_direction, l_trade_rival_no)
select l_date, l_no, vc_deal_no, decode(c_match_source, '1', '3', '0'), '1',
       to_date(l_date || lpad(l_time, 6, '0'), 'yyyymmddhh24miss'),
       decode(c_match_source, '1', '已匹配到指令[' || l_daily_instruction_no || ']', '没有找到可匹配的指令'),
       greatest(l_daily_instruction_no, 0), greatest(l_index_daily_modify, 0), l_fund_id, l_basecombi_id,
       decode(c_match_source, '1', '1'), c_entrust_direction, l_trade_rival_no
  from (select l_date, l_serial_no l_no, l_time, vc_deal_no, c_match_source, l_daily_instruction_no,
               l_index_daily_modify, l_fund_id, l_basecombi_id, c_entrust_direction, l_trade_rival_no
          from tbankrealdeal
        union all
        select l_trade_date, l_confirm_no, 100000 + (l_confirm_no - 100) * 405, vc_deal_no, c_match_source,
               l_daily_instruction_no, l_index_daily_modify, l_fund_id, l_basecombi_id, c_entrust_direction,
               l_trade_rival_no
          from tswaptionreceipt)
 where l_no between 101 and 199;

-- An instruction's figures are those of its booked deals.
update tinstructionstock b
   set l_today_deal_amount = (select nvl(sum(d.en_balance / 100), 0) from tbankrealdeal d
                               where d.l_daily_instruction_no = b.l_daily_instruction_no and d.c_status = '3')
                           + (select nvl(sum(r.en_balance / 100), 0) from tswaptionreceipt r
                               where r.l_daily_instruction_no = b.l_daily_instruction_no and r.c_deal_status = '2'),
       en_today_deal_balance = (select nvl(sum(d.en_first_clear_balance), 0) from tbankrealdeal d
                                 where d.l_daily_instruction_no = b.l_daily_instruction_no and d.c_status = '3')
                             + (select nvl(sum(r.en_balance), 0) from tswaptionreceipt r
                                 where r.l_daily_instruction_no = b.l_daily_instruction_no and r.c_deal_status = '2')
 where l_daily_instruction_no between 141 and 169;

update tinstructionstock
   set l_begin_date = l_date, l_end_date = l_date,
       l_today_entrust_amount = l_today_deal_amount, en_today_entrust_balance = en_today_deal_balance,
       c_entrust_execute_status = decode(l_today_deal_amount, 0, '1', l_amount, '3', '2'),
       c_deal_execute_status = decode(l_today_deal_amount, 0, '1', l_amount, '3', '2')
 where l_daily_instruction_no between 141 and 169;

insert into tinstruction (l_date, l_daily_instruction_no, c_busin_class, c_entrust_execute_status, c_deal_execute_status,
                          l_operator_no, l_fund_id, l_basecombi_id, l_begin_date, l_end_date, l_end_time,
                          l_direct_operator, l_direct_instead_operator, l_direct_date, l_direct_time)
select l_date, l_daily_instruction_no, case when l_daily_instruction_no < 150 then '26' else '24' end,
       c_entrust_execute_status, c_deal_execute_status, 1001, l_fund_id, l_basecombi_id, l_date, l_date, 170000,
       1003, 1003, l_date, 90000 + (l_daily_instruction_no - 140) * 102
  from tinstructionstock where l_daily_instruction_no between 141 and 169;

insert into tpendsettle (l_date, l_serial_no, vc_original_no, vc_confirm_no, c_cash_status, c_busin_class, l_busin_flag,
                         c_cash_direction, l_fund_id, l_basecombi_id, c_invest_type, c_market_no, c_stock_type,
                         vc_inter_code, c_entrust_direction, l_trade_rival_no, l_trade_date, l_settle_date,
                         l_settle_amount, en_price, en_settle_balance, en_net_balance, en_full_balance)
select l_date, l_serial_no, l_serial_no, vc_deal_no, '1', '26', 73828, '2', l_fund_id, l_basecombi_id, c_invest_type,
       '5', '41', vc_inter_code, c_entrust_direction, l_trade_rival_no, l_date, l_first_settle_date, en_balance / 100,
       en_first_net_price, en_first_clear_balance, en_first_clear_balance, en_first_clear_balance
  from tbankrealdeal where l_serial_no between 101 and 199 and c_status = '3';
