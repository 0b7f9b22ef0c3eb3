/*
 * Runs a query screen whose toolbar acts on the data view found on the page in front. The
 * constructor makes the controls and then connects them; FormCreate hands the grids to the layout
 * button, and pgQueryMgntChange, run on showing and on a page change, initialises the view where
 * needed and brings the toolbar in line with it. Handlers look the view up anew through
 * GetActiveViewData, which also marks it for timed refresh. Query and refresh share one waiting
 * time, kept in lastQueryTime.
 */
#include "module/frame/query/base_query_mgnt.h"

#include "module/frame/forms/show_sql_dialog.h"
#include "module/frame/query/auto_refresh_panel.h"
#include "module/frame/query/base_view_data.h"
#include "module/frame/query/saved_set_menus.h"
#include "module/frame/query/view_export.h"
#include "platform/base/error.h"
#include "platform/host/clock.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/layout_button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"

#include <QPointer>
#include <QScopeGuard>

namespace {

const QStringList fieldsNeverOffered = {"vc_currency_no", "en_local_asset", "vc_international_code", "vc_ric_code",
                                        "vc_sedol_code",  "vc_cusip_code",  "vc_bloomberg_code"};

/// Of a page control on the way, only the page in front is searched.
TfmBaseViewData* FindViewData(QWidget* control)
{
    if (!control)
        return nullptr;
    if (auto* view = dynamic_cast<TfmBaseViewData*>(control))
        return view;
    // The answer for the page in front is final: when it holds no view, the hidden pages are not
    // tried. A page control without pages passes on null, which the first test catches.
    if (const auto* pages = qobject_cast<QTabWidget*>(control))
        return FindViewData(pages->currentWidget());
    for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (TfmBaseViewData* view = FindViewData(child))
            return view;
    }
    return nullptr;
}

/// The host may delete the screen, and the control with it, under the dialogs that open meanwhile.
auto DisabledMeanwhile(QWidget* control)
{
    control->setEnabled(false);
    // Keep the guard in a named variable: it enables the control when it is destroyed, also after
    // an exception, so a discarded one would do so at once.
    return qScopeGuard([control = QPointer(control)] {
        if (control)
            control->setEnabled(true);
    });
}

} // namespace

TfrmBaseQueryMgnt::TfrmBaseQueryMgnt(QWidget* owner, const QString& name, const QString& caption)
    : TVXForm(owner, name, caption, Style::MdiChild)
{
    BuildUi();
    ConnectHandlers();
}

void TfrmBaseQueryMgnt::BuildUi()
{
    pgQueryMgnt = Make<TPageControl>("pgQueryMgnt");
    btnQuery = Button("btnQuery", "查询");
    btnPopMenu = DropDownButton("btnPopMenu");
    btnRefresh = Button("btnRefresh", "刷新");
    ownButtons = Row({});
    btnPreview = Button("btnPreview", "预览");
    btnPrint = Button("btnPrint", "打印");
    btnExport = Button("btnExport", "导出");
    btnLayOut = Make<TLayoutBtn>("btnLayOut", "布局设置");
    btnLayOut->SetHiddenFields(fieldsNeverOffered);
    btnTitle = Button("btnTitle", "打印标题");
    pnlTitle = Panel("pnlTitle", Row({btnTitle}));

    TVxButton* spbNext = Button("spbNext", "显示下一屏数据");
    TVxButton* spbNextAll = Button("spbNextAll", "显示所有数据");
    OnClick(spbNext, this, [this] { GetActiveViewData()->NextPage(); });
    OnClick(spbNextAll, this, [this] { GetActiveViewData()->NextAllPages(); });
    pnlOptPageLoad = Panel("pnlOptPageLoad", Row({spbNext, spbNextAll}));

    pnlOptAutoRefresh = autoRefresh = new AutoRefreshPanel;
    chkAutoRefresh = autoRefresh->chkAutoRefresh;
    edtAutoRefresh = autoRefresh->edtAutoRefresh;
    Label1 = autoRefresh->Label1;
    // Each lambda makes its virtual call when it runs, so once the screen is constructed, a
    // descendant's override is what the menus reach.
    savedSets = new SavedSetMenus({.activeView = [this] { return GetActiveViewData(); },
                                   .beforeFavoriteQuery = [this] { BeforeFavoriteQuery(); },
                                   .afterFavoriteQuery = [this] { AfterFavoriteQuery(); }});

    QBoxLayout* query = Row({btnQuery, btnPopMenu});
    query->setSpacing(0);
    pnlOptToolbar = Panel("pnlOptToolbar", Row({query, btnRefresh, ownButtons, btnPreview, btnPrint, btnExport,
                                                btnLayOut, pnlTitle, pnlOptPageLoad, Stretch, pnlOptAutoRefresh}));
    setLayout(Column({pnlOptToolbar, savedSets, Grow(pgQueryMgnt)}));
}

