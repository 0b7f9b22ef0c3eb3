#include "workbench/database/dialect/file_locks.h"

#include "platform/data/connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <map>
#include <mutex>
#include <set>

namespace workbench::dialect {
namespace {

// The kernel drops all the record locks that a process has on a file as soon as the process closes any descriptor
// of it. A file dialog that merely reads the database to name its type would thus let another workbench believe
// itself the last one on the file, and delete the log that this one goes on writing to. A lock of an open file
// description lasts until that description closes, and conflicts with the record locks of other processes just as
// these do among themselves.
//
// SQLite, though, keeps one lock state per file and process, and takes or gives back a lock through whichever of its
// connections' descriptors is at hand; locks of two descriptions in one process would conflict or be left behind. So
// every lock on a file goes through one description of the process's own: a duplicate of the first descriptor that
// locks it, closed with the last of SQLite's descriptors that locked it. A lock that cannot have it is refused. SQLite
// closes none of these while it holds a lock on the file, so nothing that it still counts goes with the duplicate.

using FileId = std::pair<dev_t, ino_t>;

struct Carrier
{
    int descriptor = -1;
    std::set<int> users;
};

struct Carriers
{
    std::mutex guard;
    std::map<FileId, Carrier> byFile;
    std::map<int, FileId> fileOf;
};

/// Never destroyed: a connection may still close while the process ends.
Carriers& Shared()
{
    static auto* carriers = new Carriers;
    return *carriers;
}

/// The description that carries the process's locks on the descriptor's file, made from the descriptor when the file
/// has none and `make` is set. -1 when there is none: with errno 0 when none was to be made, and with the reason when
/// the file cannot be told or the process has no descriptor to spare.
int CarrierFor(int descriptor, bool make)
{
    Carriers& carriers = Shared();
    const std::lock_guard locked(carriers.guard);
    if (const auto known = carriers.fileOf.find(descriptor); known != carriers.fileOf.end())
        return carriers.byFile.at(known->second).descriptor;
    struct stat status = {};
    if (fstat(descriptor, &status) != 0)
        return -1;
    const FileId file{status.st_dev, status.st_ino};
    auto carrier = carriers.byFile.find(file);
    if (carrier == carriers.byFile.end()) {
        if (!make) {
            errno = 0;
            return -1;
        }
        // SQLite keeps its files off the three standard descriptors, where a stray write could land.
        const int made = fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
        if (made < 0)
            return -1;
        carrier = carriers.byFile.emplace(file, Carrier{.descriptor = made}).first;
    }
    carrier->second.users.insert(descriptor);
    carriers.fileOf.emplace(descriptor, file);
    return carrier->second.descriptor;
}

int LockingFcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);

    const int ofdCommand = command == F_SETLK    ? F_OFD_SETLK
                           : command == F_SETLKW ? F_OFD_SETLKW
                           : command == F_GETLK  ? F_OFD_GETLK
                                                 : 0;
    if (!ofdCommand)
        return fcntl(descriptor, command, argument);
    auto* lock = static_cast<struct flock*>(argument);
    lock->l_pid = 0;
    // A lock taken through SQLite's own descriptor would lie beside those of a carrier made later, and outlast the
    // unlock that SQLite gives to that one. It is refused instead, and so is the test for a lock that SQLite makes
    // first on the log's index: SQLite takes the want of a descriptor there for an I/O error and fails the statement
    // at once, where it would take a refused lock of the index for one held elsewhere and try again. A file without a
    // carrier has nothing of the process's to give back.
    const bool unlock = ofdCommand != F_OFD_GETLK && lock->l_type == F_UNLCK;
    const int carrier = CarrierFor(descriptor, !unlock);
    if (carrier < 0)
        return unlock && errno == 0 ? 0 : -1;
    return fcntl(carrier, ofdCommand, lock);
}

int ReleasingClose(int descriptor)
{
    Carriers& carriers = Shared();
    {
        const std::lock_guard locked(carriers.guard);
        if (const auto user = carriers.fileOf.find(descriptor); user != carriers.fileOf.end()) {
            const auto carrier = carriers.byFile.find(user->second);
            carrier->second.users.erase(descriptor);
            if (carrier->second.users.empty()) {
                close(carrier->second.descriptor);
                carriers.byFile.erase(carrier);
            }
            carriers.fileOf.erase(user);
        }
    }
    return close(descriptor);
}

} // namespace

void KeepLocksUntilReleased()
{
    static const bool kept = [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
        const auto replace = [vfs](const char* call, auto* by) {
            return vfs && vfs->xSetSystemCall(vfs, call, reinterpret_cast<sqlite3_syscall_ptr>(by)) == SQLITE_OK;
        };
        return replace("fcntl", LockingFcntl) && replace("close", ReleasingClose);
    }();
    if (!kept)
        throw DatabaseError("SQLite's file locks cannot be made to last");
}

} // namespace workbench::dialect
