/*
 * Puts a layer between SQLite and its default file system that forwards calls and can make a
 * chosen one fail. Install registers the layer; Count and Fail reset the shared state and start
 * counting; Write, Truncate and Sync ask Due before they touch the real file; Stop ends it. A
 * sweep runs the work once under Count, takes n from Stop, then repeats it with Fail for 1 to n.
 * The state is one for the process, so the calls of all databases opened through the layer share a
 * single count.
 */
#include "support/failing_files.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace failing_files {
namespace {

struct State
{
    bool counting = false;
    int calls = 0;
    int failAt = 0; ///< none when 0
    FileFault fault = FileFault::Full;
};

State state;

/// Zero when the call goes through, else the error code that it returns.
int Due(int ioError)
{
    // Outside Count or Fail nothing is counted, so preparing a database does not shift the
    // numbering.
    if (!state.counting)
        return SQLITE_OK;
    ++state.calls;
    // With failAt 3, calls 1 and 2 pass. Under Full, calls 3, 4 and later return SQLITE_FULL;
    // under Error, call 3 returns the caller's code and call 4 passes again.
    if (state.failAt == 0 || state.calls < state.failAt)
        return SQLITE_OK;
    // Later calls have been counted by now all the same, so Stop can return more than the number
    // that failed.
    if (state.fault == FileFault::Error && state.calls > state.failAt)
        return SQLITE_OK;
    return state.fault == FileFault::Full ? SQLITE_FULL : ioError;
}

/// Ours, followed in the same block by the real file.
struct File
{
    // Must stay the first member: SQLite holds a pointer to it, which is cast back to File.
    sqlite3_file base;
    // The first byte after this struct, for which szOsFile in Wrap reserves the room.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// SQLite passes our file to each method; the real methods would misread it, so they must be given
// this one instead.
sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->Real();
}

const sqlite3_io_methods& Methods(sqlite3_file* file)
{
    return *Real(file)->pMethods;
}

// Closes just the real file. The block that holds both belongs to SQLite, and nothing here is to
// be freed.
int Close(sqlite3_file* file)
{
    return Methods(file).xClose(Real(file));
}

// Not counted, so what was written before a fault can still be read while the disk is full.
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return Methods(file).xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    // Asked before forwarding: a write that fails leaves the real file untouched, with no part of
    // the data in it.
    if (const int code = Due(SQLITE_IOERR_WRITE))
        return code;
    return Methods(file).xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int code = Due(SQLITE_IOERR_TRUNCATE))
        return code;
    return Methods(file).xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags)
{
    // A refused sync never reaches the real file, but the writes before it already have.
    if (const int code = Due(SQLITE_IOERR_FSYNC))
        return code;
    return Methods(file).xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Methods(file).xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level)
{
    // Locks are neither counted nor failed, so a connection can still take and release them after
    // a fault.
    return Methods(file).xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level)
{
    return Methods(file).xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved)
{
    return Methods(file).xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument)
{
    return Methods(file).xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file)
{
    return Methods(file).xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file)
{
    return Methods(file).xDeviceCharacteristics(Real(file));
}

