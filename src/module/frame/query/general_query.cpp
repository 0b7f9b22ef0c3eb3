/*
 * Builds a free condition over a grid's columns and queries the view with it. SetGrid has to run
 * first, as it fills the field list that the handlers index. Choosing a field or a comparison
 * adapts the value control, and the add button turns the current choices into a node of the tree.
 * On OK, ExecGeneralQuery reads the tree back as SQL, puts it in the view's WhereSQL and runs the
 * query.
 */
#include "module/frame/query/general_query.h"

#include "module/frame/conditions/operators.h"
#include "module/frame/conditions/title_panel.h"
#include "module/frame/query/base_view_data.h"
#include "module/frame/query/condition_tree_view.h"
#include "module/frame/query/condition_value_frame.h"
#include "platform/base/text.h"
#include "platform/host/calendar.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

namespace {

/// In the order of OperatorList.
const QStringList comparisonNames = {"等于",     "不等于", "大于", "大于等于", "小于",
                                     "小于等于", "包含",   "属于", "不属于"};

} // namespace

TfrmGeneralQuery::TfrmGeneralQuery(QWidget* owner)
    : TVXForm(owner, "frmGeneralQuery", "通用查询"), cboLogic(Make<QComboBox>("cboLogic")),
      cboFieldName(Make<QComboBox>("cboFieldName")), cboCompare(Make<QComboBox>("cboCompare")),
      fmCondition1(Make<TfmCondition>("fmCondition1")), trvConditions(Make<ConditionTreeView>("trvConditions"))
{
    cboLogic->addItems({"并且", "或者"});
    cboCompare->addItems(comparisonNames);
    cboFieldName->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    TVxButton* btnAddCondition = Button("btnAddCondition", "添加(&A)");
    TVxButton* btnDelCondition = Button("btnDelCondition", "删除(&D)");
    TVxButton* btnOk = Button("btnOk", "确定(&O)");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消(&C)");

    setLayout(
        Column({TitlePanel(Make<QLabel>("lblTitle", "通用查询"), Make<QLabel>("lblTitleDetail", "构造通用查询条件")),
                Row({cboLogic, cboFieldName, cboCompare, Grow(fmCondition1), btnAddCondition}),
                Grow(Group("已设条件", Row({Grow(trvConditions), Column({btnDelCondition, Stretch})}))),
                Row({Stretch, btnOk, btnCancel})}));
    resize(620, 420);

    // Connected only after the boxes are filled, because adding the first item to an empty box
    // already emits currentIndexChanged.
    Connect(cboFieldName, &QComboBox::currentIndexChanged, this, &TfrmGeneralQuery::cboFieldNameChange);
    Connect(cboCompare, &QComboBox::currentIndexChanged, this, &TfrmGeneralQuery::cboCompareChange);
    // Unlike currentIndexChanged, activated comes only from the user's own choice, so the focus
    // does not jump when SetGrid sets the boxes.
    Connect(cboFieldName, &QComboBox::activated, this, [this] { TrySetFocus(cboCompare); });
    Connect(cboCompare, &QComboBox::activated, this, [this] { TrySetFocus(fmCondition1); });
    OnClick(btnAddCondition, this, &TfrmGeneralQuery::btnAddConditionClick);
    OnClick(btnDelCondition, this, &TfrmGeneralQuery::btnDelConditionClick);
    OnClick(btnOk, this, &QDialog::accept);
    OnClick(btnCancel, this, &QDialog::reject);
}

bool TfrmGeneralQuery::SetGrid(const TDBGridEh& grid)
{
    const TVxDataSet* dataSet = grid.DataSet();
    if (!dataSet || dataSet->Fields().isEmpty()) {
        AppMsgStop("DataSet未激活！");
        return false;
    }
    // Clearing the box emits index -1, at which cboFieldNameChange returns without touching the
    // fields.
    cboFieldName->clear();
    fields.clear();
    cboLogic->setCurrentIndex(0);
    cboCompare->setCurrentIndex(0);
    for (const GridColumn& shown : grid.GetColumns()) {
        const auto field = dataSet->FindField(shown.field);
        // A column is offered only when its field is in the data set, is not calculated and the
        // column is visible.
        if (field && !field->calculated && !shown.options.testFlag(column::Hidden)) {
            // The field has to be in the list before its caption is added: the first caption
            // becomes current at once, and cboFieldNameChange then reads fields[0]. Adding both
            // together also keeps the indexes of the box and the list equal.
            fields << *field;
            cboFieldName->addItem(shown.caption);
        }
    }
    return true;
}

