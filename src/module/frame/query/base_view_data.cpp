/*
 * Turns conditions into a statement and loads its rows into a grid. InitViewData prepares a view
 * that already stands in a form. ExecQueryDlg, AutoRefreshData and ReQuery meet in QueryByPackage,
 * which builds WhereSQL from conditionPackage and calls Query; that starts the loader, and
 * OpenPage fetches rows then and, in step mode, when the user reaches the last one. The view may
 * be deleted during a dialog or a load, hence the QPointer checks before members are used
 * afterwards.
 */
#include "module/frame/query/base_view_data.h"

#include "module/frame/conditions/condition_package.h"
#include "module/frame/forms/processing_window.h"
#include "module/frame/query/data_set_sql.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/clock.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/timer.h"

#include <QScopeGuard>

namespace {

constexpr int minRefreshGapMs = 3000;
constexpr int defaultStepRows = 100;
constexpr int evenRowColour = 16315631;

} // namespace

// The timer reaches OnTimer through a lambda, so a function assigned later is the one that runs.
TfmBaseViewData::TfmBaseViewData(const QString& name)
    : DBGridEh(Make<TDBGridEh>("DBGridEh")),
      TimerAutoRefresh(new TTimer(this, "TimerAutoRefresh", 0, [this] { OnTimer(); })), Output(DBGridEh),
      Layouts(Output.PrintDBGridEh), OnTimer([this] { TimerAutoRefreshTimer(); }), lastRefreshTick(GetTickCount())
{
    setObjectName(name);
    setLayout(Column({DBGridEh}));
    layout()->setContentsMargins(4, 4, 4, 4);
    setFocusProxy(DBGridEh);
    DBGridEh->SetReadOnly(true);
    DBGridEh->SetEvenRowColor(FromBgr(evenRowColour));
}

TfmBaseViewData::~TfmBaseViewData()
{
    // The screen whose handlers listen to the data set is gone by now.
    const QSignalBlocker unheard(dataSet);
    CloseData();
}

void TfmBaseViewData::InitViewData()
{
    const TVXForm* form = ParentForm();
    if (!form)
        throw Error(Text("无法定位[{}]所属的ParentFrom！", objectName()));
    if (!QueryTemplate.dataSet)
        throw Error(Text("请设置[{}]对应的DataSet！", objectName()));

    PageActive = false;
    // StepMode() answers from the loader once `initialized` is set, so a later change of
    // QueryTemplate.stepMode has no effect until this runs again.
    loader.StepMode = QueryTemplate.stepMode;
    loader.SetPageSize(QueryTemplate.stepRows);
    ShowDataSet(QueryTemplate.dataSet);
    BaseSQL = GetDataSetSQL(dataSet);
    SetRefreshDelay(QueryTemplate.refreshDelay);
    SetAutoRefresh(QueryTemplate.autoRefresh);

    Layouts.KeepAsDefault();
    for (ViewTemplates* saved : {&Layouts.Saved, &ConditionSets}) {
        // The scope comes before Load, for it tells whose sets to read: this operator's, for this
        // form and view.
        saved->SetScope({vxGetOperatorNo(), form->objectName(), objectName()});
        saved->Load();
    }
    LoadDefaultConditions();
    // Set last, so that a raise above leaves the view uninitialised. RefreshImmediate lets the
    // first refresh through even within three seconds of construction.
    initialized = ShowExportDlg = RefreshImmediate = true;
}

void TfmBaseViewData::SetDataSet(TVxDataSet* shown)
{
    if (!shown)
        throw Error("带设置DataSet对象不存在！");
    CheckDataSetKind(*shown, StepMode());
    ShowDataSet(shown);
}

void TfmBaseViewData::SetStepRows(int rows)
{
    // 0 and -5 both become 100; 50 stays 50.
    QueryTemplate.stepRows = rows > 0 ? rows : defaultStepRows;
    loader.SetPageSize(QueryTemplate.stepRows);
}

void TfmBaseViewData::SetAutoRefresh(bool on)
{
    QueryTemplate.autoRefresh = on;
    TimerAutoRefresh->SetEnabled(on);
}

void TfmBaseViewData::SetRefreshDelay(int seconds)
{
    QueryTemplate.refreshDelay = seconds;
    TimerAutoRefresh->SetInterval(seconds * 1000);
}

void TfmBaseViewData::TimerAutoRefreshTimer()
{
    if (PageActive && CanFocus(this))
        AutoRefreshData();
}

