-- The end of each earlier day: what the other scripts dated before the business date moves to the history tables.

insert into thisinstruction select * from tinstruction where l_date < (select l_init_date from tsysteminfo);
delete tinstruction where l_date < (select l_init_date from tsysteminfo);

insert into thisinstructionstock select * from tinstructionstock where l_date < (select l_init_date from tsysteminfo);
delete tinstructionstock where l_date < (select l_init_date from tsysteminfo);

insert into thisbankrealdeal select * from tbankrealdeal where l_date < (select l_init_date from tsysteminfo);
delete tbankrealdeal where l_date < (select l_init_date from tsysteminfo);

insert into thispendsettle select * from tpendsettle where l_date < (select l_init_date from tsysteminfo);
delete tpendsettle where l_date < (select l_init_date from tsysteminfo);
