/*
 * Carries out passing, rejecting and rolling back stored confirmations, and answers with what the
 * screen has to load again. Pass and Reject first go through MayDecide, which works on the listed
 * row, and then read the status afresh from the database. Pass goes on to the deal checks and the
 * booking, whose outcome is written to the review record through a callback. RollBack uses neither
 * the screen options nor the right to review one's own entries, and is therefore static.
 */
#include "module/bondforward/confirmation/review.h"

#include "module/bondforward/confirmation/booking.h"
#include "module/bondforward/confirmation/deal_checks.h"
#include "module/bondforward/confirmation/review_records.h"
#include "module/bondforward/confirmation/risk_checks.h"
#include "module/bondforward/params.h"
#include "module/instruction/trading/data_rights.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/prompts.h"
#include "platform/host/rights.h"
#include "platform/host/session.h"

namespace bondforward {
namespace {

// An entry of "-1" in the parameter admits every operator; otherwise the operator's own number has
// to be listed.
bool MayReviewOwnDeals()
{
    const QString operators = GetSysParameter(param::SelfReviewers, "-1");
    return vxposex("-1", operators) || vxposex(ToText(vxGetOperatorNo()), operators);
}

// Only deals with cancel flag '0' count, so a cancelled deal does not block its number. The same
// number on another date or in the other direction does not block it either.
bool CheckNotBookedYet(const Record& review)
{
    const QString sql =
        Sql(R"(select count(*) from tbankrealdeal a
                                where a.c_cancel_flag = '0' and a.vc_deal_no = {} and a.c_entrust_direction = {}
                                  and a.l_date = {})",
            review.String("vc_deal_no"), review.String("c_entrust_direction"), review.Integer("l_date"));
    return FetchSQL(sql) == 0 || RefuseWithWarning("存在相同成交编号的已成交记录！");
}

/// Another reviewer may have decided since it was listed.
bool CheckStillOpen(const Record& review)
{
    // A record with serial number 0 is let through without a query.
    return review.Integer("l_serial_no") == 0 || IsOpenReviewStatus(ReadReviewStatus(review))
           || RefuseWithWarning("该条复核记录状态不对，不能复核！");
}

} // namespace

Review::Review(const ScreenOptions& options) : options(options), FbSelfCheck(MayReviewOwnDeals()) {}

bool Review::MayDecide(const Record& instruction, const Record& review, const QString& question,
                       const QString& decidedAlready) const
{
    // Without a selected row, or outside the reviewers' screen, the call ends without a message.
    if (!options.ForReviewers() || !instruction || !review)
        return false;
    if (!CheckCombiRight(instruction.Integer("l_basecombi_id"), right::Review)
        || !AppMsgYesNo(1, Text(question, review.Integer("l_serial_no"))))
        return false;
    if (!IsOpenReviewStatus(review.String("c_check_status")))
        return Refuse(decidedAlready);
    return FbSelfCheck || review.Integer("l_input_operator") != vxGetOperatorNo() || Refuse("不能复核自己录入的指令！");
}

Reload Review::Pass(const Record& instruction, const Record& review, bool history) const
{
    // Tested before MayDecide, so that no question is asked for an instruction in another status.
    // Reject has no such condition.
    if (instruction.String("c_instruction_status") != InstrStatus::Pending
        || !MayDecide(instruction, review, "确定复核通过成交序号为{}的复核记录么？",
                      "只能复核待复核和复核通过但确认失败的复核记录！"))
        return Reload::Nothing;

    const auto context = ConfirmContext::Of(instruction, review);
    const auto terms = DealTerms::Of(review);
    if (!CheckNotBookedYet(review) || !CheckTolerance(context, terms.amount))
        return Reload::Nothing;
    // From here the answer follows what turned out to be stale: the instruction list, or only the
    // details of the current one.
    if (!CheckInstructionOpen(context.key))
        return Reload::InstructionsQuietly;
    if (!CheckStillOpen(review))
        return Reload::Details;
    if (!CheckPortfolioMayTrade(context.combiId, context.interCode, context.direction)
        || !CheckAvailable(context, terms, history))
        return Reload::Nothing;

    // BookingFailed still counts as open, so the record can be passed again later; the dealer
    // hears only of a success. The lambda captures by reference and must not be called after Pass
    // has returned.
    const auto recordOutcome = [&](bool booked) {
        SetReviewStatus(review, booked ? CheckStatus::Passed : CheckStatus::BookingFailed);
        if (booked)
            SendReviewResult(review, ReviewResult::Passed);
    };
    const Booking booking{context, terms, review.Integer("l_input_operator"),
                          "标准债券远期确认复核通过成交确认失败:", recordOutcome};
    return CDBTradeSingleDeal(booking, options) ? Reload::Instructions : Reload::Details;
}

Reload Review::Reject(const Record& instruction, const Record& review) const
{
    if (!MayDecide(instruction, review, "确定复核拒绝成交序号为{}的复核记录么？",
                   "只能复核 待复核和复核通过但确认失败的复核记录！"))
        return Reload::Nothing;
    // If someone else has decided meanwhile, nothing is written, but the details are still
    // reloaded and show that decision.
    if (CheckStillOpen(review)) {
        SetReviewStatus(review, CheckStatus::Refused);
        SendReviewResult(review, ReviewResult::Refused);
    }
    return Reload::Details;
}

Reload Review::RollBack(const Record& instruction, const QList<Record>& reviews)
{
    if (!IsOneOf(instruction.String("c_instruction_status"),
                 {InstrStatus::Pending, InstrStatus::Modified, InstrStatus::Cancelled}))
        return Reload::Nothing;
    if (reviews.isEmpty()) {
        AppMsgBox("请先选择要回溯的复核记录！");
        return Reload::Nothing;
    }
    if (!AppMsgYesNo(1, "确定要回溯所选的复核记录吗?")
        || !CheckCombiRight(instruction.Integer("l_basecombi_id"), right::Operate))
        return Reload::Nothing;

    QString passed;
    // A passed record does not stop the loop. With three rows of which the second is passed, the
    // first and third are rolled back, and one message at the end names the second.
    for (const Record& review : reviews)
        if (!RollBackReviewRecord(review))
            passed += Text("序号为：{}的复核记录已经复核通过，请回溯相应的成交记录！\r", review.String("vc_deal_no"));
    if (!passed.isEmpty())
        AppMsgBox(passed);
    return Reload::Details;
}

} // namespace bondforward
