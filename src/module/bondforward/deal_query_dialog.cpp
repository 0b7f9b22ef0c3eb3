/*
 * Asks the dealer by which conditions to list bond forward instructions. The dialog adds deal
 * status, security and direction to the fields of the shared query dialog, ties them to columns
 * and narrows their choices. ExecCDBDealQryDlg runs it on a condition string and parses the string
 * that comes back.
 */
#include "module/bondforward/deal_query_dialog.h"

#include "module/frame/conditions/instruction_query_dialog.h"
#include "module/instruction/trading/codes.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

namespace bondforward {
namespace {

class TfrmCDBDealQry : public TfrmInstructionQueryDlg
{
public:
    TfrmCDBDealQry() : TfrmInstructionQueryDlg("frmCDBDealQry", "b.l_basecombi_id|||2")
    {
        // The prefixes a, b and c are the table aliases of the instruction selects and must change
        // together with them. The status is compared with "in" because the dealer may choose
        // several.
        SetHelpKeyword(fmDealStatus, "a.c_deal_execute_status|in|1");
        SetHelpKeyword(fmStockCode, "c.vc_report_code||1");
        SetHelpKeyword(fmEntrustDirection, "b.c_entrust_direction||1");
        fmDealStatus->SetMultiSelect(true);
        fmFundID->marketLimit = fmStockCode->marketLimit = fmEntrustDirection->market = MarketNo::Interbank;
        fmStockCode->stockTypeLimit = StockType::BondForward;
        fmEntrustDirection->directionLimit = Direction::OfBondForwards;

        pnlCtl->setLayout(Form({{"指令序号:", edtInstrDailyNo},
                                {"成交状态:", fmDealStatus},
                                {"@JJ@编号:", fmFundID},
                                {"组合编号:", fmCombiID},
                                {"指令日期:", vxdtpDateFrom},
                                {"到:", vxdtpDateTo},
                                {"证券代码:", fmStockCode},
                                {"委托方向:", fmEntrustDirection}},
                               2));
    }

private:
    TDictionaryCombox* fmDealStatus = Make<TDictionaryCombox>("fmDealStatus", dict::DealStatus);
    TStockCodeCombox* fmStockCode = Make<TStockCodeCombox>("fmStockCode");
    TEntrustDirectionCombox* fmEntrustDirection = Make<TEntrustDirectionCombox>("fmEntrustDirection");
};

} // namespace

std::optional<QueryDialogResult> ExecCDBDealQryDlg(const QString& conditions, const QString& title,
                                                   const QString& caller)
{
    // A copy, as the dialog writes the new conditions into the string it is given. A result other
    // than 1 counts as cancelled, and the copy is dropped.
    QString result = conditions;
    if (ExecQueryDialog<TfrmCDBDealQry>(result, {0, title, caller}) != 1)
        return std::nullopt;
    return QueryDialogResult::Parse(result);
}

} // namespace bondforward
