-- Swap and option instructions 171 to 199. The deal on a complete one has the instruction's number plus 50.
-- The security rows are written with their age in days in l_date; everything else is derived from them.

insert into tinstructionstock (l_date, l_daily_instruction_no, l_basecombi_id, l_trade_rival_no, vc_inter_code,
                               c_entrust_direction, l_amount, en_price1, c_deal_execute_status) values
    -- total-return swaps; 173 ends the deal of 191 early
    ( 0, 171, 101, 2, '609001SS', '1',  2400000,  12.50, '1'),
    ( 0, 172, 201, 2, '609001SS', '1',  1600000,  12.45, '3'),
    ( 0, 173, 101, 1, '019911SS', '4',   500000, 101.30, '1'),
    ( 0, 174, 301, 4, '019911SS', '4',   800000, 101.25, '1'),
    (12, 191, 101, 1, '019911SS', '3',   500000, 101.30, '3'),
    ( 2, 192, 201, 2, '609001SS', '2',   800000,  12.60, '3'),
    -- interest rate swaps
    ( 0, 175, 101, 1, '900101YH', '3',  1000000, 100, '1'),
    ( 0, 176, 102, 3, '900101YH', '4',   500000, 100, '3'),
    ( 0, 177, 201, 2, '900101YH', '3',  2000000, 100, '1'),
    ( 1, 193, 101, 1, '900101YH', '4',   800000, 100, '3'),
    -- swaptions
    ( 0, 178, 101, 1, '900201YH', '1f',  500000, 100, '1'),
    ( 0, 179, 201, 2, '900201YH', '1g',  300000, 100, '3'),
    ( 0, 180, 102, 3, '900201YH', '1f', 1000000, 100, '1'),
    (30, 194, 101, 1, '900201YH', '1f',  600000, 100, '3'),
    (30, 195, 201, 2, '900201YH', '1g',  400000, 100, '3'),
    (27, 196, 102, 4, '900201YH', '1f',  200000, 100, '3'),
    -- caps and floors
    ( 0, 181, 101, 4, '900202YH', '1f',  800000, 100, '1'),
    ( 0, 182, 301, 1, '900202YH', '1g',  500000, 100, '3'),
    ( 0, 183, 201, 3, '900202YH', '1f',  300000, 100, '1'),
    ( 2, 197, 101, 2, '900202YH', '1f',  400000, 100, '3'),
    -- exercises, each of the option ten numbers on; that of 186 is not yet due
    ( 0, 184, 101, 1, '900201YH', '1h',  600000, 100, '1'),
    ( 0, 185, 201, 2, '900201YH', '1i',  400000, 100, '3'),
    ( 0, 186, 102, 4, '900201YH', '1h',  200000, 100, '1');

update tinstructionstock b
   set b.l_date = (select sf_add_days(l_init_date, -b.l_date) from tsysteminfo),
       b.l_fund_id = (select c.l_fund_id from tcombi c where c.l_combi_id = b.l_basecombi_id),
       b.c_market_no = (select s.c_market_no from tstockinfo s where s.vc_inter_code = b.vc_inter_code),
       b.en_balance = round(b.l_amount * b.en_price1, 2), b.c_entrust_execute_status = b.c_deal_execute_status
 where b.l_daily_instruction_no between 171 and 199;

update tinstructionstock
   set l_today_entrust_amount = l_amount, en_today_entrust_balance = en_balance, l_today_deal_amount = l_amount,
       en_today_deal_balance = en_balance
 where l_daily_instruction_no between 171 and 199 and c_deal_execute_status = '3';

insert into tinstruction (l_date, l_daily_instruction_no, c_busin_class, c_entrust_execute_status,
                          c_deal_execute_status, l_operator_no, l_fund_id, l_basecombi_id, l_trade_rival_no,
                          l_begin_date, l_end_date, l_end_time, l_direct_operator, l_direct_instead_operator,
                          l_direct_date, l_direct_time, l_org_id, l_dept_id, vc_summary)
