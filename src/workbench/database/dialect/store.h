#pragma once

#include "workbench/database/dialect/catalog.h"
#include "workbench/database/dialect/sequences.h"

#include <functional>

namespace workbench::dialect {

/// One connection's view of the file: its tables, its sequences and its transactions.
class Store
{
public:
    explicit Store(const QString& path);

    /// Runs `work` holding the write lock, and undoes it when it raises. May be nested.
    void Transaction(const std::function<void()>& work);

    Sqlite sqlite;
    Catalog catalog{sqlite};
    Sequences sequences{sqlite};

private:
    void Undo(const QString& savepoint);
    void Commit();

    int depth = 0;
};

} // namespace workbench::dialect
