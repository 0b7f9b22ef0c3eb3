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

    /// Names one list of values, such as a select's, which draws one number each time that it is computed.
    qint64 NewRow() { return ++rows; }

    /// The number for one mention of `nextval` in such a list. SQLite computes the mentions in any order, so the list
    /// has begun again when one of them comes up a second time.
    qint64 Next(const QString& name, qint64 row, int mention);

    /// The number that this connection drew last.
    qint64 Current(const QString& name);

    void Save();

    /// For when the lock was lost before they could be saved.
    void Forget() { unsaved.clear(); }

private:
    struct Draw
    {
        qint64 number = 0;
        qint64 row = 0;
        QList<int> mentions;
    };

    Value Stored(const QString& name);

    Sqlite& sqlite;
    QHash<QString, qint64> unsaved;
    QHash<QString, Draw> latest;
    qint64 rows = 0;
};

} // namespace workbench::dialect
