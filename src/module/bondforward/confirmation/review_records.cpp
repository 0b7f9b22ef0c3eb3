/*
 * Keeps the review records in tcheckbankrealdeal and sends the messages that go with them. A
 * record is stored as Pending; a decision makes it Passed, BookingFailed or Refused, and a roll
 * back makes it RolledBack. Pending and BookingFailed are the open states. Updates by instruction
 * share the condition from OfInstruction, and the roll backs differ mainly in how they treat
 * passed records.
 */
#include "module/bondforward/confirmation/review_records.h"

#include "platform/base/sql.h"
#include "platform/host/clock.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/session.h"

namespace bondforward {
namespace {

// Matches one version of one instruction. The columns carry the alias `a`, so a statement that
// uses this condition has to give the table that alias.
RawSql OfInstruction(const InstructionKey& key)
{
    return {Sql("a.l_date = {} and a.l_daily_instruction_no = {} and a.l_index_daily_modify = {}", key.date, key.number,
                key.modifyNumber)};
}

/// `row` is the review record or the deal that it became.
QString RollBackSql(const InstructionKey& key, const Record& row)
{
    // The text ends inside the where clause, so that callers can append a further condition. Both
    // do, with opposite tests on the passed status.
    return Sql(R"(update tcheckbankrealdeal a set a.c_check_status = {}
                   where {} and a.vc_deal_no = {} and a.l_serial_no = {})",
               CheckStatus::RolledBack, OfInstruction(key), row.String("vc_deal_no"), row.Integer("l_serial_no"));
}

} // namespace

bool IsOpenReviewStatus(const QString& status)
{
    // BookingFailed is open because the review succeeded but no deal came of it, so it can be
    // tried again. HasOpenReviewRecords names the same two states in its query, and the two have
    // to change together.
    return IsOneOf(status, {CheckStatus::Pending, CheckStatus::BookingFailed});
}

bool HasOpenReviewRecords(const InstructionKey& key)
{
    // OfInstruction is not used here, as it would add the version: a record stored under version 1
    // must also be found when the key holds version 2.
    return FetchSQL(Sql(R"(select count(*) from tcheckbankrealdeal
                            where l_date = {} and l_daily_instruction_no = {} and c_check_status in ({}, {}))",
                        key.date, key.number, CheckStatus::Pending, CheckStatus::BookingFailed))
           != 0;
}

void StoreReviewRecord(const ConfirmContext& context, const DealTerms& terms, int serialNo)
{
    const InstructionKey& key = context.key;
    // The full price is the net price plus interest: 99.50 with interest of 1.25 is stored as
    // 100.75. Columns for a second settlement, a repo term or yields have no counterpart in this
    // deal and get 0 or a blank. The current operator is stored as the one who entered the record,
    // which Review later compares with the reviewer.
    ExecuteSQL(InsertSql("tcheckbankrealdeal", {{"l_date", key.date},
                                                {"l_time", vxGetTime()},
                                                {"vc_deal_no", terms.dealNo},
                                                {"l_daily_instruction_no", key.number},
                                                {"l_fund_id", context.fundId},
                                                {"l_basecombi_id", context.combiId},
                                                {"c_invest_type", context.investType},
                                                {"c_entrust_direction", context.direction},
                                                {"vc_inter_code", context.interCode},
                                                {"en_balance", terms.amount * faceValue},
                                                {"en_rate", 0},
                                                {"l_stock_serial_no", context.stockSerialNo},
                                                {"en_first_settle_interest", 0},
                                                {"en_first_net_price", terms.price},
                                                {"en_first_full_price", terms.price + context.interest},
                                                {"en_first_clear_balance", terms.balance},
                                                {"en_first_mature_yield", 0},
                                                {"en_second_clear_balance", 0},
                                                {"en_second_mature_yield", 0},
                                                {"l_first_settle_date", context.settleDate},
                                                {"l_second_settle_date", 0},
                                                {"l_hg_days", 0},
                                                {"l_settle_speed", context.settleSpeed},
                                                {"l_trade_rival_no", context.rivalNo},
                                                {"c_first_settle_type", context.firstSettleType},
                                                {"c_second_settle_type", " "},
                                                {"c_busin_class", BusinClass::BondForward},
                                                {"vc_remark", terms.remark},
                                                {"l_index_daily_modify", key.modifyNumber},
                                                {"en_mature_settle_interest", 0},
                                                {"en_mature_net_price", 0},
                                                {"l_input_operator", vxGetOperatorNo()},
                                                {"c_check_status", CheckStatus::Pending},
                                                {"en_fee_js2", terms.serviceFee},
                                                {"en_fee_jg", terms.handlingFee},
                                                {"en_fee_gh", 0},
                                                {"en_fee_jsdl", 0},
                                                {"l_serial_no", serialNo}}));
    // Sent after the insert, so that the record is already stored when reviewers are told of it.
    SendNewDealCheckMsg({key.number, key.modifyNumber, context.fundId, context.combiId, serialNo, terms.dealNo,
                         key.date, context.direction, context.interCode});
}

