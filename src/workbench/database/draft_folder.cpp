#include "workbench/database/draft_folder.h"

#include "platform/base/text.h"
#include "platform/data/connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace workbench {
namespace {

// A draft belongs to whoever holds the lock of the lock file that is in it. A holder removes that file before it gives
// the lock back, so whoever locks a file that is no longer there owns nothing, and looks again. A folder without a
// lock file, be it one whose maker died before it made one, or left by a workbench that made none, is claimed by
// making one. Its maker, should it be alive and only a moment late, finds the file there and makes another folder.

constexpr std::string_view prefix = ".derivdesk-";
constexpr auto lockName = "lock";

/// As mkdtemp fills in "XXXXXX", and so did the workbench before its drafts had locks.
bool IsDraftName(std::string_view name)
{
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return name.size() == prefix.size() + 6 && name.starts_with(prefix)
           && std::ranges::all_of(name.substr(prefix.size()), isLetterOrDigit);
}

void Close(int& descriptor)
{
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
}

/// False when another holds it, with errno EAGAIN or EACCES, or when the lock cannot be had at all. The lock is the
/// open file description's: it keeps out another thread of this process too, and no other descriptor's close gives it
/// back.
bool Lock(int lock)
{
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(lock, F_OFD_SETLK, &whole) == 0;
}

bool IsTheLockFileOf(int draft, int lock)
{
    struct stat held = {};
    struct stat named = {};
    return fstat(lock, &held) == 0 && S_ISREG(held.st_mode)
           && fstatat(draft, lockName, &named, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

/// The names in a draft; nothing when it cannot be read, or when it holds a folder, which neither we nor SQLite put
/// there: such a draft is none of ours, and all that it holds stays.
std::optional<std::vector<std::string>> Files(int draft)
{
    const int listed = openat(draft, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return std::nullopt;
    }
    std::vector<std::string> names;
    bool holdsAFolder = false;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat status = {};
        if (fstatat(draft, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode))
            holdsAFolder = true;
        names.emplace_back(name);
    }
    closedir(entries);
    if (holdsAFolder)
        return std::nullopt;
    return names;
}

/// Empties a draft that the caller owns, and gives it up; the caller removes the folder. The lock file goes last, and
/// while it is still locked: a start that made the folder a moment ago may then make its own and keep the folder, which
/// is then no longer empty.
void Empty(int draft, int& lock)
{
    if (const std::optional<std::vector<std::string>> files = Files(draft)) {
        for (const std::string& name : *files) {
            if (name != lockName)
                unlinkat(draft, name.c_str(), 0);
        }
        unlinkat(draft, lockName, 0);
    }
    Close(lock);
}

void RemoveIfAbandoned(int parent, const char* name)
{
    const int draft = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (draft < 0)
        return;
    // Where several users share the folder, another one's drafts are not this one's to judge.
    struct stat status = {};
    // Nor is one that holds a folder, which is not even to be given a lock file.
    if (fstat(draft, &status) == 0 && status.st_uid == geteuid() && Files(draft)) {
        int lock = openat(draft, lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (lock >= 0 && Lock(lock) && IsTheLockFileOf(draft, lock)) {
            Empty(draft, lock);
            unlinkat(parent, name, AT_REMOVEDIR);
        }
        Close(lock);
    }
    close(draft);
}

/// Gives a file a further name and takes its own from it, never over a name that is taken; false, with errno set, when
/// it cannot.
bool MoveWithoutReplacing(int from, const char* name, int to, const char* target)
{
    if (renameat2(from, name, to, target, RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems refuse the flag. A link refuses a name that is taken as well, and at once.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    if (linkat(from, name, to, target, 0) != 0)
        return false;
    unlinkat(from, name, 0);
    return true;
}

const char* Kind(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFLNK:
        return "a symbolic link";
    case S_IFDIR:
        return "a folder";
    case S_IFSOCK:
        return "a socket";
    case S_IFIFO:
        return "a pipe";
    default:
        return "a device";
    }
}

/// Whatever stands at `name` in the folder, where a file was to be moved: a regular file is another start's, which
/// the caller uses; anything else raises and is left as it is.
void KeepOnlyAFile(int folder, const char* name, const QString& target)
{
    struct stat status = {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        const int error = errno;
        throw DatabaseError(Text("cannot create the database {}: {}", target, qt_error_string(error)));
    }
    if (!S_ISREG(status.st_mode)) {
        throw DatabaseError(
            Text("cannot create the database {}: {} stands there, and is left as it is", target, Kind(status.st_mode)));
    }
}

} // namespace

DraftFolder::DraftFolder(const QString& folder)
{
    const QByteArray pattern = QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(prefix) + "XXXXXX"));
    // Another start claims a folder only in the moment between its making and its locking, so a few tries are plenty.
    for (int tries = 0; tries < 8; ++tries) {
        QByteArray name = pattern;
        if (!mkdtemp(name.data()))
            throw DatabaseError(Text("cannot make a folder in {}: {}", folder, qt_error_string()));
        if (Take(name)) {
            path = QFile::decodeName(name);
            return;
        }
    }
    throw DatabaseError(Text("cannot keep a folder in {}: other workbenches remove each one", folder));
}

bool DraftFolder::Take(const QByteArray& name)
{
    auto drop = qScopeGuard([this] {
        Close(lock);
        Close(draft);
    });
    const auto claimedOrFailed = [&](std::initializer_list<int> claims) {
        if (std::ranges::find(claims, errno) != claims.end())
            return false;
        const QString reason = qt_error_string();
        if (lock >= 0)
            unlinkat(draft, lockName, 0);
        rmdir(name.constData());
        throw DatabaseError(Text("cannot lock {}: {}", QFile::decodeName(name), reason));
    };
    draft = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (draft < 0)
        return claimedOrFailed({ENOENT});
    lock = openat(draft, lockName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0)
        return claimedOrFailed({EEXIST, ENOENT});
    if (!Lock(lock))
        return claimedOrFailed({EAGAIN, EACCES});
    if (!IsTheLockFileOf(draft, lock))
        return false;
    drop.dismiss();
    return true;
}

DraftFolder::~DraftFolder()
{
    Empty(draft, lock);
    close(draft);
    rmdir(QFile::encodeName(path).constData());
}

QString DraftFolder::FilePath(const QString& name) const
{
    return QDir(path).filePath(name);
}

void DraftFolder::MoveInto(const QString& name, const QString& target,
                           std::initializer_list<const char*> leftovers) const
{
    const QFileInfo file(target);
    const int folder = open(QFile::encodeName(file.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        const int error = errno;
        throw DatabaseError(Text("cannot create the database {}: {}", target, qt_error_string(error)));
    }
    const auto closing = qScopeGuard([folder] { close(folder); });
    // Every start that makes a file here holds this lock while it looks at the path and moves its file there: what it
    // finds absent stays so, and what it removes belongs to no file that stands at the path. It is flock's, on the
    // folder itself: a folder opens for reading only, which fcntl's write lock refuses, and a lock file would stay
    // beside the database for good. The kernel gives it back however its holder ends.
    while (flock(folder, LOCK_EX) != 0) {
        if (const int error = errno; error != EINTR)
            throw DatabaseError(Text("cannot lock the folder of {}: {}", target, qt_error_string(error)));
    }
    const QByteArray own = QFile::encodeName(name);
    const QByteArray there = QFile::encodeName(file.fileName());
    struct stat status = {};
    if (fstatat(folder, there.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return KeepOnlyAFile(folder, there.constData(), target);
    for (const char* leftover : leftovers) {
        if (unlinkat(folder, (there + leftover).constData(), 0) == 0)
            continue;
        if (const int error = errno; error != ENOENT) {
            throw DatabaseError(Text("cannot create the database {}: {} stays, which an earlier one left: {}", target,
                                     target + leftover, qt_error_string(error)));
        }
    }
    // Only a start that does not lock, such as an older workbench, can have put a file there meanwhile.
    if (!MoveWithoutReplacing(draft, own.constData(), folder, there.constData())) {
        const int error = errno;
        if (error == EEXIST)
            return KeepOnlyAFile(folder, there.constData(), target);
        throw DatabaseError(Text("cannot create the database {}: {}", target, qt_error_string(error)));
    }
    // A name is the folder's, and outlives a power cut only once the folder is on the disk. As SQLite does for the
    // files that it makes, the sync is asked for and its failure passed over: some file systems cannot sync a folder
    // at all, and the desk is in place either way, for this start and every later one.
    fsync(folder);
}

void RemoveAbandonedDrafts(const QString& folder)
{
    DIR* entries = opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return;
    std::vector<std::string> drafts;
    while (const dirent* entry = readdir(entries)) {
        if (IsDraftName(entry->d_name) && (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN))
            drafts.emplace_back(entry->d_name);
    }
    for (const std::string& name : drafts)
        RemoveIfAbandoned(dirfd(entries), name.c_str());
    closedir(entries);
}

} // namespace workbench
