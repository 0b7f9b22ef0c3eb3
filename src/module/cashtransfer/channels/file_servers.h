#pragma once

// Where the two file servers are. Each is set in an ini file or, when that names no user, in the database.

#include "platform/host/file_transfer.h"

class IniFile;

namespace cashtransfer {

/// The server that keeps the attachments of instructions.
RSSH GetUploadFileSettings();

struct PlatformFileServer
{
    RSSH server;
    QString directory;
};

/// The TALVEN2.0 platform's.
PlatformFileServer GetTALVENWebSettings();

/// The plain password of an ini key. One that is still stored in the clear is encrypted in place if `mayRewrite`.
QString ConvertStoredPassword(IniFile& ini, const QString& section, const QString& key, bool mayRewrite);

} // namespace cashtransfer
