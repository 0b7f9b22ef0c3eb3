/*
 * Runs the dialog in which a dealer enters, changes, copies or views a bond forward quote. The
 * static Create functions fill the dialog's QuoteEntry, then ShowEntry copies it to the controls
 * and ShowModal runs the form. During editing the security, the side and the shares go straight
 * into the entry; the other fields are collected by ReadControls when a request is made. Request
 * then checks the entry and sends it, and the dialog closes only if that succeeds. A quote on
 * instructions takes its lots from the allocation grid, one without from the amount box.
 */
#include "module/bondforward/quotes/entry/quote_dialog.h"

#include "module/bondforward/quotes/entry/stored_quote.h"
#include "module/bondforward/rights.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/lookups.h"
#include "module/instruction/trading/screen_helpers.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"

#include <QKeyEvent>

namespace bondforward::quotes {
namespace {

// Turns yuan into the 万元 that the two amount boxes show.
constexpr double tenThousand = 10'000;
constexpr int sideFontPixels = 24;
constexpr int smallestWidth = 900;
constexpr int smallestGridHeight = 130;

/// To the precision at which the desk tells two amounts apart, so that no fraction of a lot is hidden; whole lots
/// show no decimals.
const QString lotsFormat = "#,##0.########";

Columns AllocationColumns()
{
    // The row of a quote without instruction carries the number 0, which would look like a real
    // instruction.
    const auto instructionNo = [](const Value& number) { return number == 0 ? "N/A" : number.AsString(); };
    return {
        {"L_DATE", "日期", display::Date},
        {"L_DAILY_INSTRUCTION_NO", "指令序号", display::Numeric(instructionNo)},
        {"L_FUND_ID", "@JJ@", display::FundName},
        {"L_BASECOMBI_ID", "组合", display::CombiName},
        {"c_invest_type", "投资类型", display::Dictionary(dict::InvestType)},
        {"L_INSTR_AMOUNT", "指令数量(手)", display::Number(lotsFormat)},
        {"EN_UNENTRUSTBALANCE", "剩余数量(手)", display::Number(lotsFormat)},
        {"EN_CALC_BALANCE", "报价数量(手)", display::Number(lotsFormat), column::Editable},
        {"en_cur_unEntrustbalance", "当前剩余数量(手)", display::Number(lotsFormat)},
        {"vc_summary", "指令备注"},
    };
}

void PaintSide(QWidget* panel, bool chosen, const QColor& text, const QColor& background)
{
    // A style sheet with its own border replaces the native look of the button, so the focus has
    // to be made visible here as well.
    panel->setStyleSheet(Text(
        "QPushButton { color: {}; background: {}; border: 1px solid palette(mid); border-radius: 4px; padding: 6px }"
        "QPushButton:focus { border-color: palette(highlight) }",
        text.name(), chosen ? background.name() : "palette(window)"));
}

bool Passes(const std::optional<QString>& refusal)
{
    // Turns an optional reason into the yes or no that the OnValidate handlers return; the reason
    // is reported only when there is one.
    return !refusal || Refuse(*refusal);
}

} // namespace

bool TFrmCDBSwap::CreateClickSwap(const QString& interCode, const QString&, const QString& direction, double price,
                                  double, double unentrustedLots, const std::vector<QuotedInstruction>& instructions)
{
    const auto dialog = CreateForm<TFrmCDBSwap>();
    QuoteEntry& entry = dialog->entry;
    // The entry must be complete before ShowEntry, which copies it to the controls. The lots
    // passed in are shown only if the instructions yield no rows; otherwise the sum of the shares
    // is.
    entry.interCode = interCode;
    entry.SetEntrustDir(direction);
    entry.price = price;
    entry.lots = unentrustedLots;
    entry.allocation.LoadInstructions({instructions.begin(), instructions.end()});
    dialog->ShowEntry();
    // Tells the dealer at once, and not only on leaving the box, when the offered lots are outside
    // the contract's range.
    dialog->edtAmount->Validate();
    return dialog->ShowModal();
}

bool TFrmCDBSwap::CreateClickSwapNoInstr(const THQInfo& seed)
{
    const auto dialog = CreateForm<TFrmCDBSwap>();
    QuoteEntry& entry = dialog->entry;
    entry.onInstructions = false;
    entry.side = QuoteSide::Buy;
    // Without a security the seed's lots and price are ignored too, and the form opens blank on
    // the buy side. A negative seed price is shown as zero.
    if (!seed.interCode.isEmpty()) {
        entry.interCode = seed.interCode;
        entry.lots = seed.lots;
        entry.price = std::max(seed.price, 0.0);
    }
    dialog->ShowEntry();
    dialog->edtPrice->Validate();
    return dialog->ShowModal();
}

bool TFrmCDBSwap::CreateClickSwapModify(int date, int serialNo, EditMode mode)
{
    const StoredQuote quote{date, serialNo, mode};
    // The stored quote itself tells whether it draws on instructions, so callers need not know.
    return quote.IsOnInstructions() ? OpenStored(quote, true) : CreateClickSwapModifyNoInstr(date, serialNo, mode);
}

bool TFrmCDBSwap::CreateClickSwapModifyNoInstr(int date, int serialNo, EditMode mode)
{
    return OpenStored({date, serialNo, mode}, false);
}

bool TFrmCDBSwap::CreateClickSwapCopy(int date, int serialNo)
{
    const StoredQuote quote{date, serialNo};
    return quote.IsOnInstructions() ? OpenStored(quote, true) : CreateClickSwapCopyNoInstr(date, serialNo);
}

bool TFrmCDBSwap::CreateClickSwapCopyNoInstr(int date, int serialNo)
{
    return OpenStored({date, serialNo}, false);
}

bool TFrmCDBSwap::OpenStored(const StoredQuote& quote, bool onInstructions)
{
    const auto dialog = CreateForm<TFrmCDBSwap>();
    // Loads into the dialog's own entry, since the grid is bound to the allocation inside it.
    quote.LoadInto(dialog->entry, onInstructions);
    dialog->ShowEntry();
    dialog->edtAmount->Validate();
    return dialog->ShowModal();
}

TFrmCDBSwap::TFrmCDBSwap() : TVXForm(nullptr, "FrmCDBSwap", "标债远期-X-Swap报价")
{
    // The order matters: BuildUi creates the grid that ConnectControls attaches handlers to.
    BuildUi();
    ConnectControls();
}

void TFrmCDBSwap::BuildUi()
{
    // The grid gets the address of entry.allocation, so loaders must fill that object in place and
    // the entry must live as long as the grid.
    dbgrdhInstrInfo = Make<TDBGridEh>("dbgrdhInstrInfo", &entry.allocation, AllocationColumns());
    dbgrdhInstrInfo->setMinimumHeight(smallestGridHeight);
    dbgrdhInstrInfo->OnCellStyle = [](const Record&, const QString&) { return CellStyle{.text = Qt::blue}; };
    pnlBottom = Panel("pnlBottom", Column({dbgrdhInstrInfo}));

    QFont large = font();
    large.setPixelSize(sideFontPixels);
    pnlEntrustDir->setFont(large);
    pnlEntrustDirEx->setFont(large);

    QGridLayout* terms = Form({{"证券代码:", fmStockCode},
                               {"有效时间:", dtTime},
                               {"价格类型:", pnlPriceType},
                               {"开平:", pnlopenclose},
                               {"数量(手):", edtAmount},
                               {"价格(元):", edtPrice},
                               {"券面总额(万元):", edtAmountWY},
                               {"合约价值(万元):", edtBalance},
                               {"本方交易员:", fmLocalTrader},
                               {"本方机构:", fmLocal}},
                              2);
    setLayout(Column({Row({Grow(pnlEntrustDir), Grow(pnlEntrustDirEx)}), pnlAccount, terms, Grow(pnlBottom),
                      Row({lytbtnLayOut, Stretch, btndealSend, btnSave, btnRisk, btndealDoBack, btnclose})}));
    setMinimumWidth(smallestWidth);
}

void TFrmCDBSwap::ConnectControls()
{
    fmStockCode->OnValidate = [this] { return TakeSecurity(fmStockCode->InterCodes()); };
    FundCombox1->OnValidate = [this] { return Passes(FundRefusal(FundCombox1->GetID())); };
    CombiCombox1->OnValidate = [this] { return Passes(PortfolioRefusal(CombiCombox1->GetID())); };
    edtAmount->OnValidate = [this] { return edtAmountValidate(); };
    edtPrice->OnValidate = [this] { return edtPriceValidate(); };
    // Runs before the new share is in the row, which ShareRefusal counts on when it takes the old
    // share out of the sum. CellEdited below follows once the edit is made.
    dbgrdhInstrInfo->OnValidateCell = [this](const Record& row, const QString&, const Value& share) {
        return Passes(entry.allocation.ShareRefusal(row, share));
    };

    Connect(FundCombox1, &TVxSearchCombox::Changed, this, &TFrmCDBSwap::FundChanged);
    // QLineEdit::textChanged also fires when the program sets the text, so lots put in by ShowLots
    // refresh the amounts as typed ones do.
    Connect(edtAmount, &QLineEdit::textChanged, this, &TFrmCDBSwap::ShowAmounts);
    Connect(edtPrice, &QLineEdit::textChanged, this, &TFrmCDBSwap::ShowAmounts);
    Connect(dbgrdhInstrInfo, &TDBGridEh::CellEdited, this,
            [this](const Record& row, const QString&) { ShareEdited(row); });
    OnClick(pnlEntrustDir, this, [this] { ShowSide(QuoteSide::Buy); });
    OnClick(pnlEntrustDirEx, this, [this] { ShowSide(QuoteSide::Sell); });
    OnClick(btndealSend, this, &TFrmCDBSwap::btndealSendClick);
    OnClick(btnSave, this, &TFrmCDBSwap::btnSaveClick);
    OnClick(btnRisk, this, &TFrmCDBSwap::btnRiskClick);
    OnClick(btndealDoBack, this, &TFrmCDBSwap::btndealDoBackClick);
    OnClick(btnclose, this, &TFrmCDBSwap::reject);
}

void TFrmCDBSwap::FormCreate()
{
    // Only a starting value; it has to be set before ShowEntry copies the valid time to its
    // control.
    entry.validTime = FirstValidTime(vxGetTime());
    fmStockCode->marketLimit = FundCombox1->marketLimit = CombiCombox1->marketLimit = MarketNo::Interbank;
    fmStockCode->stockTypeLimit = StockType::BondForward;
    frmInvestType1->SetAllowEmpty(false);
    // A new quote without instruction is always for trading; a stored one shows its own type.
    frmInvestType1->SetReadOnly(true);
    SetGridEndEllipsis(this, true);
    lytbtnLayOut->AddGrid(dbgrdhInstrInfo, "CDBSwap");
    lytbtnLayOut->LoadDefaultLayouts();
}

void TFrmCDBSwap::FormShow()
{
    // Whether the quote is on instructions is known only once a Create function has filled the
    // entry, so the choice of panels waits until the form is shown. On instructions the grid takes
    // the place of the account boxes and the second side panel.
    pnlEntrustDirEx->setVisible(!entry.onInstructions);
    pnlAccount->setVisible(!entry.onInstructions);
    pnlBottom->setVisible(entry.onInstructions);
    lytbtnLayOut->setVisible(entry.onInstructions);
    EnableControls();
}

void TFrmCDBSwap::EnableControls()
{
    const bool isNew = entry.IsNew();
    // A new quote or a draft can still change its price, time and price type.
    const bool changeable = isNew || entry.IsDraft();
    const bool viewed = entry.mode == EditMode::View;
    // Side, security and opening or closing are free only here: instructions dictate them, and a
    // stored quote keeps them.
    const bool unbound = isNew && !entry.onInstructions;

    for (QWidget* control : QWidgetList{pnlEntrustDir, pnlEntrustDirEx, pnlopenclose})
        control->setEnabled(unbound);
    fmStockCode->SetReadOnly(!unbound);
    for (QWidget* control : QWidgetList{FundCombox1, CombiCombox1, frmInvestType1, fmLocalTrader, fmLocal})
        SetupSearchCombox(control, isNew);
    // On instructions the lots are the sum of the shares, so they are changed in the grid and not
    // in this box.
    SetupSearchCombox(edtAmount, changeable && !entry.onInstructions);
    SetupSearchCombox(edtPrice, changeable);
    SetupSearchCombox(dtTime, changeable);
    pnlPriceType->setEnabled(changeable);
    dbgrdhInstrInfo->SetReadOnly(viewed);
    ShowReadOnly(dbgrdhInstrInfo, viewed);

    btndealSend->setEnabled(changeable);
    btnSave->setEnabled(changeable && MayKeepDrafts());
    btnRisk->setEnabled(!viewed);
    // Only a quote that is already stored can be withdrawn, and not while it is merely viewed.
    btndealDoBack->setEnabled(!isNew && !viewed);
}

bool TFrmCDBSwap::FormKeyDown(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Enter on a radio button moves the focus on, as the last step of the chain. In the other
    // cases the result is false, and the key is not reported as handled.
    return enter && qobject_cast<QRadioButton*>(focusWidget()) && focusNextChild();
}

void TFrmCDBSwap::ShowEntry()
{
    // The entry takes its security back only if the contract can be quoted.
    const QString interCode = std::exchange(entry.interCode, {});
    fmStockCode->SetInterCodes(interCode);
    // The contract has to be in place before the price and lots are shown, because the amounts
    // derived from them need its face value per lot.
    TakeSecurity(interCode);

    ShowSide(entry.side);
    (entry.opens ? rbOpen : rbClose)->setChecked(true);
    (entry.fillAndKill ? rbFAK : rbLimit)->setChecked(true);
    edtPrice->SetNumber(entry.price);
    // Rows in the allocation win over entry.lots, so the box agrees with the grid from the start.
    ShowLots(entry.allocation.IsEmpty() ? entry.lots : entry.allocation.Lots());
    dtTime->SetAsInteger(entry.validTime);

    if (entry.onInstructions) {
        OfferTraders(entry.allocation.FundIds());
    } else {
        // A new quote offers the funds the dealer may operate. For a stored one the right to query
        // is enough, so that its fund can still be shown.
        FundCombox1->rightKinds = CombiCombox1->rightKinds = entry.IsNew() ? right::Operate : right::Query;
        FundCombox1->Refresh();
        FundCombox1->SetID(entry.fundId);
        // Set after the fund, because FundChanged puts in the fund's default portfolio and would
        // otherwise replace the quote's own.
        CombiCombox1->SetID(entry.combiId);
        frmInvestType1->SetID(entry.investType);
    }
    // Comes after the trader list has been filled for the funds in question.
    fmLocalTrader->SetID(entry.traderCode);
}

/// On instructions there is no choice, and the first panel alone shows the side.
void TFrmCDBSwap::ShowSide(QuoteSide side)
{
    entry.side = side;
    const bool buys = side == QuoteSide::Buy;
    // When selling on instructions both names mean the first panel. It is painted as an unchosen
    // buy panel and then painted over as the chosen sell panel, so the two calls must stay in this
    // order.
    TVxButton* sellPanel = entry.onInstructions && !buys ? pnlEntrustDir : pnlEntrustDirEx;
    PaintSide(pnlEntrustDir, buys, {255, 0, 0}, {237, 149, 165});
    PaintSide(sellPanel, !buys, {0, 128, 0}, {122, 205, 137});
    sellPanel->setText("卖出");
}

void TFrmCDBSwap::ShowAmounts()
{
    // With lots of 1,000,000 yuan, 5 lots show as 500 万元, and at a price of 101.2 their worth is
    // 506. Negative lots count as zero here, and the worth stays blank until both price and lots
    // are filled in.
    edtAmountWY->SetNumber(entry.contract.FaceAmount(std::max(Lots(), 0.0)) / tenThousand);
    if (edtPrice->text().trimmed().isEmpty() || edtAmount->text().trimmed().isEmpty())
        edtBalance->clear();
    else
        edtBalance->SetNumber(entry.contract.Worth(Lots(), edtPrice->AsFloat()) / tenThousand);
}

void TFrmCDBSwap::OfferTraders(const QString& fundIds)
{
    fmLocalTrader->sql = GetLocalTraderSQL(fundIds);
    fmLocalTrader->Refresh();
    // Without a fund the "in" list of the next statement would be empty, which is not valid SQL.
    if (fundIds.isEmpty())
        return;
    fmLocal->sql = Sql(R"(select l_rival_id,vc_name from ttraderival
                           where l_bank_id in (select l_bank_id from tfundinfo where l_fund_id in ({})))",
                       SqlNumberList(fundIds));
    fmLocal->Refresh();
}

