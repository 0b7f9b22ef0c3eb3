#include "module/frame/query/base_query_dlg.h"

#include "module/frame/conditions/condition_package.h"
#include "module/frame/conditions/control_values.h"
#include "module/frame/conditions/operators.h"
#include "module/frame/conditions/title_panel.h"
#include "platform/base/text.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/layout.h"

#include <QKeyEvent>
#include <QLabel>

TfrmBaseQueryDlg::TfrmBaseQueryDlg(const QString& name)
    : TVXTopForm(nullptr, name, "查询"), lblTitle(Make<QLabel>("lblTitle")),
      lblTitleDetail(Make<QLabel>("lblTitleDetail")), pnlWorkArea(Make<QWidget>("pnlWorkArea"))
{
    TVxButton* btnClear = CancelButton("btnClear", "重置(&R)");
    TVxButton* btnOk = Button("btnOk", "确定(&O)");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消(&C)");
    btnOk->setDefault(true);
    setLayout(Column({TitlePanel(lblTitle, lblTitleDetail), pnlWorkArea, Row({btnClear, Stretch, btnOk, btnCancel})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    OnClick(btnClear, this, &TfrmBaseQueryDlg::btnClearClick);
    OnClick(btnOk, this, &TfrmBaseQueryDlg::btnOkClick);
    OnClick(btnCancel, this, &TfrmBaseQueryDlg::reject);
    QueryTemplate.OnGetCtrlValue = std::bind_front(&TfrmBaseQueryDlg::QueryTemplateGetCtrlValue, this);
    QueryTemplate.OnSetCtrlValue = std::bind_front(&TfrmBaseQueryDlg::QueryTemplateSetCtrlValue, this);
}

void TfrmBaseQueryDlg::SetConditions(const QString& package, const TQueryParams& params)
{
    initialConditions = GetConditions();
    openedWith = package.isEmpty() ? initialConditions : package;
    Params = params;
    ApplyConditions(openedWith);
}

QString TfrmBaseQueryDlg::GetConditions()
{
    QueryTemplate.ReadControls();
    QList<PackageCondition> conditions;
    for (const TQueryTemplate::WhereItem& item : QueryTemplate.whereItems) {
        if (const int index = GetOperatorIndex(item.comparison); index >= 0)
            conditions << PackageCondition{item.control->objectName(), item.field, ToText(index), item.value};
    }
    return ConditionPackageText(conditions);
}

int TfrmBaseQueryDlg::Execute(QString& package, TQueryParams& params)
{
    const bool silent = params.IsSilent();
    SetConditions(package, params);
    if (!silent && !ShowModal())
        return queryresult::Cancelled;
    package = GetConditions();
    params = Params;
    return silent ? queryresult::Silent : queryresult::Confirmed;
}

bool TfrmBaseQueryDlg::FormKeyDown(const QKeyEvent& key)
{
    if (!key.modifiers().testFlag(Qt::ControlModifier) || (key.key() != Qt::Key_Z && key.key() != Qt::Key_F11))
        return TVXTopForm::FormKeyDown(key);
    ApplyConditions(openedWith);
    return true;
}

QString TfrmBaseQueryDlg::QueryTemplateGetCtrlValue(QWidget* control)
{
    return GetControlValue(control);
}

void TfrmBaseQueryDlg::QueryTemplateSetCtrlValue(QWidget* control, const QString& value)
{
    // Here not even an item without a code, such as "|全部", stands for an empty value.
    if (auto* combo = qobject_cast<TVxComboBox*>(control); combo && value.isEmpty())
        return combo->setCurrentIndex(-1);
    SetControlValue(control, value);
}

void TfrmBaseQueryDlg::btnClearClick()
{
    ApplyConditions(initialConditions);
    openedWith.clear();
}

void TfrmBaseQueryDlg::btnOkClick()
{
    if (!CheckOk())
        return;
    // A value that no package can hold is refused here, while the user can still mend it.
    GetConditions();
    accept();
}

void TfrmBaseQueryDlg::reject()
{
    Guarded([this] {
        if (CheckCancel())
            TVXTopForm::reject();
    });
}

void TfrmBaseQueryDlg::ApplyConditions(const QString& package)
{
    const QList<PackageCondition> conditions = ParseConditionPackage(package);
    for (TQueryTemplate::WhereItem& item : QueryTemplate.whereItems) {
        const auto found = std::ranges::find(conditions, item.control->objectName(), &PackageCondition::name);
        item.value = found == conditions.end() ? QString() : found->value;
    }
    QueryTemplate.SetControls();
}
