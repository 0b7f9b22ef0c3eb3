/*
 * Sends deals one at a time to a product's matching service and collects a line for each one that
 * did not go through. The two public runs differ only in the Rules they fill in; the loop, the
 * filter and the call are shared. The caller sets the deals and the callbacks before a run: the
 * getters tell a deal's present state to the filter, and the reread refreshes that state after
 * each match, before the next deal is looked at.
 */
#include "module/realdeal/operations/auto_match.h"

#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/reported_call.h"
#include "module/realdeal/operations/product.h"
#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"

namespace realdeal {
namespace {

/// The server fails the call with one of these although it has matched the deal.
const QList<int> matchedAllTheSame = {101, -199};

} // namespace

// What differs between the products. It is built for one call of Run and refers to the product
// without copying it.
struct TAutoMatch::Rules
{
    const Product& product;
    QString service;
    // When it stays false, as for options, OnGetCancelFlag is not called and may be left unset.
    bool hasCancelFlag = false;
    QString (*directionText)(const QString& direction);
    // Wording for the statuses that have a reason of their own; FilterReason deals with the
    // others.
    QMap<QString, QString> statusReasons;
};

// The result says whether the row was found. False covers two cases: the data set was left where
// it was, or it now stands on its first row.
bool TBankRealPub::LocateByKeyFields(TVxDataSet& dataSet, const TKeyFields& keys)
{
    if (keys.isEmpty() || !dataSet.Active())
        return false;
    const bool found = dataSet.Locate(keys);
    if (!found)
        dataSet.First();
    return found;
}

int TAutoMatch::RunCDBAutoMatch(QStringList& lines) const
{
    return Run({.product = BondForward(),
                .service = "svc_kcdb_match",
                .hasCancelFlag = true,
                .directionText = [](const QString& code) { return EntrustDirectionA(MarketNo::Interbank, code).name; },
                .statusReasons = {{BondStatus::Matched, "为已匹配数据"},
                                  {BondStatus::Booked, "为已处理数据"},
                                  {BondStatus::Split, "为已拆分数据"}}},
               lines);
}

int TAutoMatch::RunOptionAutoMatch(QStringList& lines) const
{
    return Run({.product = RateOption(),
                .service = "svc_KIRO_match",
                .directionText = GetOptionDirectionText,
                .statusReasons = {{OptionStatus::Matched, "为已匹配数据"},
                                  {OptionStatus::Booked, "为已处理数据"},
                                  {OptionStatus::RolledBack, "为已终止数据"},
                                  {OptionStatus::Void, "为已作废数据"}}},
               lines);
}

// Of three deals, one filtered, one refused and one matched, the run returns 1 and leaves two
// lines. Lines from an earlier run are cleared first.
int TAutoMatch::Run(const Rules& rules, QStringList& lines) const
{
    lines.clear();
    int matched = 0;
    for (const Record& deal : deals) {
        const QString prefix = Join("|", deal.String("vc_deal_no"), deal.String(rules.product.dateField),
                                    rules.directionText(deal.String("c_entrust_direction")));
        // What counts is whether there is a reason at all, not its text: an empty reason still
        // keeps the deal back.
        if (const auto reason = FilterReason(rules, deal)) {
            lines << prefix + "|前台数据过滤" + *reason;
        } else if (const auto refusal = Send(rules, deal)) {
            lines << prefix + "|" + *refusal;
            vxWriteLog(5, "自动匹配失败：" + lines.last());
        } else {
            // The server has matched it: a state that cannot be read again is told on its line, and the batch goes on.
            ++matched;
            const auto failure = TryAfterOutcome(Text("查询{}成交最新状态失败", rules.product.name),
                                                 "自动匹配成功：" + prefix, RereadLastState);
            if (failure)
                lines << prefix + "|匹配成功；" + *failure;
        }
    }
    return matched;
}

// The order decides which reason the dealer sees: a booked deal is called booked even if it is
// also cancelled or was not imported.
std::optional<QString> TAutoMatch::FilterReason(const Rules& rules, const Record& deal) const
{
    const QString status = OnGetStatus(deal);
    if (rules.statusReasons.contains(status))
        return rules.statusReasons[status];
    if (rules.hasCancelFlag && OnGetCancelFlag(deal) != "0")
        return "为无效数据";
    if (!IsImported(deal))
        return "为非导入数据";
    // Only the product's unmatched status is sent. A status that is neither that nor listed in the
    // rules gives an empty reason, which is present and so still filters the deal.
    return status == rules.product.unmatched ? std::nullopt : std::optional(QString());
}

std::optional<QString> TAutoMatch::Send(const Rules& rules, const Record& deal)
{
    const Product& product = rules.product;
    TvxPackage request;
    request.Add("l_date", deal.String(product.dateField))
        .Add(product.serialField, deal.String(product.serialField))
        .Add("l_operator_no", vxGetOperatorNo());
    vxWriteLog(5, Text("{}自动匹配pkg:{}", product.name, request.GetText()));

    const ServiceReply reply = CallService(rules.service, request);
    if (!reply.Failed())
        return std::nullopt;
    // Logged before the error code is judged, so a failure that counts as a match leaves its trace
    // too.
    vxWriteLog(CallLogText(rules.service, request, reply));
    // Without an error code in the packet there is nothing to judge, and the reply's own text
    // becomes the refusal.
    if (!reply.Packet().Has("ErrCode"))
        return reply.text;
    return matchedAllTheSame.contains(reply.ErrCode()) ? std::nullopt : std::optional(reply.ErrMsg());
}

} // namespace realdeal
