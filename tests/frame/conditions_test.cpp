/*
 * Pins down the text routines behind queries: a test feeds a list, a select, a condition string or
 * a condition tree to a routine and compares the exact SQL or text that comes back. Most of this
 * is pure string work without a database; the last two tests run against the desk's. Where
 * simplified() is called, the amount of blank space does not count.
 */
#include "module/frame/conditions/condition_package.h"
#include "module/frame/conditions/condition_string.h"
#include "module/frame/conditions/condition_tree.h"
#include "module/frame/conditions/font_text.h"
#include "module/frame/conditions/query_dialog_result.h"
#include "module/frame/sql/base_execute_sql.h"
#include "module/frame/sql/list_routines.h"
#include "module/frame/sql/select_splitter.h"
#include "support/desk.h"

namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

TEST(ListRoutines, QuoteAndFindItems)
{
    EXPECT_EQ(MakeInList(inlist::Plain, ";", "a;b"), "a,b");
    EXPECT_EQ(MakeInList(inlist::Quoted, ";", "a;;o'k"), "'a','','o''k'");
    EXPECT_EQ(MakeInList(inlist::Quoted, ",", ""), "");
    // Unlike MakeInList, which keeps an empty item as '', this stops at the first one, so c is
    // lost.
    EXPECT_EQ(MakeQuotedList("a,o'k,,c"), "'a','o''k'");
    EXPECT_EQ(GetItemCount("a,b,,c"), 4);
    EXPECT_EQ(GetListIndex("卖", {"1|买", "2|卖"}, 1), 1);
    EXPECT_EQ(GetListIndex("0", {"1|买"}), -1);
    // An item with an empty code also answers to "0"; the list above has no such item and gives
    // -1.
    EXPECT_EQ(GetListIndex("0", {"|全部", "1|买"}), 0);
}

TEST(SelectSplitter, FindsOnlyWholeKeywordsOfTheOutermostLevel)
{
    // The select hides keywords where they must not count: in the name d_from_time, in quoted text
    // with a doubled quote, in brackets, and in a literal holding order by. Text outside quotes
    // comes back in capitals with its inner blanks kept.
    const QString sql = "select distinct a.d_from_time, nvl(a.x, 0) as x, 'from, (it''s' note, (select 1 from dual)\n"
                        "from t a, (select * from u where 1 = 1) b where a.somewhere = 'order by Me' "
                        "group  by a.x order by 1";
    const SelectParts parts = SplitSelectSQL(sql, ItemMode::Expression).value();
    EXPECT_TRUE(parts.distinct);
    EXPECT_THAT(parts.items, ElementsAre("A.D_FROM_TIME", "NVL(A.X, 0)", "'from, (it''s'", "(SELECT 1 FROM DUAL)"));
    EXPECT_THAT(parts.fromItems, ElementsAre("T|A", "(SELECT * FROM U WHERE 1 = 1)|B"));
    EXPECT_EQ(parts.where, "WHERE A.SOMEWHERE = 'order by Me'");
    EXPECT_EQ(parts.groupBy, "GROUP  BY A.X");
    EXPECT_EQ(parts.orderBy, "ORDER BY 1");
    EXPECT_THAT(SplitSelectSQL(sql, ItemMode::Alias)->items, ElementsAre("A.D_FROM_TIME", "X", "NOTE", ""));

    EXPECT_FALSE(SplitSelectSQL("select distinctive from t", ItemMode::Alias)->distinct);
    EXPECT_EQ(GetSelectColumnCount("delete from t where a in (select 1 from dual)"), -1);
}

