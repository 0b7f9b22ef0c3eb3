/*
 * Decides whether chosen instructions can go into one quote, and opens the entry dialog with the
 * terms taken from them. ClickQuote has CheckAfresh find the chosen rows in a working copy of the
 * list and hand them to CheckClickQuote. That tests the first row by itself and the further rows
 * against it. The result is a variant: the terms, or the reason for refusing, where an empty
 * reason means that there is nothing to add to the general warning.
 */
#include "module/bondforward/quotes/click_quote.h"

#include "module/bondforward/quotes/screen_settings.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/data_rights.h"
#include "module/instruction/trading/queries.h"
#include "platform/base/numbers.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/prompts.h"

namespace bondforward::quotes {
namespace {

constexpr double faceValuePerUnit = 100;

const char* const noneChosen = "请先选择待报价的指令记录";
const char* const someHaveNothingLeft = "所选指令中存在未委托金额小于等于0的记录";

using Refusal = std::optional<QString>;

// Applications with status '2' or '4' no longer stand in the way of a quote.
bool HasOpenApplication(const Record& instruction)
{
    return FetchSQL(Sql(R"(select count(1) from tbankinstructionapply t
                            where t.c_status not in ('2', '4') and t.l_daily_instruction_no = {})",
                        instruction.Integer("l_daily_instruction_no")))
               .AsInteger()
           > 0;
}

RightCheck OperateRight(const Record& instruction)
{
    return CheckCombiRightEx(instruction.Integer("l_basecombi_id"), right::Operate, false);
}

bool IsLive(const Record& instruction)
{
    return IsOneOf(instruction.String("c_instruction_status"), {InstrStatus::Pending, InstrStatus::Paused});
}

bool IsDealt(const Record& instruction)
{
    return instruction.String("c_deal_execute_status") == ExecuteStatus::Complete;
}

bool HasNothingLeft(const Record& instruction)
{
    return FLessEqual(instruction.Number("en_unentrust_balance"), 0);
}

// Gives the first reason that applies, so the order of the tests decides what the dealer reads.
// `several` changes the wording and not the tests.
Refusal FirstRefusal(const Record& first, bool several)
{
    if (const RightCheck right = OperateRight(first); !right)
        return (several ? "所选指令中存在" : "") + right.message;
    if (!IsLive(first))
        return several ? "所选指令中存在状态不为(有效、已暂停)的记录" : "指令状态不为(有效、已暂停)";
    if (IsDealt(first))
        return several ? "所选指令中存在状态为已成交的记录" : "指令成交状态为已成交";
    if (HasNothingLeft(first))
        return several ? someHaveNothingLeft : "未委托金额小于等于0";
    // Lots divides by this value, so it must be above zero.
    if (FLessEqual(first.Number("en_base_balance"), 0))
        return several ? "所选指令中存在合约面值小于等于0的记录" : "标债远期的合约面值小于等于0";
    return std::nullopt;
}

// One quote has one security, one direction and one price, so a further row has to agree with the
// first in all three. The contract's face value is not tested again, because Lots takes it from
// the first row.
Refusal FurtherRefusal(const Record& further, const Record& first)
{
    if (const RightCheck right = OperateRight(further); !right)
        return "所选指令中存在" + right.message;
    if (!IsLive(further))
        return "所选指令中存在状态不为(有效、已暂停)的记录！";
    if (IsDealt(further))
        return "所选指令中存在状态为已成交的记录！";
    if (further.String("vc_inter_code") != first.String("vc_inter_code"))
        return "所选指令中存在证券内码不一致的指令";
    if (further.String("c_entrust_direction") != first.String("c_entrust_direction"))
        return "所选指令中存在委托方向不一致的指令";
    if (further.Number("en_price1") != first.Number("en_price1"))
        return "所选指令中存在价格不一致的指令";
    if (HasNothingLeft(further))
        return someHaveNothingLeft;
    return std::nullopt;
}

// Adds up the amounts and turns them into contracts by the first row's face value: 300,000 and
// 200,000 units at a contract value of 10,000,000 give 500,000 * 100 / 10,000,000 = 5 lots. The
// list must not be empty.
double Lots(const QList<Record>& instructions, const char* amountField)
{
    double amount = 0;
    for (const Record& instruction : instructions)
        amount += instruction.Number(amountField);
    return amount * faceValuePerUnit / instructions.first().Number("en_base_balance");
}

// The security row's number is compared as well, so rows of one instruction that differ in it stay
// apart.
bool IsSameRow(const Record& a, const Record& b)
{
    return InstructionKey::Of(a) == InstructionKey::Of(b) && a["l_stock_serial_no"] == b["l_stock_serial_no"];
}

std::variant<ClickQuoteTerms, QString> CheckAfresh(const TVXQuery& list, const QList<Record>& chosen)
{
    TVXQuery workingCopy;
    CopyFieldDefs(list, workingCopy);
    if (workingCopy.IsEmpty())
        return QString();

    QList<Record> fresh = workingCopy.Snapshot();
    // The rows keep the order of the list, not that in which they were chosen, and the topmost
    // becomes the first one for the checks. If three were chosen and two are still there, the
    // sizes differ and the quote is refused.
    fresh.removeIf([&](const Record& row) { return std::ranges::none_of(chosen, std::bind_front(IsSameRow, row)); });
    // When one has left the list, nothing is quoted: neither another in its place nor the rest without it.
    if (fresh.size() != chosen.size())
        return noneChosen;
    return CheckClickQuote(fresh);
}

} // namespace