select b.l_date, b.l_daily_instruction_no,
       decode(b.vc_inter_code, '900101YH', 'P', '900201YH', '24', '900202YH', '24', '18'), b.c_entrust_execute_status,
       b.c_deal_execute_status, 1001, b.l_fund_id, b.l_basecombi_id, b.l_trade_rival_no, b.l_date, b.l_date, 170000,
       o.l_operator_no, o.l_operator_no, b.l_date, 100000 + (b.l_daily_instruction_no - 170) * 201, o.l_org_id,
       o.l_dept_id,
       decode(b.l_daily_instruction_no, 171, '增加权益敞口', 173, '提前了结', 175, '锁定回购成本', 178, '防范利率上行',
              181, '浮息负债封顶', 184, '到期行权')
  from tinstructionstock b, toperator o
 where b.l_daily_instruction_no between 171 and 199 and o.l_operator_no = 1003;

-- Total-return swaps.

insert into tinstructionprofitswap (l_date, l_daily_instruction_no, l_trade_date, c_exchange_type, en_balance,
                                    l_begin_date, l_end_date, c_advance_close_enable, vc_contract_no,
                                    c_qyd_pay_period_type, vc_qyd_pay_period, c_qyd_pay_date_type, c_lld_rate_type,
                                    en_lld_rate, c_lld_pay_period_type, vc_lld_pay_period, c_lld_pay_date_type,
                                    c_lld_day_type, c_margin_direction, c_margin_day_type, vc_margin_pay_period,
                                    c_margin_pay_date_type, en_margin_balance, en_fee, en_fee_income_ratio)
select l_date, l_daily_instruction_no, l_date, decode(c_entrust_direction, '1', '1', '3', '1', '2'), en_balance, l_date,
       sf_add_days(l_date, 182), decode(l_daily_instruction_no, 174, '0', '1'), 'MA-041' || l_trade_rival_no, '1', 'T',
       '1', decode(vc_inter_code, '609001SS', '0', '1'), decode(vc_inter_code, '609001SS', 0.032, 0.006), '1', '3M', '2',
       '1', '1', '2', '3M', '1', round(en_balance * 0.2, 2), round(en_balance * 0.0005, 2), 0.0005
  from tinstructionstock
 where l_daily_instruction_no between 171 and 199 and vc_inter_code in ('609001SS', '019911SS');

update tinstructionprofitswap
   set c_advance_close_flag = '1', c_exchange_type = '1', l_first_confirm_no = 241,
       l_first_trade_date = sf_add_days(l_date, -12), l_begin_date = sf_add_days(l_date, -12), l_end_date = l_date
 where l_daily_instruction_no = 173;

insert into tfimprofitswap (l_trade_date, l_confirm_no, vc_deal_no, l_daily_instruction_no, l_index_daily_modify,
                            l_fund_id, l_basecombi_id, l_trade_rival_no, l_operator_no, l_first_end_date,
                            en_remaining_time, en_swap_value, c_exchange_type, en_balance, l_begin_date, l_end_date,
                            c_advance_close_enable, vc_contract_no, c_qyd_pay_period_type, vc_qyd_pay_period,
                            c_qyd_pay_date_type, c_lld_rate_type, en_lld_rate, c_lld_pay_period_type, vc_lld_pay_period,
                            c_lld_pay_date_type, c_lld_day_type, c_margin_direction, c_margin_day_type,
                            vc_margin_pay_period, c_margin_pay_date_type, en_margin_balance, en_fee, en_fee_income_ratio)
