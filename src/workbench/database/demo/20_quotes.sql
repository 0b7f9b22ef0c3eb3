-- Standard bond forward instructions 121 to 139, which are worked by click quotes 1 to 99, and the market's depth.

insert into tinstructionstock (l_date, l_daily_instruction_no, l_index_daily_modify, l_basecombi_id, vc_inter_code,
                               c_entrust_direction, l_amount, en_price1) values
    (0, 121, 1, 101, '880301YH', 'V',  600000, 100.8450),
    (0, 122, 1, 201, '880301YH', 'V',  400000, 100.8450),
    (0, 123, 1, 102, '880501YH', 'X',  500000, 101.4300),
    (0, 124, 1, 301, '881001YH', 'V',  200000, 102.3550),
    (0, 125, 1, 101, '880502YH', 'X',  300000, 101.1900),
    (0, 126, 1, 101, '880301YH', 'V', 1000000, 100.8550);

insert into tbankentrust (l_date, l_entrust_serial_no, l_time, c_entrust_status, c_order_status, vc_inter_code,
                          c_entrust_direction, en_first_net_price, vc_error_code, vc_error_msg) values
    (0, 1,  93512, '9', '0', '880301YH', 'V', 100.8450, null, null),
    (0, 2,  94105, '4', '0', '880301YH', 'V', 100.8450, null, null),
    (0, 3,  94630, '6', '0', '880501YH', 'X', 101.4300, null, null),
    (0, 4,  94958, '7', '0', '881001YH', 'V', 102.3550, null, null),
    (0, 5,  95214, '5', '0', '880502YH', 'X', 101.1900, '3012', '可用授信额度不足'),
    (0, 6,  95427, '4', 'I', '880502YH', 'X', 101.1900, null, null),
    (0, 7,  95603, '4', '0', '880501YH', 'V', 101.4100, null, null),
    (0, 8,  95741, 'b', '0', '880301YH', 'V', 100.8450, null, null),
    (0, 9,  95856, 'b', '0', '880501YH', 'X', 101.4300, null, null);

insert into tbankconfirm (l_entrust_serial_no, l_daily_instruction_no, l_basecombi_id, en_balance, c_status) values
    (1, 121, 101, 10000000, '0'),
    (2, 121, 101, 20000000, '1'),
    (2, 122, 201, 10000000, '1'),
    (3, 123, 102, 20000000, '1'),
    (4, 124, 301, 20000000, '1'),
    (5, 125, 101, 30000000, '0'),
    (6, 125, 101, 10000000, '1'),
    (7,   0, 102,  5000000, '1'),
    (8, 122, 201, 15000000, '1'),
    (9, 123, 102, 10000000, '1');

insert into tbankentrustdeal (l_date, l_entrust_serial_no, vc_deal_no, l_deal_time, l_deal_amount, en_deal_price)
select s.l_init_date, f.l_entrust_serial_no, f.vc_deal_no, to_date(s.l_init_date || f.vc_time, 'YYYYMMDDHH24MISS'),
       f.l_deal_amount, f.en_deal_price
  from tsysteminfo s,
       (select 3 l_entrust_serial_no, 'SBF0000205' vc_deal_no, '094802' vc_time, 8000000 l_deal_amount,
               101.43 en_deal_price from dual
        union all select 4, 'SBF0000211', '095003', 12000000, 102.355 from dual
        union all select 4, 'SBF0000214', '095140', 8000000, 102.355 from dual) f;

update tbankconfirm c
   set l_date = (select l_init_date from tsysteminfo),
       l_index_daily_modify = sign(l_daily_instruction_no), l_stock_serial_no = sign(l_daily_instruction_no),
       l_fund_id = (select p.l_fund_id from tcombi p where p.l_combi_id = c.l_basecombi_id),
       c_invest_type = '1', vc_trader_code = 'qllinxz'
 where l_entrust_serial_no < 100;

update tbankentrust e
   set l_date = (select l_init_date from tsysteminfo),
       l_fund_id = (select min(c.l_fund_id) from tbankconfirm c where c.l_entrust_serial_no = e.l_entrust_serial_no),
       l_basecombi_id = (select min(c.l_basecombi_id) from tbankconfirm c
                          where c.l_entrust_serial_no = e.l_entrust_serial_no),
       en_balance = (select sum(c.en_balance) from tbankconfirm c where c.l_entrust_serial_no = e.l_entrust_serial_no),
       vc_quote_id = decode(c_entrust_status, 'b', null,
                            'XBF' || (select l_init_date from tsysteminfo) || lpad(l_entrust_serial_no, 6, '0')),
       c_op_type = decode(c_entrust_status, 'b', '5', '0'), l_operator_no = 1001, c_invest_type = '1',
       c_price_type = '2', l_valid_time = 163000, vc_trader_code = 'qllinxz', vc_trader_name = '林晓舟'
 where l_entrust_serial_no < 100;

