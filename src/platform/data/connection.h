#pragma once

#include "platform/base/error.h"
#include "platform/data/rows.h"

#include <QMap>

/// The database's own message for a statement that failed.
class DatabaseError : public Error
{
public:
    using Error::Error;
};

/// The values of a statement's `:name`s, by name in lower case and without the colon.
using Binds = QMap<QString, Value>;

/// One connection to the trading database, for one thread. Both operations raise DatabaseError.
class Connection
{
public:
    virtual ~Connection() = default;

    /// Runs a select. Column names come back in upper case.
    virtual Rows Select(const QString& sql, const Binds& binds) = 0;

    /// Runs one statement, which commits at once, or one anonymous block, which is all or nothing. Returns the rows
    /// that it inserted, updated or deleted, and writes a block's `:name := ...` back into the binds.
    virtual int Execute(const QString& sql, Binds& binds) = 0;
};