void TFrmCDBSwap::ReadControls()
{
    // Side, security, contract and allocation are missing here on purpose: ShowSide, TakeSecurity
    // and the grid keep them up to date in the entry.
    entry.opens = rbOpen->isChecked();
    entry.fillAndKill = rbFAK->isChecked();
    entry.price = edtPrice->AsFloat();
    entry.lots = Lots();
    entry.validTime = dtTime->AsInteger();
    entry.traderCode = fmLocalTrader->GetID();
    entry.traderName = fmLocalTrader->SelectedName();
    entry.fundId = FundCombox1->GetID();
    entry.combiId = CombiCombox1->GetID();
    entry.investType = frmInvestType1->GetID();
}

/// On instructions the box only shows the sum of the shares.
double TFrmCDBSwap::Lots() const
{
    // Without rows the box is the only source, even on instructions.
    const bool shared = entry.onInstructions && !entry.allocation.IsEmpty();
    return shared ? entry.allocation.Lots() : edtAmount->AsFloat();
}

/// A fraction of a lot stays in sight, for the checks before sending refuse it.
void TFrmCDBSwap::ShowLots(double lots)
{
    edtAmount->setText(FormatFloatEx(lotsFormat, lots));
}

/// A contract that cannot be quoted today only draws a warning here; the checks before sending refuse it.
bool TFrmCDBSwap::TakeSecurity(const QString& interCode)
{
    const auto contract = Contract::Load(interCode);
    // Replaced even when the contract is unknown or refused, so the checks before sending judge
    // the contract last looked up. An unknown one has zero limits and face value.
    entry.contract = contract.value_or(Contract());
    ShowAmounts();
    // An empty box may be left; a code without a maintained contract may not.
    if (!contract)
        return interCode.isEmpty() || Refuse(Text("[{}]标债远期合约信息未维护!", StockInfoA(interCode).name));

    if (Passes(contract->RefusalOn(vxGetInitDate())))
        entry.interCode = interCode;
    else
        TrySetFocus(fmStockCode);
    return true;
}

