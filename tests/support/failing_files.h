#pragma once

// SQLite's files in this process, with a fault to come: the Nth write, sync or truncate from now on fails, as a disk
// that fills or a device that errs would fail it. Writes, syncs and truncates are counted together, in the order in
// which they come, so that one sweep over N fails each of them once, whatever its kind.

/// How a failing disk behaves from the call that fails.
enum class FileFault {
    Full,  ///< SQLITE_FULL for that call and every later one, until Stop(): a disk stays full
    Error, ///< SQLITE_IOERR for that call only: a device that errs once
};

namespace failing_files {

/// Makes a wrapper of SQLite's default file system the process's default, once; it forwards every call. Only the files
/// of a database opened after that count.
void Install();

/// Counts the calls from now on, and fails none.
void Count();

/// Counts them from now on, and fails the `nth`, counted from 1.
void Fail(int nth, FileFault fault);

/// Ends the counting and the failing; returns how many calls were counted since Count or Fail.
int Stop();

} // namespace failing_files
