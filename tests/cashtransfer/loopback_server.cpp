/*
 * Runs a small FTP, SFTP or HTTP server in a Python child process for as long as the object lives.
 * The constructor starts the script in a folder of its own and waits for the port it prints. The
 * destructor closes the child's input, which is its signal to stop. Both sides share the folder:
 * the web server stores each posted body there and Posts reads them back. The two file helpers at
 * the end serve tests in general.
 */
#include "loopback_server.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QDir>

namespace {

// Port 0 lets the system pick a free port, and it is printed only once the socket listens, so a
// client can connect at once. The web path selects the behaviour: stall never answers, hangup
// closes without a reply, redirect sends 307 to /oa, and a number becomes the status. The final
// os._exit does not wait for stalled requests.
const char* const script = R"(
import http.server, json, logging, os, socket, subprocess, sys, threading
kind, password = sys.argv[1:]
folder = os.getcwd()

def ftp():
    from pyftpdlib import authorizers, handlers, servers
    logging.basicConfig(level=logging.CRITICAL)
    handlers.FTPHandler.authorizer = authorizers.DummyAuthorizer()
    handlers.FTPHandler.authorizer.add_user('desk', password, folder, perm='elradfmw')
    handlers.FTPHandler.auth_failed_timeout = 0
    server = servers.FTPServer(('127.0.0.1', 0), handlers.FTPHandler)
    return server.address[1], server.serve_forever

def sftp():
    os.mkdir('.ssh')
    for name, algorithm in ('host_key', 'ecdsa'), ('.ssh/id_rsa', 'rsa'):
        subprocess.run(['ssh-keygen', '-q', '-N', '', '-m', 'PEM', '-t', algorithm, '-f', name], check=True)
    if os.geteuid() == 0:
        os.makedirs('/run/sshd', exist_ok=True)
    options = [f'HostKey={folder}/host_key', f'AuthorizedKeysFile={folder}/.ssh/id_rsa.pub', 'StrictModes=no',
               'PubkeyAcceptedAlgorithms=+ssh-rsa', 'PasswordAuthentication=no', 'KbdInteractiveAuthentication=no',
               'ForceCommand=internal-sftp', 'Subsystem=sftp internal-sftp']
    listener = socket.create_server(('127.0.0.1', 0))
    def serve():
        while True:
            with listener.accept()[0] as peer:
                subprocess.Popen(['/usr/sbin/sshd', '-i', '-f', '/dev/null'] + ['-o' + option for option in options],
                                 stdin=peer, stdout=peer, stderr=subprocess.DEVNULL)
    return listener.getsockname()[1], serve

class Peer(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers['Content-Length']))
        with open(f'post{len(os.listdir())}', 'wb') as kept:
            kept.write(body)
        what, status, reply = self.path[1:], 200, '{"resCode":"0","resMsg":"ZJ001"}'
        if what == 'stall':
            threading.Event().wait()
        if what == 'hangup':
            return
        if what.startswith('esb'):
            statuses = {'connectStatus': '0', 'sendStatus': '0' if what == 'esb' else '2', 'getStatus': '0'}
            reply = json.dumps({'Transaction': {'Header': json.loads(body)['Transaction']['Header'],
                                                'Body': {'response': {'bizBody': statuses}}}})
        elif what == 'nonsense':
            reply = '<html>'
        elif what != 'oa':
            status = 307 if what == 'redirect' else int(what)
        self.send_response(status)
        self.send_header('Location', '/oa')
        self.end_headers()
        self.wfile.write(reply.encode())

def web():
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Peer)
    return server.server_port, server.serve_forever

port, serve = {'ftp': ftp, 'sftp': sftp, 'http': web}[kind]()
threading.Thread(target=serve, daemon=True).start()
print(port, flush=True)
sys.stdin.read()
os._exit(0)
)";

} // namespace

LoopbackServer::LoopbackServer(const QString& kind)
{
    // This must come before the start, because the script takes its current directory as the
    // folder to serve and write to.
    process.setWorkingDirectory(folder.path());
    process.start("/usr/bin/python3", {"-c", script, kind, password});
    // The wait has no time limit, but it also fails when the child ends, so a script that breaks
    // leads to the error with its own error output.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(-1))
            throw Error(Text("The {} server does not start: {}", kind, QString(process.readAllStandardError())));
    port = StrToInt(process.readLine());
}

LoopbackServer::~LoopbackServer()
{
    process.closeWriteChannel();
    process.waitForFinished(-1);
}

QString LoopbackServer::Url(const QString& path) const
{
    return Text("http://127.0.0.1:{}/{}", port, path);
}

// The script numbers a body by the entries already in the folder: the first is post0, the next
// post1. Another file placed there would leave a gap, and reading stops at the first gap. Each
// body is written before the reply, so it is complete once the client has its answer.
QByteArrayList LoopbackServer::Posts() const
{
    QByteArrayList bodies;
    while (QFile::exists(Path(Text("post{}", bodies.size()))))
        bodies << ReadFile(Path(Text("post{}", bodies.size())));
    return bodies;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders, replaces earlier content and treats a short write as an error.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error(Text("Cannot write {}", path));
}
