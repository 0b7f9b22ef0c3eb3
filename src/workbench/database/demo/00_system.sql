-- The demo desk. Every name in it is invented. The files that begin with 0 hold its reference data, which the tests
-- start from too (tests/support/known.h names them); the others hold its business.

insert into tsysteminfo (l_init_date) select to_number(to_char(sysdate, 'yyyymmdd')) from dual;

insert into tsysparameter (l_serial_no, vc_name, vc_value) values
    (10502, '交易员是否锁定指令', '1'),
    (40112, '数据权限的层级(1基金 2资产单元 3组合)', '1'),
    (60077, '界面上对基金的称呼', '基金'),
    (61020, '界面上对公司的称呼', '公司'),
    (61057, '界面上对组合的称呼', '组合'),
    (61153, '是否允许自动刷新', '1'),
    (62561, '是否启用标准债券远期确认', '1'),
    (63037, '是否启用标准债券远期点击报价', '1');

insert into tbanksysparameter (l_serial_no, vc_name, vc_value) values
    (1, '本币接口开市时间', '090000'),
    (2, '本币接口闭市时间', '163000');

-- Two dealers with every right, a portfolio manager, and a junior dealer.
insert into toperator (l_operator_no, vc_operator_name) values
    (1001, '林晓舟'),
    (1002, '周明远'),
    (1003, '沈若岚'),
    (1004, '何子谦');

-- 6939 bond forwards, 9645 their executed deals, 9629 options, 9664 their executed deals, 1605 shared colours.
insert into topmenuright (l_operator_no, vc_menu_no, vc_sub_rights) values
    (1001, '6939', '123a'), (1001, '9645', '12'), (1001, '9629', '123'), (1001, '9664', '12'), (1001, '1605', 'c'),
    (1002, '6939', '123a'), (1002, '9645', '12'), (1002, '9629', '123'), (1002, '9664', '12'), (1002, '1605', 'c'),
    (1003, '6939', '1'), (1003, '9645', null), (1003, '9629', '123'), (1003, '9664', null),
    (1004, '6939', null), (1004, '9645', null), (1004, '9629', '1'), (1004, '9664', null);

-- The junior dealer trades for fund 1, only looks at fund 2, and does not see the others.
insert into topcombiright (l_operator_no, l_combi_id, vc_rights) values
    (1001, -1, '1234'),
    (1002, -1, '1234'),
    (1003, -1, '1234'),
    (1004, 101, '12'), (1004, 102, '12'), (1004, 201, '1');

insert into tlocalcurrencyloginset (l_operator_no, vc_localcurrency_user, vc_local_trader, vc_fund_ids) values
    (1001, 'qllinxz', '林晓舟', '-1'),
    (1002, 'qlzhoumy', '周明远', '-1'),
    (1004, 'qlhezq', '何子谦', '1');
