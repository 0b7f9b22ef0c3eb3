/*
 * Turns insert, update and delete statements into SQLite text. Each translation opens a scope and
 * puts the changed table in it as source 0, against which target columns are looked up. Update and
 * delete pass their condition through Where, while insert brings rows or a query to the types of
 * the target columns. What cannot be translated raises a Fault with its offset in the source.
 */
#include "platform/base/text.h"
#include "workbench/database/dialect/fault.h"
#include "workbench/database/dialect/translator.h"

#include <QScopedValueRollback>

namespace workbench::dialect {

QString Translator::Translate(const Insert& insert)
{
    Columns columns;
    {
        // This scope ends with the block, so the values and the query, translated later, cannot
        // name columns of the target.
        const Scope own(scope);
        Target(insert.target);
        for (const Expression& name : insert.columns)
            columns << TargetColumn(name, columns);
        if (columns.isEmpty())
            columns = own.sources[0].columns;
    }
    QStringList names;
    for (const Column& column : std::as_const(columns))
        names << column.sql;
    const QString head = Text("insert into {} ({}) ", QuotedName(insert.target.table), names.join(u','));
    if (insert.query)
        return head + Converted(Translate(*insert.query), columns, insert.query->selects[0].offset, Convert).sql;

    QStringList rows;
    for (const Expression& row : insert.rows) {
        if (std::ssize(row.operands) != columns.size())
            throw Fault(row.offset, Text("{} values expected, not {}", columns.size(), row.operands.size()));
        // Plain mentions of nextval in one row of values pass the same row number, and the next
        // row gets a new one.
        const QScopedValueRollback drawing(drawingRow, sequences.NewRow());
        QStringList values;
        for (qsizetype i = 0; i < columns.size(); ++i)
            values << Convert(Scalar(row.operands[i]), columns.at(i).type).sql;
        rows << u'(' + values.join(u',') + u')';
    }
    return head + "values " + rows.join(u',');
}

QString Translator::Translate(const Update& update)
{
    const Scope own(scope);
    const QString target = Target(update.target);
    // Taken once the target has its alias, so a higher count later means that the condition or an
    // assignment brought in a select with aliases of its own.
    const int aliasesBefore = aliases;
    const QString rows = ChangedRows(update.where);

    // Set after the condition is translated, so this row number serves the assignments only.
    const QScopedValueRollback drawing(drawingRow, sequences.NewRow());
    Columns columns;
    QStringList assignments;
    for (const Assignment& assignment : update.assignments) {
        columns << TargetColumn(assignment.target, columns);
        assignments << columns.back().sql + u'=' + Convert(Scalar(assignment.value), columns.back().type).sql;
    }
    // With a from clause SQLite computes every row before it writes any, so no subquery sees a half-changed table.
    const bool hasSubquery = aliases > aliasesBefore;
    return Text("update {} set {}{}{}", target, assignments.join(u','), hasSubquery ? " from (select 1)" : "", rows);
}

QString Translator::Translate(const Delete& removal)
{
    const Scope own(scope);
    const QString target = Target(removal.target);
    return "delete from " + target + ChangedRows(removal.where);
}

QString Translator::Target(const TableReference& target)
{
    const Source& source = scope->sources.emplace_back(SourceOf(target));
    return source.sql + " as " + source.id;
}

QString Translator::ChangedRows(const std::optional<Expression>& where)
{
    const Filter filter = Where(where);
    if (!filter.limit)
        return filter.Sql();
    // A standard SQLite build takes no limit on an update or delete, so a select of rowids carries
    // it. A limit comes only from a condition, so `where` holds a value here.
    return Text(" where {}.rowid in (select rowid from {}{})", scope->sources[0].id, scope->From(where->offset),
                filter.Sql());
}

Column Translator::TargetColumn(const Expression& name, const Columns& earlier)
{
    if (name.kind != Expression::Kind::Name || name.outerMark)
        throw Fault(name.offset, "column expected");
    const auto place = scope->Find(name);
    if (!place)
        throw Fault(name.offset, Text("column {} does not exist", name.text));
    // `set a = 1, a = 2` stops here, as `earlier` already holds a.
    if (FindColumn(earlier, name.text))
        throw Fault(name.offset, Text("column {} is named twice", name.text));
    return *place->column;
}

} // namespace workbench::dialect