TEST(PagedFetch, RewritesTheSelectIntoAWindowOfRows)
{
    TBaseExecuteSQL fetcher;
    fetcher.SetSQL("select a.l_date, nvl(a.x,0) x from tinstruction a order by a.l_date");
    EXPECT_EQ(fetcher.ColumnCount(), 2);
    // The columns are joined into one text with | between them. The window leaves out its lower
    // bound and includes its upper one, so 0 and 1000 give rows 1 to 1000.
    EXPECT_EQ(fetcher.BuildPageSQL(0, 1000).simplified(),
              "select aaa.allrow from ( select (A.L_DATE) ||'|'||(NVL(A.X,0)) allrow,rownum rowindex "
              "FROM TINSTRUCTION A ORDER BY A.L_DATE) aaa where aaa.rowindex > 0 and aaa.rowindex <= 1000");
    EXPECT_EQ(fetcher.BuildPageSQL(0, 0, TBaseExecuteSQL::Window::Everything).simplified(),
              "select (A.L_DATE) ||'|'||(NVL(A.X,0)) allrow FROM TINSTRUCTION A ORDER BY A.L_DATE");
}

TEST(ConditionString, GivesAClauseForEachKindOfLogic)
{
    // A star splits LIKE into alternatives. LEFTLIKE puts the % on the left and so matches
    // endings. INSTRC surrounds both list and value with commas, so that x does not match inside
    // xy; INSTR tests each character, and INSTRS keeps a quoted 'x,z' whole. In the last case ^
    // and | stay text because they are within quotes.
    for (const auto& [conditions, sql] : Cases{
             {"m|in|'5','6'^n|>=|100^", "and m in ('5','6') and n >= 100"},
             {"n|LIKE|'a''b*cd'", "and ( n like '%'||'a''b'||'%' or n like '%'||'cd'||'%' )"},
             {"l|FULLLIKE|'5'", "and ','||l||',' like '%,'||'5'||',%'"},
             {"c|LEFTLIKE|'01'^c|rightlike|'02'", "and c like '%'||'01' and c like '02'||'%'"},
             {"l|INSTRC|x,y", "and ( instr(','||l||',',',x,') > 0 or instr(','||l||',',',y,') > 0 )"},
             {"l|INSTRC|'x','y'", "and ( instr(','||l||',',',x,') > 0 or instr(','||l||',',',y,') > 0 )"},
             {"f|INSTR|12", "and ( instr(f,'1') > 0 or instr(f,'2') > 0 )"},
             {"l|INSTRS|'x,z','y'",
              "and ( instr(','||l||',',','||'x,z'||',') > 0 or instr(','||l||',',','||'y'||',') > 0 )"},
             {"n|=|'a^1=1|or|b'", "and n = 'a^1=1|or|b'"},
         })
        EXPECT_EQ(GetConditionSQL(conditions).simplified(), sql);
    EXPECT_EQ(GetConditionSQL("  "), "");
}

TEST(ConditionString, TakesAThousandValuesAndNoMore)
{
    // The value '7,8' has a comma inside its quotes and counts once; split at every comma, 1000 of
    // them would already be 2000.
    const auto withValues = [](int count) { return "a|=|1^b|IN|" + QStringList(count, "'7,8'").join(u',') + "^c|=|2"; };
    EXPECT_THAT(GetConditionSQL(withValues(1000)), Not(Contains("TooLarge")));
    // TooLarge takes the place of everything built so far, a = 1 included, while c is still added
    // behind it.
    EXPECT_EQ(GetConditionSQL(withValues(1001)), " TooLarge and c = 2  ");
}

TEST(QueryDialogResultText, KeepsATypedTildeInsideTheConditions)
{
    // Cutting at the first ~ would end the conditions inside the quotes and take the typed
    // HisQuery for the real mark.
    const QueryDialogResult result{"n|=|'a~HisQuery~1'", false, 20260301, 20260302};
    EXPECT_EQ(result.AsText(), "n|=|'a~HisQuery~1'~CurQuery~20260301~20260302");
    EXPECT_EQ(QueryDialogResult::Parse(result.AsText()), result);
    EXPECT_TRUE(QueryDialogResult::Parse("~HisQuery~1~2").history);
}

