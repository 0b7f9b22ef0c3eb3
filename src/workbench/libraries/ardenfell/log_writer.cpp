// The log library. Its lines join the host's own log.

#include "platform/host/log.h"

/// `text` is UTF-8.
extern "C" void vxwritelog(const char* text, const char* /*category*/, int /*flags*/)
{
    vxWriteLog(QString::fromUtf8(text));
}
