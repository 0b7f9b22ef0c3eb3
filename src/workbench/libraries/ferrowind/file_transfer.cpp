// The file-transfer library: one file to or from an FTP or an SFTP server.
//
// The address does not say which it is. Port 22 and every known SSH host are always SFTP, so that nobody gets their
// password by answering as an FTP server; elsewhere the greeting decides. An SFTP server must show its key from the
// user's ~/.ssh/known_hosts.

#include "platform/host/file_transfer.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "workbench/libraries/ferrowind/known_hosts.h"

#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>
#include <poll.h>

extern "C" {
// Declared through the host's function types, so a definition below with other parameters does not
// link up with them: C linkage allows no overloads, and the compiler rejects it.
transfer_library::Move ftp_download_file;
transfer_library::Move ftp_upload_file;
transfer_library::Release c_free;
}

namespace {

// One curl easy handle whose failures come out as Error. Curl keeps the address of the reason
// buffer, so a Client has to stay where it was constructed.
class Client
{
public:
    explicit Client(int connectSeconds)
    {
        if (!handle)
            throw Error(curl_easy_strerror(CURLE_FAILED_INIT));
        Set(CURLOPT_ERRORBUFFER, reason);
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_CONNECTTIMEOUT, long(connectSeconds));
    }

    // curl_easy_setopt is variadic and converts nothing, so the value must already have the type
    // the option expects: a long for numbers, curl_off_t for the _LARGE options, a plain pointer
    // for the rest. That is why callers write 1L and long(...).
    template <class Setting>
    void Set(CURLoption option, Setting value)
    {
        if (const CURLcode code = curl_easy_setopt(handle.get(), option, value); code != CURLE_OK)
            throw Error(curl_easy_strerror(code));
    }

    void Perform(const QString& url)
    {
        // The UTF-8 buffer dies at the end of this statement, which is fine because curl copies
        // string options.
        Set(CURLOPT_URL, url.toUtf8().constData());
        // Curl writes details into reason when it has them; otherwise the general text for the
        // code is used.
        if (const CURLcode code = curl_easy_perform(handle.get()); code != CURLE_OK)
            throw Error(*reason ? reason : curl_easy_strerror(code));
    }

    /// Only connects, and reads what the server says first.
    QByteArray Greeting(const QString& address, int seconds)
    {
        Set(CURLOPT_CONNECT_ONLY, 1L);
        Perform("http://" + address);
        pollfd socket{.events = POLLIN};
        curl_easy_getinfo(handle.get(), CURLINFO_ACTIVESOCKET, &socket.fd);
        char bytes[16];
        size_t count = 0;
        // curl_easy_recv does not wait, so poll waits for the first bytes. It returns 0 on a
        // timeout and a negative number on an error, and both count as no answer.
        if (poll(&socket, 1, seconds * 1000) <= 0
            || curl_easy_recv(handle.get(), bytes, sizeof bytes, &count) != CURLE_OK)
            throw Error(Text("服务器{}没有应答", address));
        return {bytes, qsizetype(count)};
    }

private:
    char reason[CURL_ERROR_SIZE] = "";
    // Declared after reason and therefore destroyed before it, so the error buffer outlives the
    // handle that points to it.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

// The user and password pointers are borrowed from the caller and must stay valid until the
// transfer ends.
struct Server
{
    QString address;
    const char* user;
    const char* password;
    int connectSeconds;
    int transferSeconds;