// The shared memory of a log is mapped, not written: it is no file that a disk could refuse.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    return Methods(file).xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return Methods(file).xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file)
{
    Methods(file).xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return Methods(file).xShmUnmap(Real(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages)
{
    return Methods(file).xFetch(Real(file), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages)
{
    return Methods(file).xUnfetch(Real(file), offset, pages);
}

/// By the version of the real file's methods, which says which of them it has.
const std::array<sqlite3_io_methods, 3> methods = [] {
    std::array<sqlite3_io_methods, 3> all{};
    for (int version = 1; version <= 3; ++version) {
        // Version 1 is at index 0, version 3 at index 2; Open subtracts one in the same way.
        sqlite3_io_methods& these = all[version - 1];
        // The null entries are the methods that came with versions 2 and 3. They are filled in
        // below only where the version promises them, since SQLite goes by the version before it
        // calls them.
        these = {version,
                 Close,
                 Read,
                 Write,
                 Truncate,
                 Sync,
                 FileSize,
                 Lock,
                 Unlock,
                 CheckReservedLock,
                 FileControl,
                 SectorSize,
                 DeviceCharacteristics,
                 nullptr,
                 nullptr,
                 nullptr,
                 nullptr,
                 nullptr,
                 nullptr};
        if (version >= 2) {
            these.xShmMap = ShmMap;
            these.xShmLock = ShmLock;
            these.xShmBarrier = ShmBarrier;
            these.xShmUnmap = ShmUnmap;
        }
        if (version >= 3) {
            these.xFetch = Fetch;
            these.xUnfetch = Unfetch;
        }
    }
    return all;
}();

sqlite3_vfs* RealVfs(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* ours = reinterpret_cast<File*>(file);
    // Cleared first, as the block may hold anything: if the real open fails without setting
    // methods, SQLite must find none here either.
    ours->base.pMethods = nullptr;
    // The real file system gets itself as the first argument, not ours, because its functions may
    // read their own pAppData.
    const int code = RealVfs(vfs)->xOpen(RealVfs(vfs), name, ours->Real(), flags, outFlags);
    // SQLite closes a file whose open failed only when it has methods.
    if (const sqlite3_io_methods* real = ours->Real()->pMethods)
        ours->base.pMethods = &methods.at(std::clamp(real->iVersion, 1, 3) - 1);
    return code;
}

sqlite3_vfs Wrap(sqlite3_vfs* real)
{
    // A copy keeps what is not replaced below, such as the longest path name.
    sqlite3_vfs vfs = *real;
    // Capped at the version whose functions are forwarded here; a higher one would promise members
    // that were merely copied and would receive our pointer.
    vfs.iVersion = std::min(real->iVersion, 3);
    // SQLite allocates this many bytes for each file. If File takes 8 and the real one 120, it is
    // 128, and Real() starts at byte 8.
    vfs.szOsFile = int(sizeof(File)) + real->szOsFile;
    vfs.zName = "derivdesk-failing";
    // Replaces the copied value, which the real file system still has in its own struct; RealVfs
    // reads it back in each function.
    vfs.pAppData = real;
    // The copied link belongs to SQLite's list of file systems, which sets it anew on
    // registration.
    vfs.pNext = nullptr;
    vfs.xOpen = Open;
    // Deletions pass uncounted, so removing a journal is not among the calls a sweep can fail.
    vfs.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
        return RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir);
    };
    vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
        return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, result);
    };
    vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
        return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
    };
    vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return RealVfs(vfs)->xDlOpen(RealVfs(vfs), name); };
    vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* out) { RealVfs(vfs)->xDlError(RealVfs(vfs), size, out); };
    vfs.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* symbol) {
        return RealVfs(vfs)->xDlSym(RealVfs(vfs), library, symbol);
    };
    vfs.xDlClose = [](sqlite3_vfs* vfs, void* library) { RealVfs(vfs)->xDlClose(RealVfs(vfs), library); };
    vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
        return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out);
    };
    vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) { return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds); };
    vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* now) { return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), now); };
    vfs.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
        return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out);
    };
    // An older file system has no such function to forward to; the version copied above keeps
    // SQLite from asking for it.
    if (vfs.iVersion >= 2)
        vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
            return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), now);
        };
    // The system calls stay the real file system's own: asked of ours, it answers for them.
    if (vfs.iVersion >= 3) {
        vfs.xSetSystemCall = [](sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
            return RealVfs(vfs)->xSetSystemCall(RealVfs(vfs), name, call);
        };
        vfs.xGetSystemCall = [](sqlite3_vfs* vfs, const char* name) {
            return RealVfs(vfs)->xGetSystemCall(RealVfs(vfs), name);
        };
        vfs.xNextSystemCall = [](sqlite3_vfs* vfs, const char* name) {
            return RealVfs(vfs)->xNextSystemCall(RealVfs(vfs), name);
        };
    }
    return vfs;
}

} // namespace

void Install()
{
    // Runs once, even with several threads calling. If it throws, the static stays uninitialized
    // and the next call tries again.
    static const bool installed = [] {
        sqlite3_initialize();
        // Must come before the registration: afterwards the default is ours, and wrapping that
        // would make each call forward to itself without end.
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        if (!real)
            throw std::runtime_error("SQLite has no default file system");
        // Registered for good: a connection may still have files open through it when the process ends.
        static sqlite3_vfs ours = Wrap(real);
        // SQLite keeps the pointer, hence the static above. The 1 makes it the default, used by
        // connections that name no file system.
        if (sqlite3_vfs_register(&ours, 1) != SQLITE_OK)
            throw std::runtime_error("cannot register a file system with SQLite");
        return true;
    }();
    (void)installed;
}

namespace {

void Start(int nth, FileFault fault)
{
    Install();
    // Assigns the whole state, so `calls` starts from 0 again.
    state = {.counting = true, .failAt = nth, .fault = fault};
}

} // namespace

void Count()
{
    // With 0 as the number no call ever fails, and the fault is not looked at.
    Start(0, FileFault::Full);
}

void Fail(int nth, FileFault fault)
{
    Start(nth, fault);
}

int Stop()
{
    // The count itself is left in place until the next start, so a second Stop returns the same
    // number.
    const int calls = state.calls;
    state.counting = false;
    state.failAt = 0;
    return calls;
}

} // namespace failing_files
