#pragma once

namespace workbench::dialect {

/// Makes SQLite's locks on a file last until SQLite gives them back, whatever else the process opens and closes.
/// Runs before the process's first connection; raises DatabaseError when SQLite does not let it.
void KeepLocksUntilReleased();

} // namespace workbench::dialect
