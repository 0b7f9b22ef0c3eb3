#include "platform/host/file_transfer.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/host.h"
#include "platform/host/library.h"

namespace {

template <class Function>
Function* Export(const QString& library, const QString& loadFailure, const char* name)
{
    const auto loaded = Library::Load(library);
    if (!loaded)
        throw Error(loadFailure);
    Function* function = loaded->Find<Function>(name);
    if (!function)
        throw Error(Text("DLL [ {} ] 函数 [ {} ] 加载失败！", library, name));
    return function;
}

} // namespace

QString RSSH::Address() const
{
    return Text(host.contains(u':') ? "[{}]:{}" : "{}:{}", host.trimmed(), port);
}

FileMoveResult transfer_library::Call(const char* function, const RSSH& server, const FileMove& move)
{
    // Both are found first: a file that has been moved must not be reported as a failure afterwards.
    auto* moveFile = Export<Move>(name, Text("DLL [ {} ] 加载失败！", name), function);
    auto* releaseText = Export<Release>(name, Text("加载 DLL [ {} ] 失败！", name), release);

    char* error = nullptr;
    const int code =
        moveFile(server.Address().toUtf8(), server.user.toUtf8(), server.password.toUtf8(), server.option,
                 move.source.toUtf8(), move.targetFolder.toUtf8(), move.targetName.toUtf8(), &error, move.timeout);
    const std::unique_ptr<char, Release*> owned(error, releaseText);
    return {code, QString::fromUtf8(error)};
}

FileMoveResult OpenProcSSHDownload(const char* function, const RSSH& server, const FileMove& move)
{
    return CurrentHost().fileTransfers->Run(function, server, move);
}
