/*
 * Resolves column names among the sources of one statement and writes its from clause for SQLite.
 * Find turns a name into a Place, Read turns that into SQL and notes the sources and ungrouped
 * columns it met, and From puts the sources in order. Once numberedRows is set, Read passes
 * columns through Export.
 */
#include "workbench/database/dialect/scope.h"

#include "platform/base/text.h"
#include "workbench/database/dialect/fault.h"

namespace workbench::dialect {
namespace {

QString Joined(const Source& source, const char* joint)
{
    // Computed columns x and y on a table t with the id s give "(select *,x,y from t s limit -1
    // offset 0) s", so the id holds inside and outside.
    QString sql = source.sql;
    // The offset keeps SQLite from dissolving the select, so it builds an index on the computed columns.
    if (!source.computedColumns.isEmpty())
        sql = Text("(select *,{} from {} {} limit -1 offset 0)", source.computedColumns.join(u','), sql, source.id);
    sql = joint + sql + u' ' + source.id;
    return source.on.isEmpty() ? sql : sql + Grouped(source.on, "(", " and ", ")").prepend(" on ");
}

} // namespace

std::optional<Scope::Place> Scope::Find(const Expression& name) const
{
    std::optional<Place> place;
    for (int i = 0; i < std::ssize(sources); ++i) {
        if (!name.qualifier.isEmpty() && name.qualifier != sources[i].alias)
            continue;
        if (const Column* column = FindColumn(sources[i].columns, name.text)) {
            // The search goes on after a hit, since a second one makes the name ambiguous.
            if (place)
                throw Fault(name.offset, Text("column {} is ambiguous", name.text));
            place = {i, column};
        }
    }
    return place;
}

Term Scope::Read(Place place, int offset)
{
    const Source& source = sources[place.source];
    QString sql = source.id + u'.' + place.column->sql;
    if (!numberedRows.isEmpty())
        sql = Export(sql);
    mentioned.insert(place.source);
    if (!groupKeys.contains(sql))
        ungrouped.push_back(offset);
    return {sql, place.column->type, offset, place.column->notNull && !source.optional};
}

QString Scope::Export(const QString& sql)
{
    if (!exports.contains(sql))
        exports << sql;
    // The number is a position in exports, so entries must stay where they are: with the alias r,
    // the second is r.c1.
    return Text("{}.c{}", numberedRows, exports.indexOf(sql));
}

QString Scope::From(int offset) const
{
    static const char* const joints[] = {", ", " join ", " left join ", " right join ", " full join "};
    QString sql;
    std::set<int> placed;
    for (int i = 0; i < std::ssize(sources); ++i) {
        if (sources[i].preserved.empty()) {
            sql += Joined(sources[i], placed.empty() ? "" : joints[int(sources[i].join)]);
            placed.insert(i);
        }
    }
    // Places a source only after those it depends on. If c needs b, b needs a, and they are listed
    // in that order, the rounds still give a, b, c. A round that places nothing means a circle.
    while (placed.size() < sources.size()) {
        const std::size_t before = placed.size();
        for (int i = 0; i < std::ssize(sources); ++i) {
            if (!placed.contains(i) && std::ranges::includes(placed, sources[i].preserved)) {
                sql += Joined(sources[i], " left join ");
                placed.insert(i);
            }
        }
        if (placed.size() == before)
            throw Fault(offset, "tables cannot be outer-joined to each other");
    }
    return sql;
}

} // namespace workbench::dialect