void TfrmBaseQueryMgnt::ConnectHandlers()
{
    OnClick(btnQuery, this, &TfrmBaseQueryMgnt::btnQueryClick);
    OnClick(btnPopMenu, this, &TfrmBaseQueryMgnt::btnPopMenuClick);
    OnClick(btnRefresh, this, &TfrmBaseQueryMgnt::BitBtn1Click);
    OnClick(btnPreview, this, &TfrmBaseQueryMgnt::btnPreviewClick);
    OnClick(btnPrint, this, &TfrmBaseQueryMgnt::btnPrintClick);
    OnClick(btnExport, this, &TfrmBaseQueryMgnt::btnExportClick);
    OnClick(btnTitle, this, &TfrmBaseQueryMgnt::btnTitleClick);
    // F5 goes through the button, not straight to BitBtn1Click, so the key does nothing while
    // printing or exporting has the toolbar disabled.
    OnClick(AddShortcut(this, "refreshByF5", Qt::Key_F5), this, [this] { btnRefresh->click(); });
    OnClick(AddShortcut(this, "actShowSQLText", QKeySequence("Ctrl+Alt+P")), this,
            &TfrmBaseQueryMgnt::actShowSQLTextExecute);
    Connect(pgQueryMgnt, &TPageControl::PageChanged, this, &TfrmBaseQueryMgnt::pgQueryMgntChange);

    autoRefresh->OnSave = [this] { Settings().SetAutoRefresh(autoRefresh->Setting()); };
    autoRefresh->OnChange = [this] {
        TfmBaseViewData* view = GetActiveViewData();
        // The delay goes first, so that the timer already has the new interval when it is switched
        // on.
        view->SetRefreshDelay(autoRefresh->Setting().seconds);
        view->SetAutoRefresh(autoRefresh->Setting().on);
    };
}

TfmBaseViewData* TfrmBaseQueryMgnt::GetActiveViewData()
{
    TfmBaseViewData* view = FindViewData(pgQueryMgnt);
    if (!view)
        throw Error("不存在处于激活状态的TfmBaseViewData！");
    view->PageActive = true;
    return view;
}

void TfrmBaseQueryMgnt::FormCreate()
{
    pgQueryMgnt->setCurrentIndex(0);
    autoRefresh->ShowSetting({.on = false, .seconds = MinRefreshSeconds()});
    pnlOptPageLoad->setVisible(GetActiveViewData()->StepMode());

    btnLayOut->ClearGrids();
    for (int page = 0; page < pgQueryMgnt->count(); ++page) {
        if (TfmBaseViewData* view = FindViewData(pgQueryMgnt->widget(page))) {
            view->Layouts.KeepAsDefault();
            btnLayOut->AddGrid(view->DBGridEh, objectName(), view->objectName());
        }
    }
    btnLayOut->LoadDefaultLayouts();
}