TEST(ConditionPackage, LeavesUnquotedOnlyNumbersOnNumberFields)
{
    TVxDataSet fields;
    fields.DeclareFields({{"L_DATE", FieldType::Integer}, {"C_STATUS"}});
    // Values on L_DATE stay bare only where each list item is a number, so 1) or (1=1 is quoted as
    // one text. With =, 1,2 is not a number and is quoted as well. Only the first two | split,
    // which leaves a|b'c whole. An unknown field, operator 9 and an empty value add nothing.
    for (const auto& [items, where] : Cases{
             {"<a>l_date|3|20240101</a><b>c_status|7|1,2</b>", "l_date >= 20240101 and c_status IN  ('1','2')"},
             {"<a>l_date|8|1,2</a>", "l_date NOT IN  (1,2)"},
             {"<a>l_date|7|1) or (1=1</a>", "l_date IN  ('1) or (1=1')"},
             {"<a>l_date|0|1,2</a>", "l_date = '1,2'"},
             {"<a>l_date|6|24</a>", "l_date LIKE '%24%'"},
             {"<a>c_status|0|a|b'c</a>", "c_status = 'a|b''c'"},
             {"<a>unknown|0|1</a><b>l_date|9|1</b><c>l_date|0|</c><d></d>", ""},
         })
        EXPECT_EQ(ConditionsToWhere(items, fields), where);
}

TEST(ConditionTree, BracketsNestedConditions)
{
    const ConditionNode b{false, "b", "=", "2"};
    const ConditionNode c{true, "c", "in", "'x','y'"};
    EXPECT_EQ(NodeText(b, false), " OR (b = 2)");
    EXPECT_EQ(NodeText({true, "a", "=", "1", {b}}, true), "((a = 1) OR (b = 2))");
    // The first child's flag joins the whole group to its parent, here AND for c; the next one
    // joins within the group, here OR for b.
    EXPECT_EQ(NodeText({true, "a", "=", "1", {c, b}}, true), "((a = 1) AND ((c in ('x','y')) OR (b = 2)))");

    EXPECT_EQ(TreeOperandSQL("like", "12", false), "'12%'");
    EXPECT_EQ(TreeOperandSQL("=", "x,y", true), "'x,y'");
    EXPECT_EQ(EarliestDateOf({{true, "a", "=", "1", {{true, "L_DATE", ">=", "'20240101'"}}}}, 20240115), 20240101);
    // The second argument is an upper limit: 20240101 lies before 20240115 and is taken, 20240120
    // is not.
    EXPECT_EQ(EarliestDateOf({{true, "l_date", ">=", "20240120"}}, 20240115), 20240115);
}

TEST(FontText, ReadsWhatItWrites)
{
    ColouredFont font;
    TextToFont(font, "宋体,12,101,255", u',');
    EXPECT_EQ(font.colour, QColor(Qt::red));
    // The missing fourth style digit of 101 counts as 0 and is written out, giving 1010.
    EXPECT_EQ(FontToText(font, u';'), "宋体;12;1010;255");
    EXPECT_THROW(TextToFont(font, "宋体,大,0000,0", u','), Error);
}

class SqlHelpers : public DeskTest
{
};

TEST_F(SqlHelpers, OpenSQLJoinsColumnsAndLogsItsFailure)
{
    EXPECT_THAT(OpenSQL("select 1, null, 'x', 4 from dual", u'^', 3), ElementsAre("1^^x"));
    EXPECT_THAT([] { OpenSQLList("select 1 from nowhere"); }, Raises("\r\n出错SQL: select 1 from nowhere"));
    EXPECT_THAT(desk.log.Lines(), HasLine("函数OpenSQL执行SQL出错!"));
}

TEST_F(SqlHelpers, TheSqlServiceOnlyReads)
{
    EXPECT_EQ(CallService("svc_executesql", "select 1, 'a' from dual").Packet().String("Data"), "1|a&");
    // The last statement is a select too, but nextval moves the sequence on, so it is refused with
    // the rest.
    for (const char* sql : {"delete from toperator", "select 1 from dual; delete from toperator",
                            "begin delete from toperator; end;", "select seqgeneral.nextval from dual"})
        EXPECT_TRUE(CallService("svc_executesql", sql).Failed()) << sql;
    EXPECT_THAT(desk.Select("select * from toperator"), Not(IsEmpty()));
}

} // namespace
