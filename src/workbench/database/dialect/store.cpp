#include "workbench/database/dialect/store.h"

#include "platform/base/text.h"
#include "platform/data/connection.h"
#include "workbench/database/dialect/extensions.h"

#include <QScopedValueRollback>

namespace workbench::dialect {

Store::Store(const QString& path) : sqlite(path)
{
    InstallExtensions(sqlite, sequences);
}

void Store::Transaction(const std::function<void()>& work)
{
    // The lock is taken at the start, where SQLite can wait for it: a reader that turns writer could only fail.
    const bool outermost = depth == 0;
    if (outermost)
        sqlite.Run("begin immediate");
    else if (!sqlite.InTransaction())
        throw DatabaseError("the transaction was rolled back by an earlier failure");

    const QScopedValueRollback nested(depth, depth + 1);
    const QString savepoint = Text("level{}", depth);
    try {
        sqlite.Run("savepoint " + savepoint);
        work();
        sqlite.Run("release " + savepoint);
    } catch (...) {
        Undo(savepoint);
        if (outermost)
            Commit();
        throw;
    }
    if (outermost)
        Commit();
}

void Store::Undo(const QString& savepoint)
{
    catalog.Forget();
    // After a full disk or the like, SQLite has already undone everything.
    if (!sqlite.InTransaction())
        return;
    try {
        sqlite.Run(Text("rollback to {}; release {}", savepoint, savepoint));
    } catch (const DatabaseError&) {
        if (sqlite.InTransaction())
            sqlite.Run("rollback");
    }
}

void Store::Commit()
{
    if (!sqlite.InTransaction())
        return sequences.Forget();
    try {
        sequences.Save();
        sqlite.Run("commit");
    } catch (...) {
        if (sqlite.InTransaction())
            sqlite.Run("rollback");
        throw;
    }
}

} // namespace workbench::dialect
