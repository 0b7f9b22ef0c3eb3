#include "module/exports.h"
#include "module/frame/log_bridge.h"
#include "platform/base/dates.h"
#include "platform/host/frame.h"
#include "platform/host/guard.h"

namespace {

constexpr int lifecycleLogLevel = 3;

WindowHandle savedApplicationHandle = 0;

void LibraryAttach()
{
    ProcessFormats() = {.dateSeparator = u'-',
                        .shortDateFormat = "yyyy-MM-dd",
                        .longDateFormat = "yyyy-MM-dd",
                        .longTimeFormat = "HH:mm:ss"};
    savedApplicationHandle = ApplicationHandle();
}

void LibraryDetach()
{
    DeleteHeldWindows();
    ApplicationHandle() = savedApplicationHandle;
}

} // namespace

// A missing log library is reported, but keeps the module neither from loading nor from unloading.
void LibraryProc(LibraryReason reason)
{
    if (reason == LibraryReason::Attach) {
        Guarded([] { WriteLevelLog(lifecycleLogLevel, "VxSyncBar Enter"); });
        LibraryAttach();
    } else if (reason == LibraryReason::Detach) {
        LibraryDetach();
        Guarded([] { WriteLevelLog(lifecycleLogLevel, "VxSyncBar Leave"); });
        ResetLogBridge();
    }
}
