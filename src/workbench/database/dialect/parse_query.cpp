/*
 * Parses queries, from set operators down to the tables of a from clause. ReadQuery collects the
 * selects of a union, intersect or minus through ReadQueryTerm, and ReadSelect reads the clauses
 * of one in the order in which they must be written. Inline views and subqueries come back to
 * ReadQuery through ReadSubquery. The expression methods share sawRownum: it is cleared before a
 * term, set by names in it, copied into the select and, at the end of ReadQuery, put back for the
 * enclosing one.
 */
#include "workbench/database/dialect/query_parser.h"

#include <utility>

namespace workbench::dialect {
namespace {

Select SelectAllFrom(Query view, int offset)
{
    Select select{.offset = offset};
    select.items.push_back({.expression = {.kind = Expression::Kind::Star, .offset = offset}});
    select.from.push_back({.offset = offset, .view = std::make_shared<Query>(std::move(view))});
    return select;
}

} // namespace

Query QueryParser::ReadQuery(std::vector<Expression>* into)
{
    const Tokens::Nesting nesting(tokens);
    const int offset = tokens.Offset();
    // Terms clear the flag, so without this copy a subquery would wipe out what the enclosing
    // select has seen. In "select rownum, (select max(a) from t) from u" the outer rownum must
    // still count afterwards.
    const bool outerSawRownum = sawRownum;

    Query query;
    query.selects.push_back(ReadQueryTerm(into));
    for (QString setOperator; !(setOperator = ReadSetOperator()).isEmpty();) {
        query.selects.push_back(ReadQueryTerm(nullptr));
        query.selects.back().setOperator = setOperator;
    }
    if (tokens.At("order")) {
        if (query.selects.size() > 1) {
            // An "order by" after a set operator sorts the whole result, so the union becomes the
            // inline view of one new select. The select that bears orderBy is thus the only one of
            // its query.
            Select whole = SelectAllFrom(std::exchange(query, {}), offset);
            query.selects.push_back(std::move(whole));
        }
        query.selects[0].orderBy = ReadOrderBy();
        // ReadSelect stored the flag before the "order by" was read, so a rownum that stands only
        // there has to be added now.
        query.selects[0].mentionsRownum |= sawRownum;
    }
    // A transaction holds the whole file, so there are no rows to lock.
    if (tokens.Accept("for")) {
        tokens.Expect("update");
        tokens.Accept("nowait");
    }
    sawRownum = outerSawRownum;
    return query;
}

QString QueryParser::ReadSetOperator()
{
    if (tokens.Accept("union"))
        return tokens.Accept("all") ? "union all" : "union";
    if (tokens.Accept("intersect"))
        return "intersect";
    return tokens.Accept("minus") ? "except" : QString();
}

Select QueryParser::ReadQueryTerm(std::vector<Expression>* into)
{
    const int offset = tokens.Offset();
    sawRownum = false;
    if (!tokens.Accept("("))
        return ReadSelect(into);
    // Wrapping the brackets in a select of their own keeps their "order by" and set operators
    // apart from those around them.
    Select select = SelectAllFrom(ReadQuery(), offset);
    tokens.Expect(")");
    return select;
}

Select QueryParser::ReadSelect(std::vector<Expression>* into)
{
    Select select{.offset = tokens.Offset()};
    tokens.Expect("select");
    select.distinct = !tokens.Accept("all") && tokens.Accept("distinct");
    do
        select.items.push_back(ReadSelectItem());
    while (tokens.Accept(","));
    if (into) {
        tokens.Expect("into");
        *into = ReadExpressions();
    }
    select.from = ReadFrom();
    select.where = ReadWhere();
    if (tokens.Accept("group")) {
        tokens.Expect("by");
        select.groupBy = ReadExpressions();
    }
    if (tokens.Accept("having"))
        select.having = ReadExpression();
    select.mentionsRownum = sawRownum;
    return select;
}

SelectItem QueryParser::ReadSelectItem()
{
    const int offset = tokens.Offset();
    // Looks three tokens ahead, since ReadExpression would take "t." for the start of a column
    // name.
    if (tokens.At("*") || (tokens.At(".", 1) && tokens.At("*", 2))) {
        Expression star{.kind = Expression::Kind::Star, .offset = offset};
        if (!tokens.At("*")) {
            star.qualifier = tokens.TakeName();
            tokens.Expect(".");
        }
        tokens.Expect("*");
        return {.expression = std::move(star)};
    }

    // Without an alias, a column gives its bare name, "t.a" becoming a, and anything else gives
    // its text in lower case without spaces: "Max(A + 1)" is named max(a+1).
    SelectItem item{.expression = ReadExpression()};
    if (tokens.Accept("as") || tokens.AtName())
        item.name = tokens.TakeName();
    else if (item.expression.kind == Expression::Kind::Name)
        item.name = item.expression.text;
    else
        item.name = tokens.TextFrom(offset).toString().simplified().remove(u' ').toLower();
    return item;
}

std::vector<TableReference> QueryParser::ReadFrom()
{
    tokens.Expect("from");
    std::vector<TableReference> from;
    do {
        const bool afterComma = !from.empty();
        from.push_back(ReadTableOrView());
        for (;;) {
            // Looked at before ReadJoin takes the word, because ReadJoin returns Inner for both
            // kinds, and a cross join has no "on" to expect.
            const bool cross = tokens.At("cross");
            // SQLite would join it to everything before the comma as well.
            if (afterComma && (tokens.At("right") || tokens.At("full")))
                tokens.Fail("a right or full join after a comma is not supported");
            const auto join = ReadJoin();
            if (!join)
                break;
            from.push_back(ReadTableOrView());
            from.back().join = *join;
            if (!cross) {
                tokens.Expect("on");
                from.back().on = ReadExpression();
            }
        }
    } while (tokens.Accept(","));
    return from;
}

std::optional<TableReference::Join> QueryParser::ReadJoin()
{
    using enum TableReference::Join;
    for (const auto& [word, join] : {std::pair{"left", Left}, {"right", Right}, {"full", Full}}) {
        if (tokens.Accept(word)) {
            tokens.Accept("outer");
            tokens.Expect("join");
            return join;
        }
    }
    if (!tokens.Accept("inner") && !tokens.Accept("cross") && !tokens.At("join"))
        return std::nullopt;
    tokens.Expect("join");
    return Inner;
}

TableReference QueryParser::ReadTable()
{
    TableReference table{.offset = tokens.Offset(), .table = tokens.TakeName()};
    // A table without an alias goes by its own name, so a qualifier need only be compared with the
    // alias.
    table.alias = tokens.AtName() ? tokens.TakeName() : table.table;
    return table;
}

TableReference QueryParser::ReadTableOrView()
{
    if (!tokens.At("("))
        return ReadTable();
    TableReference view{.offset = tokens.Offset(), .view = ReadSubquery()};
    if (tokens.AtName())
        view.alias = tokens.TakeName();
    return view;
}

std::shared_ptr<const Query> QueryParser::ReadSubquery()
{
    tokens.Expect("(");
    auto query = std::make_shared<Query>(ReadQuery());
    tokens.Expect(")");
    return query;
}

std::optional<Expression> QueryParser::ReadWhere()
{
    return tokens.Accept("where") ? std::optional(ReadExpression()) : std::nullopt;
}

std::vector<SortKey> QueryParser::ReadOrderBy()
{
    tokens.Expect("order");
    tokens.Expect("by");
    std::vector<SortKey> keys;
    do {
        SortKey key{.expression = ReadExpression()};
        key.descending = !tokens.Accept("asc") && tokens.Accept("desc");
        // Nulls count as the largest values unless told otherwise: last when ascending, first when
        // descending. In "a desc nulls last" the flag is set to true here and back to false below.
        key.nullsFirst = key.descending;
        if (tokens.Accept("nulls")) {
            key.nullsFirst = tokens.Accept("first");
            if (!key.nullsFirst)
                tokens.Expect("last");
        }
        keys.push_back(std::move(key));
    } while (tokens.Accept(","));
    return keys;
}

} // namespace workbench::dialect
