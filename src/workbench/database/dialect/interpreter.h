#pragma once

#include "workbench/database/dialect/fault.h"
#include "workbench/database/dialect/store.h"
#include "workbench/database/dialect/translator.h"

namespace workbench::dialect {

/// Runs parsed statements. Raises Fault.
class Interpreter
{
public:
    enum class Access { ReadOnly, MayDrawNumbers };

    Interpreter(Store& store, Environment& environment) : store(store), environment(environment) {}

    Rows Select(const Query& query, Access access = Access::MayDrawNumbers);

    /// Runs all of the statements or none, and returns the rows that they affected. A `commit` among them only sets
    /// the point that a later `rollback` returns to.
    int Execute(std::span<const Statement> statements);

private:
    void Run(std::span<const Statement> statements);
    void Run(Command command);
    void Run(const Query& query) { Select(query); }
    void Run(const Insert& insert) { Change(NewTranslator().Translate(insert)); }
    void Run(const Update& update) { Change(NewTranslator().Translate(update)); }
    void Run(const Delete& removal) { Change(NewTranslator().Translate(removal)); }
    void Run(const CreateTable& table) { store.catalog.Create(table); }
    void Run(const CreateIndex& index) { store.catalog.Create(index); }
    void Run(const CreateSequence& sequence) { store.sequences.Create(sequence.name, sequence.start); }
    void Run(const Block& block);
    void Run(const If& choice);
    void Run(const Assignment& assignment);
    void Run(const SelectInto& select);

    void Change(const QString& sql);
    void Declare(const Declaration& declaration);
    void Assign(const Expression& target, const Value& value);
    Value Evaluate(const Expression& expression);
    Value Compute(const QString& sql);
    Translator NewTranslator() { return {store.catalog, store.sequences, environment}; }

    Store& store;
    Environment& environment;
    int affected = 0;
    int affectedAtCommit = 0;
    const Fault* handled = nullptr; ///< what `raise` raises again
};

} // namespace workbench::dialect
