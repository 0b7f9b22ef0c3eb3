#pragma once

#include "workbench/database/dialect/sqlite.h"

#include <QHash>

namespace workbench::dialect {

/// The sequences of one connection. Numbers are drawn in memory while the write lock is held, and saved before it
/// is given up, also after a rollback: a number that anybody may have seen is never drawn again.
class Sequences
{
public:
    explicit Sequences(Sqlite& sqlite) : sqlite(sqlite) {}

    /// Makes the table that holds them, in a new file.
    void Install();

    void Create(const QString& name, qint64 start);
    bool Exists(const QString& name);

    qint64 Next(const QString& name);

    /// The number that this connection drew last.
    qint64 Current(const QString& name);

    void Save();

    /// For when the lock was lost before they could be saved.
    void Forget() { unsaved.clear(); }

private:
    Value Stored(const QString& name);

    Sqlite& sqlite;
    QHash<QString, qint64> unsaved;
    QHash<QString, qint64> current;
};

} // namespace workbench::dialect
