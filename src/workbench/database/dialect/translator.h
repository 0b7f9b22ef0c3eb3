#pragma once

#include "platform/data/connection.h"
#include "workbench/database/dialect/scope.h"
#include "workbench/database/dialect/sequences.h"

#include <QDateTime>

#include <functional>

namespace workbench::dialect {

struct Variable
{
    QString name;
    Type type;
    Value value;
};

/// The values that a statement can name beside columns. They enter its translation as constants.
struct Environment
{
    std::function<QDateTime()> now;
    Binds binds;
    std::vector<Variable> variables; ///< the innermost last
    Value rowCount;

    /// Null when there is none.
    Variable* Find(const Expression& name);
};

/// A query in SQLite's SQL, whose columns are called c0, c1, ...
struct Relation
{
    QString sql;
    Columns columns;
    bool ordered = false;
    bool atMostOneRow = false;
};

/// Writes one statement in SQLite's SQL, resolving every name on the way. Raises Fault.
class Translator
{
public:
    Translator(Catalog& catalog, Sequences& sequences, Environment& environment)
        : catalog(catalog), sequences(sequences), environment(environment)
    {
    }

    Relation Translate(const Query& query);
    QString Translate(const Insert& insert);
    QString Translate(const Update& update);
    QString Translate(const Delete& removal);
    Term Scalar(const Expression& expression);
    QString Condition(const Expression& condition);

    /// Whether what was translated draws from a sequence, which takes the write lock.
    bool DrawsNumbers() const { return draws > 0; }

private:
    struct Filter
    {
        QStringList conditions;
        std::optional<qint64> limit; ///< what the conditions on `rownum` come to

        QString Sql() const;
    };

    // translate_query.cpp
    Relation Translate(const Select& select);
    void AddSources(const std::vector<TableReference>& from);
    Source SourceOf(const TableReference& reference);
    Terms SelectList(const Select& select, Columns& columns);
    void ExpandStar(const Expression& star, Terms& terms, Columns& columns);
    QString GroupBy(const std::vector<Expression>& keys);
    QString OrderBy(const std::vector<SortKey>& keys, const Columns& columns);
    static QString Direction(const SortKey& key, bool notNull);
    static Relation Converted(Relation relation, const Columns& like, int offset, Term (*convert)(Term, Type));

    // translate_condition.cpp
    Filter Where(const std::optional<Expression>& where);
    void AddCondition(const Expression& condition, Filter& filter);
    std::optional<qint64> RowLimit(const Expression& condition);
    QString Junction(const Expression& junction);
    QString Comparison(const Expression& comparison);
    std::optional<QString> IndexedEquality(const Expression& name, const Term& text, const Term& number);
    QString InList(const Expression& test);
    QString InQuery(const Expression& test);
    Terms Row(const Expression& expression);

    // translate_value.cpp
    Term ScalarOfKind(const Expression& expression);
    Terms Scalars(std::span<const Expression> expressions);
    Term Name(const Expression& name);
    Term SequenceValue(const Expression& name);
    Term Subquery(const Expression& subquery);
    Term Choice(const Expression& choice);
    Term Call(const Expression& call);
    Term Aggregate(const Expression& call);
    QString Over(const Window& window);

    // translate_change.cpp
    QString Target(const TableReference& target);
    QString ChangedRows(const std::optional<Expression>& where);
    Column TargetColumn(const Expression& name, const Columns& earlier);

    QString NewAlias() { return u't' + QString::number(++aliases); }

    Catalog& catalog;
    Sequences& sequences;
    Environment& environment;
    Scope* scope = nullptr;
    int aliases = 0;
    int draws = 0;
    qint64 drawingRow = 0;      ///< the list of values that is being translated; 0 where sequences are not allowed
    bool optionalValue = false; ///< it may be computed for some rows only
    std::optional<QString> sysdate;
};

} // namespace workbench::dialect
