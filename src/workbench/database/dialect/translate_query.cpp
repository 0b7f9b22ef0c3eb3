/*
 * Builds SQLite selects from parsed queries, and returns each as a Relation that holds its text,
 * its columns and what is known about its rows. A select is translated in an order that matters:
 * sources and their joins, the where clause, group by, the selected items, having and order by.
 * Along the way the scope collects group keys, ungrouped columns and exported values, which are
 * checked or written out once all clauses are done. Views and subqueries come back through the
 * same Translate methods with scopes of their own.
 */
#include "platform/base/text.h"
#include "workbench/database/dialect/fault.h"
#include "workbench/database/dialect/translator.h"

#include <QScopedValueRollback>

namespace workbench::dialect {
namespace {

/// SQLite's own limit.
constexpr std::size_t mostSources = 64;

// Values `x` and `y` become `x c0,y c1`, the names by which enclosing queries read them. An empty
// list gives `1`, since a select needs at least one column.
QString NamedColumns(QStringList values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        values[i] += " c" + QString::number(i);
    return values.isEmpty() ? "1" : values.join(u',');
}

/// The type of a union's column. Where the selects disagree, a text can hold all of them.
Type UnionType(Type a, Type b)
{
    // An untyped null takes the other side's type, so `select null` united with a text column is
    // text. A text and a number meet as text.
    if (a == Type::Null || b == Type::Null || a == b)
        return a == Type::Null ? b : a;
    return IsNumeric(a) && IsNumeric(b) ? Type::Number : Type::Text;
}

} // namespace

Relation Translator::Translate(const Query& query)
{
    // A lone select passes through whole and so keeps what it knows about its order and its number
    // of rows.
    if (query.selects.size() == 1)
        return Translate(query.selects[0]);

    // Two passes are needed: a column's type is final only after the last select, and only then
    // can each part be converted to it. The names come from the first select.
    std::vector<Relation> parts;
    Relation whole;
    for (const Select& select : query.selects) {
        parts.push_back(Translate(select));
        const Columns& columns = parts.back().columns;
        if (whole.columns.isEmpty())
            whole.columns = columns;
        if (columns.size() != whole.columns.size())
            throw Fault(select.offset, "the selects differ in their number of columns");
        for (qsizetype i = 0; i < columns.size(); ++i) {
            whole.columns[i].type = UnionType(whole.columns[i].type, columns[i].type);
            // A union's column is free of nulls only if it is so in every part.
            whole.columns[i].notNull &= columns[i].notNull;
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Select& select = query.selects[i];
        whole.sql += Text(" {} {}", select.setOperator, Converted(parts[i], whole.columns, select.offset, Convert).sql);
    }
    return whole;
}

Relation Translator::Converted(Relation relation, const Columns& like, int offset, Term (*convert)(Term, Type))
{
    if (relation.columns.size() != like.size())
        throw Fault(offset, Text("{} columns expected, not {}", like.size(), relation.columns.size()));
    QStringList values;
    bool changed = false;
    for (qsizetype i = 0; i < like.size(); ++i) {
        const Column& column = relation.columns.at(i);
        values << convert({column.sql, column.type, offset}, like[i].type).sql;
        changed |= values.back() != column.sql;
    }
    // When no conversion alters a column, the query stays unwrapped. The relation returned still
    // lists its old column types, and the callers here use only its text.
    if (changed)
        relation.sql = Text("select {} from ({})", NamedColumns(values), relation.sql);
    return relation;
}

Relation Translator::Translate(const Select& select)
{
    // With no row to draw for, a sequence in the where, group by, having or order by clause raises
    // a Fault. SelectList sets a row number for the selected items alone.
    const QScopedValueRollback noDrawing(drawingRow, qint64(0));
    Scope own(scope);
    AddSources(select.from);
    const Filter filter = Where(select.where);
    // From is asked only after Where, which still decides which comma-joined sources are optional
    // and can add computed columns to them.
    QString rows = own.From(select.offset) + filter.Sql();
    // Set after the where clause, so a rownum there that is not a plain limit finds no numbering
    // and raises a Fault, while the later clauses can read it.
    if (select.mentionsRownum)
        own.numberedRows = NewAlias();

    Relation relation{.ordered = !select.orderBy.empty()};
    QString clauses = GroupBy(select.groupBy);
    // The keys noted their own columns as ungrouped while being translated; from here on only
    // columns in the other clauses count.
    own.ungrouped.clear();
    const Terms items = SelectList(select, relation.columns);
    if (select.having)
        clauses += " having " + Condition(*select.having);
    clauses += OrderBy(select.orderBy, relation.columns);
    // Checked last, because an aggregate in having or order by also turns this into a grouped
    // select.
    if ((own.aggregated || !select.groupBy.empty()) && !own.ungrouped.empty())
        throw Fault(own.ungrouped[0], "not a group by expression");

    // The rows are filtered, limited and numbered in an inner select, and the outer clauses read
    // its exported values. It can be written only now, when the clauses have added all their
    // exports.
    if (select.mentionsRownum)
        rows = Text("(select {} from {}) {}", NamedColumns(own.exports), rows, own.numberedRows);
    relation.sql =
        Text("select {}{} from {}{}", select.distinct ? "distinct " : "", NamedColumns(SqlOf(items)), rows, clauses);
    relation.atMostOneRow = (own.aggregated && select.groupBy.empty()) || filter.limit.value_or(2) <= 1;
    return relation;
}

void Translator::AddSources(const std::vector<TableReference>& from)
{
    using enum TableReference::Join;
    if (from.size() > mostSources)
        throw Fault(from[mostSources].offset, "too many tables");
    for (const TableReference& reference : from) {
        // A right or full join can give rows that no earlier source matches, so each of those
        // sources may be all nulls.
        if (reference.join == Right || reference.join == Full)
            for (Source& earlier : scope->sources)
                earlier.optional = true;
        // Added before its `on` condition is translated, so that the condition can name this
        // source as well as the earlier ones.
        scope->sources.push_back(SourceOf(reference));
        scope->sources.back().optional = reference.join == Left || reference.join == Full;
        if (reference.on) {
            const QString on = Condition(*reference.on);
            scope->sources.back().on << on;
        }
    }
}

Source Translator::SourceOf(const TableReference& reference)
{
    Source source{.alias = reference.alias, .id = NewAlias(), .join = reference.join};
    if (!reference.view) {
        source.sql = QuotedName(reference.table);
        source.columns = catalog.ColumnsOf(reference.table, reference.offset);
        return source;
    }

    // A view does not see the tables beside it.
    const QScopedValueRollback outside(scope, scope->parent);
    // SequenceValue raises `draws` for each nextval, so a higher count afterwards means that the
    // view draws numbers.
    const int drawsBefore = draws;
    const Relation view = Translate(*reference.view);
    // Without a limit SQLite feels free to drop a view's order, and to compute a column once for each mention.
    const bool keepWhole = view.ordered || draws > drawsBefore;
    // SQLite takes a negative limit as none, so all rows still pass.
    source.sql = u'(' + view.sql + (keepWhole ? " limit -1 offset 0)" : ")");
    source.columns = view.columns;
    return source;
}

Terms Translator::SelectList(const Select& select, Columns& columns)
{
    const QScopedValueRollback drawing(drawingRow, sequences.NewRow());
    Terms terms;
    for (const SelectItem& item : select.items) {
        if (item.expression.kind == Expression::Kind::Star) {
            ExpandStar(item.expression, terms, columns);
        } else {
            terms.push_back(Scalar(item.expression));
            columns.append({.name = item.name});
        }
    }
    // Replaces what ExpandStar copied from the sources, since outside this select a column goes by
    // its position: the third item is read as `c2`, whatever its own name.
    for (qsizetype i = 0; i < columns.size(); ++i)
        columns[i] = {columns[i].name, u'c' + QString::number(i), terms[i].type, terms[i].notNull};
    return terms;
}

void Translator::ExpandStar(const Expression& star, Terms& terms, Columns& columns)
{
    constexpr std::size_t mostColumns = 2000;
    const std::size_t before = terms.size();
    for (int i = 0; i < std::ssize(scope->sources); ++i) {
        const Source& source = scope->sources[i];
        if (!star.qualifier.isEmpty() && star.qualifier != source.alias)
            continue;
        for (const Column& column : source.columns) {
            terms.push_back(scope->Read({i, &column}, star.offset));
            columns << column;
        }
    }
    if (terms.size() == before)
        throw Fault(star.offset, Text("table {} is not in the from clause", star.qualifier));
    if (terms.size() > mostColumns)
        throw Fault(star.offset, "too many columns");
}

QString Translator::GroupBy(const std::vector<Expression>& keys)
{
    QStringList list;
    // SQLite would take a constant for the position of a column.
    for (const Term& key : Scalars(keys))
        list << (key.constant ? "null" : key.sql);
    // Scalar compares later terms with these texts, so an expression counts as grouped when it
    // translates to exactly the same SQL.
    scope->groupKeys = list;
    return list.isEmpty() ? QString() : " group by " + list.join(u',');
}

QString Translator::OrderBy(const std::vector<SortKey>& keys, const Columns& columns)
{
    QStringList list;
    for (const SortKey& key : keys) {
        const Expression& expression = key.expression;
        const Column* selected = expression.IsBareName() ? FindColumn(columns, expression.text) : nullptr;
        // An integer literal is a position: with three columns, 3 is the last, and 0 or 4 raises a
        // Fault.
        if (expression.kind == Expression::Kind::Literal && expression.value.IsInteger()) {
            const qint64 position = expression.value.AsInt64();
            if (position < 1 || position > columns.size())
                throw Fault(expression.offset, "no selected column has this position");
            selected = &columns[position - 1];
        }
        // The distance from the first column gives the position, so the second column is written
        // as `2`. Constants that are no position are dropped, as they order nothing.
        if (selected)
            list << QString::number(selected - columns.data() + 1) + Direction(key, selected->notNull);
        else if (const Term term = Scalar(expression); !term.constant)
            list << term.sql + Direction(key, term.notNull);
    }
    return list.isEmpty() ? QString() : " order by " + list.join(u',');
}

/// Saying where the nulls go keeps SQLite from reading the order off an index, so it is left out when there are none.
QString Translator::Direction(const SortKey& key, bool notNull)
{
    // A descending key that may be null and does not ask for nulls first becomes ` desc nulls
    // last`.
    return QString(key.descending ? " desc" : "") + (notNull ? "" : key.nullsFirst ? " nulls first" : " nulls last");
}

} // namespace workbench::dialect
