/*
 * Hands each call to the Services object of the current host and turns a std::exception it throws
 * into a failure reply, with both overloads ending in the same try block.
 */
#include "platform/host/services.h"

#include "platform/host/host.h"

ServiceReply ServiceReply::Failure(int code, const QString& message)
{
    // The result is -1 whatever the code; the code itself travels only in ErrCode.
    return {-1, TvxPackage().Add("ErrCode", code).Add("ErrMsg", TvxPackage::Defused(message)).GetText()};
}

ServiceReply CallService(const QString& service, const QString& request)
{
    try {
        return CurrentHost().services->Call(service, request);
    } catch (const std::exception& error) {
        return ServiceReply::Failure(-1, ErrorText(error));
    }
}

ServiceReply CallService(const QString& service, const TvxPackage& request)
{
    return CallService(service, request.GetText());
}
