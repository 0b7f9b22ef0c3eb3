#pragma once

#include "workbench/database/dialect/catalog.h"
#include "workbench/database/dialect/term.h"

#include <set>

namespace workbench::dialect {

/// A table or an inline view in a from clause.
struct Source
{
    QString alias;
    QString id;  ///< its alias in SQLite, unique in the statement
    QString sql; ///< the table's name, or the view in brackets
    Columns columns;
    TableReference::Join join = TableReference::Join::Comma;
    QStringList on;
    bool optional = false;       ///< an outer join may fill it with nulls
    std::set<int> preserved;     ///< the sources that its (+) conditions join it to
    QStringList computedColumns; ///< added to it so that a join can look them up
};

/// What the names of one select, update or delete refer to, and what its translation has met so far.
class Scope
{
public:
    struct Place
    {
        int source;
        const Column* column;
    };

    /// Makes itself the innermost scope while it lives.
    explicit Scope(Scope*& innermost) : parent(innermost), innermost(innermost) { innermost = this; }
    ~Scope() { innermost = parent; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Looks in this scope only. Raises when the name is ambiguous.
    std::optional<Place> Find(const Expression& name) const;

    /// A column as the clause that is being translated must write it.
    Term Read(Place place, int offset);

    /// Passes a value from the numbered rows on to the clauses that come after `where`.
    QString Export(const QString& sql);

    /// The from clause, with the tables that (+) made optional as left joins after those that they depend on.
    QString From(int offset) const;

    Scope* const parent;
    std::vector<Source> sources;

    // Of the condition of `where` that is being translated.
    bool marksAllowed = false;
    std::set<int> marked;
    std::set<int> mentioned;

    /// `rownum` counts rows before they are grouped or sorted. A select that mentions it therefore reads from an
    /// inner one, of this alias, which holds its from and where clauses.
    QString numberedRows;
    QStringList exports;

    QStringList groupKeys;
    bool aggregated = false;
    std::vector<int> ungrouped; ///< where columns stand outside any aggregate and group key

private:
    Scope*& innermost;
};

} // namespace workbench::dialect