QString TfmBaseViewData::GetSQLText()
{
    if (BaseSQL.isEmpty())
        BaseSQL = GetDataSetSQL(dataSet);
    QString base = BaseSQL;
    // The hook gets a copy, so BaseSQL keeps its own text for the next call.
    BeforeGetSQLText(base);
    if (base.isEmpty())
        return {};

    QString sql = Text(" Select   {}   from ({})  where 1 = 1 ", GetSelectFields(dataSet), base);
    // The `1 = 1` lets each condition start with `and`: WhereSQL "a = 1" and Conditions "b = 2"
    // add " and a = 1 and b = 2". No parentheses are put round them here, so a condition with an
    // outer `or` must bring its own.
    for (const QString& condition : {InitConditions, WhereSQL, Conditions}) {
        if (!condition.isEmpty())
            sql += " and " + condition;
    }
    return sql;
}

QString TfmBaseViewData::GetTemplateSQL() const
{
    return QueryTemplate.sql.trimmed().isEmpty() ? QString() : QueryTemplate.sql;
}

void TfmBaseViewData::SetConditionPackage(const QString& package, bool apply)
{
    // Only a normal package is kept for the dialog. After a normal A, general queries B and then C
    // leave lastNormalPackage at A, since normalQuery is already false when C comes.
    if (normalQuery)
        lastNormalPackage = conditionPackage;
    conditionPackage = package;
    if (apply)
        WhereSQL = dataSet ? ConditionsToWhere(package, *dataSet) : QString();
    normalQuery = apply;
}

void TfmBaseViewData::Query()
{
    if (Busy())
        return;
    RefreshImmediate = false;
    CheckDataSet();
    loader.Start(*dataSet, GetSQLText());
    OpenPage();
}

void TfmBaseViewData::OpenPage()
{
    if (Busy() || !HasMoreRows())
        return;
    CheckDataSet();
    Load([this] { loader.LoadPage(*dataSet, {.logName = FLogName, .history = QueryTemplate.queryHis}); });
}

void TfmBaseViewData::FetchNext(int count)
{
    CheckDataSet();
    if (!StepMode())
        return OpenPage();
    Load([this, count] { loader.LoadRows(*dataSet, count); });
}

void TfmBaseViewData::FetchAll()
{
    if (Busy())
        return;
    CheckDataSet();
    if (!StepMode())
        return OpenPage();

    // Held so that no timed refresh starts in the middle of the full load.
    const TTimer::Hold noRefresh(*TimerAutoRefresh);
    const WaitCursor waiting;
    const auto processing = CreateForm<TfrmShowProcessing>();
    const auto closing = qScopeGuard([&] { processing->close(); });
    processing->ShowText("正在加载数据，请稍等...");
    loader.LoadAll(*dataSet, GetSQLText());
}

int TfmBaseViewData::ExecQueryDlg()
{
    if (!queryFunc) {
        AppMsgStop("请设置对应查询窗口的接口函数！");
        return 0;
    }
    try {
        if (!normalQuery)
            conditionPackage = lastNormalPackage;
        TQueryParams params = QueryParams();
        BeforeQueryDlg(conditionPackage, params);
        // The dialog writes to a copy, which is dropped unless it was confirmed. `alive` is tested
        // before a member is used, as the view may be gone by the time the dialog closes.
        QString package = conditionPackage;
        const QPointer alive(this);
        if (queryFunc(package, params) != queryresult::Confirmed || !alive)
            return 0;

        conditionPackage = lastNormalPackage = package;
        normalQuery = true;
        // -1 selects none: the package now comes from the dialog, so GetQueryInfo must not name a
        // saved set.
        ConditionSets.Select(-1);
        QueryByPackage(params);
        return 1;
    } catch (const std::exception& error) {
        AppMsgBox("执行查询异常：" + ErrorText(error));
        return 0;
    }
}

