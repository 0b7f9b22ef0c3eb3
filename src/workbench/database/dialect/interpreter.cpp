/*
 * Carries out parsed statements by translating them to SQL and running that in the store. Execute
 * opens a transaction and a savepoint, and Run then picks the overload for each statement's
 * content; blocks and branches call Run again for their bodies. Variables, binds and the last row
 * count live in the shared environment, which each new Translator is given, so a statement sees
 * what earlier ones assigned. Failures travel as Fault, which blocks may handle.
 */
#include "workbench/database/dialect/interpreter.h"

#include "platform/base/text.h"
#include "workbench/database/dialect/functions.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace workbench::dialect {
namespace {

/// Gives a failure that has no place yet the place of its statement.
void At(int offset, const std::function<void()>& work)
{
    // Statements nest, so a failure may pass through several calls of this. A Fault goes on
    // untouched and thereby keeps the innermost place.
    try {
        work();
    } catch (const Fault&) {
        throw;
    } catch (const Error& error) {
        throw Fault(offset, error.Message(), Fault::Kind::Failed);
    }
}

Value Converted(const Value& value, Type type, int offset)
{
    return *Convert(Constant(value, offset), type).constant;
}

} // namespace

Rows Interpreter::Select(const Query& query, Access access)
{
    const int offset = query.selects[0].offset;
    Rows rows;
    At(offset, [&] {
        Translator translator = NewTranslator();
        const Relation relation = translator.Translate(query);
        QStringList names;
        for (const Column& column : relation.columns)
            names << column.name.toUpper();

        const auto read = [&] { rows = store.sqlite.Select(relation.sql, names); };
        // Whether the query draws numbers is known only after it has been translated.
        if (!translator.DrawsNumbers())
            read();
        else if (access == Access::ReadOnly)
            throw Fault(offset, "a read-only select cannot draw from a sequence");
        else
            store.Transaction(read);
    });
    return rows;
}

int Interpreter::Execute(std::span<const Statement> statements)
{
    // The transaction encloses the savepoint, so a failure that escapes undoes even what a
    // `commit` among the statements had kept.
    store.Transaction([&] {
        store.sqlite.Run("savepoint committed");
        Run(statements);
    });
    return affected;
}

void Interpreter::Run(std::span<const Statement> statements)
{
    for (const Statement& statement : statements)
        At(statement.offset, [&] { std::visit([this](const auto& content) { Run(content); }, statement.content); });
}

void Interpreter::Run(Command command)
{
    switch (command) {
    case Command::Null:
        break;
    case Command::Commit:
        // Releasing the savepoint and setting it anew moves the point of return forward, while the
        // outer transaction stays open.
        store.sqlite.Run("release committed; savepoint committed");
        affectedAtCommit = affected;
        break;
    case Command::Rollback:
        // SQLite keeps a savepoint after rolling back to it, so a second `rollback` works too.
        // Tables created since are undone as well, hence the catalog forgets what it holds, and
        // the row count returns to its value at that point.
        store.sqlite.Run("rollback to committed");
        store.catalog.Forget();
        affected = affectedAtCommit;
        break;
    case Command::Raise:
        throw *handled;
    }
}

void Interpreter::Run(const Block& block)
{
    const std::size_t outerVariables = environment.variables.size();
    // Drops the block's variables on every way out, exceptions included. They last through the
    // handlers, which can still read them.
    const auto leave = qScopeGuard([&] { environment.variables.resize(outerVariables); });
    for (const Declaration& declaration : block.declarations)
        Declare(declaration);

    try {
        Run(block.body);
    } catch (const Fault& fault) {
        const auto handler = std::ranges::find_if(block.handlers, [&](const Handler& candidate) {
            return !candidate.onlyNoData || fault.kind == Fault::Kind::NoData;
        });
        // SQLite ends the transaction by itself on some errors. A handler must not go on then,
        // since its changes would no longer be part of all or nothing.
        if (fault.kind == Fault::Kind::Invalid || handler == block.handlers.end() || !store.sqlite.InTransaction())
            throw;
        // The old pointer comes back when the handler ends, so after a nested handler `raise`
        // again means the outer fault.
        const QScopedValueRollback handling(handled, &fault);
        Run(handler->body);
    }
}

