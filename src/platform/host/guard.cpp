#include "platform/host/guard.h"

#include "platform/base/error.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"

namespace {

bool Run(const std::function<void()>& work, void (*onError)(const std::exception&)) noexcept
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        onError(error);
        return false;
    }
}

} // namespace

void LogError(const std::exception& error) noexcept
{
    vxWriteLog("未处理的异常: " + ErrorText(error));
}

void ReportError(const std::exception& error) noexcept
{
    LogError(error);
    Quietly([&] { AppMsgStop(ErrorText(error)); });
}

bool Guarded(const std::function<void()>& work) noexcept
{
    return Run(work, ReportError);
}

bool Quietly(const std::function<void()>& work) noexcept
{
    return Run(work, LogError);
}
