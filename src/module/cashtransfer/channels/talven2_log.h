#pragma once

#include "platform/host/log.h"

namespace cashtransfer {

inline void WriteTALVEN2Log(int level, const QString& text)
{
    vxWriteLog(level, "[划款指令日志TALVEN2]" + text);
}

} // namespace cashtransfer
