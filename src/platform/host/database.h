#pragma once

#include "platform/data/connection.h"

#include <QStringList>

#include <memory>

class DatabaseAccess
{
public:
    virtual ~DatabaseAccess() = default;
    virtual QString Name() const = 0;

    /// The connection of the user-interface thread.
    virtual Connection& Main() = 0;

    /// A further connection. May be called from any thread.
    virtual std::unique_ptr<Connection> Open() = 0;

    /// Where the data lies, when it lies in files on this machine.
    virtual QStringList Files() const { return {}; }
};

QString vxGetDbName();

// These run on the user-interface thread's connection and raise DatabaseError.

/// Runs one statement or anonymous block; returns the rows affected.
int ExecuteSQL(const QString& sql);

/// The first column of the first row; null when there is no row.
Value FetchSQL(const QString& sql);

Rows SelectRows(const QString& sql);

/// A connection of its own for another thread.
std::unique_ptr<Connection> OpenConnection();
