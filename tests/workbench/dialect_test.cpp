/*
 * Runs SQL of the server's dialect through the workbench's database and compares the answers with
 * the server's. Most tests give ExpectResults pairs of SQL and expected rows; where a second
 * argument follows, each fragment takes the place of its %1. Semicolons part the rows, commas the
 * columns, and ~ stands for null. Many expectations rest on the exact rows of tdesk, tticket and
 * tpaid, so changing one row shifts results in several tests.
 */
#include "dialect_fixture.h"

using testing::HasSubstr;

namespace {

using Dialect = DialectFixture;

// Arithmetic is decimal, not binary: 0.1+0.2-0.3 has the sign 0, floor(0.3/0.1) is 3, and
// 9007199254740993, which no double can hold, keeps its last digit. Halves round away from zero,
// so round(-2.5) is -3. Plus and || rank alike and go from left to right: 1+2||3 is 3||3, thus 33.
TEST_F(Dialect, ComputesValuesAsTheServerDoes)
{
    // An empty text is null, so nvl('', 'x') gives x. Unlike =, decode matches null with null, and
    // it leaves the branches after a match alone: decode(0, 0, 0, 1/0) does not divide. A negative
    // start makes instr search backwards, so the second comma from the end of a,b,c is at 2. The
    // clock stands at 2026-03-09 09:30:05.
    ExpectResults(
        {
            {"600/1000, 6/3, -7/2, 2+3*4, 1-2-3, 1 - -1, -(1+1), '2'*3, 1+null, null/0", "0.6,2,-3.5,14,-4,2,-2,6,~,~"},
            {"1000000.1-1000000-0.1, sign(0.1+0.2-0.3), 1.1*1.1||'', floor(0.3/0.1), 1/3*3", "0,0,1.21,3,1"},
            {"9007199254740993+1, 9007199254740993/1, 1e3, .5", "9007199254740994,9007199254740993,1000,0.5"},
            {"'', 'a'||null||1.50, null||'', 'it''s', 1+2||3, concat('a', 1)", "~,a1.5,~,it's,33,a1"},
            {"nvl('', 'x'), nvl(null, 0), coalesce(null, null, 3), nvl2('', 1, 2), nullif(1, 1)", "x,0,3,2,~"},
            {"decode(null, 1, 'a', null, 'b', 'c'), decode('01', 1, 'a', 'b'), decode(3, 1, 'a'), decode(0, 0, 0, 1/0)",
             "b,a,~,0"},
            {"case null when null then 1 else 2 end, case when 1 > 2 then 'a' when 2 != 1 then 'b' end", "2,b"},
            {"instr('a,b,c', ','), instr('a,b,c', ',', 3), instr('a,b,c', ',', -1, 2), instr('a', 'b'), instr('a', '')",
             "2,4,2,0,~"},
            {"substr('标准债券', 2, 2), substr('abc', 0, 1), substr('abc', -2), substr('abc', 4), substr(20260309, 5, 2)",
             "准债,a,bc,~,03"},
            {"lpad(7, 3, '0'), lpad('abcd', 2), rpad('a', 4, 'xy'), length('债券'), length('')", "007,ab,axyx,2,~"},
            {"trim('  '), trim(' a '), ltrim('0070', '0'), rtrim('a,,', ','), replace('aba', 'a'), upper('a'), lower('B')",
             "~,a,70,a,b,A,b"},
            {"round(1.005, 2), round(-2.5), round(1250, -2), trunc(1.15*100), trunc(-1.239, 2), ceil(1.1)",
             "1.01,-3,1300,115,-1.23,2"},
            {"mod(-7, 3), mod(7, 0), mod(0.3, 0.1), abs(-1.5), greatest(2, '10'), least(1, null)", "-1,7,0,1.5,10,~"},
            {"to_char(100.0), to_number(' 012 '), to_char(5, 'fm000'), to_char(1234.5, '9,990.00'), to_char(100, '99')",
             "100,12,005, 1,234.50,###"},
            {"sysdate, to_char(sysdate, 'HH24:MI:SS'), to_number(to_char(sysdate - 9, 'yyyymmdd'))",
             "2026-03-09 09:30:05,09:30:05,20260228"},
            {"trunc(sysdate) + 1/24, to_date(20260310, 'yyyymmdd') - trunc(sysdate), sf_add_days(20260228, 2)",
             "2026-03-09 01:00:00,1,20260302"},
            {"sf_is_includestr(1, '11,1'), sf_is_includestr('1', '11,21'), sf_is_includestr('1', '')", "1,0,0"},
            {"/*+ hint */ 1 -- one\n + 1", "2"},
        },
        "select %1 from dual");
}

// A number and a text are compared as numbers: id = '02' finds 2, and id + 0 > '10' finds nothing,
// though as texts 2 and 3 would come after 10. Two texts are compared as they stand, so code = '7'
// misses the 007 that code = 7 finds. A code such as x merely differs from 7.
TEST_F(Dialect, FiltersAsTheServerDoes)
{
    // A comparison with null is unknown and drops the row, so id not in (1, null) finds nothing,
    // and name <> '' fails even for desks with names. Pairs match as a whole: (2, 'x') finds no
    // desk, though 2 and x both occur.
    ExpectResults(
        {
            {"name = '' or name <> ''", ""},
            {"name is null", "3"},
            {"code = 7", "1"},
            {"code in (2, 7)", "1;2"},
            {"code <> 7", "2;3"},
            {"code = '7'", ""},
            {"id = '02' or id + 0 > '10'", "2"},
            {"nvl(id, 0) in ('1', '3')", "1;3"},
            {"id not between '2' and 3", "1"},
            {"name like 'rat%'", ""},
            {"name like '%'||'at'||'%' or name like '债_'", "1;2"},
            {"name||'%' like 'Rates!%' escape '!'", "1"},
            {"not (id = 1 or id = 2) and not id is null", "3"},
            {"id = 1or id=2", "1;2"},
            {"id not in (1, null)", ""},
            {"(id, code) in ((1, '007'), ('3', 'x'), (2, 'x'))", "1;3"},
            {"(id, code) in ((3, 'x'))", "3"},
            {"(id, 'A') in (select ticket, state from tpaid)", "1;3"},
            {"not exists (select * from tticket t where t.desk = id)", "3"},
            {"sysdate > '2026-03-09' and id = 1", "1"},
        },
        "select id from tdesk where %1 order by id");
}

// The table marked (+) is filled with nulls where no row of it fits. A condition on it without the
// mark undoes this: t.status(+) = '2' keeps desks 2 and 3 with a null ticket, while t.status = '2'
// fails on those nulls and leaves only 1,2.
TEST_F(Dialect, JoinsByMarksAndByKeywords)
{
    // The mark also works inside a call, as in trim(d.code(+)), and on a subquery such as v. In
    // the chain of three tables, desk 3 has no ticket and so no payment either, yet still comes
    // out as 3,~,~.
    ExpectResults({
        {"select no, name from tticket t, tdesk d where t.desk = d.id(+) order by no", "1,Rates;2,Rates;3,债券;4,~"},
        {"select id, no from tticket t, tdesk d where t.desk (+) = d.id and t.status(+) = '2' order by id",
         "1,2;2,~;3,~"},
        {"select id, no from tticket t, tdesk d where t.desk(+) = d.id and t.status = '2'", "1,2"},
        {"select id from tdesk d where d.id(+) = 2", "2"},
        {"select * from tpaid p, tdesk d where p.desk(+) = d.id and d.id = 3", "~,~,~,3,~,x"},
        {"select no, id from tticket t, tdesk d where t.status = trim(d.code(+)) and no < 3 order by no", "1,~;2,2"},
        {"select d.id, no, state from tpaid p, tticket t, tdesk d, dual where p.ticket(+) = t.no and p.desk(+) = t.desk"
         " and t.desk(+) = d.id and dummy = 'X' order by 1, 2, 3",
         "1,1,A;1,1,B;1,2,~;2,3,~;3,~,~"},
        {"select no, nvl(v.n, 0) from tticket t, (select ticket, count(*) n from tpaid group by ticket) v"
         " where v.ticket(+) = t.no and no > 1 order by no",
         "2,0;3,1;4,0"},
        {"select no, state from tticket t inner join tdesk d on d.id = t.desk left outer join tpaid p"
         " on p.ticket = t.no and state = 'A' order by no",
         "1,A;2,~;3,A"},
        {"select id, no from tticket t full join tdesk d on id = desk where nvl(no, 9) > 2 order by id", "2,3;3,~;~,4"},
    });
}

// Nulls sort last when ascending and first when descending, unless the statement says otherwise.
// Over no rows count(*) is 0 while max and sum are null. With a group by there is no group and so
// no row: in the last case desk 3 gets null, not 0.
TEST_F(Dialect, OrdersGroupsAndCountsRows)
{
    // A row gets its rownum as it passes the where clause, before sorting and counting. With
    // rownum = 2 the first candidate would be number 1 and is dropped, the next is number 1 again,
    // and so nothing passes. To pick a range, an inner select must fix the number first: of 4, 3,
    // 2, 1 the second and third are 3 and 2.
    ExpectResults({
        {"select amount from tticket order by amount", "0.1;0.2;600;~"},
        {"select amount a from tticket order by a desc", "~;600;0.2;0.1"},
        {"select no from tticket order by desk nulls first, -no", "4;2;1;3"},
        {"select desk, sum(amount), avg(amount), count(amount) from tticket group by desk order by 1",
         "1,0.3,0.15,2;2,600,600,1;~,~,~,0"},
        {"select nvl(desk, 0) + 1 from tticket group by nvl(desk, 0) having sum(amount) = 0.3", "2"},
        {"select count(*), max(no), sum(no) from thisticket", "0,~,~"},
        {"select sf_zelt_concat(desk), sf_zelt_concat(distinct desk) from (select desk from tticket order by no desc)",
         "2,1,1,2,1"},
        {"select id from tdesk union select desk from tticket order by id desc", "~;3;2;1"},
        {"(select id from tdesk) minus (select desk from tticket)", "3"},
        {"select * from (select no k from tticket union all select ticket from tpaid) where k = '3'", "3;3"},
        {"select (select name from tdesk where id = t.desk) from tticket t where no > 2 order by no", "债券;~"},
        {"select no from (select no, dense_rank() over (order by desk desc) r from tticket) where r < 3 order by r",
         "4;3"},
        {"select row_number() over (partition by desk order by no desc), sum(amount) over (order by no) from tticket"
         " where desk = 1 order by no",
         "2,0.1;1,0.3"},
        {"select * from (select no from tticket order by no desc) where rownum = 1", "4"},
        {"select rownum, v.* from (select no from tticket order by no desc) v where 3 > rownum order by no", "2,3;1,4"},
        {"select no from (select no, rownum n from (select no from tticket order by no desc)) where n > 1 and n <= 3",
         "3;2"},
        {"select count(*) from tticket where rownum <= 3", "3"},
        {"select no from tticket where rownum = 2", ""},
        {"select no from tticket where rownum > 1", ""},
        {"select (select count(*) from tticket t where t.desk = d.id and rownum = 1 group by t.desk) from tdesk d order by id",
         "1;1;~"},
    });
}

TEST_F(Dialect, NamesColumnsAndReadsBinds)
{
    // A column without an alias is named by its expression, in capitals and without blanks; even
    // the quoted "One" becomes ONE. The star spreads in the table's own column order.
    EXPECT_EQ(database->Select("select d.id, name as n, 1 \"One\", nvl(id, 0), d.* from tdesk d").Columns().join(u' '),
              "ID N ONE NVL(ID,0) ID NAME CODE");
    // A bind is found whatever the case of its name, :Text by "text". Its value is never read as
    // SQL, so the quote and the dashes come back unchanged, and an empty one reads as null.
    EXPECT_EQ(
        Result("select id, :Text, :none from tdesk where id = :id", {{"id", "2"}, {"text", "a'--"}, {"none", ""}}),
        "2,a'--,~");
}

TEST_F(Dialect, RefusesWhatItCannotAnswerAndNamesThePlace)
{
    const Case cases[] = {
        {"select id\n  from tdesk wher id = 1", "line 2, column 19, near \"id = 1\""},
        {"select nothing from tdesk", "column nothing does not exist at line 1, column 8"},
        {"select 1 from tnothing", "table tnothing does not exist"},
        {"select desk from tticket, tpaid", "ambiguous"},
        {"select hex(id) from tdesk", "function hex is not known"},
        {"select substr(name) from tdesk", "wrong number of arguments"},
        {"select :id from dual", ":id has no value"},
        {"select 'a from dual", "unterminated"},
        {"select 1 from dual; delete tdesk", "end of statement expected"},
        {"select 1 from tdesk where id", "condition expected"},
        {"select 1 / (id - 2) from tdesk", "divisor is equal to zero"},
        {"select code + 1 from tdesk", "invalid number 'x'"},
        {"select 1 from tdesk where id = '1x'", "invalid number '1x'"},
        {"select to_date('20260230', 'yyyymmdd') from dual", "no date"},
        {"select to_char(sysdate, 'month') from dual", "not supported"},
        {"select (select id from tdesk) from dual", "more than one row"},
        {"select name, count(*) from tdesk group by id", "not a group by expression"},
        {"select 1 from tdesk where rownum = 1 or id = 2", "rownum"},
        {"select 1 from tdesk, tticket where id(+) = desk or no = 1", "(+)"},
        {"select 1 from tdesk, tticket where id(+) = desk and id = no(+)", "outer-joined to each other"},
        {"select 1 from tdesk where id = seqticket.nextval", "not allowed here"},
        {"insert into tdesk (name) values ('keyless')", "NOT NULL"},
        {"insert into tdesk (id, name) values (4)", "2 values expected"},
        {"update tticket set amount = 'much'", "invalid number"},
        {"create index ix_nothing on tdesk (nothing)", "nothing"},
        {"begin delete tnothing; exception when others then null; end;", "tnothing does not exist"},
    };
    for (const Case& each : cases)
        EXPECT_THAT(Failure(each.sql), HasSubstr(each.expected)) << each.sql;
}

// Long flat lists and chains must work in full, whereas deep nesting must end in an error message
// and not exhaust the stack.
TEST_F(Dialect, TakesLongListsButNotEndlessNesting)
{
    EXPECT_EQ(Result("select id from tdesk where id in (" + QString("0,").repeated(5000) + "2)"), "2");
    EXPECT_EQ(Result("select id from tdesk where (id, code) in (" + QString("(0,'a'),").repeated(5000) + "(3,'x'))"),
              "3");
    EXPECT_EQ(Result("select id from tdesk where " + QString("id = 0 or ").repeated(3000) + "id = 1"), "1");
    EXPECT_EQ(Result("select id from tdesk where " + QString("id > 1 and ").repeated(1500) + "id < 3"), "2");
    EXPECT_EQ(Result("select length(" + QString("'a'||").repeated(3000) + "'a') from dual"), "3001");
    // 500 times 0.1 is exactly 50; added up as doubles, the sum would drift away from 51.
    EXPECT_EQ(Result("select " + QString("0.1+").repeated(500) + "1 from dual"), "51");

    // None of these is ever closed, so an error is due in any case. What counts is that the call
    // returns one at all, whichever construct does the nesting.
    for (const char* opening : {"(", "- ", "not ", "abs(", "1||1+", "case when ", "(select ", "* from (select "})
        EXPECT_NE(Failure("select " + QString(opening).repeated(20000)), "no failure") << opening;
    EXPECT_THAT(Failure(QString("begin ").repeated(20000)), HasSubstr("nested too deeply"));
}

TEST_F(Dialect, AStatementWithWordsMissingRunsOrFailsCleanly)
{
    // Blanks stand around brackets, commas and most operators so that the split below makes them
    // words of their own, which can then go missing singly.
    const char* const statements[] = {
        "select distinct d.* , decode ( no , 1 , 'a' , null ) x , rownum , rank ( ) over ( partition by id order by no ) ,"
        " case id when 1 then sysdate - 1 end from tdesk d , ( select no , max ( status ) s from tticket group by no ) t"
        " where s (+) = id and ( id , code ) not in ( ( 1 , 2 ) ) and rownum between 1 and 2 order by 1 desc",
        "declare n tdesk . id % type := - 1 ; begin select count ( * ) into n from tdesk join tpaid on id = desk ;"
        " if n in ( select 1 from dual union select 2 from dual ) then n := sql % rowcount ; else insert into tpaid ( desk )"
        " values ( nvl ( n , seqticket . nextval ) ) ; end if ; update tpaid p set state = :x ;"
        " exception when others then rollback ; raise ; end ;",
    };
    for (const QString statement : statements) {
        const QStringList words = statement.split(u' ');
        // From each position 1, 2, 3 or 5 words are cut out. 1000 is more than either statement
        // has, so it cuts off the whole rest, and from position 0 it leaves an empty statement.
        // Whether a remnant runs or is refused does not matter, only that no exception escapes.
        for (int from = 0; from < words.size(); ++from)
            for (const int count : {1, 2, 3, 5, 1000})
                EXPECT_NO_THROW(Failure((words.mid(0, from) + words.mid(from + count)).join(u' ')));
    }
}

} // namespace
