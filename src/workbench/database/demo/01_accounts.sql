-- Funds and the parties that they deal with.

insert into tcurrencyinfo (vc_currency_no, vc_currency_name) values ('CNY', '人民币'), ('USD', '美元'), ('HKD', '港币');

insert into tmarketinfo (c_market_no, vc_market_name, vc_virtual_seat, vc_virtual_stockholder) values
    ('1', '上交所', null, null),
    ('2', '深交所', null, null),
    ('5', '银行间', 'SEAT5', 'HOLDER5'),
    ('6', '场外', 'SEAT6', 'HOLDER6'),
    ('7', '中金所', null, null);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, l_default_combi_id, l_bank_id,
                       vc_bank_account, c_fund_status) values
    (1, '700001', '青岚稳健债券', '青岚稳健收益债券型证券投资基金', 101, 310001, 'A0031001', '1'),
    (2, '700002', '青岚双利增强', '青岚双利增强债券型证券投资基金', 201, 310002, 'A0031002', '1'),
    (3, '700003', '青岚安泰年金', '青岚安泰企业年金集合计划', 301, 310003, 'A0031003', '1'),
    (4, '700004', '青岚远见一号', '青岚远见一号集合资产管理计划', 401, 310004, 'A0031004', '2');

insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, vc_capital_account_qh) values
    (11, 1, '70000101', '稳健债券主单元', '88010011'),
    (21, 2, '70000201', '双利增强主单元', '88010021'),
    (22, 2, '70000202', '双利增强对冲单元', '88010022'),
    (31, 3, '70000301', '安泰年金主单元', '88010031'),
    (41, 4, '70000401', '远见一号主单元', '88010041');

insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status) values
    (101, 1, 11, '0101', '稳健利率组合', '1'),
    (102, 1, 11, '0102', '稳健套保组合', '1'),
    (201, 2, 21, '0201', '双利配置组合', '1'),
    (202, 2, 22, '0202', '双利对冲组合', '1'),
    (301, 3, 31, '0301', '安泰固收组合', '1'),
    (401, 4, 41, '0401', '远见一号组合', '2');

insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values
    ('23801', '1', '上海交易单元'),
    ('390120', '2', '深圳交易单元'),
    ('SEAT5', '5', '银行间虚拟席位'),
    ('SEAT6', '6', '场外虚拟席位');

insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, l_fund_id, vc_bind_seat) values
    ('D890700001', '1', '青岚稳健债券沪市账户', 1, '23801'),
    ('0899700001', '2', '青岚稳健债券深市账户', 1, '390120'),
    ('HOLDER5', '5', '银行间虚拟股东', 0, 'SEAT5'),
    ('HOLDER6', '6', '场外虚拟股东', 0, 'SEAT6');

insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_full_name, c_rival_type, l_bank_id, c_status,
                         vc_address, vc_linkman, vc_phone, vc_fax) values
    (1, '100101', '临川银行', '临川银行股份有限公司', '1', 100101, '1', '临川市望江路18号', '顾宁', '5550-0101', '5550-0102'),
    (2, '100102', '东屿证券', '东屿证券股份有限公司', '2', 100102, '1', '东屿市海棠街66号', '许诺', '5550-0201', '5550-0202'),
    (3, '100103', '云麓农商行', '云麓农村商业银行', '1', 100103, '1', '云麓市书院路9号', '唐棠', '5550-0301', '5550-0302'),
    (4, '100104', '北辰人寿', '北辰人寿保险有限公司', '3', 100104, '1', '北辰市长宁道120号', '陆川', '5550-0401', '5550-0402'),
    (5, '100105', '澄江信托', '澄江信托有限责任公司', '4', 100105, '2', '澄江市临湖路3号', '宋遥', '5550-0501', '5550-0502');

-- Our own funds, as the market knows them.
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_full_name, l_bank_id, c_inside_flag)
select 900 + l_fund_id, to_char(l_bank_id), vc_fund_name, vc_fund_caption, l_bank_id, '1'
  from tfundinfo where c_fund_status = '1';

insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name, vc_phone, vc_fax) values
    (1, 'F001', '财政部', '5550-1001', '5550-1002'),
    (2, 'F002', '国家开发银行', '5550-2001', '5550-2002'),
    (3, 'F003', '临川城建集团', '5550-3001', '5550-3002');
