/*
 * Builds a complete host around one database file and installs it as the current one. Server owns
 * the main database; the login, the notices and the settings work on that same object. The
 * constructor logs in, clears the state left by an earlier workbench, and then points the current
 * host at its own parts; the destructor empties the host again before those parts go. Whatever the
 * host is asked for in between ends in Parts or in the surroundings passed in.
 */
#include "workbench/host/workbench.h"

#include "platform/host/clock.h"
#include "platform/host/database.h"
#include "platform/host/file_transfer.h"
#include "platform/host/session.h"
#include "workbench/host/cash_systems.h"
#include "workbench/host/key_file_secrets.h"
#include "workbench/host/stand_in_bus.h"
#include "workbench/host/stored_settings.h"
#include "workbench/reference/stored_calendar.h"
#include "workbench/reference/stored_reference.h"
#include "workbench/reference/stored_rights.h"
#include "workbench/services/service.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

namespace workbench {
namespace {

/// The server: its database and its services.
class Server : public DatabaseAccess, public Services
{
public:
    // The clock is captured by reference and must outlive the server. The members are initialised
    // in their declared order, so path and now are ready when db is built from them.
    Server(const QString& path, const Clock& clock) : path(path), now([&clock] { return clock.Now(); }), db(path, now)
    {
    }

    QString Name() const override { return QFileInfo(path).completeBaseName(); }
    Database& Main() override { return db; }
    // A connection of its own to the same file, owned by the caller and running on the same clock
    // as the main one.
    std::unique_ptr<Connection> Open() override { return std::make_unique<Database>(path, now); }
    // Besides the database, the names that SQLite gives its write-ahead log, shared memory and
    // rollback journal; they need not exist at a given moment.
    QStringList Files() const override { return {path, path + "-wal", path + "-shm", path + "-journal"}; }
    ServiceReply Call(const QString& service, const QString& request) override
    {
        return Dispatch(db, service, request);
    }

private:
    const QString path;
    const Database::Now now;
    Database db;
};

class Login : public Session
{
public:
    explicit Login(Database& db) : db(db) {}

    void As(int number)
    {
        // Looked up before anything changes, so an unknown number raises and leaves the previous
        // operator logged in.
        const Rows found = db.Select(Sql("select l_org_id, l_dept_id from toperator where l_operator_no = {}", number));
        if (found.Count() == 0)
            throw Error(Text("操作员{}不存在", number));
        operatorNo = number;
        // The environment belongs to the whole process, so these values hold for all code in it
        // until the next login.
        qputenv("l_org_id", found.At(0, 0).AsString().toUtf8());
        qputenv("l_dept_id", found.At(0, 1).AsString().toUtf8());
    }

    int OperatorNo() override { return operatorNo; }

    /// The workbench is on no network, so its addresses are made up.
    ComputerInfo Computer() override
    {
        return {"127.0.0.1", "02-00-00-00-00-01", "0000-0001", QSysInfo::machineHostName()};
    }

    void WriteOperateLog(int type, const QString& title, const QString& text) override
    {
        db.Execute(InsertSql("toperatelog", {{"l_date", vxGetDate()},
                                             {"l_time", vxGetTime()},
                                             {"l_operator_no", operatorNo},
                                             {"l_type", type},
                                             {"vc_title", title},
                                             {"vc_text", text}}));
    }

private:
    Database& db;
    int operatorNo = 0;
};

/// The host's route is the same library that the module would load itself.
class LibraryTransfers : public FileTransfers
{
public:
    FileMoveResult Run(const char* function, const RSSH& server, const FileMove& move) override
    {
        return transfer_library::Call(function, server, move);
    }
};

} // namespace

struct Workbench::Parts
{
    Parts(const QString& path, const Clock& clock) : server(path, clock) {}

    // Must stay the first member: the login, the notices and the settings take its database in
    // their initialisers. Destruction runs in reverse, so the database also outlives them.
    Server server;
    Login login{server.Main()};
    Notices notices{server.Main()};
    StoredSettings settings{server.Main()};
    StoredCalendar calendar;
    StoredReference reference;
    StoredRights rights;
    LibraryTransfers fileTransfers;
    StandInBus middleware;
    KeyFileSecrets secrets;
};

// The clock is dereferenced at once and kept by reference, so `surroundings` must bring one that
// outlives the workbench.
Workbench::Workbench(const Host& surroundings, const QString& databasePath, int operatorNo)
    : parts(std::make_unique<Parts>(databasePath, *surroundings.clock))
{
    // Raises for an unknown operator before the current host is touched, so a failed start leaves
    // that host as it was.
    LogIn(operatorNo);
    qputenv("G_HANDLE", "0");
    // Deliveries, prepared answers and downed servers are shared by the process and would
    // otherwise carry over.
    OutsideCashSystems() = {};

    // `host` refers to the current host itself, not to a copy. The surroundings are assigned
    // whole, so the pointers to the parts have to be set after that or they would be overwritten.
    Host& host = CurrentHost() = surroundings;
    host.calendar = &parts->calendar;
    host.database = &parts->server;
    host.fileTransfers = &parts->fileTransfers;
    host.middleware = &parts->middleware;
    host.secrets = &parts->secrets;
    host.messages = &parts->notices;
    host.reference = &parts->reference;
    host.rights = &parts->rights;
    host.services = &parts->server;
    host.session = &parts->login;
    host.settings = &parts->settings;
}

Workbench::~Workbench()
{
    // The parts are destroyed only after this body, so the host never points at dead ones. An
    // earlier host is not brought back.
    CurrentHost() = {};
}

Database& Workbench::Db()
{
    return parts->server.Main();
}

Notices& Workbench::GetNotices()
{
    return parts->notices;
}

void Workbench::LogIn(int operatorNo)
{
    parts->login.As(operatorNo);
}

void Workbench::ForgetReference()
{
    parts->reference.Forget();
}

QString DefaultLibraryFolder()
{
    // For a program in /opt/x/bin this gives /opt/x/lib/derivdesk; cleanPath resolves the ".." in
    // the text alone, whether or not the folder exists.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/derivdesk");
}

} // namespace workbench
