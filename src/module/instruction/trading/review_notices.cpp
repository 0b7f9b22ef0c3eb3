/*
 * Builds the notices about a deal under review and sends them, to everybody when a deal starts
 * waiting and to one operator when it is decided. Both go through the same builder, so their
 * parameter text has one field order.
 */
#include "module/instruction/trading/review_notices.h"

#include "module/instruction/trading/organisation.h"
#include "platform/host/messages.h"
#include "platform/host/session.h"

namespace {

TvxMsg ReviewNotice(const char* type, const ReviewedDeal& deal, const QString& news, const QString& receiver)
{
    return {
        .MsgType = type,
        .MsgSubType = deal.subType,
        // Receivers expect the second extra text before the first.
        .MsgParameter = Join("|", deal.number, deal.modifyNumber, deal.fundId, deal.combiId, deal.reviewSerialNo,
                             deal.dealNo, deal.date, deal.direction, deal.interCode, deal.extra2, deal.extra1),
        .MsgContent = Text("序号为{}的指令{}", deal.number, news),
        .sender = ToText(vxGetOperatorNo()),
        .receiver = receiver,
    };
}

QString ResultText(ReviewResult result)
{
    // There is no default branch: a number outside the enumerators gives an empty text. For
    // instruction 12, Passed reads "序号为12的指令复核通过".
    switch (result) {
    case ReviewResult::Passed:
        return "复核通过";
    case ReviewResult::Refused:
        return "复核拒绝";
    case ReviewResult::PassedButNotBooked:
        return "复核通过确认失败";
    }
    return {};
}

} // namespace

void SendNewDealCheckMsg(const ReviewedDeal& deal)
{
    TvxMsg notice = ReviewNotice(NoticeType::DealAwaitsReview, deal, "新增成交待复核", TvxMsg::everybody);
    // Company and department narrow the broadcast; the result notice leaves them unset because it
    // names its receiver.
    notice.orgId = GetOrgId();
    notice.deptId = GetDeptId();
    SendMsg(notice);
}

void SendDealCheckResultMsg(const ReviewedDeal& deal, ReviewResult result, int receiver)
{
    SendMsg(ReviewNotice(NoticeType::DealReviewed, deal, ResultText(result), ToText(receiver)));
}
