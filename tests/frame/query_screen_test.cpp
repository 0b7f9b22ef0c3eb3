/*
 * Drives the sample query screen by its widget names and checks the rows, statements, messages,
 * files and print jobs that come of it. View() means the page in front, so the last ChoosePage
 * decides which view the following lines act on. A dialog is worked from inside the click that
 * opens it, which is why its script is handed to desk.OnDialog beforehand. Time is the desk's
 * clock, moved by hand, and a refresh is refused until 3 seconds after the last query. The
 * expected numbers rest on the fixture's 250 rows, of which the odd ones have side B and the even
 * ones S.
 */
#include "sample_query_screen.h"

#include "module/frame/query/condition_tree_view.h"
#include "module/frame/query/view_export.h"
#include "module/frame/sql/list_routines.h"
#include "platform/base/ini_file.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"
#include "platform/widgets/timer.h"

namespace {

class QueryScreen : public QueryScreenTest
{
protected:
    // The field is set before the value because it settles which of two value editors is on show:
    // a field with a list of values gets the check list, another the plain edit. The button adds
    // one node to the tree, or none if the condition is refused.
    static void AddCondition(QDialog& dialog, const char* logic, const char* field, const char* comparison,
                             const char* value)
    {
        Find<QComboBox>(&dialog, "cboLogic")->setCurrentText(logic);
        Find<QComboBox>(&dialog, "cboFieldName")->setCurrentText(field);
        Find<QComboBox>(&dialog, "cboCompare")->setCurrentText(comparison);
        if (auto* list = Find<Tvxcheckcombo>(&dialog, "chkcontrol"); list->isVisible())
            list->SetValue(value);
        else
            Type(&dialog, "edtcontrol", value);
        Click(&dialog, "btnAddCondition");
    }

    // An item view takes its mouse events through the viewport, and visualItemRect is in the
    // viewport's coordinates. Eight pixels in from the corner of the node lies its icon, where a
    // right click switches the node between AND and OR.
    static void RightClickIcon(ConditionTreeView* tree, QTreeWidgetItem* node)
    {
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(node).topLeft() + QPoint(8, 8));
    }
};

TEST_F(QueryScreen, RefreshesOnTheSameRowButNotTooSoon)
{
    Query("edtUpTo", "20");
    // Rows count from 0, so this is l_no 5. It stands before the row deleted below, and the
    // refresh has to come back to it.
    ClickRow(View().DBGridEh, 4);
    Screenshot(screen.get(), "query_screen");
    desk.Execute("delete from tsample where l_no = 20");
    // Two seconds after the query the refresh is refused and the deleted row is still counted. The
    // one second added further down makes three, and F5 then goes through.
    Wait(2);
    Choose("btnRefresh");
    EXPECT_EQ(desk.LastMessage(), "查询/刷新频率太高，请稍后再试！");
    EXPECT_EQ(RowCount(), 20);

    Wait(1);
    Press(screen.get(), Qt::Key_F5);
    EXPECT_EQ(RowCount(), 19);
    EXPECT_EQ(View().DataSet()->Integer("l_no"), 5);

    desk.OnDialog([](QDialog& viewer) {
        EXPECT_EQ(viewer.windowTitle(), "查看器");
        EXPECT_THAT(Find(&viewer, "moSQLText")->property("plainText").toString(), Contains(" and l_no <= 20"));
    });
    Press(screen.get(), QKeySequence("Ctrl+Alt+P"));
}

TEST_F(QueryScreen, WrapsTheBaseStatementInItsConditions)
{
    View().BaseSQL = "select * from tsample";
    View().InitConditions = "l_no > 240";
    View().Conditions = "c_side = 'B'";
    // The base statement becomes a derived table. The outer column list comes from the fields the
    // data set declares, not from the star, and "1 = 1" lets each condition follow with a plain
    // "and".
    EXPECT_EQ(View().GetSQLText(), " Select   L_NO, L_DATE, VC_NAME, C_SIDE   from (select * from tsample)"
                                   "  where 1 = 1  and l_no > 240 and c_side = 'B'");
    View().FLogName = "样例";
    // Has to be in the ini file before the query runs, as the log is searched for the time and the
    // SQL of that query.
    IniFile(ExecutableIniPath()).WriteString("Custom", "LogLevel", "3");
    View().Query();
    // Above 240 and odd leaves 241, 243, 245, 247 and 249.
    EXPECT_EQ(RowCount(), 5);
    EXPECT_THAT(desk.log.Lines(), HasLine("[样例查询]：查询耗时：0.000s\r\n[样例查询]：SQL： Select "));

    // The first refresh drops the initial conditions and takes the dialog's defaults, unseen.
    Refresh();
    EXPECT_EQ(View().WhereSQL, "l_no <= 999");
    // Conditions outlives the refresh, unlike InitConditions. "l_no <= 999" holds for all 250
    // rows, so side B alone halves them to 125.
    EXPECT_EQ(RowCount(), 125);

    TVXTable table;
    table.SetTableName("tsample");
    View().SetDataSet(&table);
    // Without a base statement the view reads the table by its name. The conditions still apply,
    // hence 125 rows again and not 250.
    View().BaseSQL.clear();
    View().Query();
    EXPECT_EQ(table.RecordCount(), 125);
}

