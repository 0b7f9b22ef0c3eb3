/*
 * Declares the panel that pairs the instruction taken, kept as a ConfirmContext, with the editable
 * fields for the deal. The owner fills it from the grid, reads Context and Terms when btnDeal is
 * pressed, and clears it or fills it anew for the next deal.
 */
#pragma once

#include "module/bondforward/confirmation/confirm_context.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"

class TDBGridEh;

namespace bondforward {

/// Where the dealer enters a deal against the instruction that he took. It is empty and disabled until he takes one.
class ConfirmPanel : public QWidget
{
public:
    ConfirmPanel();

    /// Takes the current row of the instruction grid, with what is left of it as the deal.
    void FillConfirmPanel(const TDBGridEh& instructions);
    // Also drops the context, so whatever is still needed from it has to be copied first.
    void ClearConfirmContext();

    // A reference to the panel's own copy: filling or clearing the panel changes what it shows.
    const ConfirmContext& Context() const { return context; }
    DealTerms Terms() const;

    void FocusPrice();
    void EmphasiseAmounts();

    // Public because the panel only places this button; reacting to it is left to the owner.
    TVxButton* const btnDeal = Button("btnDeal", "确认");

private:
    void BuildUi();
    void EnablePanelEdits(bool on);
    // False refuses the entry; true means that the figures depending on it have been refreshed.
    bool edtPriceValidate();
    bool edtAmountValidate();
    void edtAmountChange();
    void btnCheckRiskClick();
    void ShowBalance();
    void RecalcFees(double amount, double price);

    // Used by the initialisers below, before the constructor's body runs, and so independent of
    // the panel's state.
    static TVxEdit* Label(const QString& name);
    static TVxEdit* Money(const QString& name, const QString& caption);

    ConfirmContext context;
    TVxEdit* ledtFund = Label("ledtFund");
    TVxEdit* ledtCombi = Label("ledtCombi");
    TVxEdit* ledtInvestType = Label("ledtInvestType");
    TVxEdit* ledtDailyNo = Label("ledtDailyNo");
    TVxEdit* ledtStockCode = Label("ledtStockCode");
    TVxEdit* ledtStock = Label("ledtStock");
    TVxEdit* ledtEntrustDirection = Label("ledtEntrustDirection");
    TVxEdit* edtNetPrice = Edit(
        "edtNetPrice", {.kind = EditKind::Float, .decimals = FiPriceDecimals, .minimum = 0, .caption = "成交价格"});
    TVxEdit* edtAmount =
        Edit("edtAmount", {.kind = EditKind::Integer, .thousands = true, .minimum = 0, .caption = "成交数量"});
    // Derived from edtAmount and made read-only in the constructor, as is edtBalance.
    TVxEdit* edtQMAmount = Edit("edtQMAmount", {.kind = EditKind::Integer, .thousands = true});
    TVxEdit* edtBalance = Money("edtBalance", "合约价值");
    TVxEdit* edtDealNo = Edit("edtDealNo", {.caption = "成交编号"});
    TVxEdit* edtSummary = Edit("edtSummary", {.caption = "备注"});
    TVxEdit* edtBondHandlingCharge = Money("edtBondHandlingCharge", "交易手续费");
    TVxEdit* edtBondServiceCharge = Money("edtBondServiceCharge", "结算服务费");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消");
    TVxButton* btnCheckRisk = Button("btnCheckRisk", "试算风控");
};

} // namespace bondforward
