#include "platform/host/library.h"

#include "platform/host/host.h"

#include <QFileInfo>

#include <dlfcn.h>

QString LibraryPath(const QString& name)
{
    return CurrentHost().libraryFolder + "/" + QFileInfo(name).completeBaseName() + ".so";
}

std::optional<Library> Library::Load(const QString& name)
{
    const QString path = LibraryPath(name);
    void* handle = QFileInfo::exists(path) ? dlopen(QFile::encodeName(path), RTLD_NOW | RTLD_LOCAL) : nullptr;
    return handle ? std::optional(Library(handle)) : std::nullopt;
}

Library Library::Executable()
{
    return Library(dlopen(nullptr, RTLD_NOW));
}

void* Library::Address(const char* name) const
{
    return dlsym(handle, name);
}