select a.l_date, a.l_daily_instruction_no + 50, 'TRS000' || (a.l_daily_instruction_no + 50), a.l_daily_instruction_no, 1,
       a.l_fund_id, a.l_basecombi_id, a.l_trade_rival_no, a.l_operator_no, c.l_end_date,
       decode(a.l_daily_instruction_no, 191, 170, 192, 180, 182),
       decode(a.l_daily_instruction_no, 191, 86420.55, 192, 79350, 0), c.c_exchange_type, c.en_balance, c.l_begin_date,
       c.l_end_date, c.c_advance_close_enable, c.vc_contract_no, c.c_qyd_pay_period_type, c.vc_qyd_pay_period,
       c.c_qyd_pay_date_type, c.c_lld_rate_type, c.en_lld_rate, c.c_lld_pay_period_type, c.vc_lld_pay_period,
       c.c_lld_pay_date_type, c.c_lld_day_type, c.c_margin_direction, c.c_margin_day_type, c.vc_margin_pay_period,
       c.c_margin_pay_date_type, c.en_margin_balance, c.en_fee, c.en_fee_income_ratio
  from tinstruction a, tinstructionprofitswap c
 where a.l_daily_instruction_no between 171 and 199 and a.c_deal_execute_status = '3'
   and c.l_daily_instruction_no = a.l_daily_instruction_no;

update tfimprofitswap
   set c_status = '1', c_advance_close_flag = '1', l_end_date = sf_add_days(l_trade_date, 1), en_remaining_time = 0
 where l_daily_instruction_no = 192;

insert into tfimprofitswapstock (l_trade_date, l_confirm_no, vc_inter_code, c_entrust_direction, en_amount, en_price,
                                 en_balance)
select d.l_trade_date, d.l_confirm_no, b.vc_inter_code, b.c_entrust_direction, b.l_amount, b.en_price1, b.en_balance
  from tfimprofitswap d, tinstructionstock b where b.l_daily_instruction_no = d.l_daily_instruction_no;

-- Options: those of earlier days ran for 30 days. An exercise repeats the terms of its option.

insert into tinstructionswaption (l_date, l_daily_instruction_no, c_option_type, c_entrust_direction, vc_inter_code,
                                  en_balance, en_price, en_fee_ratio, en_fee_price, en_fee, l_fee_pay_date,
                                  vc_option_time, l_begin_date, l_option_date, c_settle_type, c_clear_mode,
                                  c_institution_type, vc_margin_type)
select b.l_date, b.l_daily_instruction_no,
       decode(o.l_daily_instruction_no, 180, '2', 195, '2', 183, '4', decode(o.vc_inter_code, '900201YH', '1', '3')),
       b.c_entrust_direction, o.vc_inter_code, o.en_balance, 0.03 + o.l_trade_rival_no * 0.0005,
       0.11 + o.l_trade_rival_no * 0.005, 0.0012, round(o.en_balance * 0.0012, 2), sf_add_days(o.l_date, 1),
       case when o.l_daily_instruction_no > 190 then '1M' else '3M' end, o.l_date,
       sf_add_days(o.l_date, case when o.l_daily_instruction_no > 190 then 30 else 91 end),
       case when o.vc_inter_code = '900202YH' or o.l_daily_instruction_no = 180 then '2' else '1' end, '2', '3', '无'
  from tinstructionstock b, tinstructionstock o
 where b.l_daily_instruction_no between 171 and 199 and b.vc_inter_code in ('900201YH', '900202YH')
   and o.l_daily_instruction_no = b.l_daily_instruction_no + decode(b.c_entrust_direction, '1h', 10, '1i', 10, 0);

update tinstructionswaption
   set c_rate_type = '4', vc_rate_period = '3M', vc_pay_period = '3M', c_pay_date_type = '2', c_drawbenchmrk = '2',
       c_calc_days_type = '1', l_first_rate_date = l_date
 where l_daily_instruction_no between 171 and 199 and vc_inter_code = '900202YH';

update tinstructionswaption set l_iro_confirm_no = l_daily_instruction_no + 60, l_iro_trade_date = l_begin_date
 where l_daily_instruction_no between 184 and 186;

