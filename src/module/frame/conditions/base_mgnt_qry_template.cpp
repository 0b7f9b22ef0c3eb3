/*
 * Runs a modal query dialog: a condition string goes in, is spread over the controls when the form
 * shows, and is gathered from them again on OK. ResultText carries it both ways: FormShow reads
 * it, btnOkClick writes it, and Execute hands it to the caller only after acceptance. The mode in
 * params decides which panel is read and filled, so Execute stores its arguments before the dialog
 * opens. The favourites panel works on the same controls through two callbacks that the
 * constructor gives it.
 */
#include "module/frame/conditions/base_mgnt_qry_template.h"

#include "module/frame/conditions/condition_string.h"
#include "module/frame/conditions/favorites_panel.h"
#include "module/frame/conditions/title_panel.h"
#include "module/frame/sql/list_routines.h"
#include "platform/base/sql.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>

namespace {

Tvxcheckcombo* ReviewCombo(const QString& name, const QString& keyword, const QStringList& items = {})
{
    return WithCondition(Make<Tvxcheckcombo>(name, items), keyword);
}

/// Those of the operator's own organisation who stand in that column of the table's review records.
QStringList ReviewOperators(const QString& reviewTable, const char* column)
{
    // Organisation 0 adds no filter, so such an operator gets the names from all organisations;
    // with 7 the query ends in `and b.L_ORG_ID= 7`.
    const int organisation = OperatorA(vxGetOperatorNo()).orgId;
    return OpenSQLList(Sql(R"(select distinct b.l_operator_no,b.vc_operator_name
                                from {} a,toperator b,tcheck c
                               where a.l_input_no = c.l_input_no and c.{} = b.l_operator_no {}
                               order by b.l_operator_no)",
                           RawSql{reviewTable}, RawSql{column},
                           RawSql{organisation == 0 ? "" : Sql("and b.L_ORG_ID= {}", organisation)}));
}

} // namespace