update tbankconfirm c
   set vc_inter_code = (select e.vc_inter_code from tbankentrust e
           where e.l_entrust_serial_no = c.l_entrust_serial_no),
       c_entrust_direction = (select e.c_entrust_direction from tbankentrust e
           where e.l_entrust_serial_no = c.l_entrust_serial_no),
       en_first_net_price = (select e.en_first_net_price from tbankentrust e
           where e.l_entrust_serial_no = c.l_entrust_serial_no),
       vc_quote_id = (select e.vc_quote_id from tbankentrust e
           where e.l_entrust_serial_no = c.l_entrust_serial_no)
 where l_entrust_serial_no < 100;

update tinstructionstock b
   set l_date = (select l_init_date from tsysteminfo),
       l_fund_id = (select p.l_fund_id from tcombi p where p.l_combi_id = b.l_basecombi_id),
       l_today_entrust_amount = (select nvl(sum(c.en_balance / 100), 0) from tbankconfirm c
                                  where c.l_daily_instruction_no = b.l_daily_instruction_no and c.c_status = '1')
 where l_daily_instruction_no between 121 and 139;

update tinstructionstock b
   set l_begin_date = l_date, l_end_date = l_date,
       l_first_settle_date = (select c.l_disable_date from tcdbinfo c where c.vc_inter_code = b.vc_inter_code),
       en_balance = round(l_amount * en_price1, 2),
       en_today_entrust_balance = round(l_today_entrust_amount * en_price1, 2), c_instruction_status = '1',
       c_entrust_execute_status = decode(l_today_entrust_amount, 0, '1', l_amount, '3', '2'),
       c_deal_execute_status = '1'
 where l_daily_instruction_no between 121 and 139;

insert into tinstruction (l_date, l_daily_instruction_no, l_index_daily_modify, c_busin_class, c_instruction_status,
                          c_entrust_execute_status, c_deal_execute_status, l_operator_no, l_fund_id, l_basecombi_id,
                          l_begin_date, l_end_date, l_end_time, l_direct_operator, l_direct_instead_operator,
                          l_direct_date, l_direct_time, l_org_id, l_dept_id)
select b.l_date, b.l_daily_instruction_no, 1, '26', '1', b.c_entrust_execute_status, '1', 1001, b.l_fund_id,
       b.l_basecombi_id, b.l_date, b.l_date, 170000, o.l_operator_no, o.l_operator_no, b.l_date,
       92400 + (b.l_daily_instruction_no - 120) * 107, o.l_org_id, o.l_dept_id
  from tinstructionstock b, toperator o
 where b.l_daily_instruction_no between 121 and 139 and o.l_operator_no = 1003;

insert into tbankyspquotation (vc_inter_code, l_time, en_buy_price1, en_buy_amount1, en_buy_total_amount1,
                               en_sale_price1, en_sale_amount1, en_sale_total_amount1) values
    ('880301YH', 95948, 100.8450, 12000000, 42000000, 100.8550,  8000000, 18000000),
    ('880501YH', 95931, 101.4150, 20000000, 25000000, 101.4300, 15000000, 27000000),
    ('880502YH', 95807, 101.1700,  5000000,  5000000, 101.1900,  6000000, 16000000),
    ('881001YH', 95955, 102.3500, 10000000, 30000000, 102.3650,  9000000,  9000000);

update tbankyspquotation
   set en_buy_price2 = round(en_buy_price1 - 0.005, 4), en_sale_price2 = round(en_sale_price1 + 0.005, 4),
       en_buy_amount2 = en_buy_amount1 + 5000000, en_buy_total_amount2 = en_buy_amount1 + 10000000,
       en_sale_amount2 = en_sale_amount1 + 7000000, en_sale_total_amount2 = en_sale_amount1 + 7000000,
       en_buy_price3 = round(en_buy_price1 - 0.010, 4), en_sale_price3 = round(en_sale_price1 + 0.010, 4),
       en_buy_amount3 = en_buy_amount1 + 2000000, en_buy_total_amount3 = en_buy_amount1 + 12000000,
       en_sale_amount3 = en_sale_amount1 + 12000000, en_sale_total_amount3 = en_sale_amount1 + 22000000,
       en_buy_price4 = round(en_buy_price1 - 0.015, 4), en_sale_price4 = round(en_sale_price1 + 0.015, 4),
       en_buy_amount4 = en_buy_amount1 + 14000000, en_buy_total_amount4 = en_buy_amount1 + 20000000,
       en_sale_amount4 = en_sale_amount1 + 3000000, en_sale_total_amount4 = en_sale_amount1 + 18000000,
       en_buy_price5 = round(en_buy_price1 - 0.020, 4), en_sale_price5 = round(en_sale_price1 + 0.020, 4),
       en_buy_amount5 = en_buy_amount1 + 20000000, en_buy_total_amount5 = en_buy_amount1 + 35000000,
       en_sale_amount5 = en_sale_amount1 + 22000000, en_sale_total_amount5 = en_sale_amount1 + 30000000;
