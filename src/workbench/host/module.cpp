/*
 * Loads the desk library, looks its exports up by name, and brackets its use with LibraryProc
 * calls for attach and detach.
 */
#include "workbench/host/module.h"

#include "module/exports.h"
#include "platform/host/library.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <dlfcn.h>

namespace workbench {

// RTLD_NOW makes unresolved functions fail here instead of at their first call.
Module::Module() : handle(dlopen(QFile::encodeName(LibraryPath("derivdesk")), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle)
        throw Error(Text("无法加载模块: {}", QString::fromLocal8Bit(dlerror())));
    Export<decltype(LibraryProc)>("LibraryProc")(LibraryReason::Attach);
}

Module::~Module()
{
    // Objects that wait to be deleted still need the library's code.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Export<decltype(LibraryProc)>("LibraryProc")(LibraryReason::Detach);
    dlclose(handle);
}

QWidget* Module::OpenScreen(const QString& name, QWidget* owner) const
{
    // The export is cast to DoCDBTrade's type unchecked, so a screen export must share that
    // signature.
    QWidget* screen = Export<decltype(DoCDBTrade)>(name)(owner, {});
    if (screen)
        screen->show();
    return screen;
}

void* Module::Address(const QString& name) const
{
    return dlsym(handle, name.toLatin1());
}

} // namespace workbench
