#pragma once

#include "platform/data/rows.h"

struct sqlite3;

namespace workbench::dialect {

/// An open SQLite file, which takes SQLite's own SQL. Failures raise DatabaseError.
class Sqlite
{
public:
    /// The file must exist. Nothing is read from it or written beside it before the first statement.
    explicit Sqlite(const QString& path);
    ~Sqlite();
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    sqlite3* Handle() const { return handle; }

    /// The mark in the file's header; 0 when it is no database.
    quint32 ApplicationId() const;

    bool InTransaction() const;

    /// Runs statements that return nothing of interest; gives the rows that the last change among them affected.
    int Run(const QString& sql);

    /// The statement must have as many columns as are named.
    Rows Select(const QString& sql, const QStringList& columns);

private:
    [[noreturn]] void Fail() const;

    sqlite3* handle = nullptr;
};

/// A name as SQLite reads it, whatever it holds.
QString QuotedName(const QString& name);

} // namespace workbench::dialect
