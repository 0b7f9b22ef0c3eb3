/*
 * Runs the entry of a deal, from taking an instruction to handing out the terms. FillConfirmPanel
 * copies the grid's current row into the context and the fields; after that the validators check
 * each price or amount against the context and refresh the contract value and the fees.
 * ClearConfirmContext brings the panel back to its empty, disabled state and is used for
 * cancelling, before filling and after a failed filling.
 */
#include "module/bondforward/confirmation/confirm_panel.h"

#include "module/bondforward/confirmation/deal_checks.h"
#include "module/bondforward/confirmation/fees.h"
#include "module/bondforward/confirmation/risk_checks.h"
#include "module/instruction/trading/queries.h"
#include "platform/base/numbers.h"
#include "platform/host/prompts.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"

#include <QRegularExpressionValidator>

namespace bondforward {
namespace {

// The sequence moves on with each call, so a number drawn for a deal that is then cancelled is not
// offered again.
QString NextDealNo()
{
    TVXQuery query;
    OpenTVxQuery(query, "select SeqRealDealNo.Nextval Deal_No from dual");
    return query.String("Deal_No");
}

} // namespace

TVxEdit* ConfirmPanel::Label(const QString& name)
{
    TVxEdit* edit = Edit(name, {.readOnly = true});
    // Keeps the field out of the Tab order, yet its text can still be clicked, selected and
    // copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

TVxEdit* ConfirmPanel::Money(const QString& name, const QString& caption)
{
    return Edit(name, {.kind = EditKind::Float, .thousands = true, .minimum = 0, .maximum = 1e13, .caption = caption});
}

ConfirmPanel::ConfirmPanel()
{
    setObjectName("pnlInstrInfo");
    BuildUi();
    for (TVxEdit* computed : {edtQMAmount, edtBalance}) {
        computed->setReadOnly(true);
        computed->setFocusPolicy(Qt::ClickFocus);
    }
    EnablePanelEdits(false);

    // Accepts any text without a single quote, the empty one included.
    edtDealNo->setValidator(new QRegularExpressionValidator(QRegularExpression("[^']*"), edtDealNo));
    edtDealNo->OnValidate = [this] { return CheckDealNoUnused(edtDealNo->text()); };
    edtNetPrice->OnValidate = [this] { return edtPriceValidate(); };
    edtAmount->OnValidate = [this] { return edtAmountValidate(); };
    // textChanged also fires when the program sets or clears the text, so the face total follows
    // filling and clearing as well as typing.
    Connect(edtAmount, &QLineEdit::textChanged, this, &ConfirmPanel::edtAmountChange);
    OnClick(btnCancel, this, &ConfirmPanel::ClearConfirmContext);
    OnClick(btnCheckRisk, this, &ConfirmPanel::btnCheckRiskClick);
}

void ConfirmPanel::BuildUi()
{
    QLayout* form = Form({{"@JJ@:", ledtFund},
                          {"组合:", ledtCombi},
                          {"投资类型:", ledtInvestType},
                          {"指令序号:", ledtDailyNo},

                          {"合约代码:", ledtStockCode},
                          {"合约名称:", ledtStock},
                          {"委托方向:", ledtEntrustDirection},
                          {"", Stretch},

                          {"成交价格:", edtNetPrice},
                          {"成交数量:", Row({edtAmount, "张"})},
                          {"券面总额:", Row({edtQMAmount, "万元"})},
                          {"合约价值:", edtBalance},

                          {"成交编号:", edtDealNo},
                          {"交易手续费:", edtBondHandlingCharge},
                          {"结算服务费:", edtBondServiceCharge},
                          {"备注:", edtSummary}},
                         4);
    setLayout(Column({form, Row({Stretch, btnDeal, btnCancel, btnCheckRisk, Stretch}), Stretch}));
}

void ConfirmPanel::FillConfirmPanel(const TDBGridEh& instructions)
{
    ClearConfirmContext();
    // Should a later step raise an error, this empties the panel again, so that no half-filled
    // instruction can be confirmed. It is dismissed once the last value is in, and only then are
    // the fields enabled.
    auto halfFilled = qScopeGuard([this] { ClearConfirmContext(); });

    const Record row = instructions.DataSet()->Current();
    context = ConfirmContext::Of(row);
    const std::pair<TVxEdit*, const char*> labels[] = {
        {ledtFund, "L_FUND_ID"},           {ledtCombi, "L_BASECOMBI_ID"},
        {ledtInvestType, "C_INVEST_TYPE"}, {ledtStockCode, "VC_REPORT_CODE"},
        {ledtStock, "VC_STOCK_NAME"},      {ledtEntrustDirection, "C_ENTRUST_DIRECTION"},
        {edtSummary, "VC_SUMMARY"},        {ledtDailyNo, "L_DAILY_INSTRUCTION_NO"},
    };
    for (const auto& [edit, field] : labels)
        edit->setText(instructions.DisplayText(field, row));

    // Price and amount must be in their fields before ShowBalance, which reads them from there.
    edtNetPrice->SetNumber(context.price);
    edtAmount->SetNumber(context.leftAmount);
    ShowBalance();
    edtDealNo->setText(NextDealNo());
    RecalcFees(context.totalAmount, context.price);

    halfFilled.dismiss();
    EnablePanelEdits(true);
    FocusPrice();
}

void ConfirmPanel::ClearConfirmContext()
{
    EnablePanelEdits(false);
    context = {};
    // Reaches the panel's child widgets only, so a new edit has to be placed in BuildUi's layout
    // to be cleared too.
    for (TVxEdit* edit : findChildren<TVxEdit*>())
        edit->clear();
}

// Reads the fields as they stand and checks nothing.
DealTerms ConfirmPanel::Terms() const
{
    return {.dealNo = edtDealNo->text(),
            .remark = edtSummary->text(),
            .price = edtNetPrice->AsFloat(),
            .amount = edtAmount->AsFloat(),
            .balance = edtBalance->AsFloat(),
            .serviceFee = edtBondServiceCharge->AsFloat(),
            .handlingFee = edtBondHandlingCharge->AsFloat()};
}

void ConfirmPanel::FocusPrice()
{
    TrySetFocus(edtNetPrice);
    edtNetPrice->selectAll();
}

void ConfirmPanel::EmphasiseAmounts()
{
    for (TVxEdit* edit : {edtAmount, edtBalance}) {
        QFont font = edit->font();
        font.setBold(true);
        edit->setFont(font);
    }
}

void ConfirmPanel::EnablePanelEdits(bool on)
{
    // The labels and the two computed fields are missing here because they are read-only in any
    // case.
    for (TVxEdit* edit : {edtDealNo, edtNetPrice, edtAmount, edtSummary, edtBondHandlingCharge, edtBondServiceCharge})
        edit->setEnabled(on);
}

bool ConfirmPanel::edtPriceValidate()
{
    // A refused price returns before anything is recalculated, so contract value and fees still
    // belong to the last accepted entry.
    if (!CheckEnteredPrice(context, edtNetPrice->AsFloat()))
        return false;
    edtNetPrice->SetNumber(edtNetPrice->AsFloat());
    // Without an amount there is nothing to value yet; edtAmountValidate does it once one is
    // entered.
    if (edtAmount->AsFloat() > 0) {
        ShowBalance();
        RecalcFees(edtAmount->AsFloat(), edtNetPrice->AsFloat());
    }
    return true;
}

bool ConfirmPanel::edtAmountValidate()
{
    if (!CheckTradeUnit(context, edtAmount->AsFloat()))
        return false;
    edtAmount->SetNumber(edtAmount->AsFloat());
    ShowBalance();
    RecalcFees(edtAmount->AsFloat(), edtNetPrice->AsFloat());
    return true;
}

// Shows the face value in units of 10,000: an amount of 1,500 is 1500 * 100 / 10000 = 15. An empty
// amount leaves the total empty instead of showing 0.
void ConfirmPanel::edtAmountChange()
{
    if (edtAmount->text().isEmpty())
        edtQMAmount->clear();
    else
        edtQMAmount->SetNumber(edtAmount->AsFloat() * faceValue / 10000);
}

void ConfirmPanel::btnCheckRiskClick()
{
    // The context, not the text in the fields, tells whether an instruction has been taken.
    if (context.key.number <= 0)
        return AppMsgBox("请先选择一条未成交完成的有效指令！");
    // Prevents a second check from being started while this one runs; the guard enables the button
    // again on every way out, errors included.
    btnCheckRisk->setEnabled(false);
    const auto enable = qScopeGuard([this] { btnCheckRisk->setEnabled(true); });
    if (TrialRiskCheck(context, Terms()))
        AppMsgBox("风险试算通过，您可以执行该指令");
}

// Rounded to two decimals: 3 at 99.1234 make 297.3702, shown as 297.37.
void ConfirmPanel::ShowBalance()
{
    edtBalance->SetNumber(RoundToex(edtAmount->AsFloat() * edtNetPrice->AsFloat(), -2));
}

// Overwrites both fee fields, so fees typed by hand last only until a price or an amount is
// validated again.
void ConfirmPanel::RecalcFees(double amount, double price)
{
    const DealFees fees = CalcDealFees(context, amount, price);
    edtBondHandlingCharge->SetNumber(fees.handling);
    edtBondServiceCharge->SetNumber(fees.service);
}

} // namespace bondforward
