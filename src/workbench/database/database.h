#pragma once

#include "platform/data/connection.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace workbench {

/// A connection to the workbench's SQLite file that speaks the server's SQL dialect.
class Database : public Connection
{
public:
    /// What `sysdate` reads.
    using Now = std::function<QDateTime()>;

    enum class Contents {
        Reference, ///< the schema, with the funds, operators, contracts and dictionaries of the demo desk
        Demo,      ///< and its instructions, quotes, deals and history
    };

    /// Makes a new file from the built-in scripts, which appears whole or not at all, and takes in nothing that a
    /// deleted file of that path left beside it. Should another process have made it meanwhile, that one is kept;
    /// anything but a regular file at the path is refused and left. What a start that died while it made one left in
    /// the folder goes first.
    static void Create(const QString& path, Contents contents, const Now& now);

    /// Raises, leaving the file untouched, when it is missing or not one of ours.
    Database(const QString& path, Now now);
    ~Database() override;

    Rows Select(const QString& sql, const Binds& binds = {}) override;
    int Execute(const QString& sql, Binds& binds) override;
    int Execute(const QString& sql);

    /// Refuses whatever would write, down to a select that draws from a sequence.
    Rows SelectReadOnly(const QString& sql, const Binds& binds = {});

    /// Whether a statement is one for Select rather than for Execute. Raises when it is not understood.
    static bool IsSelect(const QString& sql);

    /// Runs statements that are separated by ";", table definitions among them: all or none.
    void RunScript(const QString& script);

    /// Runs `work` holding the write lock, and undoes all of it when it raises. May be nested; a `commit` inside
    /// commits nothing before the outermost ends.
    void Transaction(const std::function<void()>& work);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace workbench
