/*
 * Translates conditions, both those that filter a select, update or delete and those inside
 * expressions. Where splits its condition at each `and` and sorts the parts: a comparison with
 * rownum becomes a limit, a part marked (+) goes to the `on` list of the marked source, and the
 * rest become plain filters. Condition produces the text for a single part and calls itself for
 * nested ones. Names met on the way leave their traces in the current scope, which AddCondition
 * resets before each part and reads afterwards.
 */
#include "platform/base/text.h"
#include "workbench/database/dialect/fault.h"
#include "workbench/database/dialect/translator.h"

#include <QScopedValueRollback>

#include <cmath>

namespace workbench::dialect {
namespace {

using Kind = Expression::Kind;

// Stands for no limit, and still fits a qint64, so the cast at the end of RowsPassing is defined.
constexpr double allRows = 1e18;

/// How many rows pass `rownum <comparison> bound`. A row that fails leaves its number to the next, which fails too.
qint64 RowsPassing(const QString& comparison, double bound)
{
    // Stays 0 when the first row fails: `= 2`, `> 1` and `>= 2` let nothing through. Otherwise `<=
    // 2.5` gives 2, `< 3` gives 2, `<> 3` gives 2, and `<> 2.5` or `>= 1` gives all rows.
    double rows = 0;
    if (comparison == u"<=")
        rows = std::floor(bound);
    else if (comparison == u"<")
        rows = std::ceil(bound) - 1;
    else if (comparison == u"=")
        rows = bound == 1;
    else if (comparison == u"<>")
        rows = bound >= 1 && bound == std::floor(bound) ? bound - 1 : allRows;
    else if (comparison == u">" ? bound < 1 : bound <= 1)
        rows = allRows;
    // A negative bound such as `<= -4` would otherwise become a negative limit, which SQLite reads
    // as no limit.
    return qint64(std::clamp(rows, 0.0, allRows));
}

QString Mirrored(const QString& comparison)
{
    if (comparison == u"=" || comparison == u"<>")
        return comparison;
    // `5 >= rownum` has to read `rownum <= 5`: only the first character turns, and a following `=`
    // stays.
    return (comparison[0] == u'<' ? u'>' : u'<') + comparison.mid(1);
}

QString RowSql(const Terms& row)
{
    return row.size() == 1 ? row[0].sql : u'(' + SqlOf(row).join(u',') + u')';
}

} // namespace

QString Translator::Filter::Sql() const
{
    // A limit of 0 is written out and gives no rows, unlike an absent limit.
    return (conditions.isEmpty() ? QString() : " where " + Grouped(conditions, "(", " and ", ")"))
           + (limit ? Text(" limit {}", *limit) : QString());
}

Translator::Filter Translator::Where(const std::optional<Expression>& where)
{
    Filter filter;
    if (where)
        AddCondition(*where, filter);
    // Runs after the whole condition is split, because a later part can still add to the
    // `preserved` set of an earlier source. Moving `on` out leaves the source without conditions
    // of its own, so they are not applied twice.
    for (Source& source : scope->sources) {
        if (source.join != TableReference::Join::Comma)
            continue;
        // A (+) that joins its table to no other means nothing.
        if (source.preserved.empty())
            filter.conditions << std::exchange(source.on, {});
        else
            source.optional = true;
    }
    return filter;
}

/// Each of the conditions that `and` joins is a limit on the rows, a part of an outer join, or a plain filter.
void Translator::AddCondition(const Expression& condition, Filter& filter)
{
    if (condition.kind == Kind::And) {
        for (const Expression& operand : condition.operands)
            AddCondition(operand, filter);
        return;
    }
    if (const auto limit = RowLimit(condition)) {
        // The strictest limit wins: `rownum <= 5 and rownum < 3` gives 5, then 2, and keeps 2.
        filter.limit = std::min(*limit, filter.limit.value_or(*limit));
        return;
    }

    // Allows (+) while this part is translated; Junction takes the permission away again below an
    // `or`.
    const QScopedValueRollback marking(scope->marksAllowed, true);
    scope->marked.clear();
    scope->mentioned.clear();
    const QString sql = Condition(condition);
    if (scope->marked.empty()) {
        filter.conditions << sql;
        return;
    }
    if (scope->marked.size() > 1)
        throw Fault(condition.offset, "a condition can have (+) on only one table");
    const int marked = *scope->marked.begin();
    const auto joinedByKeyword = [this](int i) {
        return i < std::ssize(scope->sources) && scope->sources[i].join != TableReference::Join::Comma;
    };
    // The source after the marked one counts too, since a join keyword there makes the marked
    // table its left side. In `from a, b left join c`, neither b nor c can be marked.
    if (joinedByKeyword(marked) || joinedByKeyword(marked + 1))
        throw Fault(condition.offset, "(+) cannot mark a table of a join clause");
    // Only the other tables are preserved. For `t.x(+) = 5` nothing remains, and Where turns the
    // condition into a plain filter.
    scope->mentioned.erase(marked);
    scope->sources[marked].preserved.merge(scope->mentioned);
    scope->sources[marked].on << sql;
}

std::optional<qint64> Translator::RowLimit(const Expression& condition)
{
    const auto passing = [this](const QString& comparison, const Expression& expression) {
        const Term bound = Convert(Scalar(expression), Type::Number);
        if (!bound.constant)
            throw Fault(expression.offset, "rownum can only be compared with a constant");
        // Comparing with null holds for no row, so a null bound lets none pass.
        return bound.constant->IsNull() ? 0 : RowsPassing(comparison, bound.constant->AsFloat());
    };
    const std::vector<Expression>& operands = condition.operands;
    // Both ends must hold: `between 1 and 5` takes the smaller of all rows and 5, while `between 2
    // and 5` gives 0, since no row can ever get past number 1.
    if (condition.kind == Kind::Between && operands[0].IsRownum())
        return std::min(passing(">=", operands[1]), passing("<=", operands[2]));
    if (condition.kind == Kind::Comparison && operands[0].IsRownum())
        return passing(condition.text, operands[1]);
    if (condition.kind == Kind::Comparison && operands[1].IsRownum())
        return passing(Mirrored(condition.text), operands[0]);
    return std::nullopt;
}

QString Translator::Condition(const Expression& condition)
{
    switch (condition.kind) {
    case Kind::And:
    case Kind::Or:
        return Junction(condition);
    case Kind::Not:
        // SQLite's `not` binds more loosely than a comparison, so the text of one can follow
        // without parentheses.
        return "not " + Condition(condition.operands[0]);
    case Kind::Comparison:
        return Comparison(condition);
    case Kind::IsNull:
        return Scalar(condition.operands[0]).sql + " is null";
    case Kind::Like: {
        Terms texts = Scalars(condition.operands);
        for (Term& text : texts)
            text = Convert(text, Type::Text);
        return texts[0].sql + " like " + texts[1].sql + (texts.size() > 2 ? " escape " + texts[2].sql : QString());
    }
    case Kind::Between: {
        Terms terms = Scalars(condition.operands);
        MakeComparable(terms, Convert);
        return Text("{} between {} and {}", terms[0].sql, terms[1].sql, terms[2].sql);
    }
    case Kind::In:
        return condition.query ? InQuery(condition) : InList(condition);
    case Kind::Exists:
        return "exists(" + Translate(*condition.query).sql + u')';
    default:
        throw Fault(condition.offset, "condition expected");
    }
}

QString Translator::Junction(const Expression& junction)
{
    bool unused = false;
    // Outside a select there is no scope, and an `and` must not change the permission, so both
    // roll back a dummy instead. An `and` inside an `or` therefore still refuses (+).
    const QScopedValueRollback marking(scope && junction.kind == Kind::Or ? scope->marksAllowed : unused, false);
    QStringList parts;
    for (const Expression& operand : junction.operands)
        parts << Condition(operand);
    return Grouped(parts, "(", junction.kind == Kind::And ? " and " : " or ", ")");
}

QString Translator::Comparison(const Expression& comparison)
{
    Terms sides = Scalars(comparison.operands);
    // Either side may be the text column, so each is tried with the other as the number. The
    // ordinary conversion follows only when neither fits.
    if (comparison.text == u"=")
        for (const int side : {0, 1})
            if (const auto sql = IndexedEquality(comparison.operands[side], sides[side], sides[1 - side]))
                return *sql;
    MakeComparable(sides, comparison.text == u"=" || comparison.text == u"<>" ? ConvertForEquality : Convert);
    return sides[0].sql + comparison.text + sides[1].sql;
}

/// An outer join from a number to a text column would convert all of that table once for each row. Instead, the table
/// is converted once, into a column that can be looked up.
std::optional<QString> Translator::IndexedEquality(const Expression& name, const Term& text, const Term& number)
{
    if (!scope || name.kind != Kind::Name || text.type != Type::Text || !IsNumeric(number.type) || number.constant)
        return std::nullopt;
    const auto place = scope->Find(name);
    if (!place)
        return std::nullopt;
    Source& source = scope->sources[place->source];
    // AddSources fills `on` only after translating the join's condition. A left-joined source
    // whose `on` is still empty is thus the one being joined now, not one mentioned later in the
    // where clause.
    const bool inOwnJoin = source.join == TableReference::Join::Left && source.on.isEmpty();
    if (!name.outerMark && !inOwnJoin)
        return std::nullopt;
    // The name comes from the count before the append, so a source's computed columns are `_n0`,
    // `_n1` and so on.
    const QString column = Text("_n{}", source.computedColumns.size());
    source.computedColumns << ConvertForEquality(text, Type::Number).sql + u' ' + column;
    // The plus takes the number's affinity off, which would rule out an index on a column that has none.
    return Text("{}.{}=+{}", source.id, column, number.sql);
}

Terms Translator::Row(const Expression& expression)
{
    return expression.kind == Kind::Tuple ? Scalars(expression.operands) : Terms{Scalar(expression)};
}

QString Translator::InList(const Expression& test)
{
    // Row 0 is the tested value and the others are the list, so each list entry must be as wide as
    // the tested value.
    std::vector<Terms> rows;
    for (const Expression& operand : test.operands) {
        rows.push_back(Row(operand));
        if (rows.back().size() != rows[0].size())
            throw Fault(operand.offset, Text("{} values expected", rows[0].size()));
    }
    // Types are settled by position across all rows before anything is converted, because the last
    // entry can still change the type of the first.
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
        Type type = Type::Null;
        for (const Terms& row : rows)
            type = ComparisonType(type, row[i].type);
        for (Terms& row : rows)
            row[i] = ConvertForEquality(std::move(row[i]), type);
    }

    QStringList list;
    for (const Terms& row : std::span(rows).subspan(1))
        list << RowSql(row);
    // SQLite looks tuples up in an index only when they come from a plain select.
    return Text(rows[0].size() == 1 ? "{} in ({})" : "{} in (select * from (values {}))", RowSql(rows[0]),
                list.join(u','));
}

QString Translator::InQuery(const Expression& test)
{
    Terms row = Row(test.operands[0]);
    const Relation list = Translate(*test.query);
    // Sized by the tested row, so that Converted raises the Fault when the query has a different
    // number of columns. The loop stops at the shorter of the two and never reads past either.
    Columns compared(row.size());
    for (qsizetype i = 0; i < std::min(compared.size(), list.columns.size()); ++i) {
        compared[i].type = ComparisonType(row[i].type, list.columns[i].type);
        row[i] = ConvertForEquality(row[i], compared[i].type);
    }
    return Text("{} in ({})", RowSql(row), Converted(list, compared, test.offset, ConvertForEquality).sql);
}

} // namespace workbench::dialect