QString TfrmGeneralQuery::ConditionText() const
{
    QStringList lines;
    // The list is empty only at the first node, which tells NodeText that no condition stands
    // before it.
    for (const ConditionNode& node : trvConditions->Conditions())
        lines << NodeText(node, lines.isEmpty());
    return lines.join("\r\n");
}

bool TfrmGeneralQuery::HistoryNeeded() const
{
    const int today = vxGetInitDate();
    // The business date itself does not count as history: at 20240315, an earliest date of
    // 20240314 gives true and 20240315 gives false.
    return EarliestDateOf(trvConditions->Conditions(), today) < today;
}

void TfrmGeneralQuery::cboFieldNameChange()
{
    if (cboFieldName->currentIndex() < 0)
        return;
    fmCondition1->SetField(fields[cboFieldName->currentIndex()].name);
    // SetField has just put a list back to single choice, so the current comparison must be
    // applied again.
    cboCompareChange();
}

void TfrmGeneralQuery::cboCompareChange()
{
    // The box's index is used directly as the operator's index, which holds only while
    // comparisonNames keeps the order of OperatorList.
    fmCondition1->SetMultiSelect(TakesList(GetOperatorText(cboCompare->currentIndex())));
}

void TfrmGeneralQuery::btnAddConditionClick()
{
    const QString value = fmCondition1->GetText().trimmed();
    if (cboFieldName->currentIndex() < 0)
        return AppMsgWarn("请在字段项列表中选择一个字段并设置条件比较关系和比较值后再进行添加！");
    if (cboCompare->currentIndex() < 0)
        return AppMsgWarn("请选择字段设定值的比较符号！");
    if (value.isEmpty())
        return AppMsgWarn("请为当前条件项设置数值条件！");

    const FieldDef& field = fields[cboFieldName->currentIndex()];
    const QString comparison = GetOperatorText(cboCompare->currentIndex());
    // The node gets the SQL operand, built with regard to whether the field is a string, while the
    // caption keeps the value as entered. A list comparison shows it in brackets, so "1,2" reads
    // "(1,2)".
    trvConditions->Add({.isAnd = cboLogic->currentIndex() == 0,
                        .field = field.name,
                        .comparison = comparison,
                        .operand = TreeOperandSQL(comparison, value, field.type == FieldType::String)},
                       Join(" ", cboFieldName->currentText(), cboCompare->currentText(),
                            TakesList(comparison) ? "(" + value + ")" : value));
}

void TfrmGeneralQuery::btnDelConditionClick()
{
    QTreeWidgetItem* node = trvConditions->currentItem();
    if (node && AppMsgYesNo(2, "确认要删除当前条件以及当前条件下的级联条件吗？"))
        trvConditions->Delete(node);
}

void ExecGeneralQuery(TfmBaseViewData& view)
{
    // The modal dialog runs its own event loop, in which the view can be deleted, so this is
    // tested after ShowModal and before the view is used again.
    const QPointer alive(&view);
    const auto dialog = CreateForm<TfrmGeneralQuery>(view.window());
    if (!dialog->SetGrid(*view.DBGridEh) || !dialog->ShowModal() || !alive)
        return;
    view.QueryTemplate.queryHis = dialog->HistoryNeeded();
    const QString condition = dialog->ConditionText();
    if (condition.isEmpty())
        return;

    // The brackets keep conditions joined by OR together if another condition is put beside them
    // with AND.
    view.WhereSQL = "(" + condition + ")";
    // The free condition takes the place of the saved one, so the package is emptied and no
    // condition set stays selected.
    view.SetConditionPackage({}, false);
    view.ConditionSets.Select(-1);
    // The template's SQL is the base for this one query; the former BaseSQL comes back on leaving,
    // also when Query raises.
    const QScopedValueRollback base(view.BaseSQL, view.GetTemplateSQL());
    view.Query();
}