bool TFrmCDBSwap::edtAmountValidate()
{
    const double lots = Lots();
    const Contract& contract = entry.contract;
    ShowLots(lots);
    // Zero or less passes so that the dealer can leave the box before filling it in;
    // CheckAgainstContract applies the minimum before sending. The bounds themselves are allowed.
    return FLessEqual(lots, 0) || (!FLessThan(lots, contract.minLots) && !FMoreThan(lots, contract.maxLots))
           || Refuse(Text("交易数量未在合约单笔报价范围[{},{}]内", contract.minLots, contract.maxLots));
}

bool TFrmCDBSwap::edtPriceValidate()
{
    if (!Passes(PriceStepRefusal(edtPrice->AsFloat())))
        return false;
    // Rewrites the accepted price in the box's own number format.
    edtPrice->SetNumber(edtPrice->AsFloat());
    return true;
}

void TFrmCDBSwap::FundChanged()
{
    const QString fundId = FundCombox1->GetID();
    // With no fund, or several, there is no single portfolio list to offer. Past this line the id
    // is known to be one integer, which StrToInt below relies on.
    if (FundRefusal(fundId))
        return;
    OfferTraders(fundId);
    // The list is narrowed to the fund and refilled before the default portfolio is chosen from
    // it.
    CombiCombox1->fundIds = fundId;
    CombiCombox1->Refresh();
    CombiCombox1->SetID(ToText(FundInfoA(StrToInt(fundId)).defaultCombiId));
}

