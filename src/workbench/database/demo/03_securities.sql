-- Securities and contracts. Their dates follow the business date, so they are always alive.

insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_stock_kind, c_asset_class, en_face_values,
                        en_price_step) values
    ('1', '1', '股票', '1', '1', 1, 0.01),
    ('1', '3', '国债', '3', '3', 100, 0.001),
    ('5', '3', '国债', '3', '3', 100, 0.0001),
    ('5', '4', '企业债', '3', '3', 100, 0.0001),
    ('5', 'D', '政策性金融债', '3', '3', 100, 0.0001),
    ('5', '38', '利率互换', '9', '9', 100, 0.0001),
    ('5', '40', '利率期权', '9', '9', 100, 0.0001),
    ('5', '41', '标准债券远期', '9', '9', 100, 0.0001),
    ('6', '39', '收益互换', '9', '9', 1, 0.0001),
    ('7', 'R', '国债期货', '8', '8', 100, 0.005);

insert into tstockinfo (vc_inter_code, l_date, vc_report_code, vc_stock_name, c_market_no, c_stock_type, l_company_id,
                        en_buy_unit, en_sale_unit, en_last_price) values
    ('880301YH', 0, 'CDB3_M1', '国开3年近季', '5', '41', 2, 10, 10, 100.85),
    ('880501YH', 0, 'CDB5_M1', '国开5年近季', '5', '41', 2, 10, 10, 101.42),
    ('880502YH', 0, 'CDB5_M2', '国开5年远季', '5', '41', 2, 10, 10, 101.18),
    ('881001YH', 0, 'CDB10_M1', '国开10年近季', '5', '41', 2, 10, 10, 102.36),
    ('990011YH', 0, '990011', '附息国债11', '5', '3', 1, 100, 100, 101.25),
    ('990215YH', 0, '990215', '国开债15', '5', 'D', 2, 100, 100, 102.1),
    ('998032YH', 0, '998032', '临川城建债', '5', '4', 3, 100, 100, 99.6),
    ('019911SS', 0, '019911', '国债11', '1', '3', 1, 10, 10, 101.3),
    ('609001SS', 0, '609001', '临川城建', '1', '1', 3, 100, 1, 12.5),
    ('T00001ZJ', 0, 'T_M1', '10年国债期货近季', '7', 'R', 0, 1, 1, 106.2),
    ('900101YH', 0, 'FR007_1Y', 'FR007利率互换1年', '5', '38', 0, 1, 1, 0),
    ('900201YH', 0, 'LPR1Y_SWO', 'LPR1Y互换期权', '5', '40', 0, 1, 1, 0),
    ('900202YH', 0, 'LPR1Y_CF', 'LPR1Y上下限期权', '5', '40', 0, 1, 1, 0),
    ('900301CW', 0, 'TRS001', '场外收益互换', '6', '39', 0, 1, 1, 0);

update tstockinfo
   set l_date = (select l_init_date from tsysteminfo), en_open_price = en_last_price,
       en_yesterday_close_price = en_last_price, en_avgweighted_price = en_last_price, en_zzd_price = en_last_price;

update tstockinfo
   set en_face_values = 1, en_uplimited_ratio = 0.1, en_downlimited_ratio = 0.1, en_uplimited_price = 13.75,
       en_downlimited_price = 11.25
 where vc_inter_code = '609001SS';

insert into tcdbinfo (vc_inter_code, l_date, vc_report_code, vc_cdb_kind, l_enable_date, l_disable_date,
                      l_end_trade_date, l_end_trade_time, en_presettle_price, en_price)
select vc_inter_code, l_date, vc_report_code, substr(vc_report_code, 1, instr(vc_report_code, '_') - 1),
       sf_add_days(l_date, -90), sf_add_days(l_date, 85), sf_add_days(l_date, 84), 120000, en_last_price, en_last_price
  from tstockinfo where c_stock_type = '41';

update tcdbinfo set l_disable_date = sf_add_days(l_date, 176), l_end_trade_date = sf_add_days(l_date, 175)
 where vc_inter_code = '880502YH';

insert into tfuturesinfo (vc_inter_code, l_last_trade_date)
select vc_inter_code, sf_add_days(l_date, 77) from tstockinfo where c_stock_type = 'R';

insert into tbondproperty (vc_inter_code, l_date, l_publish_date, l_end_date, en_exist_limite, en_year_rate,
                           en_pay_inteval, c_interest_type, c_pay_interest_type, c_inside_appraise, c_outer_appraise,
                           c_trustee)
select vc_inter_code, l_date, sf_add_days(l_date, -730), sf_add_days(l_date, 1825), 5,
       decode(c_stock_type, '3', 0.0235, 'D', 0.0262, 0.0315), 1, '1', '2', decode(c_stock_type, '4', '2', '1'),
       decode(c_stock_type, '4', '2', '1'), '1'
  from tstockinfo where c_stock_type in ('3', '4', 'D');

-- The last 30 days, which the history of instructions and deals joins to. Any table long enough serves to count them.
insert into thisstockinfo (vc_inter_code, l_date, vc_report_code, vc_stock_name, c_market_no, c_stock_type,
                           l_company_id, en_buy_unit, en_sale_unit, en_last_price)
select s.vc_inter_code, sf_add_days(s.l_date, -d.l_days), s.vc_report_code, s.vc_stock_name, s.c_market_no,
       s.c_stock_type, s.l_company_id, s.en_buy_unit, s.en_sale_unit, s.en_last_price
  from tstockinfo s, (select rownum l_days from tdictionary where rownum <= 30) d;

insert into thisbondproperty (vc_inter_code, l_date, l_publish_date, l_end_date, en_exist_limite, en_year_rate,
                              en_pay_inteval, c_interest_type, c_pay_interest_type, c_inside_appraise,
                              c_outer_appraise, c_trustee)
select b.vc_inter_code, h.l_date, b.l_publish_date, b.l_end_date, b.en_exist_limite, b.en_year_rate, b.en_pay_inteval,
       b.c_interest_type, b.c_pay_interest_type, b.c_inside_appraise, b.c_outer_appraise, b.c_trustee
  from tbondproperty b, thisstockinfo h where h.vc_inter_code = b.vc_inter_code;
