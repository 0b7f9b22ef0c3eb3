/*
 * Reads lock flags from tinstruction and review states from tcheckbankrealdeal. For a list,
 * FillDealCheckStatus builds one key for each row, ReadReviews fetches the reviews of all keys in
 * one query, and StatusText turns what was found into the text of the row. RowKey makes both the
 * SQL tuple and the hash key, so rows and reviews meet only while both sides use it.
 */
#include "module/instruction/trading/instruction_status.h"

#include "module/instruction/trading/queries.h"
#include "platform/base/sql.h"

#include <QHash>

namespace {

constexpr const char* reviewed = "已复核";
constexpr const char* statusField = "sCheckStatus";

// What the reviews of one row add up to; both stay false for a row without reviews.
struct Reviews
{
    bool pending = false;
    bool finished = false;
};

/// The key of a security row, as an SQL tuple.
QString RowKey(const Record& row)
{
    const InstructionKey key = InstructionKey::Of(row);
    return Sql("({},{},{},{})", key.date, key.number, key.modifyNumber, row.Integer("l_stock_serial_no"));
}

QHash<QString, Reviews> ReadReviews(const QStringList& rowKeys)
{
    TVXQuery query;
    // The tuples are already SQL text, hence RawSql. The list must not be empty, as "in ()" is no
    // valid condition.
    OpenTVxQuery(query,
                 Sql(R"(select l_date,l_daily_instruction_no,l_index_daily_modify,l_stock_serial_no,c_check_status
                                 from tcheckbankrealdeal
                                where c_check_status <> {}
                                  and (l_date,l_daily_instruction_no,l_index_daily_modify,l_stock_serial_no) in ({}))",
                     CheckStatus::RolledBack, RawSql{rowKeys.join(u',')}));
    QHash<QString, Reviews> reviews;
    for (const Record& review : query) {
        // One pending and one finished review of the same row set both flags, which reads as
        // "部分复核".
        Reviews& ofRow = reviews[RowKey(review)];
        (review.String("c_check_status") == CheckStatus::Pending ? ofRow.pending : ofRow.finished) = true;
    }
    return reviews;
}

const char* StatusText(Reviews reviews)
{
    // This also covers a row that has no reviews, or only ones rolled back.
    if (!reviews.pending)
        return reviewed;
    return reviews.finished ? "部分复核" : "未复核";
}

} // namespace

std::optional<QString> GetInstrLockFlag(const InstructionKey& key)
{
    const Record row = SelectFirst(Sql(R"(select c_instruction_status,c_lock_flag from tinstruction
                                           where l_date={} and l_daily_instruction_no={} and l_index_daily_modify = {})",
                                       key.date, key.number, key.modifyNumber));
    if (row.String("c_instruction_status") != InstrStatus::Pending)
        return std::nullopt;
    return row.String("c_lock_flag");
}

std::optional<QString> GetLatestInstrLockFlag(int date, int number)
{
    const QString sql = Sql(R"(select c_lock_flag,c_instruction_status from tinstruction
                                where l_date={} and l_daily_instruction_no={} order by l_index_daily_modify desc)",
                            date, number);
    // If version 3 is cancelled and version 2 pending, the flag of 2 is returned; if 2 is modified
    // instead, that of 3 is.
    std::optional<QString> fallback;
    for (const Record& version : SelectAll(sql)) {
        const QString status = version.String("c_instruction_status");
        if (status == InstrStatus::Pending)
            return version.String("c_lock_flag");
        if (!fallback && IsOneOf(status, {InstrStatus::Modified, InstrStatus::Cancelled}))
            fallback = version.String("c_lock_flag");
    }
    return fallback;
}

void FillDealCheckStatus(TVxDataSet& list, bool showAll)
{
    if (!list.Active())
        return;
    const DisableControls frozen(list);
    // The old filter goes first, so that rows hidden by an earlier call get a new status too.
    list.SetFilter({});
    if (list.IsEmpty())
        return;

    QStringList rowKeys;
    for (const Record& row : list)
        rowKeys << RowKey(row);
    const QHash<QString, Reviews> reviews = ReadReviews(rowKeys);
    // Row i belongs to rowKeys[i], so the order of the rows must not change between the two loops.
    for (int i = 0; i < list.RecordCount(); ++i)
        list.Set(list.At(i), statusField, StatusText(reviews.value(rowKeys[i])));

    // The filter judges by the status just written and so has to come last.
    if (!showAll)
        list.SetFilter([](const Record& row) { return row.String(statusField) != reviewed; });
}
