/*
 * Stores notices as numbered rows of tnotice and reads them back by number. The numbers rise, so
 * lastFetched alone marks how far this workbench has read; FetchNew moves it on, while Find leaves
 * it alone. Both build their result through Read, whose ordering FetchNew depends on.
 */
#include "workbench/host/notices.h"

#include "platform/base/dates.h"
#include "platform/host/clock.h"
#include "platform/host/guard.h"
#include "platform/host/session.h"
#include "workbench/services/service.h"

namespace workbench {
namespace {

qint64 LastHandle(Database& db)
{
    return db.Select("select max(l_notice_no) from tnotice").At(0, 0).AsInt64();
}

} // namespace

Notices::Notices(Database& db) : db(db), lastFetched(LastHandle(db)) {}

std::optional<TvxMsg> Notices::Find(qint64 handle)
{
    const QList<Notice> found = Read(Sql("l_notice_no = {}", handle));
    return found.isEmpty() ? std::nullopt : std::optional(found.first().message);
}

bool Notices::Send(const TvxMsg& message)
{
    return Quietly([&] { Store(message); });
}

qint64 Notices::Store(const TvxMsg& message)
{
    // Numbered under the write lock, so that a reader never sees a later notice before an earlier one.
    qint64 handle = 0;
    db.Transaction([&] {
        // Reading the maximum and inserting belong in one transaction: if 41 is the highest, two
        // senders could otherwise both take 42.
        handle = LastHandle(db) + 1;
        db.Execute(InsertSql("tnotice", {{"l_notice_no", handle},
                                         {"l_date", vxGetDate()},
                                         {"l_time", vxGetTime()},
                                         {"vc_type", message.MsgType},
                                         {"vc_sub_type", message.MsgSubType},
                                         {"vc_parameter", message.MsgParameter},
                                         {"vc_content", message.MsgContent},
                                         {"vc_sender", message.sender},
                                         {"vc_receiver", message.receiver},
                                         {"l_org_id", message.orgId},
                                         {"l_dept_id", message.deptId}}));
    });
    return handle;
}

QList<Notices::Notice> Notices::FetchNew()
{
    // A notice without a receiver counts as one for everybody. The operator is looked up at each
    // call, so a new login applies from the next fetch.
    const QList<Notice> fresh = Read(Sql("l_notice_no > {} and nvl(vc_receiver, {}) in ({}, {})", lastFetched,
                                         TvxMsg::everybody, ToText(vxGetOperatorNo()), TvxMsg::everybody));
    // Read sorts by number, so the last is the highest. With lastFetched at 7, a notice 8 for
    // someone else and a 9 for this operator, only 9 is returned and the mark becomes 9.
    if (!fresh.isEmpty())
        lastFetched = fresh.last().handle;
    return fresh;
}

QList<Notices::Notice> Notices::Read(const QString& condition)
{
    QList<Notice> notices;
    for (const Record& row : Records(db.Select("select * from tnotice where " + condition + " order by l_notice_no"))) {
        const int date = row.Integer("l_date");
        notices << Notice{
            .handle = row["l_notice_no"].AsInt64(),
            .sent = IsValidDate(date) ? QDateTime(IntToDateTime(date), IntToTime(row.Integer("l_time"))) : QDateTime(),
            .message = {row.String("vc_type"), row.String("vc_sub_type"), row.String("vc_parameter"),
                        row.String("vc_content"), row.String("vc_sender"), row.String("vc_receiver"),
                        row.Integer("l_org_id"), row.Integer("l_dept_id"), GetFormatedTime(row.Integer("l_time"))},
        };
    }
    return notices;
}

} // namespace workbench
