-- Just enough for a booked bond forward deal to become a cash transfer.

insert into tbankinfo (l_bank_no, vc_bank_no, vc_bank_name, vc_bic_code, vc_ios_bank) values
    (1, 'LCYH', '临川银行', 'LCYHCNSH', 'LCYHCNSH');

insert into tselfbankaccount (c_account_type, vc_fund_ids, vc_asset_ids, vc_used_fund_ids, vc_used_asset_ids, vc_bank_no,
                              vc_account_no, vc_account_name, vc_bank_name) values
    ('1', '-1', '-1', '-1', '-1', '1', '6200100000000001', '青岚基金托管专户', '临川银行营业部'),
    ('2', '-1', '-1', '-1', '-1', '1', '6200200000000001', '临川银行同业存款专户', '临川银行营业部');

insert into tcashpurpose (c_busin_class, vc_purpose) values ('26', '#FUNDNAME#ENTRUSTDIR#STOCKNAME');

insert into tstockmarketinfo (vc_inter_code, l_date, vc_report_code, c_market_no, c_stock_type, l_company_id)
select vc_inter_code, l_date, vc_report_code, c_market_no, c_stock_type, l_company_id from tstockinfo;

-- A contract without a depository may not be paid for.
update tbondproperty set c_trustee = '2'
 where vc_inter_code in (select vc_inter_code from tcdbinfo);
insert into tbondproperty (vc_inter_code, l_date, c_trustee)
select c.vc_inter_code, c.l_date, '2' from tcdbinfo c
 where not exists (select 1 from tbondproperty p where p.vc_inter_code = c.vc_inter_code);
