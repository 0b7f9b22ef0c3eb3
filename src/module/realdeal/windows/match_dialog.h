#pragma once

#include "module/frame/forms/vx_form.h"
#include "module/realdeal/operations/product.h"
#include "platform/widgets/grid/column.h"

class TCombiCombox;
class TFundCombox;
class TTradeRivalCombox;
class TVXQuery;
class TVxComboBox;

namespace realdeal {

/// Lets the dealer pick the instruction row for one deal. It writes nothing.
class MatchDialog : public TVXForm
{
public:
    /// Nothing when he cancels.
    std::optional<MatchChoice> Choose();

protected:
    MatchDialog(const QString& name, const Product& product, const Columns& columns, const Record& deal,
                const MatchTarget& present);

    /// Loads the candidates, so that a failing query reaches whoever creates the dialog.
    void FormCreate() override { RefreshInstr(); }
    virtual QString CandidatesSql() const = 0;

    const Record deal;
    QString TradeRivalNo; ///< the deal's as a number, so "0" without one; empty once the dealer clears the box
    TVxComboBox* cboInstruction;
    TFundCombox* fmFund;
    TCombiCombox* fmCombi;

private:
    void BuildUi(const Columns& columns);
    void RefreshInstr();
    Record Preselected() const;
    void ApplyCandidate();
    void cboInstructionChange();
    bool cboInstructionValidate();
    void fmFundChange();
    void fmTradeRivalChange();
    void btnOkClick();

    const Product& product;
    TTradeRivalCombox* fmTradeRival;
    TVXQuery* qryInstruction;
    QList<Record> candidates; ///< as cboInstruction lists them, however the grid is sorted
    MatchTarget preferred;    ///< the deal's present match, then the row last chosen
};

class TfrmCDBMatch : public MatchDialog
{
public:
    TfrmCDBMatch(const Record& deal, const MatchTarget& present);

private:
    QString CandidatesSql() const override;
};

class TfrmSwaptionMatch : public MatchDialog
{
public:
    TfrmSwaptionMatch(const Record& deal, const MatchTarget& present);

private:
    QString CandidatesSql() const override;
};

template <class Dialog>
std::optional<MatchChoice> ChooseIn(const Record& deal, const MatchTarget& present)
{
    return CreateForm<Dialog>(deal, present)->Choose();
}

} // namespace realdeal
