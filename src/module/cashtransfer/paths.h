#pragma once

// Paths as the database holds them: their separator may be "\" or "/".

#include <QString>

namespace cashtransfer {

/// Up to and including the last separator.
QString FolderOf(const QString& path);
QString FileNameOf(const QString& path);

/// `extension` has its dot.
QString ChangeFileExt(const QString& path, const QString& extension);

/// The path as this machine's file functions take it.
QString LocalPath(const QString& path);
bool FileExists(const QString& path);

/// Whether the text, put behind a folder, names something inside that folder.
bool StaysInFolder(const QString& relativePath);

/// What is logged for a name that does not.
QString LeavesFolderText(const QString& name);

} // namespace cashtransfer