    /// A relative path starts at the user's own folder.
    void Transfer(Client& client, QString path) const
    {
        // The leading "//" makes QUrl read the text as host and port: "host:2222" gives "host" and
        // 2222 instead of a scheme named "host".
        const QUrl url("//" + address);
        // Tested from left to right, so the extra connection for the greeting is made only when
        // port and known hosts leave the question open. It uses a Client of its own, since the
        // connect-only option would otherwise stay set for the transfer.
        const bool sftp = url.port() == 22 || workbench::IsKnownSshHost(url.host(), url.port())
                          || Client(connectSeconds).Greeting(address, connectSeconds).startsWith("SSH-");
        // Must come before the test for a leading slash, so that "\data\a.txt" counts as absolute.
        path.replace(u'\\', u'/');
        // For "/data/a.txt" the URL path becomes "/data/a.txt" over SFTP and "/%2F/data/a.txt"
        // over FTP. For "in/a.txt" it becomes "/~/in/a.txt" and "/in/a.txt", because an FTP URL
        // path is relative to the login folder unless it starts with an encoded slash.
        const QString root = path.startsWith(u'/') ? (sftp ? "" : "/%2F") : (sftp ? "/~/" : "/");

        client.Set(CURLOPT_PROTOCOLS_STR, sftp ? "sftp" : "ftp");
        client.Set(CURLOPT_USERNAME, user);
        client.Set(CURLOPT_PASSWORD, password);
        client.Set(CURLOPT_TIMEOUT, long(transferSeconds));
        client.Set(CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(workbench::KnownHostsPath()).constData());
        // Slashes stay as separators and other special characters are encoded: "a#1.txt" becomes
        // "a%231.txt", where a bare "#" would start a URL fragment and cut the name short.
        client.Perform((sftp ? "sftp://" : "ftp://") + address + root + path.toUtf8().toPercentEncoding("/"));
    }
};

// Curl passes 1 as the size, so count is the number of bytes. A failed write gives 0, which
// differs from count and makes curl end the transfer with an error.
size_t Write(char* bytes, size_t, size_t count, void* file)
{
    return std::max<qint64>(static_cast<QIODevice*>(file)->write(bytes, qint64(count)), 0);
}

// Returning 0 tells curl that the file has ended, so a read error needs the separate abort value.
size_t Read(char* bytes, size_t size, size_t count, void* file)
{
    const qint64 read = static_cast<QIODevice*>(file)->read(bytes, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

void Require(bool done, const QFileDevice& file)
{
    if (!done)
        throw Error(file.fileName() + ": " + file.errorString());
}

// QSaveFile writes to a temporary file and replaces the target only in commit. If the transfer
// throws, the target keeps its former content.
void Download(const Server& server, const QString& source, const QString& target)
{
    QSaveFile file(target);
    Require(file.open(QIODevice::WriteOnly), file);
    Client client(server.connectSeconds);
    client.Set(CURLOPT_WRITEFUNCTION, &Write);
    // The callback casts its void pointer back to QIODevice*, so exactly that pointer type must go
    // in.
    client.Set(CURLOPT_WRITEDATA, static_cast<QIODevice*>(&file));
    server.Transfer(client, source);
    Require(file.commit(), file);
}

void Upload(const Server& server, const QString& source, const QString& target)
{
    QFile file(source);
    Require(file.open(QIODevice::ReadOnly), file);
    Client client(server.connectSeconds);
    client.Set(CURLOPT_UPLOAD, 1L);
    client.Set(CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
    client.Set(CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    client.Set(CURLOPT_READFUNCTION, &Read);
    client.Set(CURLOPT_READDATA, static_cast<QIODevice*>(&file));
    server.Transfer(client, target);
}

// Exceptions must not cross the C interface, so they become -1 and a message. The message is
// allocated with new[] by qstrdup and belongs to the caller, who returns it through c_free; on
// success *error is left untouched.
int Run(decltype(Upload) move, const Server& server, const char* source, const char* folder, const char* name,
        char** error)
{
    try {
        move(server, source, Join("/", folder, name));
        return 0;
    } catch (const std::exception& failure) {
        *error = qstrdup(failure.what());
        return -1;
    }
}

} // namespace

// Here option is used as the connect limit and timeout as the limit for the transfer, both in
// seconds.
int ftp_download_file(const char* address, const char* user, const char* password, int option, const char* source,
                      const char* targetFolder, const char* targetName, char** error, int timeout)
{
    return Run(Download, {address, user, password, option, timeout}, source, targetFolder, targetName, error);
}

int ftp_upload_file(const char* address, const char* user, const char* password, int option, const char* source,
                    const char* targetFolder, const char* targetName, char** error, int timeout)
{
    return Run(Upload, {address, user, password, option, timeout}, source, targetFolder, targetName, error);
}

// The array form of delete matches the new[] in qstrdup; a null pointer is allowed.
void c_free(void* text)
{
    delete[] static_cast<char*>(text);
}
