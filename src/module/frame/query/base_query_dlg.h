#pragma once

#include "module/frame/forms/vx_form.h"
#include "module/frame/query/query_params.h"
#include "platform/widgets/query_template.h"

class QLabel;

/// The modal dialog behind a data view, which turns its controls into a condition package and back. A descendant lays
/// its controls out on pnlWorkArea, sets the titles and lists its conditions, whose controls must have names:
///
///     QueryTemplate.whereItems = {{"l_fund_id", fmFund, " in "}, {"l_date", dtpStart, ">="}};
class TfrmBaseQueryDlg : public TVXTopForm
{
public:
    /// Takes the controls' present values as the defaults, then shows the package's, unless that is empty.
    virtual void SetConditions(const QString& package, const TQueryParams& params);
    virtual QString GetConditions();

    /// All that a QueryFunc does, the silent mode included.
    int Execute(QString& package, TQueryParams& params);

protected:
    explicit TfrmBaseQueryDlg(const QString& name);

    void FormCreate() override { AfterCreate(); }
    bool FormKeyDown(const QKeyEvent& key) override;
    virtual void AfterCreate() {}

    // False keeps the dialog open.
    virtual bool CheckOk() { return true; }
    virtual bool CheckCancel() { return true; }

    virtual QString QueryTemplateGetCtrlValue(QWidget* control);
    virtual void QueryTemplateSetCtrlValue(QWidget* control, const QString& value);

    /// Goes back to the defaults.
    virtual void btnClearClick();
    virtual void btnOkClick();

    TQueryTemplate QueryTemplate;
    TQueryParams Params;
    QLabel* lblTitle;
    QLabel* lblTitleDetail;
    QWidget* pnlWorkArea;

private:
    void reject() override;
    void ApplyConditions(const QString& package);

    QString initialConditions;
    QString openedWith; ///< what Ctrl+Z and Ctrl+F11 bring back; nothing after a reset
};

/// The QueryFunc of any such dialog: `view->SetQueryFunc(ExecViewQueryDialog<TfrmViewCDBQuery>);`
template <class Dialog>
int ExecViewQueryDialog(QString& package, TQueryParams& params)
{
    return CreateForm<Dialog>()->Execute(package, params);
}