insert into tswaptionreceipt (l_trade_date, l_confirm_no, l_date, c_deal_status, c_source, c_exercise_status, vc_deal_no,
                              l_daily_instruction_no, l_index_daily_modify, l_fund_id, l_basecombi_id, l_trade_rival_no,
                              l_operator_no, c_option_type, c_entrust_direction, vc_inter_code, en_balance, en_price,
                              en_fee_ratio, en_fee_price, en_fee, l_fee_pay_date, vc_option_time, l_begin_date,
                              l_option_date, c_settle_type, c_clear_mode, c_institution_type, vc_margin_type,
                              c_rate_type, vc_rate_period, vc_pay_period, c_pay_date_type, c_drawbenchmrk,
                              c_calc_days_type, l_first_rate_date)
select a.l_date, a.l_daily_instruction_no + 50, a.l_date, '2', '2', '0', 'IRO000' || (a.l_daily_instruction_no + 50),
       a.l_daily_instruction_no, 1, a.l_fund_id, a.l_basecombi_id, a.l_trade_rival_no, a.l_operator_no, d.c_option_type,
       d.c_entrust_direction, d.vc_inter_code, d.en_balance, d.en_price, d.en_fee_ratio, d.en_fee_price, d.en_fee,
       d.l_fee_pay_date, d.vc_option_time, d.l_begin_date, d.l_option_date, d.c_settle_type, d.c_clear_mode,
       d.c_institution_type, d.vc_margin_type, d.c_rate_type, d.vc_rate_period, d.vc_pay_period, d.c_pay_date_type,
       d.c_drawbenchmrk, d.c_calc_days_type, d.l_first_rate_date
  from tinstruction a, tinstructionswaption d
 where a.l_daily_instruction_no between 171 and 199 and a.c_deal_execute_status = '3'
   and d.l_daily_instruction_no = a.l_daily_instruction_no and d.c_entrust_direction in ('1f', '1g');

update tswaptionreceipt
   set c_exercise_status = '1', vc_option_deal_no = 'EXE000235', l_exe_date = l_option_date,
       l_exe_daily_instruction_no = 185, l_exe_index_daily_modify = 1, l_irs_confirm_no = 235,
       l_irs_trade_date = l_option_date
 where l_confirm_no = 245;

-- Interest rate swaps, and those that underlie the swaptions. Each is first written as paying the fixed rate.

insert into trateexchange (l_date, l_daily_instruction_no, l_begin_date, en_owner_rate, c_rival_rate_type)
select l_date, l_daily_instruction_no, sf_add_days(l_date, 1), 0.018 + l_trade_rival_no * 0.00025, '1'
  from tinstructionstock where l_daily_instruction_no between 171 and 199 and vc_inter_code = '900101YH';

insert into trateexchange (l_date, l_daily_instruction_no, l_begin_date, en_owner_rate, c_rival_rate_type)
select l_date, l_daily_instruction_no, sf_add_days(l_option_date, 1), en_price, '4'
  from tinstructionswaption where l_daily_instruction_no between 171 and 199 and vc_inter_code = '900201YH';

update trateexchange
   set l_trade_date = l_date, c_exchange_type = '1', vc_limit_time = '1Y', l_first_begin_date = l_begin_date,
       l_end_date = sf_add_days(l_begin_date, 365), c_owner_rate_type = '0', vc_owner_pay_period = '3M',
       vc_rival_pay_period = '3M', c_owner_day_type = '1', c_rival_day_type = '1', c_owner_calc_days_type = '1',
       c_rival_calc_days_type = '1', c_owner_pay_date_type = '2', c_rival_pay_date_type = '2',
       l_owner_first_pay_date = sf_add_days(l_begin_date, 91), l_rival_first_pay_date = sf_add_days(l_begin_date, 91),
       c_rival_calc_method = '2', vc_rival_rate_period = '1W', l_rival_first_rate_date = sf_add_days(l_begin_date, -1)
 where l_daily_instruction_no between 171 and 199;