// The two callbacks must not run during construction: pnlClient is not set when they are created,
// and the virtual GetConditionString would not yet reach a descendant's override. Their first use
// is in FormShow, through LoadFavorites.
TfrmBaseMgntQryTemplate::TfrmBaseMgntQryTemplate(const QString& name)
    : TVXTopForm(nullptr, name, "查询"), lblTitle(Make<QLabel>("lblTitle")),
      lblTitleDetail(Make<QLabel>("lblTitleDetail")), pnlCtl(Make<QWidget>("pnlCtl")),
      chkcboInputOperator(ReviewCombo("chkcboInputOperator", "l_input_operator|in|0")),
      chkcboCheckOperator(ReviewCombo("chkcboCheckOperator", "l_check_operator|in|0")),
      pnlFavorite(new FavoritesPanel([this] { return GetConditionString(); },
                                     [this](const QString& text) { SetPanelCondition(ConditionPanel(), text); })),
      spbFav(Make<QToolButton>("spbFav"))
{
    auto* chkcboCheckStatus =
        ReviewCombo("chkcboCheckStatus", "c_check_flag|in|1", {"1|未复核", "2|复核通过", "3|复核拒绝", "4|无效"});
    auto* chkcboOPType =
        ReviewCombo("chkcboOPType", "c_input_flag|in|1", {"1|增加操作", "2|删除操作", "3|修改操作", "4|注销操作"});
    TVxButton* btnOk = Button("btnOk", "确定(&O)");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消(&C)");
    btnOk->setDefault(true);
    spbFav->setText("定制>>");

    pnlCtlPlus = Panel("pnlCtlPlus", Form({{"复核状态:", chkcboCheckStatus},
                                           {"操作类型:", chkcboOPType},
                                           {"录入人:", chkcboInputOperator},
                                           {"复核人:", chkcboCheckOperator}},
                                          2));
    // pnlCtl sits inside pnlClient, so reading or filling pnlClient covers the review combos and
    // the descendant's controls together.
    pnlClient = Panel("pnlClient", Column({pnlCtlPlus, pnlCtl}));
    setLayout(Column(
        {TitlePanel(lblTitle, lblTitleDetail), pnlClient, pnlFavorite, Row({spbFav, Stretch, btnOk, btnCancel})}));
    // The fixed size follows the layout's size hint, so the dialog grows and shrinks by itself
    // when the favourites or the review conditions are shown or hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Room for a fund's name in each of two columns, and for the favourites without the dialog growing wider.
    pnlClient->layout()->addItem(new QSpacerItem(520, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    pnlFavorite->hide();

    OnClick(spbFav, this, &TfrmBaseMgntQryTemplate::spbFavClick);
    OnClick(btnOk, this, &TfrmBaseMgntQryTemplate::btnOkClick);
    OnClick(btnCancel, this, &QDialog::reject);
}

int TfrmBaseMgntQryTemplate::Execute(QString& conditions, const TQueryDlgParams& dialogParams, const TSQLParams& tables)
{
    ResultText = conditions;
    params = dialogParams;
    sqlParams = tables;
    if (!ShowModal())
        return 0;
    // Copied only after acceptance: btnOkClick sets ResultText before its checks, so after a
    // refused OK and a cancel it may differ from what the caller passed.
    conditions = ResultText;
    return 1;
}

QString TfrmBaseMgntQryTemplate::GetConditionString() const
{
    return GetPanelCondition(ConditionPanel(), sqlParams);
}

void TfrmBaseMgntQryTemplate::btnOkClick()
{
    ResultText = GetConditionString();
    // An IN list that is too long arrives as a marker within the text, hence the search. A
    // favourite is saved only once the conditions have passed this test, and a refused save keeps
    // the dialog open so that the name can be corrected.
    if (ResultText.contains(tooLarge))
        AppMsgBox("查询下拉框的选项超过1000个!请重新选择查询条件");
    else if (!pnlFavorite->SaveWanted() || pnlFavorite->SaveFavorite())
        accept();
}

void TfrmBaseMgntQryTemplate::FormShow()
{
    if (lblTitle->text().isEmpty())
        lblTitle->setText("设置查询条件");
    if (lblTitleDetail->text().isEmpty())
        lblTitleDetail->setText(Text("设置{}的详细查询条件", params.title));

    const bool review = params.mode == TQueryDlgParams::reviewMode;
    {
        // The rollback ends with this block, also on the early return, so the hooks called after
        // it already see Initialising() as false.
        const QScopedValueRollback restoring(initialising, true);
        InitDefaults();
        // A mode other than normal or review gets the defaults and nothing more: no restored
        // conditions, no favourites and no closing hook.
        if (!review && params.mode != TQueryDlgParams::normalMode)
            return;
        pnlCtlPlus->setEnabled(review);
        pnlCtlPlus->setVisible(review);
        // The operator lists are filled before the conditions are restored, since a check combo
        // can tick only items that it already holds.
        if (review)
            LoadReviewOperators();
        if (!ResultText.isEmpty())
            SetPanelCondition(ConditionPanel(), ResultText);
        // Comes last because it compares the saved favourites with the conditions now in the
        // controls.
        pnlFavorite->LoadFavorites({.form = params.callerFormName, .frame = review ? "2" : "1"});
    }
    review ? AfterInit() : InitDefaultsDone();
}

bool TfrmBaseMgntQryTemplate::FormKeyDown(const QKeyEvent& key)
{
    // Ctrl+Z clears the conditions, also with further modifiers held, since only the Ctrl flag is
    // tested; other keys go on to the base form.
    if (key.key() != Qt::Key_Z || !key.modifiers().testFlag(Qt::ControlModifier))
        return TVXTopForm::FormKeyDown(key);
    pnlFavorite->ClearConditions();
    return true;
}

void TfrmBaseMgntQryTemplate::spbFavClick()
{
    const bool open = pnlFavorite->isHidden();
    pnlFavorite->setVisible(open);
    spbFav->setText(open ? "定制<<" : "定制>>");
}

void TfrmBaseMgntQryTemplate::LoadReviewOperators()
{
    // The first letter of the table's name gives way to the prefix: TQUOTE becomes TCHECKQUOTE.
    // Review mode therefore needs the reviewed table as the first entry of sqlParams.
    const QString reviewTable = "TCHECK" + sqlParams.value(0).table.mid(1);
    chkcboInputOperator->SetItems(ReviewOperators(reviewTable, "l_input_operator"));
    chkcboCheckOperator->SetItems(ReviewOperators(reviewTable, "l_check_operator"));
}

QWidget* TfrmBaseMgntQryTemplate::ConditionPanel() const
{
    return params.mode == TQueryDlgParams::normalMode ? pnlCtl : pnlClient;
}
