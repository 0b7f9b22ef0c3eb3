#pragma once

#include "workbench/database/dialect/sqlite.h"
#include "workbench/database/dialect/syntax.h"

#include <QHash>

namespace workbench::dialect {

/// A column of a table or of a query's result.
struct Column
{
    QString name;
    QString sql; ///< its name in SQLite
    Type type = Type::Null;
    bool notNull = false;
};

using Columns = QList<Column>;

/// The first of that name; null when there is none.
const Column* FindColumn(const Columns& columns, const QString& name);

/// The tables of the file: makes them, and knows their columns.
class Catalog
{
public:
    explicit Catalog(Sqlite& sqlite) : sqlite(sqlite) {}

    /// Makes `dual` and the list of history twins, in a new file.
    void Install();

    void Create(const CreateTable& table);

    /// A history twin gets the index too.
    void Create(const CreateIndex& index);

    /// Raises a Fault at the offset when there is no such table.
    Columns ColumnsOf(const QString& table, int offset);

    /// To be called after a rollback, which may have taken tables with it.
    void Forget() { known.clear(); }

private:
    Sqlite& sqlite;
    QHash<QString, Columns> known;
};

} // namespace workbench::dialect