void Interpreter::Run(const If& choice)
{
    // A branch without a condition is the else. Conditions are computed in order, and none after
    // the first that holds.
    for (const If::Branch& branch : choice.branches)
        if (!branch.condition || Compute(NewTranslator().Condition(*branch.condition)).AsBoolean())
            return Run(branch.body);
}

void Interpreter::Run(const Assignment& assignment)
{
    const Expression& call = assignment.value;
    const auto function = call.kind == Expression::Kind::Call ? FindStoredFunction(call.text) : std::nullopt;
    if (!function)
        return Assign(assignment.target, Evaluate(assignment.value));

    if (call.operands.size() != function->inputs + function->outputs)
        throw Fault(call.offset, Text("wrong number of arguments for {}", call.text));
    // All inputs are evaluated before any output is assigned, so a variable passed as both gives
    // its old value.
    std::vector<Value> inputs;
    for (std::size_t i = 0; i < function->inputs; ++i)
        inputs.push_back(Evaluate(call.operands[i]));
    const std::vector<Value> results = function->compute(inputs);
    for (std::size_t i = 0; i < function->outputs; ++i)
        Assign(call.operands[function->inputs + i], results[1 + i]);
    Assign(assignment.target, results[0]);
}

void Interpreter::Run(const SelectInto& select)
{
    const int offset = select.query.selects[0].offset;
    const Rows rows = Select(select.query);
    if (rows.ColumnCount() != std::ssize(select.targets))
        throw Fault(offset, Text("{} columns expected, not {}", select.targets.size(), rows.ColumnCount()));
    // Set before the checks below, so that a handler for missing data finds a row count of 0.
    environment.rowCount = std::min(rows.Count(), 1);
    if (rows.Count() == 0)
        throw Fault(offset, "no data found", Fault::Kind::NoData);
    if (rows.Count() > 1)
        throw Fault(offset, "select into returns more than one row", Fault::Kind::Failed);
    for (int column = 0; column < rows.ColumnCount(); ++column)
        Assign(select.targets[column], rows.At(0, column));
}

void Interpreter::Change(const QString& sql)
{
    const int rows = store.sqlite.Run(sql);
    // The environment keeps the count of the latest statement, while affected sums them up for
    // Execute.
    environment.rowCount = rows;
    affected += rows;
}

void Interpreter::Declare(const Declaration& declaration)
{
    Variable variable{.name = declaration.name};
    // A type may be given as a column, whose type in the catalog the variable then takes.
    if (const auto* anchor = std::get_if<Expression>(&declaration.type)) {
        const Columns columns = store.catalog.ColumnsOf(anchor->qualifier, anchor->offset);
        const Column* column = FindColumn(columns, anchor->text);
        if (!column)
            throw Fault(anchor->offset, Text("column {} does not exist", anchor->text));
        variable.type = column->type;
    } else {
        variable.type = std::get<Type>(declaration.type);
    }
    variable.value = Converted(Evaluate(declaration.initial), variable.type, declaration.initial.offset);
    // Added only after its initial value is computed, so that value can use earlier variables but
    // not this one.
    environment.variables.push_back(variable);
}

void Interpreter::Assign(const Expression& target, const Value& value)
{
    // A bind has no declared type and takes the value as it is; a variable's value is converted to
    // its type.
    if (target.kind == Expression::Kind::Bind)
        environment.binds[target.text] = value;
    else if (Variable* variable = environment.Find(target))
        variable->value = Converted(value, variable->type, target.offset);
    else
        throw Fault(target.offset, "declared variable or bind expected");
}

Value Interpreter::Evaluate(const Expression& expression)
{
    const Term term = NewTranslator().Scalar(expression);
    // A constant needs no trip to SQLite.
    return term.constant ? *term.constant : Compute(term.sql);
}

Value Interpreter::Compute(const QString& sql)
{
    return store.sqlite.Select("select " + sql, {"value"}).At(0, 0);
}

} // namespace workbench::dialect
