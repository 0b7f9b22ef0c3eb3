/*
 * Runs dialect statements on a SQLite file: the text is parsed, and an Interpreter carries out the
 * result on the store. Select and SelectReadOnly differ only in the access they pass on, while
 * both forms of Execute and RunScript end in State::Execute. A dialect Fault knows its place just
 * as an offset, so these calls go through Reporting, which has the text at hand and raises a
 * DatabaseError instead. Create fills a draft through this same class and moves it into place once
 * it is complete.
 */
#include "workbench/database/database.h"

#include "platform/base/text.h"
#include "workbench/database/dialect/interpreter.h"
#include "workbench/database/dialect/parser.h"
#include "workbench/database/draft_folder.h"

#include <QDir>
#include <QFileInfo>

namespace workbench {
namespace {

using dialect::Interpreter;

/// Marks a file as ours: "DDsk".
constexpr quint32 applicationId = 0x4444736b;

/// Lets a fault leave as the error that callers know, naming its place in the source.
template <class Work>
auto Reporting(const QString& source, Work work)
{
    try {
        return work();
    } catch (const dialect::Fault& fault) {
        throw DatabaseError(fault.Describe(source));
    }
}

QFileInfoList Scripts(Database::Contents contents)
{
    // Reference takes just the demo scripts whose names begin with 0, Demo takes them all. Sorting
    // by name fixes the order of running, and the schema comes first because the demo scripts need
    // its tables.
    const QString demo = contents == Database::Contents::Demo ? "*.sql" : "0*.sql";
    return QDir(":/schema").entryInfoList({"*.sql"}, QDir::Files, QDir::Name)
           + QDir(":/demo").entryInfoList({demo}, QDir::Files, QDir::Name);
}

void RunScriptFile(Database& database, const QFileInfo& script)
{
    QFile file(script.filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(Text("cannot read {}", script.filePath()));
    try {
        database.RunScript(QString::fromUtf8(file.readAll()));
    } catch (const DatabaseError& error) {
        // The message gives a line within one script; as Create runs several, the path must go in
        // front.
        throw DatabaseError(Text("{}: {}", script.filePath(), error.Message()));
    }
}

/// Makes a file that is ours, but has no tables of the desk yet.
void CreateEmpty(const QString& path)
{
    // The temporary QFile closes at the end of this condition, which leaves an empty file for the
    // store to open.
    if (!QFile(path).open(QIODevice::WriteOnly))
        throw DatabaseError(Text("cannot create {}", path));
    dialect::Store store(path);
    // A crash here costs no more than a draft, so nothing waits for the disk. That setting ends
    // with the connection, whereas the application id and the WAL mode below are kept in the file.
    store.sqlite.Run(Text("pragma synchronous = off; pragma application_id = {}", applicationId));
    store.catalog.Install();
    store.sequences.Install();
    store.sqlite.Run("pragma journal_mode = wal");
}

} // namespace

struct Database::State
{
    State(const QString& path, Now now) : store(path), now(std::move(now)) {}

    Rows Select(const QString& sql, const Binds& binds, Interpreter::Access access)
    {
        return Reporting(sql, [&] {
            const dialect::Statement statement = dialect::ParseStatement(sql);
            const auto* query = std::get_if<dialect::Query>(&statement.content);
            if (!query)
                throw dialect::Fault(statement.offset, "select expected");
            dialect::Environment environment{.now = now, .binds = binds};
            return Interpreter(store, environment).Select(*query, access);
        });
    }

    int Execute(std::span<const dialect::Statement> statements, Binds& binds)
    {
        dialect::Environment environment{.now = now, .binds = binds};
        const int affected = Interpreter(store, environment).Execute(statements);
        // Reached only when all the statements have run: after a Fault the caller's binds are as
        // they were.
        binds = environment.binds;
        return affected;
    }

    dialect::Store store;
    Now now;
};

void Database::Create(const QString& path, Contents contents, const Now& now)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    folder.mkpath(".");
    RemoveAbandonedDrafts(folder.path());
    const DraftFolder workshop(folder.path());

    const QString draft = workshop.FilePath("new.db");
    CreateEmpty(draft);
    {
        // The block closes this connection before the file is moved.
        Database database(draft, now);
        database.Transaction([&] {
            for (const QFileInfo& script : Scripts(contents))
                RunScriptFile(database, script);
        });
        // Committed pages may still lie in the draft's log. This brings them into new.db, the one
        // file that is moved.
        database.state->store.sqlite.Run("pragma wal_checkpoint(truncate)");
    }
    // SQLite would take into the new file, on its first opening, the log that a deleted one of its name left.
    workshop.MoveInto("new.db", path, {"-wal", "-shm", "-journal"});
}

Database::Database(const QString& path, Now now) : state(std::make_unique<State>(path, std::move(now)))
{
    if (state->store.sqlite.ApplicationId() != applicationId)
        throw DatabaseError(Text("{} is not a derivdesk database", path));
    // These settings belong to the connection, not the file, so each opening repeats them. A
    // negative cache size counts KiB: -32768 is 32 MiB. By default SQLite's LIKE ignores the case
    // of ASCII letters.
    state->store.sqlite.Run("pragma synchronous = normal; pragma temp_store = memory; pragma cache_size = -32768;"
                            "pragma case_sensitive_like = on");
}

Database::~Database() = default;

bool Database::IsSelect(const QString& sql)
{
    return Reporting(sql, [&] { return std::holds_alternative<dialect::Query>(dialect::ParseStatement(sql).content); });
}

Rows Database::Select(const QString& sql, const Binds& binds)
{
    return state->Select(sql, binds, Interpreter::Access::MayDrawNumbers);
}

Rows Database::SelectReadOnly(const QString& sql, const Binds& binds)
{
    return state->Select(sql, binds, Interpreter::Access::ReadOnly);
}

int Database::Execute(const QString& sql, Binds& binds)
{
    return Reporting(sql, [&] {
        const dialect::Statement statement = dialect::ParseStatement(sql);
        return state->Execute({&statement, 1}, binds);
    });
}

int Database::Execute(const QString& sql)
{
    Binds none;
    return Execute(sql, none);
}

void Database::RunScript(const QString& script)
{
    Binds none;
    // The whole script is parsed before its first statement runs, so a syntax error near the end
    // changes nothing.
    Reporting(script, [&] { state->Execute(dialect::ParseScript(script), none); });
}

void Database::Transaction(const std::function<void()>& work)
{
    state->store.Transaction(work);
}

} // namespace workbench
