#pragma once

#include "module/frame/query/query_params.h"
#include "module/frame/query/view_layouts.h"
#include "module/frame/query/view_loader.h"
#include "module/frame/query/view_output.h"
#include "platform/widgets/query_template.h"

#include <QPointer>
#include <QWidget>

class TTimer;
class TVXForm;

/// A data view: a grid over a statement that is narrowed by the conditions of a query dialog, and refreshed on a timer.
///
/// Its owner gives DBGridEh its columns, and QueryTemplate a data set (see data_set_sql.h) that holds the base
/// statement. A condition counts only on a field that the data set knows, so declare the fields (DeclareFields) where
/// conditions can come before the first load.
class TfmBaseViewData : public QWidget
{
public:
    explicit TfmBaseViewData(const QString& name);
    ~TfmBaseViewData() override;

    TDBGridEh* const DBGridEh;
    TTimer* const TimerAutoRefresh;
    TQueryTemplate QueryTemplate;
    ViewOutput Output;
    ViewLayouts Layouts;
    ViewTemplates ConditionSets{templatekind::Conditions};

    // The statement is `select fields from (BaseSQL) where 1 = 1` and these three, in this order.
    QString BaseSQL;        ///< when it is empty, it is read from the data set
    QString InitConditions; ///< holds until PrepareConditions clears it
    QString WhereSQL;       ///< from the condition package, or from a general query
    QString Conditions;

    QString FLogName; ///< in the timing log
    QString ExportFileName;
    bool ShowExportDlg = false;    ///< export wherever the user likes, unlogged; on after InitViewData
    bool RefreshImmediate = false; ///< lets the next refresh ignore the minimum gap
    bool PageActive = false;       ///< only then does the timer refresh

    /// What the timer runs. An owner that replaces it calls TimerAutoRefreshTimer itself.
    std::function<void()> OnTimer;
    void TimerAutoRefreshTimer();

    /// Takes the template's settings and the operator's default conditions. It does not query.
    virtual void InitViewData();
    bool Initialized() const { return initialized; }

    void SetQueryFunc(QueryFunc callback) { queryFunc = std::move(callback); }
    TVxDataSet* DataSet() const { return dataSet; }
    void SetDataSet(TVxDataSet* shown);
    bool StepMode() const { return initialized ? loader.StepMode : QueryTemplate.stepMode; }
    void SetStepRows(int rows);
    bool AutoRefresh() const { return QueryTemplate.autoRefresh; }
    void SetAutoRefresh(bool on);
    int RefreshDelay() const { return QueryTemplate.refreshDelay; }
    void SetRefreshDelay(int seconds);

    /// The statement that would run now.
    QString GetSQLText();
    virtual QString GetTemplateSQL() const;

    const QString& ConditionPackage() const { return conditionPackage; }

    /// With `apply` it also gives WhereSQL; without, that is a general query's.
    void SetConditionPackage(const QString& package, bool apply);

    // Loading. Each does nothing while another is under way, and raises when the database fails.
    bool Busy() const { return loader.Busy(); }
    bool HasMoreRows() const { return loader.HasMore(); }
    virtual void Query();
    virtual void NextPage() { OpenPage(); }
    virtual void NextAllPages() { FetchAll(); }
    virtual void FetchNext(int count);

    /// Asks for conditions and queries; 1 when it did, else 0. Errors are shown, not raised.
    virtual int ExecQueryDlg();

    /// Queries with the present conditions (the dialog's defaults when there are none), at most every three seconds.
    virtual void AutoRefreshData();

    /// Queries with the present condition package.
    virtual void ReQuery();

    virtual bool DoSetting() { return true; }
    virtual void SelectFields();
    virtual void Preview() { Output.Preview(); }
    virtual void Print() { Output.Print(); }

    /// `folder` is empty or ends with a separator. 1 when it was written, else 0.
    virtual int Export(const QString& folder) { return Output.Export(folder + ExportFileName); }

    /// Names the saved condition set and layout in use.
    virtual QString GetQueryInfo() const;
    void ResetLayout();

protected:
    virtual void BeforeQueryDlg(QString& /*package*/, TQueryParams& /*params*/) {}

    /// Before WhereSQL is built from the package, for every query but a bare Query().
    virtual void PrepareConditions(QString& package, TQueryParams& params);

    /// Told of each new WhereSQL, which an override may set.
    virtual void FilterWhereSQL(const QString& /*where*/) {}

    /// May change the base statement for this once.
    virtual void BeforeGetSQLText(QString& /*base*/) {}

    /// After each query that PrepareConditions came before.
    virtual void AfterRefresh() {}

    virtual void OpenPage();
    virtual void FetchAll();
    void CheckDataSet();
    void CloseData();

private:
    TVXForm* ParentForm() const;
    TQueryParams QueryParams(const QString& mode = {}) const;
    void ShowDataSet(TVxDataSet* shown);
    void QueryByPackage(TQueryParams& params);
    void Load(const std::function<void()>& load);
    void LoadDefaultConditions();

    QPointer<TVxDataSet> dataSet;
    ViewLoader loader;
    QueryFunc queryFunc;
    QString conditionPackage;
    QString lastNormalPackage; ///< where the dialog starts after a general query
    bool normalQuery = true;
    bool initialized = false;
    bool lastRowReached = false; ///< while a load was busy
    qint64 lastRefreshTick;
};
