-- Standard bond forward instructions 101 to 119 with their deals 1 to 99, today's and those of the last few days.
-- Each is written with its age in days in l_date, and dated at the end.

insert into tinstructionstock (l_date, l_daily_instruction_no, l_index_daily_modify, l_basecombi_id, vc_inter_code,
                               c_entrust_direction, l_amount, en_price1, c_instruction_status) values
    (0, 101, 1, 101, '880301YH', 'V',  500000, 100.8600, '1'),
    (0, 102, 1, 101, '880501YH', 'X',  300000, 101.4000, '1'),
    (0, 103, 1, 102, '881001YH', 'V',  200000, 102.3800, '1'),
    (0, 104, 1, 201, '880301YH', 'W',  100000, 100.8400, '1'),
    (0, 105, 1, 201, '880501YH', 'V',  400000, 101.4100, '2'),
    (0, 105, 2, 201, '880501YH', 'V',  600000, 101.4300, '1'),
    (0, 106, 1, 301, '881001YH', 'Y',  150000, 102.3700, '3'),
    (0, 107, 1, 301, '880301YH', 'X',  800000, 100.8300, '1'),
    (0, 108, 1, 101, '881001YH', 'W',  250000, 102.3400, '1'),
    (0, 109, 1, 102, '880501YH', 'Y',  100000, 101.4400, '1'),
    (0, 110, 1, 201, '881001YH', 'X',  350000, 102.3300, '1'),
    (0, 111, 1, 101, '880301YH', 'V', 1000000, 100.8700, '1'),
    (1, 112, 1, 101, '880301YH', 'V',  300000, 100.8100, '1'),
    (1, 113, 1, 201, '880501YH', 'X',  500000, 101.3600, '1'),
    (2, 114, 1, 102, '881001YH', 'V',  200000, 102.2900, '1'),
    (3, 115, 1, 301, '880301YH', 'W',  100000, 100.7700, '1');

insert into tbankrealdeal (l_date, l_serial_no, l_time, vc_deal_no, l_daily_instruction_no, l_basecombi_id,
                           vc_inter_code, c_entrust_direction, en_balance, en_first_net_price) values
    (0, 1,  94112, 'SBF0000101', 101, 101, '880301YH', 'V', 10000000, 100.8525),
    (0, 2, 101547, 'SBF0000117', 101, 101, '880301YH', 'V', 10000000, 100.8550),
    (0, 3,  95803, 'SBF0000109', 102, 101, '880501YH', 'X', 12000000, 101.4150),
    (0, 4, 100230, 'SBF0000113', 104, 201, '880301YH', 'W', 10000000, 100.8475),
    (0, 5, 103419, 'SBF0000124', 108, 101, '881001YH', 'W', 24000000, 102.3550),
    (1, 6, 110522, 'SBF0000071', 112, 101, '880301YH', 'V', 30000000, 100.8050),
    (1, 7, 141208, 'SBF0000083', 113, 201, '880501YH', 'X', 20000000, 101.3725),
    (2, 8,  95931, 'SBF0000052', 114, 102, '881001YH', 'V', 20000000, 102.2800),
    (3, 9, 150415, 'SBF0000038', 115, 301, '880301YH', 'W', 10000000, 100.7750);

update tinstructionstock b
   set b.l_date = (select sf_add_days(l_init_date, -b.l_date) from tsysteminfo),
       b.l_fund_id = (select c.l_fund_id from tcombi c where c.l_combi_id = b.l_basecombi_id),
       b.en_balance = round(b.l_amount * b.en_price1, 2),
       b.l_today_deal_amount = (select nvl(sum(d.en_balance / 100), 0) from tbankrealdeal d
                                 where d.l_daily_instruction_no = b.l_daily_instruction_no),
       b.en_today_deal_balance = (select round(nvl(sum(d.en_balance / 100 * d.en_first_net_price), 0), 2)
                                    from tbankrealdeal d where d.l_daily_instruction_no = b.l_daily_instruction_no)
 where b.l_daily_instruction_no between 101 and 119;