TEST_F(QueryScreen, ReportsWhatIsWrongAndCarriesOn)
{
    TVxDataSet plain;
    TVXQuery query;
    // The type of a data set is checked when it is set, before any query. The stepped view also
    // turns down the TVXQuery that the direct view works with.
    EXPECT_THAT([&] { View().SetDataSet(&plain); }, Raises("尚不支持当前类型的DataSet！"));
    EXPECT_THAT([&] { screen->stepped->SetDataSet(&query); }, Raises("分批取数据模式下"));
    EXPECT_THAT([&] { screen->stepped->Query(); }, Raises("请设置对应的DataSet！"));
    EXPECT_THAT([] { TfmBaseViewData("fmLoose").InitViewData(); }, Raises("无法定位[fmLoose]所属的ParentFrom！"));

    // Statements that mention tsample fail until the empty list below lifts it. The error ends up
    // as a message and does not leave the click as an exception.
    desk.FailStatements("tsample");
    Query("edtUpTo", "5");
    EXPECT_THAT(desk.LastMessage(), Contains("执行查询异常：模拟的数据库错误"));
    desk.FailStatements({});
    // Repeats the query without opening the dialog. Five rows show that the conditions typed for
    // the failed query were kept, since the default of 999 would give 250.
    Refresh();
    EXPECT_EQ(RowCount(), 5);
}

TEST_F(QueryScreen, WhatIsTypedMatchesOnlyItself)
{
    for (const char* page : {"直接", "分批"}) {
        ChoosePage(screen.get(), page);
        // Each text has to reach the database as a plain value. If the quotes of the first were
        // not doubled, its "or" would make the condition true for all 250 rows instead of row 7
        // alone. The others hold separators and words of SQL.
        for (const QString text : {"x' or '1'='1", "a|b^c", "From x where"}) {
            desk.Execute(Sql("update tsample set vc_name = {} where l_no = 7", text));
            // Earlier rounds may have left a message. Without this the check of LastMessage for an
            // accepted text could read the refusal of another one.
            desk.prompts.shown.clear();
            Query("edtName", text);
            // The row is found either way, but a page of the SQL service cannot carry the "|" of a value.
            const bool refused = page == QString("分批") && text.contains(u'|');
            EXPECT_EQ(ColumnTexts(View().DBGridEh, "L_NO"), refused ? QStringList() : QStringList{"7"})
                << text.toStdString();
            EXPECT_EQ(desk.LastMessage().contains("读取数据失败"), refused) << text.toStdString();
        }
    }
}

