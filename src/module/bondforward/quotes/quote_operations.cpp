/*
 * Checks and carries out what a dealer does with one quote, draft or fill, or with a batch of
 * marked drafts. An action first tests the row, in part by fresh database queries, then asks or
 * opens the entry dialog, and where needed calls a service. Refusals and failures end in false and
 * success in true, which callers use to decide whether to reload. Nothing is kept between calls:
 * what an action needs comes from the record it is given, the database and the system parameters.
 */
#include "module/bondforward/quotes/quote_operations.h"

#include "module/bondforward/quotes/entry/quote_dialog.h"
#include "module/bondforward/quotes/list_columns.h"
#include "module/bondforward/quotes/screen_settings.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/reported_call.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/session.h"

namespace bondforward::quotes {
namespace {

constexpr int mostDraftsAtOnce = 200;
constexpr int defaultNo = 2;

const char* const draftStatus = "b";
const char* const awaitingReview = "g";

QString StatusOf(const Record& quote)
{
    return quote.String("c_entrust_status");
}

int SerialOf(const Record& quote)
{
    return quote.Integer("l_entrust_serial_no");
}

bool IsBondForward(const Record& quote)
{
    return quote.String("vc_busin_class") == BusinClass::BondForwardQuote;
}

// CancelQuote accepts these statuses and awaitingReview besides, while MenuFor offers the forced
// cancellation for these alone.
bool MayBeForced(const QString& status)
{
    return IsOneOf(status, {"1", "2", "3", "4", "6", "7", "a", "e"});
}

bool CountsAny(const QString& sql)
{
    return FetchSQL(sql).AsInteger() > 0;
}

/// A withdrawal, and a quote of the other side, have none.
bool HasShares(const Record& quote)
{
    return CountsAny(Sql("select count(1) from tbankconfirm t where t.l_entrust_serial_no = {}", SerialOf(quote)));
}

/// As it is now: the draft may have been sent or deleted since the list was read.
bool IsStillADraft(const Record& draft)
{
    return FetchSQL(Sql("select c_entrust_status from tbankentrust where l_date = {} and l_entrust_serial_no = {}",
                        draft.Integer("l_date"), SerialOf(draft)))
               .AsString()
           == draftStatus;
}

// A row of another business class opens nothing and answers false without a message.
bool OpenEntryDialog(const Record& quote, EditMode mode)
{
    return IsBondForward(quote) && TFrmCDBSwap::CreateClickSwapModify(quote.Integer("l_date"), SerialOf(quote), mode);
}

bool CheckCopyQuote(const Record& quote)
{
    // A serial number of zero or less ends the copy silently, before any query is run.
    if (SerialOf(quote) <= 0)
        return false;
    if (!HasShares(quote))
        return Refuse("只能复制本方发起的报价");

    // The same number list goes into all three queries below. The text "0" stands for a quote
    // without instruction, which the last check lets pass.
    const RawSql numbers = SqlNumberList(quote.String("l_daily_instruction_no"));
    const QString applications = Sql(R"(select count(1) from tbankinstructionapply t
                                         where t.c_status not in ('2', '4') and t.l_daily_instruction_no > 0
                                           and t.l_daily_instruction_no in ({}))",
                                     numbers);
    // Finds instructions with nothing left to quote: an amount of 1000 with 400 entrusted today
    // and 600 dealt in total leaves 0 and stops the copy.
    const QString exhausted = Sql(R"(select count(1) from tinstructionstock t
                                      where t.l_daily_instruction_no in ({}) and t.c_instruction_status = '1'
                                        and (t.l_amount - t.l_today_entrust_amount - t.l_total_deal_amount) <= 0)",
                                  numbers);
    // An instruction number can have several rows in this table. It counts as invalid only when
    // none of them has status '1', so a single such row is enough to let the copy go on.
    const QString invalid = Sql(R"(select count(1) from tinstruction t
                                    where t.l_daily_instruction_no in ({})
                                      and not exists (select 1 from tinstruction a
                                                       where a.l_daily_instruction_no = t.l_daily_instruction_no
                                                         and a.c_instruction_status = '1'))",
                                numbers);
    // The applications are queried only where the installation uses them, because the parameter is
    // tested first.
    if (InstructionsHaveApplications() && CountsAny(applications))
        return Refuse("所选指令存在指令申请记录");
    if (CountsAny(exhausted))
        return Refuse("所选指令中存在未委托金额小于等于0的记录");
    return numbers.text == "0" || !CountsAny(invalid) || Refuse("所选报价存在无效的指令记录");
}

bool CallSendDrafts(const QStringList& serials)
{
    const char* const service = "svc_batent_ysp";
    TvxPackage request;
    // The count has to agree with the ids joined below: the drafts 11, 12 and 15 give a count of 3
    // and the text "11|12|15".
    request.Add("l_operator_no", vxGetOperatorNo()).Add("l_count", serials.size());
    request.Add("vc_entrust_ids", serials.join(u'|'));
    vxWriteLog(5, "批量提交点击报价服务字符串：" + request.GetText());

    const ServiceReply reply = CallService(service, request);
    if (reply.result == 0) {
        vxWriteLog(5, "批量发送点击报价返回串：" + reply.text);
        AppMsgBox("批量发送点击报价成功!");
        return true;
    }
    vxWriteLog(CallLogText(service, request, reply));
    // A reply that is neither 0 nor a failure is shown as unknown and still answers false, so the
    // caller does not reload after it.
    if (!reply.Failed())
        return Refuse("批量发送点击报价未知返回:" + reply.text);
    return Refuse(reply.Packet().Has("ErrCode") ? "发送点击报价失败:" + reply.ErrMsg()
                                                : "批量发送点击报价失败:" + reply.text);
}

} // namespace

