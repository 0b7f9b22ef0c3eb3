/*
 * Builds the query dialogs for swaps and for options on them. ProductQueryDialog lays out the
 * shared form and binds the kind and counterparty boxes to their SQL fields, while each subclass
 * supplies the field of the kind and, through KindsFor, the kinds that suit the dialog's title.
 * The kinds are filled in by InitDefaults, not by the constructor, so they follow the parameters
 * of the dialog being opened.
 */
#include "module/swaps/query_dialogs.h"

#include "module/frame/conditions/instruction_query_dialog.h"
#include "module/instruction/trading/codes.h"
#include "module/swaps/products/option_codes.h"
#include "platform/base/text.h"
#include "platform/host/reference.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

namespace swaps {
namespace {

/// The one kind of interest rate swap that the dialog does not offer.
const char* const unofferedRateSwapKind = "3";

class KindCombox : public TDictionaryCombox
{
public:
    // The list is replaced before Refresh, because LoadEntries hands out whatever `kinds` holds at
    // that moment.
    void Offer(const CodeTexts& offered)
    {
        kinds.clear();
        for (const auto& [code, text] : offered)
            kinds << Entry{code, text};
        Refresh();
    }

private:
    QList<Entry> LoadEntries() const override { return kinds; }

    QList<Entry> kinds;
};

/// Adds the product's kind and the counterparty to the conditions on any instruction.
class ProductQueryDialog : public TfrmInstructionQueryDlg
{
protected:
    ProductQueryDialog(const QString& name, const QString& kindLabel, const QString& kindCondition)
        : TfrmInstructionQueryDlg(name, "a.l_basecombi_id|||2")
    {
        // The keyword names the field to filter on and the operator "in", which fits the multiple
        // selection switched on below.
        SetHelpKeyword(fmdctnryExchangeType, kindCondition);
        SetHelpKeyword(fmTradeRival, "b.l_trade_rival_no|in");
        fmdctnryExchangeType->SetMultiSelect(true);
        fmTradeRival->SetMultiSelect(true);
        pnlCtl->setLayout(Form({{"指令序号:", edtInstrDailyNo},
                                {kindLabel, fmdctnryExchangeType},
                                {"@JJ@编号:", fmFundID},
                                {"组合编号:", fmCombiID},
                                {"指令日期:", vxdtpDateFrom},
                                {"到:", vxdtpDateTo},
                                {"交易对手 ", fmTradeRival}},
                               2));
    }

    // Must not be called from the constructor: the subclass part does not exist yet there, and the
    // call would not reach its override.
    virtual CodeTexts KindsFor(const QString& title) const = 0;

private:
    void InitDefaults() override
    {
        TfrmInstructionQueryDlg::InitDefaults();
        fmdctnryExchangeType->Offer(KindsFor(Params().title));
        fmTradeRival->Refresh();
    }

    // Both boxes are made by their initializers, which run before the constructor's body uses
    // them.
    KindCombox* fmdctnryExchangeType = Make<KindCombox>("fmdctnryExchangeType");
    TTradeRivalCombox* fmTradeRival = Make<TTradeRivalCombox>("fmTradeRival");
};

class TfrmSwapQryDlg : public ProductQueryDialog
{
public:
    TfrmSwapQryDlg() : ProductQueryDialog("frmSwapQryDlg", "互换类型:", "c.c_exchange_type|in|1")
    {
        fmCombiID->marketLimit = MarketNo::Interbank;
    }

private:
    CodeTexts KindsFor(const QString& title) const override
    {
        const bool profitSwap = title == "收益互换确认";
        CodeTexts kinds;
        // The title "收益互换确认" offers every entry of ProfitSwapKind. Any other title offers
        // RateSwapKind without code "3"; that code is dropped for rate swaps only, so a profit
        // swap kind with the same code would stay.
        for (const DictionaryEntry& kind : Dictionary(profitSwap ? dict::ProfitSwapKind : dict::RateSwapKind))
            if (profitSwap || kind.code != unofferedRateSwapKind)
                kinds.append({kind.code, kind.text});
        return kinds;
    }
};

class TfrmSwaptionQryDlg : public ProductQueryDialog
{
public:
    TfrmSwaptionQryDlg() : ProductQueryDialog("frmSwaptionQryDlg", "期权类型:", "d.c_option_type|in|1") {}

private:
    CodeTexts KindsFor(const QString& title) const override
    {
        if (IsOneOf(title, {"利率互换期权确认", "利率互换期权行权确认"}))
            return SwaptionTypes();
        // An unknown title yields an empty list, so the box offers no kinds.
        return title == "利率上下限期权确认" ? CapFloorTypes() : CodeTexts();
    }
};

} // namespace

int ShowSwapQryDlg(QString& conditions, const TQueryDlgParams& params, const TSQLParams& sqlParams)
{
    return ExecQueryDialog<TfrmSwapQryDlg>(conditions, params, sqlParams);
}

int ShowSwaptionQryDlg(QString& conditions, const TQueryDlgParams& params, const TSQLParams& sqlParams)
{
    return ExecQueryDialog<TfrmSwaptionQryDlg>(conditions, params, sqlParams);
}

} // namespace swaps