TEST_F(QueryScreen, TheDialogGoesBackToItsLastValuesOrItsDefaults)
{
    Query("edtUpTo", "20");
    Wait(3);
    desk.OnDialog([](QDialog& dialog) {
        Screenshot(&dialog, "view_query_dialog");
        Type(&dialog, "edtUpTo", "30");
        // Brings back the values of the last confirmed query, so the 30 just typed gives way to
        // 20. The clear button goes to the dialog's defaults instead, and Ctrl+Z empties the edit
        // altogether.
        Press(&dialog, Qt::CTRL | Qt::Key_F11);
        EXPECT_EQ(TextOf(&dialog, "edtUpTo"), "20");
        Click(&dialog, "btnClear");
        EXPECT_EQ(TextOf(&dialog, "edtUpTo"), "999");
        Press(&dialog, Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(TextOf(&dialog, "edtUpTo"), "");
        Click(&dialog, "btnCancel");
    });
    Choose("btnQuery");
    // Cancelling leaves the package of the last confirmed query, 20 included, whatever was typed
    // or cleared meanwhile. Controls without a value keep their place in it with an empty last
    // part.
    EXPECT_EQ(View().ConditionPackage(),
              "<edtName>vc_name|0|</edtName><edtUpTo>l_no|5|20</edtUpTo><cboSide>c_side|0|</cboSide>");
}

TEST_F(QueryScreen, StepModeLoadsAPageAtATimeForEachView)
{
    ChoosePage(screen.get(), "分批");
    Refresh();
    EXPECT_EQ(RowCount(), 100);
    ChoosePage(screen.get(), "倒序");
    Refresh();
    // Index 99 is the last row loaded, and reaching it fetches the next 100. In descending order
    // from 250 that row is 250 - 99 = 151, and it stays the current one while the page is added.
    View().DataSet()->MoveTo(99);
    EXPECT_EQ(RowCount(), 200);
    EXPECT_EQ(View().DataSet()->Integer("l_no"), 151);

    ChoosePage(screen.get(), "分批");
    // This view still stands at its own 100 rows. The paging done on the descending page has not
    // moved it, so the next page brings rows 101 to 200.
    Choose("spbNext");
    EXPECT_EQ(RowCount(), 200);
    EXPECT_EQ(CellText(View().DBGridEh, 199, "VC_NAME"), "row 200");
    Screenshot(screen.get(), "query_screen_stepped");
    Choose("spbNextAll");
    EXPECT_EQ(RowCount(), 250);
    EXPECT_FALSE(View().HasMoreRows());

    // A new query starts over from the first page, and what was loaded before it goes.
    Query("edtUpTo", "2");
    EXPECT_THAT(ColumnTexts(View().DBGridEh, "L_NO"), ElementsAre("1", "2"));
}

TEST_F(QueryScreen, AFailedPageIsReportedAndCanBeTriedAgain)
{
    ChoosePage(screen.get(), "分批");
    Refresh();
    // Naming the tuple type in the first entry is enough for the second to be a bare list. The
    // second case starts from the 200 rows at which the first one ends.
    for (const auto& [button, before, after] : {std::tuple{"spbNext", 100, 200}, {"spbNextAll", 200, 250}}) {
        desk.prompts.shown.clear();
        // Fails a single call only. The same button pressed again must therefore ask for the same
        // page, without skipping it or adding any row twice.
        desk.ReplyOnce("svc_executesql", ServiceReply::Failure(-1, "超时"));
        Choose(button);
        EXPECT_THAT(desk.LastMessage(), Contains("超时"));
        EXPECT_EQ(RowCount(), before);
        Choose(button);
        EXPECT_EQ(RowCount(), after);
    }
}

TEST_F(QueryScreen, StepModeLoadsOnFromTheLastRowThatARefreshKeeps)
{
    ChoosePage(screen.get(), "分批");
    Refresh();
    // Clicking the last loaded row, l_no 100, brings in the second page, which makes 200 rows.
    ClickRow(View().DBGridEh, 99);
    ASSERT_EQ(RowCount(), 200);
    Refresh();
    EXPECT_EQ(View().DataSet()->Integer("l_no"), 100);
    View().DBGridEh->setFocus();
    // The row below is l_no 101, the first of the second page. Moving down must reach it even if
    // the refresh has loaded no further than row 100.
    Press(View().DBGridEh, Qt::Key_Down);
    EXPECT_EQ(View().DataSet()->Integer("l_no"), 101);
}

// Nothing in the reply escapes "|" or "&". Whatever gives a page away as shifted fails it whole, since the part of
// a split row that happens to have the right number of values is shifted too.
TEST_F(QueryScreen, APageWithAShiftedRowIsNeverShown)
{
    ChoosePage(screen.get(), "分批");
    struct Case
    {
        // Row 150 falls in the second page and row 240 in the third, so one or two good pages have
        // to be loaded before the bad one is asked for.
        int no;
        const char* name;
        int pagesBefore;
    };
    for (const auto& [no, name, pagesBefore] : {
             Case{150, "A|B", 1},       // a row of five values
             Case{240, "A&B", 2},       // two rows of three and two
             Case{240, "A&1|2|B", 2},   // three, then four that would pass
             Case{150, "A|S&1|2|B", 1}, // two rows of four: one more than the page asked for
             Case{240, "A|S&x|2|B", 2}, // the same on the last page, where it puts x under a number
         }) {
        desk.Execute(Sql("update tsample set vc_name = {} where l_no = {}", name, no));
        Refresh();
        for (int page = 1; page < pagesBefore; ++page)
            Choose("spbNext");
        ASSERT_EQ(RowCount(), 100 * pagesBefore) << name;
        desk.prompts.shown.clear();
        Choose("spbNext");
        EXPECT_THAT(desk.LastMessage(), Contains("读取数据失败：")) << name;
        // Not even the good rows of the failed page are added.
        EXPECT_EQ(RowCount(), 100 * pagesBefore) << name;

        desk.Execute(Sql("update tsample set vc_name = {} where l_no = {}", Text("row {}", no), no));
        Choose("spbNext");
        // With the name put right the same page loads. From 100 rows that makes 200, and from 200
        // it makes 250, because the table ends before 300.
        EXPECT_EQ(RowCount(), std::min(250, 100 * pagesBefore + 100)) << name;
    }
}

// A page holds each row to the statement's own columns: the data set keeps those it declares, in their order, and
// leaves the rest of its fields empty.
TEST_F(QueryScreen, APageFillsTheFieldsThatItsDataSetDeclares)
{
    const QString all = "select l_no, vc_name, c_side, l_no * 2 twice from tsample where l_no <= 3 order by l_no";
    const QString two = "select l_no, vc_name from tsample where l_no <= 3 order by l_no";
    struct Case
    {
        QString sql;
        QString name; ///< of row 2
        QString rows; ///< or the failure
    };
    for (const auto& [sql, name, rows] : {
             // The statement's fourth column, "twice", is not declared by the data set and is
             // dropped. In the next case C_SIDE is declared but not selected, and comes out null.
             Case{all, "row 2", "1,row 1,B|2,row 2,S|3,row 3,B"},
             Case{two, "row 2", "1,row 1,null|2,row 2,null|3,row 3,null"},
             Case{two, "A|B", "读取数据失败：第2行有3个值，应有2个"}, // as many values as the data set has fields
             Case{all, "A|B", "读取数据失败：第2行有5个值，应有4个"},
             Case{"delete from tsample", "row 2", "读取数据失败：语句不是查询，无法分批读取"},
         }) {
        // Sets the name anew in each case, so a value with "|" does not carry over to the next
        // one.
        desk.Execute(Sql("update tsample set vc_name = {} where l_no = 2", name));
        TVxDataSet dataSet;
        dataSet.DeclareFields({{"L_NO", FieldType::Integer}, {"VC_NAME"}, {"C_SIDE"}});
        TBaseExecuteSQL fetcher;
        fetcher.SetSQL(sql);
        QString loaded;
        try {
            EXPECT_TRUE(fetcher.FetchRows(dataSet, 0, 10)) << sql.toStdString();
            QStringList texts;
            for (const Record& row : dataSet) {
                QStringList values;
                // Spells out null, which would otherwise look the same as an empty text.
                for (const FieldDef& field : dataSet.Fields())
                    values << (row[field.name].IsNull() ? "null" : row.String(field.name));
                texts << values.join(u',');
            }
            loaded = texts.join(u'|');
        } catch (const Error& error) {
            loaded = error.Message();
            // After a failure the data set is left closed and the count of fetched rows at 0, so
            // nothing of a half-read page can be taken for data.
            EXPECT_FALSE(dataSet.Active());
            EXPECT_EQ(fetcher.FetchedRows(), 0);
        }
        EXPECT_THAT(loaded, Contains(rows)) << sql.toStdString() << " " << name.toStdString();
    }
    // A data set that declares no fields is turned down, though the statement itself is sound.
    TVxDataSet bare;
    TBaseExecuteSQL fetcher;
    fetcher.SetSQL(two);
    EXPECT_THAT([&] { fetcher.FetchRows(bare, 0, 10); }, Raises("读取数据失败：数据集没有可填的字段"));
}

TEST_F(QueryScreen, OnlyThePageInFrontRefreshesItself)
{
    desk.SetParameter(param::AutoRefreshAllowed, "1");
    // The parameter is set first and the screen opened again after it, so that the new screen
    // starts out with auto refresh allowed.
    Reopen();
    Choose("chkAutoRefresh");
    Enter(screen.get(), "edtAutoRefresh", "");
    EXPECT_EQ(desk.LastMessage(), "刷新时间必须为数字类型");
    Enter(screen.get(), "edtAutoRefresh", "4");
    Choose("btnSaveRfresh");

    desk.SetParameter(param::MinRefreshSeconds, "5");
    Reopen();
    TTimer* timer = screen->direct->TimerAutoRefresh;
    // The 4 seconds saved above are raised to the minimum of 5 that now applies, and the interval
    // is in milliseconds.
    EXPECT_EQ(timer->Interval(), 5000);
    timer->Tick();
    EXPECT_EQ(RowCount(), 250);

    desk.Execute("delete from tsample");
    Wait(2);
    // Only 2 seconds after the last load, so this tick changes nothing. It is not checked here but
    // by the 250 rows seen further down.
    timer->Tick();
    ChoosePage(screen.get(), "分批");
    // The setting was saved for the direct view alone.
    EXPECT_FALSE(View().AutoRefresh());
    Wait(5);
    // Enough time has passed by now, yet the direct page is behind another one and its tick is
    // passed over.
    timer->Tick();
    ChoosePage(screen.get(), "直接");
    // Still the old rows, though the table is empty: neither of the two ticks has loaded anything.
    // The next one, with the page in front, does.
    EXPECT_EQ(RowCount(), 250);
    timer->Tick();
    EXPECT_EQ(RowCount(), 0);

    desk.SetParameter(param::AutoRefreshAllowed, "0");
    Reopen();
    // The operator's saved choice gives way when the parameter forbids auto refresh, and the panel
    // to set it disappears as well.
    EXPECT_FALSE(View().AutoRefresh());
    EXPECT_FALSE(Find(screen.get(), "pnlOptAutoRefresh")->isVisible());
}

TEST_F(QueryScreen, PrintsUnderTheOperatorsTitleAGroupAtATime)
{
    Choose("btnPrint");
    EXPECT_EQ(desk.LastMessage(), "请点击刷新后再执行打印操作！");
    Query("edtUpTo", "3");
    // One text for each of the two title prompts below. The second replaces the first, and its
    // quote must survive being stored.
    desk.prompts.texts = {"旧", "Q1's"};
    Choose("btnTitle");
    Choose("btnTitle");

    View().Output.PrintGroupFields = {{"c_side", true}};
    // The first value matches no row as long as it is taken as plain text, so it gives no job. S
    // has row 2 and B has rows 1 and 3, which makes two jobs, S first.
    View().Output.PrintGroupValues = {{"x') or ('1'='1"}, {"S"}, {"B"}};
    Choose("btnPrint");
    ASSERT_THAT(desk.printers.jobs, SizeIs(2));
    // Spaces are removed from the page's text, so the expected "row2" is the name "row 2".
    const QString page = PdfText(desk.printers.jobs.first()).remove(u' ');
    for (const char* text : {"Q1's", "row2", "打印人:林晓舟", "打印日期:2026-03-11"})
        EXPECT_THAT(page, Contains(text));
    EXPECT_THAT(page, Not(Contains("row1")));
    // Narrowing the view to a group ends with the printing, and the 3 rows of the query are back.
    EXPECT_EQ(RowCount(), 3);

    // One row means that the view is narrowed to group S while its preview is open.
    desk.OnDialog([&](QDialog&) { EXPECT_EQ(RowCount(), 1); });
    Choose("btnPreview");
}

TEST_F(QueryScreen, ExportsEachGroupIntoTheInstallationsFolder)
{
    desk.SetParameter(40705, R"(\Exp\#DATE#)");
    // The date takes the place of #DATE#, backslashes become slashes, the path is put in lower
    // case and a closing slash is added.
    EXPECT_EQ(ExportFolder(), "/exp/20260311/");
    desk.SetParameter(40705, "-1");
    const QString folder = desk.Path("导出文件/20260311/");

    desk.Execute("update tsample set vc_name = '/../x' where l_no = 1");
    Query("edtUpTo", "3");
    View().ShowExportDlg = false;
    View().Output.PrintGroupFields = {{"vc_name", true}, {"l_no"}};
    // The values go with the two group fields in order. No row has the name "row 2" together with
    // l_no 3, so the third group leaves no file.
    View().Output.PrintGroupValues = {{"/../x", "1"}, {"row 2", "2"}, {"row 2", "3"}};
    desk.prompts.files = {folder + "a.txt", folder + "b.txt"};
    Choose("btnExport");
    EXPECT_THAT(desk.prompts.proposedFiles, ElementsAre(folder + "样例.txt"));
    // A group's file is the chosen name, an underscore and the values run together: "row 2" and
    // "2" give "a_row 22.txt". Slashes in a value become underscores, which keeps the file inside
    // the folder.
    EXPECT_THAT(QDir(folder).entryList(QDir::Files), ElementsAre("a__.._x1.txt", "a_row 22.txt"));

    // A folder of that name stands where the second export wants to write its group file, so that
    // export fails.
    QDir(folder).mkdir("b_row 22.txt");
    Choose("btnExport");
    // One entry for two exports, as the failed one is not logged. The amount is the 3 rows of the
    // query, not the 2 that went into group files, and the time is 3 seconds on because Query
    // waits that long.
    EXPECT_THAT(OpenSQLList("select l_type, vc_title, vc_text from toperatelog"),
                ElementsAre("9|样例.txt导出|1001导出了样例.txt,查询条件:,导出时间:2026-03-11 10:00:03,数据量:3"));
}

TEST_F(QueryScreen, AnExportThatCannotBeLoggedIsKeptAndSaysSo)
{
    desk.SetParameter(40705, "-1");
    const QString folder = desk.Path("导出文件/20260311/");
    Query("edtUpTo", "3");
    View().ShowExportDlg = false;
    desk.prompts.files = {folder + "a.txt"};
    // Only the insert into the log table fails. The export itself is complete by then, so its file
    // stays and the operator gets a warning.
    desk.FailInserts("toperatelog", "database or disk is full");
    Choose("btnExport");
    EXPECT_THAT(QDir(folder).entryList(QDir::Files), ElementsAre("a.txt"));
    ASSERT_FALSE(desk.prompts.shown.isEmpty());
    EXPECT_EQ(desk.prompts.shown.last().kind, Prompt::Kind::Warning);
    EXPECT_THAT(desk.LastMessage(), Contains("写入操作日志失败：database or disk is full"));
    EXPECT_THAT(desk.log.Lines(), HasLine("写入操作日志失败：database or disk is full"));
}

// The host may delete the screen outright under a dialog, or while the progress of an export lets it run: the output
// stops there, leaves no file, and nothing of the screen is touched after it.
TEST_F(QueryScreen, OutputStopsWithTheScreenDeletedUnderIt)
{
    // Enough rows that the progress lets other events in while each group is written.
    AddRows(251, 9000);
    const QString folder = desk.Path("exports/");
    QDir().mkpath(folder);
    int written = 0; // of the row at which the screen goes
    // Deletes the screen when row 1001 is written for the given time. The row is odd and so
    // belongs to group B: its first writing is that of the whole, the second that of the group.
    // The number of times is captured by value, because the column keeps the function after this
    // call has returned.
    const auto deleteAt = [&](int times) {
        View().DBGridEh->SetColumns({{"L_NO", "序号", [&, times](const Value& number) {
                                          if (number == Value(1001) && ++written == times)
                                              QTimer::singleShot(0, screen.get(), [this] { screen.reset(); });
                                          return number.AsString();
                                      }}});
    };
    // Takes any arguments, so that it fits hooks of different signatures.
    const auto deleteNow = [this](auto&&...) { screen.reset(); };
    const struct
    {
        const char* name;
        bool byGroups;
        std::function<void()> arrange;
        const char* button;
    } cases[] = {
        {"export, under the file dialog", false, [&] { desk.prompts.meanwhile = deleteNow; }, "btnExport"},
        {"export, while the rows are written", false, [&] { deleteAt(1); }, "btnExport"},
        // The whole is written before the groups.
        {"export by groups, while a group is written", true, [&] { deleteAt(2); }, "btnExport"},
        {"preview by groups", true, [&] { desk.OnDialog(deleteNow); }, "btnPreview"},
        {"print, under the printer's set-up", true, [&] { desk.printers.duringSetUp = deleteNow; }, "btnPrint"},
    };
    for (const auto& each : cases) {
        // The case before has deleted its screen, so each one starts with a new one.
        Reopen();
        Query("edtUpTo", "9000");
        ASSERT_EQ(RowCount(), 9000);
        if (each.byGroups) {
            View().Output.PrintGroupFields = {{"c_side", true}};
            View().Output.PrintGroupValues = {{"B"}, {"S"}};
        }
        // The counter is shared by the cases, and one left over would bring the deletion at the
        // wrong writing.
        written = 0;
        desk.prompts.files = {folder + "rows.txt"};
        // Comes after the query, whose own dialog must run with its usual script and with the
        // screen alive.
        each.arrange();
        Choose(each.button);
        // The hooks belong to the desk, not to the screen, and would otherwise fire in the next
        // case.
        desk.prompts.meanwhile = nullptr;
        desk.printers.duringSetUp = nullptr;
        EXPECT_FALSE(screen) << each.name;
        EXPECT_THAT(QDir(folder).entryList(QDir::Files), IsEmpty()) << each.name;
        EXPECT_THAT(desk.printers.jobs, IsEmpty()) << each.name;
        desk.prompts.files.clear();
    }
}

/// Closed under its dialogs, in a window of its own and in the host's frame; a dialog that outlives it is confirmed.
TEST_F(QueryScreen, LeavesItsViewAloneWhenItIsClosedUnderADialog)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"query", [this] { Choose("btnQuery"); }},
        {"general query", [this] { Find<QAction>(screen.get(), "mnuGeneralQuery")->trigger(); }},
    };
    for (const bool inFrame : {false, true}) {
        for (const auto& [name, open] : cases) {
            Reopen();
            // A guarded pointer, which turns null when the window is deleted. That is what the
            // last check of the loop relies on.
            const QPointer<QWidget> closing = screen.get();
            closing->setAttribute(Qt::WA_DeleteOnClose);
            if (inFrame)
                AddMdiChild(closing);
            Activate(closing);
            Wait(3);
            desk.OnDialog([&](QDialog& dialog) {
                // Closing the screen may destroy the dialog as well, so the reference must not be
                // used after it without this check.
                const QPointer<QDialog> alive = &dialog;
                closing->close();
                Settle();
                // A dialog of the screen's own was cancelled with it.
                if (alive && alive->isVisible())
                    Click(alive, "btnOk");
            });
            open();
            Settle();
            EXPECT_FALSE(closing) << name << inFrame;
        }
    }
}