QuoteMenuState MenuFor(const Record& quote, int businessDate)
{
    // Without a row, or for a quote of another day, the default state leaves all three menu
    // entries off.
    if (!quote || quote.Integer("l_date") != businessDate)
        return {};
    return {.copy = true,
            .abnormalCancel = IsOneOf(StatusOf(quote), {"1", "2", "3", "6", "a", "e"}),
            .forcedCancel = MayBeForced(StatusOf(quote))};
}

bool OpenDraft(const Record& draft)
{
    if (!draft)
        return false;
    if (!IsStillADraft(draft))
        return Refuse("选择的记录状态不是草稿，请刷新");
    return OpenEntryDialog(draft, EditMode::Draft);
}

bool OpenQuote(const Record& quote)
{
    if (!quote)
        return Refuse("请先选择待修改的委托记录");
    // A row with any other flag opens nothing, and no message is shown.
    if (quote.String("confirmflag") != "0")
        return false;
    if (!HasShares(quote))
        return Refuse("不能查看没有执行确认记录的委托(撤单的相关委托)");
    // Quotes in these statuses open for handling and all others for viewing only: "4" gives
    // EditMode::Live, while "7" gives EditMode::View.
    const bool live = IsOneOf(StatusOf(quote), {awaitingReview, "1", "4", "6"});
    return OpenEntryDialog(quote, live ? EditMode::Live : EditMode::View);
}

void ViewQuoteOfFill(const Record& fill)
{
    if (fill)
        OpenEntryDialog(fill, EditMode::View);
    else
        AppMsgBox("请先选择要查看的委托记录");
}

bool CopyQuote(const Record& quote)
{
    // The checks come first, so their refusal is shown before the entry dialog can open.
    return CheckCopyQuote(quote) && IsBondForward(quote)
           && TFrmCDBSwap::CreateClickSwapCopy(quote.Integer("l_date"), SerialOf(quote));
}

bool SendDrafts(const QList<Record>& drafts, bool history)
{
    if (!AppMsgYesNo(defaultNo, "是否确定进行发送操作?") || history || drafts.isEmpty())
        return false;

    QStringList serials;
    for (const Record& draft : drafts) {
        if (draft.Flag(checkField))
            serials << ToText(SerialOf(draft));
    }
    // The limit applies to the marked drafts, not to the length of the list: 200 marked ones still
    // go out, 201 are refused as a whole and none is sent.
    if (serials.size() > mostDraftsAtOnce)
        return Refuse(Text("选择的需报价的草稿记录大于{}条", mostDraftsAtOnce));
    return serials.isEmpty() ? Refuse("请先选择需报价的草稿记录") : CallSendDrafts(serials);
}

bool DeleteDraft(const Record& draft)
{
    if (!draft || !AppMsgYesNo(defaultNo, "是否确定进行删除操作?"))
        return false;
    // The status is read after the question was answered, because the draft can change while the
    // question is open.
    if (!IsStillADraft(draft))
        return Refuse("选择的报价已不是草稿指令，请刷新");

    const char* const service = "svc_entrwd_ysp";
    const TvxPackage request = TvxPackage().Add("l_serial_no", SerialOf(draft));
    vxWriteLog(5, "发送撤销报价草稿服务字符串：" + request.GetText());
    const ServiceReply reply = CallService(service, request);
    if (reply.Failed()) {
        vxWriteLog(CallLogText(service, request, reply));
        return Refuse("删除草稿失败:" + reply.text);
    }
    vxWriteLog(5, "删除草稿撤单服务返回串：" + reply.text);
    AppMsgBox("删除草稿成功！");
    return true;
}

bool CancelQuote(const Record& quote, CancelKind kind)
{
    const QString name = kind == CancelKind::Abnormal ? "异常撤单" : "强制撤单";
    // The status is tested before the question, so a dealer is not asked to confirm a cancellation
    // that would be refused anyway.
    if (!MayBeForced(StatusOf(quote)) && StatusOf(quote) != awaitingReview)
        return Refuse("当前选择报价无需" + name);
    if (!AppMsgYesNo(defaultNo, Text("是否确定进行{}?", name)))
        return false;

    const char* const service = "svc_expbk_ysp";
    TvxPackage request;
    // The numeric value of the enumerator is sent, 0 for Abnormal and 1 for Forced. Renumbering
    // CancelKind would change what the service is asked to do.
    request.Add("c_quote_type", quote.String("c_quote_type")).Add("c_force_type", int(kind));
    request.Add("l_entrustserial_no", SerialOf(quote)).Add("vc_request_id", quote.String("vc_quote_id").trimmed());
    const ServiceReply reply = CallService(service, request);
    // Logged before the result is looked at, so successful cancellations leave the same full
    // record as failed ones.
    vxWriteLog(CallLogText(service, request, reply));

    if (reply.Failed())
        return Refuse(name + "失败:" + (reply.Packet().Has("ErrCode") ? reply.ErrMsg() : reply.text));
    // A positive result that does not count as failed is reported as unknown and answers false, so
    // the list is not reloaded.
    if (reply.result > 0)
        return Refuse("未知返回:" + reply.text);
    AppMsgBox(name + "成功!");
    return true;
}

} // namespace bondforward::quotes
