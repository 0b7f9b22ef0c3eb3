#pragma once

// Calling an instruction service: log the request, call, log the reply, parse it.

#include "module/instruction/records/batch_reply.h"

namespace placement {

/// How a kind of call reads in the log, which is searched for these words.
struct CallWording
{
    QString request; ///< with "{}" for the request
    const char* success = "服务{}调用成功，返回串：{}，耗时{}毫秒";
    const char* failure = "服务{}调用失败，返回串：{}，耗时{}毫秒";
    bool announcesParsing = false;
    int parsedLevel = 1;
};

struct BatchReply
{
    bool failed = false; ///< the call itself; `output` then has ErrCode -1 and the text as its ErrMsg
    QString text;
    TBatchOutputDirect output;
};

/// `count` is the number of instructions that a failed call fails. Raises when a reply does not parse.
BatchReply CallBatchService(const QString& service, RequestPacket& request, int count, const CallWording& wording);

/// The service that stores an instruction.
const char* PlacingService(bool isPreset, bool isModification);

constexpr const char* enableService = "svc_insenable";
constexpr const char* disableService = "svc_insdisable";

/// How many instructions the server accepted, with or without a warning.
int AcceptedCount(const TBatchOutputDirect& reply);

/// Whether the dealer must see the reply's risk findings; what it stored is then pending.
bool CarriesRiskInformation(const TBatchOutputDirect& reply);

/// Adds the reply to a request of `count` instructions. Of the flags, the last reply's hold.
void AddReply(TBatchOutputDirect& total, const TBatchOutputDirect& reply, int count);

} // namespace placement