TEST_F(QueryScreen, TheGeneralQueryNestsConditions)
{
    desk.Execute("delete from tqueryfieldvalue");
    // Gives C_SIDE a list of values, so that its condition is entered through the check list.
    desk.Insert("tqueryfieldvalue", {{"vc_field_name", "C_SIDE"}, {"c_source_type", "1"}, {"vc_value", "B:买;S:卖"}});
    View().QueryTemplate.sql = View().BaseSQL;
    Query("edtUpTo", "2");

    desk.OnDialog([&](QDialog& dialog) {
        // bind_front copies what it is given and a dialog cannot be copied, hence the reference
        // wrapper.
        const auto add = std::bind_front(AddCondition, std::ref(dialog));
        add("并且", "序号", "小于", "");
        EXPECT_EQ(desk.LastMessage(), "请为当前条件项设置数值条件！");
        add("并且", "方向", "属于", "S");
        add("并且", "序号", "小于", "5");
        add("并且", "基金名称", "包含", "row 24");
        add("或者", "日期", "小于", "20260301");

        auto* tree = Find<ConditionTreeView>(&dialog, "trvConditions");
        QTreeWidgetItem* name = tree->topLevelItem(2);
        // Puts the name condition under "L_NO < 5", which makes a group of the two. The next move
        // would put the parent under its own child and must change nothing.
        tree->Move(name, tree->topLevelItem(1));
        tree->Move(tree->topLevelItem(1), name);
        RightClickIcon(tree, name);
        Screenshot(&dialog, "general_query");
        // With the name condition nested, the date condition has moved up from index 3 to 2. It is
        // deleted here and is missing from the SQL.
        tree->setCurrentItem(tree->topLevelItem(2));
        desk.Answer(true);
        Click(&dialog, "btnDelCondition");
        Click(&dialog, "btnOk");
    });
    Find<QAction>(screen.get(), "mnuGeneralQuery")->trigger();
    EXPECT_EQ(View().WhereSQL, "((C_SIDE in ('S'))\r\n AND ((L_NO < 5) OR (VC_NAME like 'row 24%')))");
    // Side S leaves the even rows: 2 and 4 are below 5, and 24 and 240 to 248 have names that
    // start with "row 24".
    EXPECT_THAT(ColumnTexts(View().DBGridEh, "L_NO"), ElementsAre("2", "4", "24", "240", "242", "244", "246", "248"));
    EXPECT_FALSE(View().QueryTemplate.queryHis);

    Wait(3);
    // The general query does not overwrite what the ordinary dialog remembers.
    desk.OnDialog([](QDialog& dialog) { EXPECT_EQ(TextOf(&dialog, "edtUpTo"), "2"); });
    Choose("btnQuery");
}

