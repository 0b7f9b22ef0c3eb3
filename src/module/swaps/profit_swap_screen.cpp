/*
 * Extends the confirmation screen for total-return swaps with a page whose form comes from another
 * library. When that page is current, ShowDetails packs the current instruction's key into a text,
 * and ShowSwapStock hands it to the form as a property. The form is made on first need and held in
 * a QPointer, so if it is deleted the next showing makes a new one.
 */
#include "module/swaps/profit_swap_screen.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/screen_helpers.h"
#include "module/reportgrid/instruction_detail.h"
#include "module/swaps/condition_dates.h"
#include "module/swaps/lock_column.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/deal_entry_library.h"
#include "platform/host/prompts.h"

namespace swaps {

TfrmProfitSwapDeal::TfrmProfitSwapDeal(QWidget* owner) : ConfirmationScreen(owner, ProfitSwapProduct())
{
    // Void deals are always listed here.
    chkShowRollBack->hide();
    dbgdDealInfo->SetPopupMenu(nullptr);
    AddDetailItem();
}

void TfrmProfitSwapDeal::ShowDetails()
{
    if (pgDealInfo->currentWidget() == tsSwapStock)
        tsSwapStockShow();
    else
        ConfirmationScreen::ShowDetails();
}

void TfrmProfitSwapDeal::ConditionsChosen(const QString& conditions)
{
    // The deal query is bounded by the smallest and largest a.l_date found in the chosen
    // conditions.
    const Extremes dates = GetCondDateRange(conditions, "a.l_date");
    qryDealInfo.SetBeginDate(dates.smallest);
    qryDealInfo.SetEndDate(dates.largest);
}

QString TfrmProfitSwapDeal::ShownSql() const
{
    const TDBGridEh* grid = btnLayOut->ActiveGrid();
    // No active grid, or one on another kind of data set, yields an empty text.
    const auto* shown = grid ? dynamic_cast<const TVXQuery*>(grid->DataSet()) : nullptr;
    return shown ? shown->SQL() : QString();
}

void TfrmProfitSwapDeal::tsSwapStockShow()
{
    const Record instruction = CurrentInstruction();
    const auto key = InstructionKey::Of(instruction);
    // The parts are joined as date|number|modification|flag. Without a current instruction the
    // flag is that of false, even while history is listed.
    ShowSwapStock(Join("|", key.date, key.number, key.modifyNumber, BoolToFlag(instruction && ListsHistory())));
}

void TfrmProfitSwapDeal::ShowSwapStock(const QString& parameter)
{
    try {
        // Creation can fail in two ways: a library that does not load returns false through
        // Refuse, and a form that cannot be made throws and is reported below.
        if (!swapStockForm && !CreateSwapStockForm())
            return;
    } catch (const std::exception& error) {
        return AppMsgBox("quarrimont.dll 处理出错：" + ErrorText(error));
    }
    // A form that lacks the property is left alone; setProperty would merely attach a dynamic
    // property to it.
    if (swapStockForm->property(dealentry::parameterProperty).isValid())
        swapStockForm->setProperty(dealentry::parameterProperty, parameter);
}

bool TfrmProfitSwapDeal::CreateSwapStockForm()
{
    const auto sibling = Library::Load(dealentry::profitSwapLibraryName);
    if (!sibling)
        return Refuse("quarrimont.dll 加载错误");
    if (auto* makeForm = sibling->Find<dealentry::GetIncomeSwapStock>("GetIncomeSwapStock"))
        swapStockForm = makeForm(this, tsSwapStock);
    // Reached with null both when the function is not found and when it returns no form.
    if (!swapStockForm)
        throw Error("加载 GetIncomeSwapStock 函数失败");

    DockFormInTabSheet(swapStockForm, tsSwapStock);
    // The cast gives null if the form offers no such grid, and the layouts then stay as they are.
    // The grid is added before the layouts are loaded, so that it is among them.
    if (auto* grid = qobject_cast<TDBGridEh*>(swapStockForm->property(dealentry::gridProperty).value<QObject*>())) {
        btnLayOut->AddGrid(grid, objectName());
        btnLayOut->LoadDefaultLayouts();
    }
    return true;
}

/// It stays hidden as long as there is no form to print a swap on.
void TfrmProfitSwapDeal::AddDetailItem()
{
    QAction* item = AddMenuItem(lockColumn->Menu(), "ShowRateExchangeInstrDetail", "查看利率互换指令明细");
    item->setVisible(false);
    // Checked anew at each opening of the menu, since the selection changes in between; exactly
    // one row must be selected.
    Connect(lockColumn->Menu(), &QMenu::aboutToShow, this,
            [this, item] { item->setEnabled(dbgdInstr->SelectedRows().size() == 1); });
    OnClick(item, this, &TfrmProfitSwapDeal::ShowRateExchangeInstrDetailClick);
}

void TfrmProfitSwapDeal::ShowRateExchangeInstrDetailClick()
{
    if (!CurrentInstruction())
        return;
    const auto key = InstructionKey::Of(CurrentInstruction());
    if (!reportgrid::ShowInstructionDetailDlg(ListsHistory(), reportgrid::DetailKind::RiskMitigationWarrant, key.date,
                                              ToText(key.number), ToText(key.modifyNumber)))
        AppMsgWarn("显示指令明细信息失败！");
}

} // namespace swaps
