#pragma once

#include "module/frame/conditions/base_mgnt_qry_template.h"
#include "platform/host/calendar.h"

class TCombiCombox;
class TFundCombox;
class TVxDateTimePicker;
class TVxEdit;

/// What the query dialogs over instructions share: the instruction's number, funds that limit the portfolios, and an
/// optional date range that chooses between the current and the history tables. Its result is a QueryDialogResult's
/// text; what it is opened with, only the conditions of that.
///
/// A descendant must lay all five controls out on pnlCtl, among its own, the funds before the portfolios.
class TfrmInstructionQueryDlg : public TfrmBaseMgntQryTemplate
{
protected:
    /// `combiKeyword` is the portfolios' condition.
    TfrmInstructionQueryDlg(const QString& name, const QString& combiKeyword);

    /// Loads funds and portfolios, and sets both dates to the business date, unchecked.
    void InitDefaults() override;
    void btnOkClick() override;

    TVxEdit* edtInstrDailyNo;         ///< a.l_daily_instruction_no
    TFundCombox* fmFundID;            ///< a.l_fund_id, several
    TCombiCombox* fmCombiID;          ///< several
    TVxDateTimePicker* vxdtpDateFrom; ///< a.l_date >=
    TVxDateTimePicker* vxdtpDateTo;   ///< a.l_date <=

private:
    void fmFundIDValidate();
    bool vxdtpDateToValidate();

    /// Current tables and no warning, unless both dates are checked.
    HistoryDecision DecideTables() const;
};
