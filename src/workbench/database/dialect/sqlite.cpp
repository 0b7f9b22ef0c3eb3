/*
 * Opens an existing SQLite file, runs SQL on it and copies results into Rows, turning SQLite's
 * error codes into DatabaseError. The methods share one handle, opened without SQLite's mutexes,
 * so two threads must not use it at the same time. Run discards any rows, while Select compiles
 * one statement and steps through it.
 */
#include "workbench/database/dialect/sqlite.h"

#include "platform/base/text.h"
#include "platform/data/connection.h"
#include "workbench/database/dialect/file_locks.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

#include <sqlite3.h>

namespace workbench::dialect {
namespace {

constexpr int busyTimeoutMs = 60'000;
// 67,108,864 bytes, the most that a single text, blob or table row may take.
constexpr int longestValue = 1 << 26;

void AddCell(Rows& rows, sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return rows.AddInteger(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return rows.AddFloat(sqlite3_value_double(value));
    case SQLITE_NULL:
        return rows.AddNull();
    // Texts and blobs both end here. For an empty blob SQLite gives a null pointer, which goes
    // with a length of 0.
    default:
        // Read as a blob, a text is not copied for the sake of a terminator.
        const auto* text = static_cast<const char*>(sqlite3_value_blob(value));
        return rows.AddText({text, std::size_t(sqlite3_value_bytes(value))});
    }
}

} // namespace

Sqlite::Sqlite(const QString& path)
{
    KeepLocksUntilReleased();
    // An absolute path is never taken for a URI or for ":memory:".
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (const int code = sqlite3_open_v2(name, &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)) {
        // SQLite usually gives a handle even when opening fails. It is closed here because the
        // destructor does not run for a constructor that throws.
        sqlite3_close(handle);
        throw DatabaseError(Text("cannot open the database {}: {}", path,
                                 QFileInfo::exists(path) ? sqlite3_errstr(code) : "there is no such file"));
    }
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, longestValue);
    // Otherwise a quoted name that is no column's would be taken for a text.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

Sqlite::~Sqlite()
{
    sqlite3_close(handle);
}

quint32 Sqlite::ApplicationId() const
{
    // Read through SQLite's descriptor: closing one of our own would drop every lock that this process has on the file.
    constexpr int idOffset = 68;
    constexpr char magic[] = "SQLite format 3";
    char header[idOffset + sizeof(quint32)];
    sqlite3_file* file = nullptr;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    // A file of fewer than 72 bytes gives a short read, which is not SQLITE_OK, and so counts as
    // no database.
    if (!file || !file->pMethods || file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK)
        return 0;
    // `magic` is 16 bytes long with its terminating zero, which belongs to the signature in the
    // file.
    return std::ranges::equal(magic, std::span(header, sizeof magic)) ? qFromBigEndian<quint32>(header + idOffset) : 0;
}

bool Sqlite::InTransaction() const
{
    // SQLite turns autocommit on again when it rolls back by itself, so this also notices a
    // transaction that ended without a statement asking for it.
    return !sqlite3_get_autocommit(handle);
}

int Sqlite::Run(const QString& sql)
{
    if (sqlite3_exec(handle, sql.toUtf8(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
    return sqlite3_changes(handle);
}

Rows Sqlite::Select(const QString& sql, const QStringList& columns)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.toUtf8(), -1, &statement, nullptr) != SQLITE_OK)
        Fail();
    // Fail has copied the error message by the time that unwinding finalizes the statement.
    const auto finalize = qScopeGuard([statement] { sqlite3_finalize(statement); });

    Rows rows(columns);
    const int count = rows.ColumnCount();
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        for (int column = 0; column < count; ++column)
            AddCell(rows, sqlite3_column_value(statement, column));
    if (code != SQLITE_DONE)
        Fail();
    return rows;
}

void Sqlite::Fail() const
{
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(handle)));
}

QString QuotedName(const QString& name)
{
    // The name a"b becomes "a""b".
    return u'"' + QString(name).replace(u'"', "\"\"") + u'"';
}

} // namespace workbench::dialect