void TfrmBaseQueryMgnt::pgQueryMgntChange()
{
    // The marks are cleared before GetActiveViewData sets the one in front, or the timer of the
    // page just left would go on querying.
    for (int page = 0; page < pgQueryMgnt->count(); ++page) {
        if (TfmBaseViewData* view = FindViewData(pgQueryMgnt->widget(page)))
            view->PageActive = false;
    }
    TfmBaseViewData* view = GetActiveViewData();
    // InitViewData sets this flag at its end, so a view whose set-up raised is tried again at the
    // next page change.
    if (!view->Initialized()) {
        const WaitCursor waiting;
        view->InitViewData();
    }
    pnlOptPageLoad->setVisible(view->StepMode());
    savedSets->Rebuild();
    btnLayOut->SetActiveGrid(view->DBGridEh);
    // What was saved for this page wins. Without it, the view's own on or off is shown with the
    // least interval: if MinRefreshSeconds() is 10, a view that refreshes shows as on, 10 seconds.
    autoRefresh->ShowSetting(
        Settings().AutoRefresh().value_or(AutoRefreshSetting{view->AutoRefresh(), MinRefreshSeconds()}));
}

void TfrmBaseQueryMgnt::btnQueryClick()
{
    if (!MayQueryAgain())
        return;
    // The screen may be deleted while the dialog is open; its members are touched again only after
    // this pointer was checked.
    const QPointer alive(this);
    const bool queried = GetActiveViewData()->ExecQueryDlg() == 1;
    if (!alive)
        return;
    // A cancelled dialog and a failed query both count as not queried. lastQueryTime then stays as
    // it was, so no new wait begins.
    Queried = queried;
    if (Queried) {
        savedSets->Update();
        lastQueryTime = vxGetSysDateTime();
    }
}

void TfrmBaseQueryMgnt::BitBtn1Click()
{
    if (!MayQueryAgain())
        return;
    const QPointer alive(this);
    GetActiveViewData()->AutoRefreshData();
    if (alive)
        lastQueryTime = vxGetSysDateTime();
}

void TfrmBaseQueryMgnt::btnPreviewClick()
{
    TfmBaseViewData* view = GetActiveViewData();
    view->Output.PrintTitle = LoadPrintTitle();
    view->Preview();
}

void TfrmBaseQueryMgnt::btnPrintClick()
{
    const auto disabled = DisabledMeanwhile(pnlOptToolbar);
    TfmBaseViewData* view = GetActiveViewData();
    view->Output.PrintTitle = LoadPrintTitle();
    view->Print();
}

void TfrmBaseQueryMgnt::btnExportClick()
{
    const auto disabled = DisabledMeanwhile(pnlOptToolbar);
    ExportView(*GetActiveViewData());
}

void TfrmBaseQueryMgnt::btnPopMenuClick()
{
    savedSets->Update();
    PopUpBelow(savedSets->pmQuery, btnQuery);
}

void TfrmBaseQueryMgnt::btnTitleClick()
{
    // An empty title that is stored makes LoadPrintTitle fall back on the view's ExportFileName.
    Settings().SetPrintTitle(vxInputBox("打印标题", "请输入", LoadPrintTitle()));
}

void TfrmBaseQueryMgnt::actShowSQLTextExecute()
{
    Quietly([this] { ShowSQLText(GetActiveViewData()->GetSQLText()); });
}

bool TfrmBaseQueryMgnt::MayQueryAgain() const
{
    // Whole seconds are compared: with a minimum of 5, a gap of 4999 ms counts as 4 and is
    // refused, while 5000 ms passes. The absolute value keeps a clock that was set back by an hour
    // from blocking the user for that hour. Before the first query the time is invalid, and there
    // is no wait.
    if (!lastQueryTime.isValid() || std::abs(lastQueryTime.msecsTo(vxGetSysDateTime())) / 1000 >= MinRefreshSeconds())
        return true;
    AppMsgBox("查询/刷新频率太高，请稍后再试！");
    return false;
}

PageSettings TfrmBaseQueryMgnt::Settings() const
{
    // Made anew on each call, since the key joins the screen's name and that of the page now in
    // front; without pages the second part is empty.
    const QWidget* page = pgQueryMgnt->currentWidget();
    return {objectName(), page ? page->objectName() : QString()};
}

QString TfrmBaseQueryMgnt::LoadPrintTitle()
{
    const QString title = Settings().PrintTitle();
    return title.isEmpty() ? GetActiveViewData()->ExportFileName : title;
}
