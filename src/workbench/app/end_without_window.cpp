#include "workbench/app/end_without_window.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/held_flags.h"
#include "platform/host/log.h"

#include <QWidget>

#include <cstdlib>
#include <utility>

namespace workbench {
namespace {

EndWithoutWindow* watching = nullptr;

} // namespace

// exit() runs this before the static objects that were made before it are destroyed, and no destructor of the stack.
// It is made once the host has run its first statements, so the objects that those made stay for it.
void EndWithoutWindow::AtExit()
{
    if (watching)
        std::exchange(watching, nullptr)->GiveBack();
}

EndWithoutWindow::EndWithoutWindow(QWidget& window) : window(&window)
{
    if (watching)
        throw Error("The workbench already watches for an end without its window.");
    static const bool registered = std::atexit(AtExit) == 0;
    if (!registered)
        throw Error("Cannot register the end of the workbench.");
    watching = this;
}

EndWithoutWindow::~EndWithoutWindow()
{
    if (std::exchange(watching, nullptr) == this)
        GiveBack();
}

void EndWithoutWindow::GiveBack()
{
    const bool windowLeft = !window.isNull();
    const FlagsGivenBack back = GiveBackHeldFlags();
    QStringList told;
    if (!back.given.isEmpty())
        told << Text("交还了锁定：{}", back.given.join("、"));
    if (!back.failed.isEmpty())
        told << Text("未能交还锁定：{}", back.failed.join("、"));
    if (!windowLeft && told.isEmpty())
        return;
    Quietly([&] {
        vxWriteLog(windowLeft ? (QStringList("工作台未关闭窗口就结束了") + told).join("，")
                              : "工作台关闭时" + told.join("，"));
    });
}

} // namespace workbench