TEST_F(QueryScreen, AConditionKeepsTheCaptionAndIconItWasAddedWith)
{
    Query("edtUpTo", "2");
    desk.OnDialog([&](QDialog& dialog) {
        AddCondition(dialog, "并且", "序号", "等于", "1");
        AddCondition(dialog, "或者", "序号", "等于", "2");
        AddCondition(dialog, "并且", "序号", "小于", "5");
        auto* tree = Find<ConditionTreeView>(&dialog, "trvConditions");
        const auto captions = [tree] {
            QStringList texts;
            for (QTreeWidgetItemIterator node(tree); *node; ++node)
                texts << (*node)->text(0);
            return texts;
        };
        // QIcon has no comparison of its own, so the icons are compared as images.
        const auto icon = [tree](int index) { return tree->topLevelItem(index)->icon(0).pixmap(16).toImage(); };
        // The first condition has nothing to be joined to, so blanks stand in place of its logic
        // and it has no icon.
        EXPECT_THAT(captions(), ElementsAre("      序号 等于 1", "或者  序号 等于 2", "并且  序号 小于 5"));
        EXPECT_TRUE(tree->topLevelItem(0)->icon(0).isNull());
        EXPECT_NE(icon(1), icon(2));

        tree->setCurrentItem(tree->topLevelItem(0));
        desk.Answer(true);
        Click(&dialog, "btnDelCondition");
        Screenshot(&dialog, "general_query_first_deleted");
        // The condition that is now first keeps the logic and the icon it had as the second.
        EXPECT_THAT(captions(), ElementsAre("或者  序号 等于 2", "并且  序号 小于 5"));
        EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());

        // Turning AND into OR changes the icon, not what the caption says; nor does moving change it.
        RightClickIcon(tree, tree->topLevelItem(1));
        EXPECT_EQ(icon(1), icon(0));
        tree->Move(tree->topLevelItem(0), tree->topLevelItem(1));
        EXPECT_THAT(captions(), ElementsAre("并且  序号 小于 5", "或者  序号 等于 2"));
        Click(&dialog, "btnOk");
    });
    Find<QAction>(screen.get(), "mnuGeneralQuery")->trigger();
    // The moved condition is joined to its new parent by its own OR. The parent comes first in its
    // group, so its logic does not appear.
    EXPECT_EQ(View().WhereSQL, "(((L_NO < 5) OR (L_NO = 2)))");
}

