-- The end of each earlier day: what the other scripts dated before the business date moves to the history tables.

insert into thisinstruction select * from tinstruction where l_date < (select l_init_date from tsysteminfo);
delete tinstruction where l_date < (select l_init_date from tsysteminfo);

insert into thisinstructionstock select * from tinstructionstock where l_date < (select l_init_date from tsysteminfo);
delete tinstructionstock where l_date < (select l_init_date from tsysteminfo);

insert into thisbankrealdeal select * from tbankrealdeal where l_date < (select l_init_date from tsysteminfo);
delete tbankrealdeal where l_date < (select l_init_date from tsysteminfo);

insert into thispendsettle select * from tpendsettle where l_date < (select l_init_date from tsysteminfo);
delete tpendsettle where l_date < (select l_init_date from tsysteminfo);

insert into thisinstructionprofitswap select * from tinstructionprofitswap
 where l_date < (select l_init_date from tsysteminfo);
delete tinstructionprofitswap where l_date < (select l_init_date from tsysteminfo);

insert into thisinstructionswaption select * from tinstructionswaption
 where l_date < (select l_init_date from tsysteminfo);
delete tinstructionswaption where l_date < (select l_init_date from tsysteminfo);

insert into thisrateexchange select * from trateexchange
 where l_date < (select l_init_date from tsysteminfo);
delete trateexchange where l_date < (select l_init_date from tsysteminfo);

insert into thisrateexchangereceipt select * from trateexchangereceipt
 where l_date < (select l_init_date from tsysteminfo);
delete trateexchangereceipt where l_date < (select l_init_date from tsysteminfo);

-- A total-return swap stays for as long as it runs, and an option that was entered by hand until its exercise date.

insert into thisfimprofitswap select * from tfimprofitswap where l_end_date < (select l_init_date from tsysteminfo);
delete tfimprofitswap where l_end_date < (select l_init_date from tsysteminfo);

insert into thisfimprofitswapstock select * from tfimprofitswapstock
 where l_confirm_no in (select l_confirm_no from thisfimprofitswap);
delete tfimprofitswapstock where l_confirm_no in (select l_confirm_no from thisfimprofitswap);

insert into thisswaptionreceipt select * from tswaptionreceipt
 where decode(c_source, '2', l_option_date, l_trade_date) < (select l_init_date from tsysteminfo);
delete tswaptionreceipt where l_confirm_no in (select l_confirm_no from thisswaptionreceipt);

insert into thisswaptionreceiptdetail select * from tswaptionreceiptdetail
 where l_confirm_no in (select l_confirm_no from thisswaptionreceipt);
delete tswaptionreceiptdetail where l_confirm_no in (select l_confirm_no from thisswaptionreceipt);

insert into thisbankmatchinfo select * from tbankmatchinfo
 where l_date < (select l_init_date from tsysteminfo);
delete tbankmatchinfo where l_date < (select l_init_date from tsysteminfo);
