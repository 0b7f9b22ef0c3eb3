/*
 * Hands out numbers from named counters whose next values are kept in a table. Next counts in
 * memory and notes the following number in `unsaved`, which takes precedence over the table until
 * Save writes it back. `latest` keeps each sequence's last draw, for repeated mentions and for
 * Current.
 */
#include "workbench/database/dialect/sequences.h"

#include "platform/base/error.h"
#include "platform/base/sql.h"

#include <limits>
#include <utility>

namespace workbench::dialect {

void Sequences::Install()
{
    sqlite.Run("create table _sequences (name text primary key, next int not null) without rowid");
}

void Sequences::Create(const QString& name, qint64 start)
{
    sqlite.Run(Sql("insert into _sequences values ({}, {})", name, start));
    // A number still noted under this name would hide the new start from Next.
    unsaved.remove(name);
}

bool Sequences::Exists(const QString& name)
{
    return unsaved.contains(name) || !Stored(name).IsNull();
}

// With 7 stored, mentions 0 and 1 of row 5 both get 7, and `unsaved` holds 8. Mention 0 coming
// again with row 5 draws 8.
qint64 Sequences::Next(const QString& name, qint64 row, int mention)
{
    if (const auto draw = latest.find(name);
        draw != latest.end() && draw->row == row && !draw->mentions.contains(mention)) {
        draw->mentions << mention;
        return draw->number;
    }
    const qint64 number = unsaved.contains(name) ? unsaved[name] : Stored(name).AsInt64();
    // The largest qint64 is never handed out, because the number after it would overflow.
    if (number == std::numeric_limits<qint64>::max())
        throw Error(Text("sequence {} is exhausted", name));
    unsaved[name] = number + 1;
    latest[name] = {number, row, {mention}};
    return number;
}

qint64 Sequences::Current(const QString& name)
{
    if (!latest.contains(name))
        throw Error(Text("{}.currval is not yet defined in this connection", name));
    return latest[name].number;
}

void Sequences::Save()
{
    const QHash<QString, qint64> drawn = std::exchange(unsaved, {});
    for (auto sequence = drawn.begin(); sequence != drawn.end(); ++sequence)
        sqlite.Run(Sql("update _sequences set next = {} where name = {}", sequence.value(), sequence.key()));
}

Value Sequences::Stored(const QString& name)
{
    const Rows rows = sqlite.Select(Sql("select next from _sequences where name = {}", name), {"next"});
    return rows.Count() > 0 ? rows.At(0, 0) : Value();
}

} // namespace workbench::dialect
