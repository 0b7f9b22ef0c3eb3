/*
 * Asks for the filter of the quote lists and turns the filled fields into a condition string. Each
 * input is tied to a column, and the dialog template does the running and the collecting. The fund
 * selection narrows the portfolio selection, both while the dealer edits and when the field is
 * validated.
 */
#include "module/bondforward/quotes/quote_query_dialog.h"

#include "module/instruction/trading/codes.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

namespace bondforward::quotes {
namespace {

class TfrmcdbTradeQueryDlg : public TfrmBaseMgntQryTemplate
{
public:
    TfrmcdbTradeQueryDlg() : TfrmBaseMgntQryTemplate("frmcdbTradeQueryDlg")
    {
        // All selectors are held to the interbank market, and the security selector to bond
        // forwards, so other instruments are not offered.
        fmStockCode->marketLimit = CombiCombox1->marketLimit = fmEntrustDirection->market = MarketNo::Interbank;
        fmStockCode->stockTypeLimit = StockType::BondForward;
        FundComBox1->rightKinds = CombiCombox1->rightKinds = right::Operate;
        fmEntrustDirection->directionLimit = Direction::OfBondForwards;
        for (TVxSearchCombox* selector : MultiSelectors())
            selector->SetMultiSelect(true);
        edtBalance->setMaxLength(9);

        // The second part of each pair names the column with the table alias "a". The SQL that
        // receives the conditions has to use that alias for the quote table, or the query fails.
        pnlCtl->setLayout(Form({{"@JJ@编号:", WithCondition(FundComBox1, "a.l_fund_id")},
                                {"组合编号:", WithCondition(CombiCombox1, "a.l_basecombi_id")},
                                {"证券代码:", WithCondition(fmStockCode, "a.vc_report_code||1")},
                                {"委托方向:", WithCondition(fmEntrustDirection, "a.c_entrust_direction|in|1")},
                                {"券面总额(万元):", WithCondition(edtBalance, "a.en_balance")},
                                {"价格(元):", WithCondition(edtRate, "a.en_first_net_price")},
                                {"报价单号:", WithCondition(edtVcQuoteId, "a.vc_quote_id||1")}},
                               2));
        Connect(FundComBox1, &TVxSearchCombox::Changed, this, &TfrmcdbTradeQueryDlg::FundComBox1Validate);
        // Validation also passes the funds on, and it answers true in every case, so it does not
        // hold the dealer in the field.
        FundComBox1->OnValidate = [this] { return FundComBox1Validate(), true; };
    }

protected:
    void InitDefaults() override
    {
        // Fills the selectors once at the start. FundComBox1Validate does nothing during that
        // phase, so the portfolios are not loaded a second time by the fund field's own change.
        for (TVxSearchCombox* selector : MultiSelectors())
            selector->Refresh();
    }

private:
    QList<TVxSearchCombox*> MultiSelectors() const { return {FundComBox1, CombiCombox1, fmEntrustDirection}; }

    void FundComBox1Validate()
    {
        if (Initialising())
            return;
        // The funds have to be set before the refresh, which otherwise would work with the
        // previous selection.
        CombiCombox1->fundIds = FundComBox1->GetID();
        CombiCombox1->Refresh();
    }

    // These initialisers run before the constructor's body, so all the controls exist when it
    // limits them and puts them on the form.
    TFundCombox* FundComBox1 = Make<TFundCombox>("FundComBox1");
    TCombiCombox* CombiCombox1 = Make<TCombiCombox>("CombiCombox1");
    TStockCodeCombox* fmStockCode = Make<TStockCodeCombox>("fmStockCode");
    TEntrustDirectionCombox* fmEntrustDirection = Make<TEntrustDirectionCombox>("fmEntrustDirection");
    TVxEdit* edtBalance = Edit("edtBalance", {.kind = EditKind::Integer, .maximum = 10'000'000, .caption = "券面总额"});
    TVxEdit* edtRate =
        Edit("edtRate", {.kind = EditKind::Float, .decimals = 4, .maximum = 999.9999, .caption = "价格"});
    TVxEdit* edtVcQuoteId = Edit("edtVcQuoteId", {.caption = "报价单号"});
};

} // namespace

int ExecCdbTradeQueryDlg(QString& conditions, const TQueryDlgParams& params)
{
    return ExecQueryDialog<TfrmcdbTradeQueryDlg>(conditions, params);
}

} // namespace bondforward::quotes