std::variant<ClickQuoteTerms, QString> CheckClickQuote(const QList<Record>& instructions)
{
    if (instructions.isEmpty())
        return noneChosen;
    // The database is asked instruction by instruction up to the first hit, and not at all when
    // applications are not in use.
    if (InstructionsHaveApplications() && std::ranges::any_of(instructions, HasOpenApplication))
        return "存在有申请记录的指令";

    const Record& first = instructions.first();
    std::vector<QuotedInstruction> quoted;
    for (const Record& row : instructions) {
        // `quoted` is empty for the first row alone, as a row that passes is added to it. One
        // refusal ends the check, and no partial terms are returned.
        if (const Refusal refusal =
                quoted.empty() ? FirstRefusal(row, instructions.size() > 1) : FurtherRefusal(row, first))
            return *refusal;
        const auto key = InstructionKey::Of(row);
        quoted.push_back({key.number, key.modifyNumber});
    }
    return ClickQuoteTerms{.interCode = first.String("vc_inter_code"),
                           .direction = first.String("c_entrust_direction"),
                           .price = first.Number("en_price1"),
                           .instructionLots = Lots(instructions, "l_amount"),
                           .unentrustedLots = Lots(instructions, "l_unEntrust_Amount"),
                           .instructions = quoted};
}

bool ClickQuote(const TVXQuery& list, const QList<Record>& chosen, bool history)
{
    const bool several = chosen.size() > 1;
    // Returns without a message when combined quotes are switched off.
    if (several && !setting::CombinedQuotes.IsOn())
        return false;

    // History rows cannot be quoted; the empty reason leads straight to the general warning.
    const auto checked = history ? QString() : CheckAfresh(list, chosen);
    if (const auto* terms = std::get_if<ClickQuoteTerms>(&checked))
        return TFrmCDBSwap::CreateClickSwap(terms->interCode, {}, terms->direction, terms->price,
                                            terms->instructionLots, terms->unentrustedLots, terms->instructions);

    // The terms have returned above, so the variant holds the reason here and std::get cannot
    // throw.
    const QString& reason = std::get<QString>(checked);
    return RefuseWithWarning((reason.isEmpty() ? "" : "【" + reason + "】")
                             + (several ? "当前选择记录无法进行合笔发送报价！" : "当前选择记录无法发送报价！"));
}

} // namespace bondforward::quotes
