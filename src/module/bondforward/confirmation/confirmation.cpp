/*
 * Decides whether a deal that the dealer entered may be confirmed against an instruction, then
 * books it or stores it for review. ConfirmDeal matches the panel's instruction with the selected
 * row and runs the checks in turn; only when all of them pass does it draw a serial number and
 * write anything. The small helpers turn a failed condition into a refusal with its message, so
 * that ConfirmDeal merely passes the outcome on.
 */
#include "module/bondforward/confirmation/confirmation.h"

#include "module/bondforward/confirmation/booking.h"
#include "module/bondforward/confirmation/deal_checks.h"
#include "module/bondforward/confirmation/review_records.h"
#include "module/instruction/trading/data_rights.h"
#include "module/instruction/trading/queries.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/host/prompts.h"
#include "platform/host/rights.h"
#include "platform/host/session.h"

namespace bondforward {
namespace {

bool CheckPlainText(const QString& label, const QString& text)
{
    return TvxPackage::IsSafeValue(text) || Refuse(Text("{}不能包含形如<名称>的标记", label));
}

bool CheckEntry(const ConfirmContext& context, const DealTerms& terms)
{
    if (terms.dealNo.trimmed().isEmpty())
        return Refuse("成交编号不能为空");
    if (context.key.number <= 0)
        return Refuse("请先选择一条未成交完成的有效指令！");
    return CheckPlainText("成交编号", terms.dealNo) && CheckPlainText("备注", terms.remark);
}

bool CheckNothingAwaitsReview(const InstructionKey& key)
{
    return !HasOpenReviewRecords(key)
           || Refuse("该指令存在未复核或复核通过但确认失败的成交确认复核记录，请处理后再进行成交确认");
}

} // namespace

bool CanConfirm(const Record& instruction)
{
    // The statuses are those of the loaded row, which may be out of date; ConfirmDeal has
    // CheckInstructionOpen read them again.
    return instruction.String("c_instruction_status") == InstrStatus::Pending
           && instruction.String("c_deal_execute_status") != ExecuteStatus::Complete;
}

Confirmed ConfirmDeal(const Record& selected, const ConfirmContext& context, const DealTerms& terms,
                      const ScreenOptions& options)
{
    // The context was taken earlier, and the dealer may have moved to another row since.
    if (InstructionKey::Of(selected) != context.key) {
        AppMsgBox("当前选中指令不是当前待确认的指令！");
        return Confirmed::Refused;
    }
    // The price has a result of its own, by which the screen knows to put the focus back on the
    // price field.
    if (selected && !CheckDealPrice(context.interCode, terms.price))
        return Confirmed::PriceRefused;

    // Evaluation stops at the first failure, so later checks neither run nor show a message.
    const bool acceptable = CheckEntry(context, terms) && CheckCombiRight(context.combiId, right::Operate)
                            && CheckNothingAwaitsReview(context.key) && CheckTradeUnit(context, terms.amount)
                            && CheckPortfolioMayTrade(context.combiId, context.interCode, context.direction)
                            && CheckInstructionOpen(context.key) && CheckUnDealAmount(context, terms.amount);
    if (!acceptable)
        return Confirmed::Refused;

    // Drawn for every confirmation, though the server numbers the deals that it books at once.
    const int FiDealSerialNo = GetSequenceValue("seqrealdealno");
    if (options.FbReviewMode) {
        StoreReviewRecord(context, terms, FiDealSerialNo);
        AppMsgBox("确认成功（未复核）！");
        return Confirmed::Done;
    }
    const Booking booking{context, terms, vxGetOperatorNo(), "标准债券远期确认失败:"};
    return CDBTradeSingleDeal(booking, options) ? Confirmed::Done : Confirmed::Failed;
}

} // namespace bondforward
