/*
 * Runs plain SQL without binds on the host's main connection, and opens further connections on
 * request.
 */
#include "platform/host/database.h"

#include "platform/host/host.h"

QString vxGetDbName()
{
    return CurrentHost().database->Name();
}

int ExecuteSQL(const QString& sql)
{
    Binds none;
    return CurrentHost().database->Main().Execute(sql, none);
}

Value FetchSQL(const QString& sql)
{
    const Rows rows = SelectRows(sql);
    // A null in the first cell and a missing row look the same to the caller.
    return rows.Count() > 0 ? rows.At(0, 0) : Value();
}

Rows SelectRows(const QString& sql)
{
    return CurrentHost().database->Main().Select(sql, {});
}

std::unique_ptr<Connection> OpenConnection()
{
    return CurrentHost().database->Open();
}
