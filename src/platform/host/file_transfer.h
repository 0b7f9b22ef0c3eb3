#pragma once

// Files to and from FTP and SSH servers: through the host, or directly through the transfer library.

#include <QString>

/// A server and the login to it.
struct RSSH
{
    QString host;
    int port = 0;
    QString user;
    QString password;
    int option = 10; ///< the library's; ours waits so many seconds for the connection

    /// "host:port", with an IPv6 host in square brackets.
    QString Address() const;
};

struct FileMove
{
    QString source; ///< the file's path on the side that it comes from
    QString targetFolder;
    QString targetName;
    int timeout = 0; ///< seconds
};

struct FileMoveResult
{
    int code = 0; ///< 0 is success
    QString error;
};

namespace transfer_library {

constexpr const char* name = "ferrowind.dll";
constexpr const char* download = "ftp_download_file";
constexpr const char* upload = "ftp_upload_file";
constexpr const char* release = "c_free";

/// The form of `download` and `upload`. Texts are UTF-8; the error text is given back with `release`.
using Move = int(const char* address, const char* user, const char* password, int option, const char* source,
                 const char* targetFolder, const char* targetName, char** error, int timeout);
using Release = void(void* text);

/// Calls `download` or `upload`. Raises when the library or one of the functions is missing.
FileMoveResult Call(const char* function, const RSSH& server, const FileMove& move);

} // namespace transfer_library

class FileTransfers
{
public:
    virtual ~FileTransfers() = default;
    virtual FileMoveResult Run(const char* function, const RSSH& server, const FileMove& move) = 0;
};

/// Has the host run a function of the transfer library, in either direction.
FileMoveResult OpenProcSSHDownload(const char* function, const RSSH& server, const FileMove& move);
