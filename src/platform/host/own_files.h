#pragma once

#include <QString>

/// Whether the file holds the program's own secrets or settings: the key of the stored passwords, an ini file beside
/// the executable, the database or the log. Any link to one of them, hard or symbolic, counts as that file.
bool IsOwnFile(const QString& path);
