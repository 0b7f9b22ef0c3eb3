#pragma once

#include "module/frame/conditions/panel_conditions.h"
#include "module/frame/forms/vx_form.h"

class FavoritesPanel;
class QLabel;
class QToolButton;
class Tvxcheckcombo;

struct TQueryDlgParams
{
    static constexpr int normalMode = 0;
    static constexpr int reviewMode = 3; ///< adds the conditions on the review records of the first TSQLParams table

    int mode = normalMode;
    QString title = {};
    QString callerFormName = {}; ///< keys the favourites
    QString furtherText = {};
};

/// The modal dialog that turns its controls into a condition string and back, and keeps the operator's favourites.
/// A descendant lays its controls out on pnlCtl, each with its condition (see panel_conditions.h):
///
///     pnlCtl->setLayout(Form({{"报价单号:", WithCondition(edtVcQuoteId, "a.vc_quote_id||1")}, ...}, 2));
class TfrmBaseMgntQryTemplate : public TVXTopForm
{
public:
    /// Shows the dialog filled from the condition string. On OK that becomes the dialog's result, and 1 is returned;
    /// otherwise 0.
    int Execute(QString& conditions, const TQueryDlgParams& params, const TSQLParams& sqlParams = {});

protected:
    explicit TfrmBaseMgntQryTemplate(const QString& name);

    /// Sets the controls' defaults, before the caller's conditions are restored. Params() is known by now.
    virtual void InitDefaults() {}

    /// After they were restored: in the normal mode, and in the review mode.
    virtual void InitDefaultsDone() {}
    virtual void AfterInit() {}

    virtual QString GetConditionString() const;

    /// Sets ResultText, and closes the dialog unless it is refused.
    virtual void btnOkClick();

    void FormShow() override;
    bool FormKeyDown(const QKeyEvent& key) override;

    const TQueryDlgParams& Params() const { return params; }

    /// True from InitDefaults until the conditions are restored, for the change handlers that must then keep still.
    bool Initialising() const { return initialising; }

    QString ResultText;
    QLabel* lblTitle;       ///< left empty, it reads 设置查询条件
    QLabel* lblTitleDetail; ///< left empty, it names the caller's title
    QWidget* pnlCtl;

private:
    void spbFavClick();
    void LoadReviewOperators();
    QWidget* ConditionPanel() const;

    TQueryDlgParams params;
    TSQLParams sqlParams;
    bool initialising = false;

    Tvxcheckcombo* chkcboInputOperator;
    Tvxcheckcombo* chkcboCheckOperator;
    QWidget* pnlCtlPlus;
    QWidget* pnlClient;
    FavoritesPanel* pnlFavorite;
    QToolButton* spbFav;
};

/// The runner of any such dialog: `return ExecQueryDialog<TfrmCDBDealQry>(conditions, params, sqlParams);`
template <class Dialog>
int ExecQueryDialog(QString& conditions, const TQueryDlgParams& params, const TSQLParams& sqlParams = {})
{
    return CreateForm<Dialog>()->Execute(conditions, params, sqlParams);
}
