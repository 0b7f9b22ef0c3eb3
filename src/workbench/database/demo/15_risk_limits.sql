insert into trisklimit (l_max_amount, c_forbid_flag, vc_message) values
    (5000000, '0', '单笔数量超过500万张'),
    (20000000, '1', '单笔数量不得超过2000万张');
