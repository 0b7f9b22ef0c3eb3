/*
 * Declares the modal window in which a dealer enters, changes, copies or withdraws one click
 * quote. The static functions open it, either from given terms or from a stored quote, and hand
 * back a bool. Inside, the private methods share two things: the widgets and a single QuoteEntry,
 * the same type that SendQuoteRequest takes and StoredQuote::LoadInto fills. The widgets are
 * mostly created by member initialisers, so the order of the declarations is also the order of
 * construction.
 */
#pragma once

#include "module/bondforward/quotes/entry/quote_checks.h"
#include "module/bondforward/quotes/entry/quote_requests.h"
#include "module/frame/forms/vx_form.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/grid/layout_button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

#include <QRadioButton>

#include <vector>

namespace bondforward::quotes {

// A forward declaration is enough here, because OpenStored takes the quote by reference; code that
// reads its members needs stored_quote.h.
struct StoredQuote;

/// What a quote without instruction starts from: a row of the market depth. Empty without an inter code.
struct THQInfo
{
    int kind = 0;
    int subKind = 0;
    QString interCode;
    QString direction;
    double price = 0;
    double lots = 0;
};

/// The modal dialog of one click quote.
class TFrmCDBSwap : public TVXForm
{
public:
    // Each of these answers whether the dialog closed with OK. Those for a stored quote find out by themselves whether
    // it has instructions.
    static bool CreateClickSwap(const QString& interCode, const QString& businClass, const QString& direction,
                                double price, double instructionLots, double unentrustedLots,
                                const std::vector<QuotedInstruction>& instructions);
    static bool CreateClickSwapNoInstr(const THQInfo& seed);
    // The date and serial number together identify the stored quote. The mode is what sets this
    // apart from a copy: with one set, StoredQuote::LoadInto keeps the serial number and quote id,
    // so that saving or sending acts on the existing quote.
    static bool CreateClickSwapModify(int date, int serialNo, EditMode mode);
    static bool CreateClickSwapModifyNoInstr(int date, int serialNo, EditMode mode);
    // There is no mode to pass. A StoredQuote without one leaves the new entry's serial number
    // empty, so QuoteEntry::IsNew holds and the copy goes out as a new quote.
    static bool CreateClickSwapCopy(int date, int serialNo);
    static bool CreateClickSwapCopyNoInstr(int date, int serialNo);

    TFrmCDBSwap();

protected:
    void FormCreate() override;
    void FormShow() override;
    bool FormKeyDown(const QKeyEvent& key) override;

private:
    // StoredQuote has no field for the flag, yet LoadInto needs it to choose its query and to
    // decide between loading an allocation and filling fund, portfolio and invest type.
    static bool OpenStored(const StoredQuote& quote, bool onInstructions);

    void BuildUi();
    void ConnectControls();
    void EnableControls();

    void ShowEntry();
    void ShowSide(QuoteSide side);
    void ShowAmounts();
    void OfferTraders(const QString& fundIds);
    void ReadControls();
    double Lots() const;
    void ShowLots(double lots);

    bool TakeSecurity(const QString& interCode);
    bool edtAmountValidate();
    bool edtPriceValidate();
    void FundChanged();
    void ShareEdited(const Record& row);

    void Request(QuoteRequest request);
    QWidget* ControlOf(QuoteRefusal::Field field) const;
    void btndealSendClick();
    void btnSaveClick();
    void btnRiskClick();
    void btndealDoBackClick();

    // The quote being edited. Until something is loaded it counts as new and on instructions, with
    // no side chosen.
    QuoteEntry entry;

    TVxButton* pnlEntrustDir = CancelButton("pnlEntrustDir", "买入");
    TVxButton* pnlEntrustDirEx = CancelButton("pnlEntrustDirEx", "卖出");
    TStockCodeCombox* fmStockCode = Make<TStockCodeCombox>("fmStockCode");
    TFundCombox* FundCombox1 = Make<TFundCombox>("FundCombox1");
    TCombiCombox* CombiCombox1 = Make<TCombiCombox>("CombiCombox1");
    TInvestTypeCombox* frmInvestType1 = Make<TInvestTypeCombox>("frmInvestType1");
    // Members are initialised in the order they are declared, so the three selectors must stay
    // above this panel; moved below it, they would be passed on as uninitialised pointers. The
    // same holds for the radio buttons and their panels.
    QWidget* pnlAccount =
        Panel("pnlAccount",
              Form({{"基金编号:", FundCombox1}, {"组合编号:", CombiCombox1}, {"投资类型:", frmInvestType1}}, 3));
    QRadioButton* rbFAK = Make<QRadioButton>("rbFAK", "FAK");
    QRadioButton* rbLimit = Make<QRadioButton>("rbLimit", "限价");
    QWidget* pnlPriceType = Panel("pnlPriceType", Row({rbFAK, rbLimit, Stretch}));
    // Qt makes radio buttons exclude one another within one parent widget. Under a common parent
    // with rbFAK and rbLimit, choosing 开仓 would clear the price type.
    QRadioButton* rbOpen = Make<QRadioButton>("rbOpen", "开仓");
    QRadioButton* rbClose = Make<QRadioButton>("rbClose", "平仓");
    QWidget* pnlopenclose = Panel("pnlopenclose", Row({rbOpen, rbClose, Stretch}));
    TVxDateTimePicker* dtTime = Make<TVxDateTimePicker>("dtTime", TVxDateTimePicker::Kind::Time);
    TVxEdit* edtAmount = Edit("edtAmount", {.kind = EditKind::Float, .thousands = true, .maximum = 1e9});
    // Four decimals, like the price in the request packet; allowing more here would show digits
    // that are lost on sending.
    TVxEdit* edtPrice = Edit("edtPrice", {.kind = EditKind::Float, .decimals = 4, .thousands = true, .maximum = 1e6});
    TVxEdit* edtAmountWY = Edit("edtAmountWY", {.kind = EditKind::Integer, .thousands = true, .readOnly = true});
    TVxEdit* edtBalance = Edit(
        "edtBalance", {.kind = EditKind::Float, .decimals = 4, .thousands = true, .maximum = 1e9, .readOnly = true});
    TDictionaryCombox* fmLocalTrader = Make<TDictionaryCombox>("fmLocalTrader");
    TDictionaryCombox* fmLocal = Make<TDictionaryCombox>("fmLocal");
    // Null after the member initialisers, as is pnlBottom, unlike the controls above; both must be
    // assigned before they are used.
    TDBGridEh* dbgrdhInstrInfo = nullptr;
    QWidget* pnlBottom = nullptr;
    TLayoutBtn* lytbtnLayOut = Make<TLayoutBtn>("lytbtnLayOut");
    // The letter after & is the Alt shortcut. O, E, F, Z and C must stay distinct among these
    // buttons, or a shortcut becomes ambiguous.
    TVxButton* btndealSend = Button("btndealSend", "发送(&O)");
    TVxButton* btnSave = Button("btnSave", "保存(&E)");
    TVxButton* btnRisk = Button("btnRisk", "试算风控(&F)");
    TVxButton* btndealDoBack = CancelButton("btndealDoBack", "撤销(&Z)");
    TVxButton* btnclose = CancelButton("btnclose", "关闭(&C)");
};

} // namespace bondforward::quotes