QString ReadReviewStatus(const Record& review)
{
    // Asks the table and not the row's own c_check_status, which is as old as the list.
    return FetchSQL(Sql("select c_check_status from tcheckbankrealdeal where l_serial_no = {} and l_date = {}",
                        review.Integer("l_serial_no"), review.Integer("l_date")))
        .AsString();
}

void SetReviewStatus(const Record& review, const QString& status)
{
    const auto key = InstructionKey::Of(review);
    const int serialNo = review.Integer("l_serial_no");
    // Logged before the update, so the intended values are on record even if the statement fails.
    vxWriteLog(5, Text("标准债券远期复核更新复核表数据：\r\n"
                       "        c_check_status: {}\r\n"
                       "      l_check_operator: {}\r\n"
                       "          l_check_date: {}\r\n"
                       "           l_serial_no: {}\r\n"
                       "                l_date: {}\r\n"
                       "l_daily_instruction_no: {}\r\n"
                       "  l_index_daily_modify: {}\r\n",
                       status, vxGetOperatorNo(), vxGetDate(), serialNo, key.date, key.number, key.modifyNumber));
    // The update does not look at the current status. Callers have to establish first that the
    // record is still open, as Pass and Reject do with CheckStillOpen.
    ExecuteSQL(
        Sql(R"(update tcheckbankrealdeal a set a.c_check_status = {}, a.l_check_operator = {}, a.l_check_date = {}
                       where a.l_serial_no = {} and {})",
            status, vxGetOperatorNo(), vxGetDate(), serialNo, OfInstruction(key)));
}

// Separate from SetReviewStatus because a failed booking changes the status without being
// announced. The message is filled from the listed row, with no new query.
void SendReviewResult(const Record& review, ReviewResult result)
{
    const auto key = InstructionKey::Of(review);
    SendDealCheckResultMsg({key.number, key.modifyNumber, review.Integer("l_fund_id"), review.Integer("l_basecombi_id"),
                            review.Integer("l_serial_no"), review.String("vc_deal_no"), key.date,
                            review.String("c_entrust_direction"), review.String("vc_report_code")},
                           result, review.Integer("l_input_operator"));
}

bool RollBackReviewRecord(const Record& review)
{
    // The update tests the status itself: the record may have been passed since it was listed.
    const QString unlessPassed = Sql(" and a.c_check_status <> {}", CheckStatus::Passed);
    // The number of updated rows is the answer: a passed record does not match the condition, so
    // nothing is updated and the result is false. A refused record does match and is rolled back.
    return ExecuteSQL(RollBackSql(InstructionKey::Of(review), review) + unlessPassed) > 0;
}

bool RollBackUnpassedReviews(const InstructionKey& key)
{
    // With one pending, one refused and one passed record, the first two become RolledBack, the
    // count below finds one, and the result is false. Without any records the result is true.
    ExecuteSQL(Sql("update tcheckbankrealdeal a set a.c_check_status = {} where {} and a.c_check_status <> {}",
                   CheckStatus::RolledBack, OfInstruction(key), CheckStatus::Passed));
    return FetchSQL(Sql("select count(*) from tcheckbankrealdeal a where {} and a.c_check_status = {}",
                        OfInstruction(key), CheckStatus::Passed))
           == 0;
}

void RollBackReviewOfDeal(const InstructionKey& key, const Record& deal)
{
    // The version comes from the deal and not from the key, since the deal may belong to a
    // different version of the instruction than the key names. Only a passed record is changed.
    ExecuteSQL(RollBackSql({key.date, key.number, deal.Integer("l_index_daily_modify")}, deal)
               + Sql(" and a.c_check_status = {}", CheckStatus::Passed));
}

void RollBackAllReviews(const InstructionKey& key)
{
    // Has no condition on the status, so unlike RollBackUnpassedReviews it takes back passed
    // records as well, though only those of the version in the key.
    ExecuteSQL(SqlBlock({Sql("update tcheckbankrealdeal a set a.c_check_status = {} where {}", CheckStatus::RolledBack,
                             OfInstruction(key))}));
}

} // namespace bondforward
