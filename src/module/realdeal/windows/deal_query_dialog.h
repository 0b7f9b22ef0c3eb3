/*
 * Declares the filter dialog of the deal lists as a shared base with one class per product, and a
 * ready function for each that runs its dialog.
 */
#pragma once

#include "module/frame/query/base_query_dlg.h"

class TCombiCombox;
class TFundCombox;
class TVxDateTimePicker;

namespace realdeal {

struct Product;

/// The conditions of a deal list.
class DealQueryDialog : public TfrmBaseQueryDlg
{
public:
    // The places of the two dates in the condition package.
    static constexpr int beginDateItem = 4;
    // Status, fund, portfolio and direction take places 0 to 3, so a condition inserted before the
    // dates shifts both constants.
    static constexpr int endDateItem = 5;

protected:
    DealQueryDialog(const QString& name, const Product& product, const QStringList& directions,
                    const QStringList& statuses);

    bool CheckOk() override;
    void btnClearClick() override;

private:
    void fmFundChange();

    TFundCombox* fmFund;
    TCombiCombox* fmCombi;
    TVxDateTimePicker* dtpStart;
    TVxDateTimePicker* dtpEnd;
};

class TfrmViewCDBQuery : public DealQueryDialog
{
public:
    TfrmViewCDBQuery();
};

class TfrmViewSwaptionQuery : public DealQueryDialog
{
public:
    TfrmViewSwaptionQuery();
};

inline constexpr auto ExecViewCDBQueryDlg = ExecViewQueryDialog<TfrmViewCDBQuery>;
inline constexpr auto ExecViewSwaptionQueryDlg = ExecViewQueryDialog<TfrmViewSwaptionQuery>;

} // namespace realdeal
