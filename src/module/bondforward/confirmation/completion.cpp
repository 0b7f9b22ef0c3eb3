/*
 * Sets instructions complete, either at the dealer's request or as a follow-up to a booking, and
 * notifies the operators who placed them. Both ways measure the dealt share afresh from the
 * database and end in Complete, which sends the notice only after the service has succeeded. When
 * the booking itself has completed the instruction, the notice goes out without another call to
 * the service.
 */
#include "module/bondforward/confirmation/completion.h"

#include "module/bondforward/confirmation/deal_checks.h"
#include "module/bondforward/confirmation/operator_options.h"
#include "module/instruction/trading/data_rights.h"
#include "module/instruction/trading/deal_services.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/messages.h"
#include "platform/host/prompts.h"
#include "platform/host/rights.h"
#include "platform/host/session.h"

namespace bondforward {
namespace {

/// The share that is dealt; the list shows the share that is entrusted.
double DealtPercent(const ConfirmContext& instruction)
{
    // Target type '1' is measured by balance and '2' by quantity; another type matches no branch
    // and gives null. Today's and the total dealt figures are added: 300 and 600 of 1,000 make 90.
    // A target of zero gives 0 instead of a division by zero.
    const QString sql = Sql(R"(select decode(a.c_stock_target_type,
                     '1', decode(b.en_balance, 0, 0,
                                 (b.en_today_deal_balance + b.en_total_deal_balance) / b.en_balance * 100),
                     '2', decode(b.l_amount, 0, 0,
                                 (b.l_today_deal_amount + b.l_total_deal_amount) / b.l_amount * 100)) en_complete_percent
             from tinstruction a, tinstructionstock b
            where a.l_date = b.l_date and a.l_daily_instruction_no = b.l_daily_instruction_no
              and a.l_index_daily_modify = b.l_index_daily_modify
              and a.l_date = {} and a.l_daily_instruction_no = {} and a.l_index_daily_modify = {}
              and b.l_basecombi_id = {} and b.vc_inter_code = {})",
                            instruction.key.date, instruction.key.number, instruction.key.modifyNumber,
                            instruction.combiId, instruction.interCode);
    return RoundToex(FetchSQL(sql).AsFloat(), -2);
}

double Threshold()
{
    return StrToFloatNE(option::CompletePercent.Read());
}

// The second operator gets a copy only when there is one and he is not the first, so that someone
// who is both is told once.
void SendInstrCompleteNotice(const ConfirmContext& instruction)
{
    const InstructionKey& key = instruction.key;
    TvxMsg notice{.MsgType = NoticeType::InstructionCompleted,
                  .MsgSubType = "1",
                  .MsgParameter = Join("|", key.number, key.modifyNumber, instruction.fundId, instruction.combiId),
                  .MsgContent = Text("序号为{}的指令被成交完成", key.number),
                  .sender = ToText(vxGetOperatorNo()),
                  .receiver = ToText(instruction.directOperator)};
    SendMsg(notice);
    if (instruction.insteadOperator > 0 && instruction.insteadOperator != instruction.directOperator) {
        notice.receiver = ToText(instruction.insteadOperator);
        SendMsg(notice);
    }
}

bool Complete(const ConfirmContext& instruction)
{
    const InstructionKey& key = instruction.key;
    // Zero means success. On another result no notice may go out, since the instruction is not
    // complete.
    if (DealCompleteInstr(key.number, key.modifyNumber, BusinClass::BondForward, instruction.direction) != 0)
        return false;
    SendInstrCompleteNotice(instruction);
    return true;
}

} // namespace

bool SetInstrDone(const ConfirmContext& instruction)
{
    if (!AppMsgYesNo(2, "确定要置指令为已完成状态吗?") || !CheckCombiRight(instruction.combiId, right::Operate))
        return false;
    // Read after the dealer has answered, as the list he decided from may be out of date. An
    // instruction with nothing dealt is refused whatever the threshold is.
    const double percent = DealtPercent(instruction);
    if (FLessEqual(percent, 0) || FLessEqual(percent, Threshold()))
        return Refuse("当前完成比例不能置为完成，请刷新后再操作。");
    return Complete(instruction);
}

// The state is read again because the booking may have changed it since the context was taken.
void CompleteAfterBooking(const ConfirmContext& instruction)
{
    const auto state = InstructionState::Read(instruction.key);
    if (state.FsDealStatus == ExecuteStatus::Complete)
        return SendInstrCompleteNotice(instruction);
    if (state.FsInstrStatus != InstrStatus::Pending || !CheckCombiRight(instruction.combiId, right::Operate))
        return;

    // The offer is made only when the threshold lies below this mark as well. With 95 percent
    // dealt, a threshold of 80 leads to the question, while one of 92 does not, although 95
    // exceeds it.
    constexpr double nearlyDone = 90;
    if (FMoreThan(DealtPercent(instruction), nearlyDone) && FLessThan(Threshold(), nearlyDone)
        && AppMsgYesNo(2, "该指令已完成90%以上，是否置为完成？"))
        Complete(instruction);
}

} // namespace bondforward
