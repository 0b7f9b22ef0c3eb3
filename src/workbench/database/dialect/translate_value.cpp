/*
 * Translates expressions into Terms, each holding SQL text, a type and an offset. Scalar is the
 * way in: it hands the expression to a method for its kind, which calls Scalar again for the
 * operands, and then checks the result against the group keys. Aggregates and rownum leave notes
 * in the scope that the enclosing select evaluates at its end. The state in drawingRow and
 * optionalValue decides which row number a sequence passes to SQLite, so the code that sets them
 * must do so before it translates the operands.
 */
#include "platform/base/sql.h"
#include "workbench/database/dialect/fault.h"
#include "workbench/database/dialect/formats.h"
#include "workbench/database/dialect/translator.h"

#include <QScopedValueRollback>

namespace workbench::dialect {
namespace {

using Kind = Expression::Kind;

struct AggregateFunction
{
    const char* sqlite;
    // The exact number, not a minimum. Aggregate also takes 0 as the sign of a function that works
    // only with an over clause.
    std::size_t arguments;
    Type parameter; ///< Type::Null takes any
    Type result;    ///< Type::Null gives the argument's
};

// `sum` converts its argument to a number and calls `decimal_sum`, while `max` takes any type and
// returns the same one.
const QHash<QString, AggregateFunction> aggregates = {
    {"avg", {"decimal_avg", 1, Type::Number, Type::Number}},
    {"count", {"count", 1, Type::Null, Type::Integer}},
    {"max", {"max", 1, Type::Null, Type::Null}},
    {"min", {"min", 1, Type::Null, Type::Null}},
    {"sf_zelt_concat", {"group_concat", 1, Type::Text, Type::Text}},
    {"sum", {"decimal_sum", 1, Type::Number, Type::Number}},
    {"dense_rank", {"dense_rank", 0, Type::Null, Type::Integer}},
    {"rank", {"rank", 0, Type::Null, Type::Integer}},
    {"row_number", {"row_number", 0, Type::Null, Type::Integer}},
};

void ExpectArguments(const Expression& call, std::size_t least, std::size_t most = SIZE_MAX)
{
    if (call.operands.size() < least || call.operands.size() > most)
        throw Fault(call.offset, Text("wrong number of arguments for {}", call.text));
}

Term Concatenation(const Terms& parts)
{
    return {Grouped(SqlOf(parts), "join_texts(", ",", ")"), Type::Text, parts[0].offset};
}

/// One of SQLite's functions that return one of their arguments.
Term OneOf(const char* function, Terms arguments, int offset)
{
    // Converts the arguments in place, so it has to come before their SQL is read.
    const Type type = MakeAlike(arguments);
    return {Text("{}({})", function, SqlOf(arguments).join(u',')), type, offset};
}

/// A result beyond the tests is the one for when none of them holds.
Term CaseOf(const QString& subject, const QStringList& tests, Terms results, int offset)
{
    const Type type = MakeAlike(results);
    QString sql = "case " + subject;
    // Two tests with three results end in an `else`; with two results there is none, and SQLite
    // gives null when no test holds.
    for (qsizetype i = 0; i < std::ssize(results); ++i)
        sql += (i < tests.size() ? " when " + tests[i] + " then " : " else ") + results[i].sql;
    return {sql + " end", type, offset};
}

/// Lets null match null, by putting a value that no column holds in its place.
void MakeNullsEqual(Terms& keys)
{
    // The subject is left out of the check: if no test value can be null, a null subject has
    // nothing to match and the plain comparison will do.
    if (std::ranges::all_of(std::span(keys).subspan(1), &Term::notNull))
        return;
    for (Term& key : keys)
        key.sql = "ifnull(" + key.sql + ",x'00')";
}

} // namespace

Variable* Environment::Find(const Expression& name)
{
    // Searched from the back, so the variable added last hides earlier ones of the same name.
    const auto found = std::find_if(variables.rbegin(), variables.rend(),
                                    [&](const Variable& variable) { return variable.name == name.text; });
    return name.IsBareName() && found != variables.rend() ? &*found : nullptr;
}

Term Translator::Scalar(const Expression& expression)
{
    // Columns read inside the expression are noted as ungrouped. If the whole turns out to be a
    // group key, the notes made since this point are dropped: after `group by a + b`, selecting `a
    // + b` is allowed although a and b alone are not.
    const std::size_t ungrouped = scope ? scope->ungrouped.size() : 0;
    Term term = ScalarOfKind(expression);
    if (scope && scope->groupKeys.contains(term.sql))
        scope->ungrouped.resize(ungrouped);
    return term;
}

Terms Translator::Scalars(std::span<const Expression> expressions)
{
    Terms terms;
    terms.reserve(expressions.size());
    for (const Expression& expression : expressions)
        terms.push_back(Scalar(expression));
    return terms;
}

Term Translator::ScalarOfKind(const Expression& expression)
{
    switch (expression.kind) {
    case Kind::Literal:
        return Constant(expression.value, expression.offset);
    case Kind::Bind:
        // A bind that is present but null passes; only a missing one raises a Fault.
        if (!environment.binds.contains(expression.text))
            throw Fault(expression.offset, Text(":{} has no value", expression.text));
        return Constant(environment.binds.value(expression.text), expression.offset);
    case Kind::RowCount:
        return Constant(environment.rowCount, expression.offset);
    case Kind::Name:
        return Name(expression);
    case Kind::Call:
        return Call(expression);
    case Kind::Arithmetic:
        return Arithmetic(expression.text, Scalars(expression.operands));
    case Kind::Concatenation:
        return Concatenation(Scalars(expression.operands));
    case Kind::Case:
    case Kind::SimpleCase:
        return Choice(expression);
    case Kind::Subquery:
        return Subquery(expression);
    default:
        throw Fault(expression.offset, "value expected");
    }
}

Term Translator::Name(const Expression& name)
{
    if (name.outerMark) {
        const auto place = scope && scope->marksAllowed ? scope->Find(name) : std::nullopt;
        if (!place)
            throw Fault(name.offset, "(+) must follow a column of this select, in its where clause and outside any or");
        // The mark is only recorded, and the column itself is then resolved below like any other
        // name.
        scope->marked.insert(place->source);
    }
    if (name.IsRownum()) {
        if (!scope || scope->numberedRows.isEmpty())
            throw Fault(name.offset, "a condition on rownum must compare it with a constant, outside any or");
        // A row number differs from row to row, so in a grouped select it counts as an ungrouped
        // column.
        scope->ungrouped.push_back(name.offset);
        return {scope->Export("row_number() over ()"), Type::Integer, name.offset, true};
    }
    // The innermost select wins, then those around it. Variables, sysdate and sequences come
    // after, so a column hides a variable of the same name.
    for (Scope* candidate = scope; candidate; candidate = candidate->parent)
        if (const auto place = candidate->Find(name))
            return candidate->Read(*place, name.offset);

    if (const Variable* variable = environment.Find(name)) {
        Term term = Constant(variable->value, name.offset);
        // A number keeps the type of its value; anything else takes the variable's type, so a null
        // in a date variable still counts as a date.
        if (!IsNumeric(term.type))
            term.type = variable->type;
        return term;
    }
    if (name.IsBareName() && name.text == u"sysdate") {
        // The clock is read once and the value kept, so every later mention gives the same moment.
        if (!sysdate)
            sysdate = StoredDate(environment.now());
        return Convert(Constant(*sysdate, name.offset), Type::Date);
    }
    if (!name.IsBareName() && IsOneOf(name.text, {"nextval", "currval"}))
        return SequenceValue(name);
    throw Fault(name.offset,
                Text("column {} does not exist", name.IsBareName() ? name.text : Join(".", name.qualifier, name.text)));
}

Term Translator::SequenceValue(const Expression& name)
{
    if (!sequences.Exists(name.qualifier))
        throw Fault(name.offset, Text("sequence {} does not exist", name.qualifier));
    // Inside a select, only the selected items have a row to draw for. Outside any select there is
    // no such restriction.
    if (scope && drawingRow == 0)
        throw Fault(name.offset, "a sequence is not allowed here");

    if (name.text == u"currval")
        return {Sql("currval({})", name.qualifier), Type::Integer, name.offset, true};

    // A mention that a row can skip cannot tell where the next row begins, so it draws a number of its own.
    ++draws;
    // In `select s.nextval, nvl(x, s.nextval)` the first mention uses the select's row number and
    // the second gets a new one, as nvl may skip it.
    const qint64 row = optionalValue || drawingRow == 0 ? sequences.NewRow() : drawingRow;
    return {Sql("nextval({},{},{})", name.qualifier, row, name.offset), Type::Integer, name.offset, true};
}

Term Translator::Subquery(const Expression& subquery)
{
    const Relation relation = Translate(*subquery.query);
    if (relation.columns.size() != 1)
        throw Fault(subquery.offset, "a subquery that gives a value must have one column");
    // Several rows are possible unless the relation rules them out, so such a query is read
    // through `only_value`, by the name `c0` that its first column carries.
    return {Text(relation.atMostOneRow ? "({})" : "(select only_value(c0) from ({}))", relation.sql),
            relation.columns[0].type, subquery.offset};
}

/// Both forms of `case`, and `decode`. Only the chosen result is computed.
Term Translator::Choice(const Expression& choice)
{
    const std::vector<Expression>& operands = choice.operands;
    // Set before any operand is translated, so that each nextval in here draws under a row number
    // of its own.
    const QScopedValueRollback choosing(optionalValue, true);
    const bool hasSubject = choice.kind != Kind::Case;
    QStringList conditions;
    Terms keys, results;
    if (hasSubject)
        keys.push_back(Scalar(operands[0]));
    // Tests and results alternate after the subject, and a leftover last operand is the default.
    // For `decode(x,1,'a',2,'b','c')` the keys are x, 1 and 2, taken from places 0, 1 and 3, and
    // the results are 'a', 'b' and 'c'.
    for (std::size_t i = hasSubject; i < operands.size(); ++i) {
        if ((i - hasSubject) % 2 == 1 || i + 1 == operands.size())
            results.push_back(Scalar(operands[i]));
        else if (hasSubject)
            keys.push_back(Scalar(operands[i]));
        else
            conditions << Condition(operands[i]);
    }
    if (!hasSubject)
        return CaseOf({}, conditions, results, choice.offset);

    if (keys[0].type == Type::Text && keys[1].type == Type::Text)
        MakeAlike(keys);
    else
        MakeComparable(keys, ConvertForEquality);
    // Only `decode` lets null match null; in `case x when null` the comparison never holds.
    if (choice.kind == Kind::Call)
        MakeNullsEqual(keys);
    return CaseOf(keys[0].sql, SqlOf(keys).mid(1), results, choice.offset);
}

Term Translator::Call(const Expression& call)
{
    const QString& name = call.text;
    // Comes before the arguments are translated, because the star of `count(*)` is no value and
    // Scalar would refuse it.
    if (aggregates.contains(name))
        return Aggregate(call);
    if (call.distinct || call.window)
        throw Fault(call.offset, Text("{} is no aggregate", name));
    // Choice translates the operands itself, so this has to return before Scalars does it a first
    // time and counts their draws twice.
    if (name == u"decode") {
        ExpectArguments(call, 3);
        return Choice(call);
    }

    // Keeps the flag if an outer expression has set it: an argument of a plain function inside a
    // `case` can still be skipped.
    const QScopedValueRollback choosing(optionalValue, optionalValue || IsOneOf(name, {"nvl", "nvl2", "coalesce"}));
    Terms arguments = Scalars(call.operands);
    if (name == u"nvl" || name == u"coalesce") {
        ExpectArguments(call, 2, name == u"nvl" ? 2 : SIZE_MAX);
        return OneOf("coalesce", arguments, call.offset);
    }
    if (name == u"nvl2") {
        ExpectArguments(call, 3, 3);
        return CaseOf({}, {arguments[0].sql + " is not null"}, {arguments[1], arguments[2]}, call.offset);
    }
    if (name == u"nullif") {
        ExpectArguments(call, 2, 2);
        return OneOf("nullif", arguments, call.offset);
    }
    if (name == u"greatest" || name == u"least") {
        ExpectArguments(call, 1);
        // With a single argument SQLite's `min` and `max` are aggregates, so that argument is
        // returned as it is.
        return arguments.size() == 1 ? arguments[0] : OneOf(name == u"least" ? "min" : "max", arguments, call.offset);
    }
    if (name == u"concat") {
        ExpectArguments(call, 2, 2);
        return Concatenation(arguments);
    }
    // `trunc` of a lone date goes to `_midnight`; with a second argument, or for a number, it
    // keeps its name.
    const bool ofDate = arguments.size() == 1 && arguments[0].type == Type::Date;
    return Apply(name == u"trunc" && ofDate ? "_midnight" : name, arguments, call.offset);
}

Term Translator::Aggregate(const Expression& call)
{
    const AggregateFunction function = aggregates[call.text];
    ExpectArguments(call, function.arguments, function.arguments);
    if (!scope)
        throw Fault(call.offset, Text("{} is not allowed here", call.text));
    if (function.arguments == 0 && !call.window)
        throw Fault(call.offset, Text("{} needs an over clause", call.text));

    // Columns inside an aggregate need not be grouped, so their notes are dropped below. With an
    // over clause the rows are not folded, and the notes stay.
    const std::size_t ungrouped = scope->ungrouped.size();
    Term argument;
    // `count(distinct *)` does not get this exception and fails in Scalar, which knows no value
    // for a star.
    if (call.text == u"count" && call.operands[0].kind == Kind::Star && !call.distinct)
        argument.sql = "*";
    else if (function.arguments > 0)
        argument = Convert(Scalar(call.operands[0]), function.parameter);

    QString sql = Text("{}({}{})", function.sqlite, call.distinct ? "distinct " : "", argument.sql);
    if (call.window) {
        sql += Over(*call.window);
    } else {
        scope->aggregated = true;
        scope->ungrouped.resize(ungrouped);
    }
    return {sql, function.result == Type::Null ? argument.type : function.result, call.offset};
}

QString Translator::Over(const Window& window)
{
    QString sql = window.partition.empty() ? QString() : "partition by " + SqlOf(Scalars(window.partition)).join(u',');
    QStringList order;
    for (const SortKey& key : window.order) {
        const Term term = Scalar(key.expression);
        // Constants stay in, unlike in OrderBy, since SQLite does not read a number in a window's
        // order as a column position.
        order << term.sql + Direction(key, term.notNull);
    }
    if (!order.isEmpty())
        sql += " order by " + order.join(u',');
    return " over (" + sql + u')';
}

} // namespace workbench::dialect