update tinstructionstock b
   set l_begin_date = l_date, l_end_date = l_date,
       l_first_settle_date = (select c.l_disable_date from tcdbinfo c where c.vc_inter_code = b.vc_inter_code),
       l_today_entrust_amount = l_today_deal_amount, en_today_entrust_balance = en_today_deal_balance,
       c_entrust_execute_status = decode(l_today_deal_amount, 0, '1', l_amount, '3', '2'),
       c_deal_execute_status = decode(l_today_deal_amount, 0, '1', l_amount, '3', '2')
 where l_daily_instruction_no between 101 and 119;

insert into tinstruction (l_date, l_daily_instruction_no, l_index_daily_modify, c_busin_class, c_instruction_status,
                          c_entrust_execute_status, c_deal_execute_status, c_lock_flag, l_operator_no, l_fund_id,
                          l_basecombi_id, l_begin_date, l_end_date, l_end_time, l_direct_operator,
                          l_direct_instead_operator, l_direct_date, l_direct_time, l_org_id, l_dept_id, vc_summary)
select b.l_date, b.l_daily_instruction_no, b.l_index_daily_modify, '26', b.c_instruction_status,
       b.c_entrust_execute_status, b.c_deal_execute_status, decode(b.l_daily_instruction_no, 107, '1', '0'),
       decode(b.l_daily_instruction_no, 107, 1002, 109, 1004, 1001), b.l_fund_id, b.l_basecombi_id, b.l_date, b.l_date,
       170000, o.l_operator_no, o.l_operator_no, b.l_date,
       90000 + (b.l_daily_instruction_no - 100) * 203 + b.l_index_daily_modify, o.l_org_id, o.l_dept_id,
       decode(b.l_daily_instruction_no, 101, '拉长久期，分批成交', 102, '对冲5年期现券', 107, '尾盘前完成')
  from tinstructionstock b, toperator o
 where b.l_daily_instruction_no between 101 and 119 and o.l_operator_no = 1003;

update tbankrealdeal d
   set l_date = (select sf_add_days(l_init_date, -d.l_date) from tsysteminfo),
       l_first_settle_date = (select c.l_disable_date from tcdbinfo c where c.vc_inter_code = d.vc_inter_code),
       l_fund_id = (select c.l_fund_id from tcombi c where c.l_combi_id = d.l_basecombi_id),
       l_index_daily_modify = 1, l_stock_serial_no = 1, c_invest_type = '1', c_status = '3', c_source = '2',
       l_operator_no = 1001, en_first_full_price = en_first_net_price,
       en_first_clear_balance = round(en_balance / 100 * en_first_net_price, 2),
       en_fee_jg = en_balance / 400000, en_fee_js2 = en_balance * 1.5 / 1000000, en_fee = en_balance / 250000
 where l_serial_no < 100;

insert into tpendsettle (l_date, l_serial_no, vc_original_no, vc_confirm_no, c_cash_status, c_busin_class, l_busin_flag,
                         c_cash_direction, l_fund_id, l_basecombi_id, c_invest_type, c_market_no, c_stock_type,
                         vc_inter_code, c_entrust_direction, l_trade_date, l_settle_date, l_settle_amount, en_price,
                         en_settle_balance, en_net_balance, en_full_balance)
select l_date, l_serial_no, l_serial_no, vc_deal_no, '1', '26',
       decode(c_entrust_direction, 'V', 73828, 'Y', 73829, 'X', 73830, 'W', 73831),
       decode(c_entrust_direction, 'V', '2', 'Y', '2', '1'),
       l_fund_id, l_basecombi_id, c_invest_type, '5', '41', vc_inter_code, c_entrust_direction, l_date,
       l_first_settle_date, en_balance / 100, en_first_net_price, en_first_clear_balance, en_first_clear_balance,
       en_first_clear_balance
  from tbankrealdeal where l_serial_no < 100;
