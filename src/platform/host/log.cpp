#include "platform/host/log.h"

#include "platform/host/host.h"

void vxWriteLog(int level, const QString& text)
{
    CurrentHost().log->Write(level, text);
}

void vxWriteLog(const QString& text)
{
    vxWriteLog(0, text);
}