void TFrmCDBSwap::ShareEdited(const Record& row)
{
    // The grid has stored the new share by now; what is left in the row and the total in the
    // amount box follow from it.
    entry.allocation.UpdateRemainder(row);
    ShowLots(Lots());
    ShowAmounts();
}

void TFrmCDBSwap::Request(QuoteRequest request)
{
    // Must come first: both the checks and the sending look at the entry, not at the controls.
    ReadControls();
    if (const auto refusal = CheckQuoteEntry(entry)) {
        if (!refusal->message.isEmpty())
            AppMsgBox(refusal->message);
        // Leads the dealer to the control that can mend the refusal. When the sending fails
        // instead, the dialog simply stays open with its contents.
        TrySetFocus(ControlOf(refusal->field));
    } else if (SendQuoteRequest(entry, request)) {
        accept();
    }
}

QWidget* TFrmCDBSwap::ControlOf(QuoteRefusal::Field field) const
{
    using enum QuoteRefusal::Field;
    const QMap<QuoteRefusal::Field, QWidget*> controls = {
        {ValidTime, dtTime}, {Security, fmStockCode},   {Amount, edtAmount},     {Price, edtPrice},
        {Fund, FundCombox1}, {Portfolio, CombiCombox1}, {Trader, fmLocalTrader},
    };
    // Field::None is not in the map, so it yields a null pointer.
    return controls.value(field);
}

void TFrmCDBSwap::btndealSendClick()
{
    if (AppMsgYesNo(2, "是否确定进行发送操作?"))
        Request(QuoteRequest::Send);
}

void TFrmCDBSwap::btnSaveClick()
{
    // Asks for no confirmation, but a draft has to pass the same checks as a quote that is sent.
    Request(QuoteRequest::Save);
}

void TFrmCDBSwap::btnRiskClick()
{
    if (AppMsgYesNo(2, "是否确定试算风控?"))
        Request(QuoteRequest::TryRisk);
}

void TFrmCDBSwap::btndealDoBackClick()
{
    // Withdraws the stored quote by its serial number, so edits in the controls are neither read
    // nor checked. value() throws when there is no serial number; EnableControls keeps the button
    // off for new quotes.
    if (AppMsgYesNo(2, "是否确定进行撤销操作?") && WithdrawQuote(entry.serialNo.value()))
        accept();
}

} // namespace bondforward::quotes
