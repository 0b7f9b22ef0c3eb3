#include "platform/host/printers.h"

#include "platform/host/host.h"

Printers& HostPrinters()
{
    return *CurrentHost().printers;
}