TEST_F(QueryScreen, AnEmptyValueSelectsNoItemOfACombo)
{
    const auto side = [](QDialog& dialog) { return Find<QComboBox>(&dialog, "cboSide"); };
    Wait(3);
    desk.OnDialog([&](QDialog& dialog) {
        Screenshot(&dialog, "view_query_dialog_side");
        // No item is selected, although the first item's value is empty too.
        EXPECT_EQ(side(dialog)->currentIndex(), -1);
        side(dialog)->setCurrentIndex(2);
        Click(&dialog, "btnOk");
    });
    Choose("btnQuery");
    EXPECT_THAT(ColumnTexts(View().DBGridEh, "C_SIDE"), testing::Each("S"));

    Wait(3);
    desk.OnDialog([&](QDialog& dialog) {
        EXPECT_EQ(side(dialog)->currentIndex(), 2);
        Click(&dialog, "btnClear");
        EXPECT_EQ(side(dialog)->currentIndex(), -1);
        // Picks the item with the empty value. It sets no condition, so all 250 rows come back,
        // and next time the dialog again shows no selection.
        side(dialog)->setCurrentIndex(0);
        Click(&dialog, "btnOk");
    });
    Choose("btnQuery");
    EXPECT_EQ(RowCount(), 250);

    Wait(3);
    desk.OnDialog([&](QDialog& dialog) {
        EXPECT_EQ(side(dialog)->currentIndex(), -1);
        Click(&dialog, "btnCancel");
    });
    Choose("btnQuery");
}

} // namespace