update trateexchange
   set c_exchange_type = '2', c_owner_rate_type = c_rival_rate_type, c_rival_rate_type = '0', en_owner_rate = 0,
       en_rival_rate = en_owner_rate, c_owner_calc_method = '2', c_rival_calc_method = null,
       vc_owner_rate_period = '1W', vc_rival_rate_period = null, l_owner_first_rate_date = l_rival_first_rate_date,
       l_rival_first_rate_date = 0
 where l_daily_instruction_no in (176, 179, 180, 193);

insert into trateexchangereceipt (l_date, l_confirm_no, l_input_date, vc_deal_no, l_daily_instruction_no,
                                  l_index_daily_modify, l_fund_id, l_basecombi_id, l_trade_rival_no, l_operator_no,
                                  en_balance, c_exchange_type, vc_limit_time, l_begin_date, l_end_date,
                                  l_first_begin_date, c_owner_rate_type, en_owner_rate, vc_owner_pay_period,
                                  c_owner_calc_method, c_owner_day_type, vc_owner_rate_period, l_owner_first_rate_date,
                                  l_owner_first_pay_date, c_owner_calc_days_type, c_owner_pay_date_type,
                                  c_rival_rate_type, en_rival_rate, vc_rival_pay_period, c_rival_calc_method,
                                  c_rival_day_type, vc_rival_rate_period, l_rival_first_rate_date,
                                  l_rival_first_pay_date, c_rival_calc_days_type, c_rival_pay_date_type)
select b.l_date, b.l_daily_instruction_no + 50, b.l_date, 'IRS000' || (b.l_daily_instruction_no + 50),
       b.l_daily_instruction_no, 1, b.l_fund_id, b.l_basecombi_id, b.l_trade_rival_no, 1001, b.en_balance,
       c.c_exchange_type, c.vc_limit_time, c.l_begin_date, c.l_end_date, c.l_first_begin_date, c.c_owner_rate_type,
       c.en_owner_rate, c.vc_owner_pay_period, c.c_owner_calc_method, c.c_owner_day_type, c.vc_owner_rate_period,
       c.l_owner_first_rate_date, c.l_owner_first_pay_date, c.c_owner_calc_days_type, c.c_owner_pay_date_type,
       c.c_rival_rate_type, c.en_rival_rate, c.vc_rival_pay_period, c.c_rival_calc_method, c.c_rival_day_type,
       c.vc_rival_rate_period, c.l_rival_first_rate_date, c.l_rival_first_pay_date, c.c_rival_calc_days_type,
       c.c_rival_pay_date_type
  from tinstructionstock b, trateexchange c
 where b.l_daily_instruction_no in (176, 185, 193) and c.l_daily_instruction_no = b.l_daily_instruction_no;

insert into tswaptionreceiptdetail
select d.l_trade_date, d.l_confirm_no, c.c_exchange_type, c.vc_limit_time, c.l_begin_date, c.l_end_date,
       c.l_first_begin_date, c.c_owner_rate_type, c.en_owner_rate, c.vc_owner_pay_period, c.c_owner_calc_method,
       c.c_owner_day_type, c.vc_owner_rate_period, c.l_owner_first_rate_date, c.l_owner_first_pay_date,
       c.c_owner_calc_days_type, c.c_owner_pay_date_type, c.c_rival_rate_type, c.en_rival_rate, c.vc_rival_pay_period,
       c.c_rival_calc_method, c.c_rival_day_type, c.vc_rival_rate_period, c.l_rival_first_rate_date,
       c.l_rival_first_pay_date, c.c_rival_calc_days_type, c.c_rival_pay_date_type
  from tswaptionreceipt d, trateexchange c
 where d.l_confirm_no between 201 and 299 and c.l_daily_instruction_no = d.l_daily_instruction_no;