void TfmBaseViewData::AutoRefreshData()
{
    // 2999 ms is too soon, 3000 is not. The cast turns a negative difference, from a tick count
    // that went back, into a huge one, so the refresh is let through instead of being held off.
    if (Busy() || (!RefreshImmediate && quint64(GetTickCount() - lastRefreshTick) < minRefreshGapMs))
        return;
    // Stopped and started, so that a whole interval follows each refresh, also one by hand.
    TimerAutoRefresh->SetEnabled(false);
    const QPointer alive(this);
    // Only the timer was stopped, so AutoRefresh() still holds the wanted state; it is read at the
    // end so that a change made during the query counts. The guard also works after an exception.
    const auto restart = qScopeGuard([this, alive] {
        if (alive)
            TimerAutoRefresh->SetEnabled(AutoRefresh());
    });

    TQueryParams params = QueryParams(TQueryParams::silentMode);
    // The silent call writes its conditions straight into conditionPackage, so it is not repeated
    // once there is a package.
    if (conditionPackage.isEmpty() && queryFunc)
        queryFunc(conditionPackage, params);
    QueryByPackage(params);
    if (alive)
        lastRefreshTick = GetTickCount();
}

void TfmBaseViewData::ReQuery()
{
    TQueryParams params = QueryParams();
    QueryByPackage(params);
}

void TfmBaseViewData::SelectFields()
{
    DBGridEh->SelectFields();
}

QString TfmBaseViewData::GetQueryInfo() const
{
    QStringList parts;
    if (const int index = ConditionSets.SelectedIndex(); index >= 0)
        parts << Text("查询条件:[{}]", ConditionSets.List()[index].name);
    if (const int index = Layouts.Saved.SelectedIndex(); index >= 0)
        parts << Text("布局:[{}]", Layouts.Saved.List()[index].name);
    return parts.join("  ");
}

void TfmBaseViewData::ResetLayout()
{
    Layouts.ResetLayout();
    if (const TVXForm* form = ParentForm())
        DBGridEh->ReplaceCaptions([form](const QString& caption) { return form->ReplaceTerms(caption); });
}

void TfmBaseViewData::PrepareConditions(QString&, TQueryParams&)
{
    // An override that does not call this one keeps InitConditions for later queries too.
    InitConditions.clear();
}

void TfmBaseViewData::CheckDataSet()
{
    if (!dataSet)
        throw Error("请设置对应的DataSet！");
    CheckDataSetKind(*dataSet, StepMode());
    // The statement is built here and again for the loader, three times in a Query() that goes on
    // to OpenPage, so an override of BeforeGetSQLText must bear repetition.
    if (GetSQLText().isEmpty())
        throw Error("请设置对应的查询语句！");
}

void TfmBaseViewData::CloseData()
{
    if (dataSet)
        dataSet->Close();
}

TVXForm* TfmBaseViewData::ParentForm() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = dynamic_cast<TVXForm*>(parent))
            return form;
    }
    return nullptr;
}

TQueryParams TfmBaseViewData::QueryParams(const QString& mode) const
{
    return {.callerFormName = ConditionSets.Scope().form, .frameName = objectName(), .mode = mode};
}

void TfmBaseViewData::ShowDataSet(TVxDataSet* shown)
{
    // Otherwise the former set could still fetch pages, and showing the same set again would
    // connect the handler twice.
    if (dataSet)
        dataSet->disconnect(this);
    dataSet = shown;
    if (DBGridEh->DataSet() != shown)
        DBGridEh->SetDataSet(shown);
    Connect(shown, &TVxDataSet::AfterScroll, this, [this] {
        if (StepMode() && dataSet->IsOnLastRow())
            Busy() ? void(lastRowReached = true) : OpenPage();
    });
}

void TfmBaseViewData::Load(const std::function<void()>& load)
{
    const QPointer alive(this);
    {
        const WaitCursor waiting;
        lastRowReached = false;
        load();
    }
    // A load tells of the row that it keeps while it is still busy. When that is the last row, the next page comes
    // now, or the user could not move on from it.
    if (alive && std::exchange(lastRowReached, false))
        OpenPage();
}

void TfmBaseViewData::QueryByPackage(TQueryParams& params)
{
    // Comes first because it may change the package that WhereSQL is built from.
    PrepareConditions(conditionPackage, params);
    WhereSQL = dataSet ? ConditionsToWhere(conditionPackage, *dataSet) : QString();
    FilterWhereSQL(WhereSQL);
    const QPointer alive(this);
    Query();
    if (alive)
        AfterRefresh();
}

void TfmBaseViewData::LoadDefaultConditions()
{
    const int index = ConditionSets.DefaultIndex();
    ConditionSets.Select(index);
    // Without a default the index is out of range; value() then gives a default-made entry instead
    // of failing, and an empty package sets nothing.
    if (const QString package = ConditionSets.List().value(index).Package(); !package.isEmpty())
        SetConditionPackage(package, true);
}
