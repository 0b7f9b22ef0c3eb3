/*
 * Asks the host which form is in front and judges from that whether a given form is.
 * GetFormHandleProc finds the host's function, HostActiveFormHandle calls it and turns failures
 * into 0, and IsInActiveFrame compares the handle with the form and its parents.
 */
#include "module/frame/forms/host_window.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/library.h"
#include "platform/host/session.h"

#include <QDialog>
#include <QFileInfo>
#include <QMdiSubWindow>

namespace {

bool IsForm(const QWidget* widget)
{
    // Dialogs and MDI subwindows count even when embedded as child widgets, where isWindow is
    // false.
    return widget->isWindow() || qobject_cast<const QDialog*>(widget) || qobject_cast<const QMdiSubWindow*>(widget);
}

} // namespace

ActiveFormQuery* GetFormHandleProc()
{
    constexpr const char* exportName = "GetActiveFormHandle";
    const bool pryn = IsPrynTradeProcess();
    const QString name = pryn ? "lumetra.dll" : QFileInfo(ExecutablePath()).fileName();
    const std::optional<Library> library = pryn ? Library::Load(name) : Library::Executable();
    if (!library)
        throw Error("未找到文件" + name);
    auto* query = library->Find<ActiveFormQuery>(exportName);
    if (!query)
        throw Error(Text("{}文件中未找到函数{}", name, exportName));
    return query;
}

WindowHandle HostActiveFormHandle()
{
    try {
        return GetFormHandleProc()();
    } catch (const std::exception&) {
        // Timers ask many times a second, so this is not even logged.
        return 0;
    }
}

bool IsInActiveFrame(const QWidget* form)
{
    if (!GetAppFrameEx())
        return true;
    const WindowHandle active = HostActiveFormHandle();
    if (active == HandleOf(form))
        return true;
    if (form->isWindow() || IsForm(form->parentWidget()))
        return !form->isMinimized();

    // The parent is known to be no form here, so the climb starts above it. It ends at the nearest
    // enclosing form, whose handle is still compared.
    const QWidget* above = form->parentWidget();
    do {
        above = above->parentWidget();
        if (HandleOf(above) == active)
            return true;
    } while (!IsForm(above));
    return false;
}

void ApplySkin(QWidget* form, bool ownWindow)
{
    if (const auto library = Library::Load("glimmet.dll"))
        if (auto* skin = library->Find<void(QWidget*)>(ownWindow ? "SkinFormAndCtrl" : "SkinCtrl"))
            skin(form);
}
