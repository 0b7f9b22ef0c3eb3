/*
 * Builds a small but complete query screen and the fixture that opens and works it. The screen has
 * a direct page and two stepped ones over the same table, all made by one function and sharing one
 * query dialog class. The fixture fills the table once and can then replace the screen as often as
 * a test needs, for any operator. Its helpers act on the page in front and move the desk's clock
 * past the refresh limit before they query.
 */
#pragma once

// A query screen of the tests' own, over the 250 rows of a table of their own.

#include "module/frame/query/base_query_dlg.h"
#include "module/frame/query/base_query_mgnt.h"
#include "module/frame/query/base_view_data.h"
#include "module/frame/query/data_set_sql.h"
#include "platform/data/query.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"
#include "support/desk.h"
#include "support/grid_user.h"

class SampleViewDialog : public TfrmBaseQueryDlg
{
public:
    SampleViewDialog() : TfrmBaseQueryDlg("frmSampleQuery")
    {
        TVxEdit* edtUpTo = Edit("edtUpTo");
        TVxEdit* edtName = Edit("edtName");
        // An item is its value, a bar and its caption. The first has an empty value and so sets no
        // condition.
        auto* cboSide = Make<TVxComboBox>("cboSide", QStringList{"|全部", "B|买入", "S|卖出"});
        lblTitle->setText("设置查询过滤条件");
        pnlWorkArea->setLayout(Form({{"序号至:", edtUpTo}, {"名称:", edtName}, {"方向:", cboSide}}));
        // Takes in all 250 rows. A test that adds more than 999 has to type a higher limit.
        edtUpTo->setText("999");
        // Ties a field to the control that holds its value and to the operator between them. The
        // operator goes into the SQL as written, spaces included: "l_no <= 999".
        QueryTemplate.whereItems = {{"vc_name", edtName, "="}, {"l_no", edtUpTo, " <= "}, {"c_side", cboSide, "="}};
    }
};

/// The first page loads all at once; the other two load 100 rows at a time, the last in descending order.
class SampleQueryScreen : public TfrmBaseQueryMgnt
{
public:
    SampleQueryScreen() : TfrmBaseQueryMgnt(nullptr, "frmSample")
    {
        // Must end with the sort column, since the descending page only appends " desc".
        const QString sql = "select l_no, l_date, vc_name, c_side from tsample order by l_no";
        auto* query = new TVXQuery(this);
        query->SetSQL(sql);
        direct = AddView("直接", "fmDirect", query);
        stepped = AddSteppedView("分批", "fmStepped", sql);
        descending = AddSteppedView("倒序", "fmDescending", sql + " desc");
    }

    using TfrmBaseQueryMgnt::savedSets;
    // Set once by the constructor, and valid only as long as this screen. Reopening makes new
    // views.
    TfmBaseViewData* direct;
    TfmBaseViewData* stepped;
    TfmBaseViewData* descending;

private:
    TfmBaseViewData* AddView(const QString& caption, const QString& name, TVxDataSet* rows)
    {
        // Same names and order as the columns of the select. The view also builds its outer column
        // list from them.
        rows->DeclareFields({{"L_NO", FieldType::Integer}, {"L_DATE", FieldType::Integer}, {"VC_NAME"}, {"C_SIDE"}});
        auto* view = new TfmBaseViewData(name);
        // The grid shows the caption "@JJ@名称" as "基金名称", the name by which tests pick the field.
        view->DBGridEh->SetColumns(
            {{"L_NO", "序号"}, {"L_DATE", "日期", display::Date}, {"VC_NAME", "@JJ@名称"}, {"C_SIDE", "方向"}});
        view->QueryTemplate.dataSet = rows;
        view->ExportFileName = "样例.txt";
        view->SetQueryFunc(ExecViewQueryDialog<SampleViewDialog>);
        pgQueryMgnt->AddPage("ts" + name, caption, Column({view}));
        return view;
    }

    TfmBaseViewData* AddSteppedView(const QString& caption, const QString& name, const QString& sql)
    {
        auto* rows = new CommandDataSet(this);
        rows->commandText = sql;
        TfmBaseViewData* view = AddView(caption, name, rows);
        // Set before the first query, since nothing is loaded while the screen is being built.
        view->QueryTemplate.stepMode = true;
        view->QueryTemplate.stepRows = 100;
        return view;
    }
};

class QueryScreenTest : public DeskTest
{
protected:
    QueryScreenTest()
    {
        desk.Workbench().Db().RunScript(
            "create table tsample (l_no integer, l_date integer, vc_name text, c_side text);");
        AddRows(1, 250);
        Reopen();
    }

    /// Numbered from `first` to `last`; the odd ones buy.
    void AddRows(int first, int last)
    {
        QString script;
        // The inserts are gathered into one script and run in a single transaction, which matters
        // for the test that adds thousands of rows.
        for (int no = first; no <= last; ++no)
            script +=
                Sql("insert into tsample values ({}, {}, {}, {});", no, today, Text("row {}", no), no % 2 ? "B" : "S");
        workbench::Database& database = desk.Workbench().Db();
        database.Transaction([&] { database.RunScript(script); });
    }

    // The old screen goes before the operator logs in, so the new one starts with that operator's
    // settings. It also serves after a test has had the screen deleted. References from View() do
    // not survive it.
    void Reopen(int operatorNo = known::Dealer)
    {
        screen.reset();
        desk.LogIn(operatorNo);
        screen = CreateForm<SampleQueryScreen>();
        screen->resize(1100, 500);
        screen->show();
        Settle();
    }

    void Choose(const QString& name) { Click(screen.get(), name); }
    void Wait(int seconds) { desk.clock.Advance(std::chrono::seconds(seconds)); }
    TfmBaseViewData& View() { return *screen->GetActiveViewData(); }
    int RowCount() { return View().DataSet()->RecordCount(); }

    // Changes one control and confirms, so the other controls keep what the dialog opened with.
    // The script copies its arguments and is registered before the click that opens the dialog.
    void Query(const QString& control, const QString& text)
    {
        Wait(3);
        desk.OnDialog([=](QDialog& dialog) {
            Type(&dialog, control, text);
            Click(&dialog, "btnOk");
        });
        Choose("btnQuery");
    }

    void Refresh()
    {
        Wait(3);
        Choose("btnRefresh");
    }

    // Becomes null when the screen is deleted from elsewhere, so tests can ask whether it is still
    // there.
    WatchedPtr<SampleQueryScreen> screen;
};
