/*
 * Builds the filter dialog of a deal list for either product and ties each control to a column of
 * the deal table. The date and status columns come from the product, while the choices for
 * direction and status come from the two small classes at the end. The portfolio box depends on
 * the fund box and is reloaded whenever the funds change or the conditions are cleared.
 */
#include "module/realdeal/windows/deal_query_dialog.h"

#include "module/realdeal/operations/product.h"
#include "platform/host/calendar.h"
#include "platform/host/prompts.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

#include <QLabel>

namespace realdeal {

DealQueryDialog::DealQueryDialog(const QString& name, const Product& product, const QStringList& directions,
                                 const QStringList& statuses)
    : TfrmBaseQueryDlg(name), fmFund(Make<TFundCombox>("fmFund")), fmCombi(Make<TCombiCombox>("fmCombi")),
      dtpStart(Make<TVxDateTimePicker>("dtpStart")), dtpEnd(Make<TVxDateTimePicker>("dtpEnd"))
{
    auto* vxchckcmbentrust = Make<Tvxcheckcombo>("vxchckcmbentrust", directions);
    auto* vxchckcmbstatus = Make<Tvxcheckcombo>("vxchckcmbstatus", statuses);
    lblTitle->setText("设置查询过滤条件");
    lblTitleDetail->setText(product.name + "成交信息");
    pnlWorkArea->setLayout(Form({
        {"@JJ@编号:", fmFund},
        {"组合编号:", fmCombi},
        {"委托方向:", vxchckcmbentrust},
        {"成交状态:", vxchckcmbstatus},
        {"成交日期:", Row({Grow(dtpStart), "->", Grow(dtpEnd)})},
    }));
    // The order is relied on: beginDateItem and endDateItem in the header are positions in this
    // list, counted from 0.
    QueryTemplate.whereItems = {
        {product.statusField, vxchckcmbstatus, " in "},
        {"l_fund_id", fmFund, " in "},
        {"l_basecombi_id", fmCombi, " in "},
        {"c_entrust_direction", vxchckcmbentrust, " in "},
        {product.dateField, dtpStart, ">="},
        {product.dateField, dtpEnd, "<="},
    };

    fmFund->setMinimumWidth(320);
    fmFund->SetMultiSelect(true);
    fmCombi->SetMultiSelect(true);
    // Both dates start on the system's initial date, so an untouched dialog asks for a single day.
    dtpStart->SetAsInteger(vxGetInitDate());
    dtpEnd->SetAsInteger(vxGetInitDate());
    Connect(fmFund, &TFundCombox::Changed, this, &DealQueryDialog::fmFundChange);
}

bool DealQueryDialog::CheckOk()
{
    // Equal dates pass and select that one day.
    if (dtpEnd->AsInteger() >= dtpStart->AsInteger())
        return true;
    AppMsgStop("结束日期必须晚于开始日期！");
    return false;
}

void DealQueryDialog::btnClearClick()
{
    TfrmBaseQueryDlg::btnClearClick();
    fmFund->Refresh();
    // Called directly, so that the portfolios follow the refreshed funds even if the refresh
    // signals no change.
    fmFundChange();
}

void DealQueryDialog::fmFundChange()
{
    fmCombi->fundIds = fmFund->GetID();
    fmCombi->Refresh();
}

// Each entry holds the code, a bar and the caption; the status codes must agree with BondStatus.
TfrmViewCDBQuery::TfrmViewCDBQuery()
    : DealQueryDialog("frmViewCDBQuery", BondForward(), {"V|买入开仓", "W|卖出平仓", "X|卖出开仓", "Y|买入平仓"},
                      {"1|未匹配", "2|已匹配未处理", "3|已成交", "4|已作废"})
{
}

TfrmViewSwaptionQuery::TfrmViewSwaptionQuery()
    : DealQueryDialog("frmViewSwaptionQuery", RateOption(), {"1f|买入利率期权", "1g|卖出利率期权"},
                      {"0|未匹配", "1|已匹配未处理", "2|已成交", "3|成交回溯", "4|已作废"})
{
}

} // namespace realdeal
